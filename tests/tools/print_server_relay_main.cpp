// A private print server with a relay in front of it, for the command-line tests: prints the
// relay's address and the server's, then a line for each connection that went wrong, until it
// is ended by SIGTERM or SIGINT, which stops the server too.
//   print_server_relay none|stall-after-bytes|stall-after-first-answer|close-after-bytes BYTES
//                      [paused | rejecting REASON]

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "support/print_server_relay.h"
#include "support/private_print_server.h"

namespace {

volatile sig_atomic_t ended = 0;

void endTheServer(int) { ended = 1; }

}  // namespace

int main(int argc, char** argv) {
  const std::map<std::string, RelayFault> faults{
      {"none", RelayFault::none},
      {"stall-after-bytes", RelayFault::stallAfterBytes},
      {"stall-after-first-answer", RelayFault::stallAfterFirstAnswer},
      {"close-after-bytes", RelayFault::closeAfterBytes}};
  if (argc < 3 || !faults.contains(argv[1])) {
    std::fprintf(stderr, "usage: %s FAULT BYTES [paused | rejecting REASON]\n", argv[0]);
    return 2;
  }
  struct sigaction action {};
  action.sa_handler = endTheServer;
  for (int signalNumber : {SIGTERM, SIGINT}) ::sigaction(signalNumber, &action, nullptr);
  PrivatePrintServer server;
  std::string failure;
  if (!server.start("office", failure)) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    return 1;
  }
  if (argc > 3 && std::strcmp(argv[3], "paused") == 0) server.tool("cupsdisable office");
  if (argc > 4 && std::strcmp(argv[3], "rejecting") == 0)
    server.tool("cupsreject -r '" + std::string(argv[4]) + "' office");
  PrintServerRelay relay(server.address(), faults.at(argv[1]), std::strtoul(argv[2], nullptr, 10));
  std::printf("%s %s\n", relay.address().c_str(), server.address().c_str());
  std::fflush(stdout);
  for (int shown = 0; !ended; ::usleep(20000)) {
    for (; shown < relay.faults(); ++shown) std::printf("fault %d\n", shown + 1);
    std::fflush(stdout);
  }
}
