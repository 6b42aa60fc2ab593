// The silent print server on its own, for the terminal tests: prints its address, then a line
// for each connection it takes, never answering one, until it is ended by a signal.

#include <unistd.h>

#include <cstdio>

#include "support/silent_print_server.h"

int main() {
  SilentPrintServer server;
  std::printf("%s\n", server.address().c_str());
  std::fflush(stdout);
  for (int shown = 0;; ::usleep(20000)) {
    for (; shown < server.connections(); ++shown) std::printf("connection %d\n", shown + 1);
    std::fflush(stdout);
  }
}
