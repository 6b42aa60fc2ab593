/*
 * Passes bytes between print clients and the real server on one background thread, and breaks each
 * connection in the way the chosen fault asks for. The constructor opens the listening socket and
 * a wake pipe, points CUPS_SERVER at itself and starts the thread; the destructor wakes and joins
 * it before closing anything. The thread alone handles the connections, and the tests see its
 * progress through the atomic fault count.
 */
#include "support/print_server_relay.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "support/closed_port.h"

namespace {

constexpr std::size_t chunk = 4096;

// Holds both descriptors of one relayed connection. There is no destructor, so erasing a Link from
// the vector closes nothing; close() has to run first, and once only, since a descriptor number
// may be reused.
struct Link {
  int client = -1;
  int server = -1;
  std::size_t passed = 0;  // of the client's bytes
  bool answered = false;   // the server has sent something
  bool stalled = false;
  bool closed = false;

  void close() {
    ::close(client);
    ::close(server);
    closed = true;
  }
};

int connectTo(const std::string& server) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port =
      htons(static_cast<std::uint16_t>(std::stoi(server.substr(server.find(':') + 1))));
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Up to `most` bytes from one end to the other; how many, 0 when either end was closed (which
// raises no SIGPIPE in the test).
std::size_t passOn(int from, int to, std::size_t most) {
  char bytes[chunk];
  // One read takes what is there and does not wait for a full chunk.
  const ssize_t count = ::read(from, bytes, std::min(most, chunk));
  if (count <= 0) return 0;
  // send may take fewer bytes than it was offered, so the rest is sent in further steps.
  for (ssize_t written = 0; written < count;) {
    const ssize_t step =
        ::send(to, bytes + written, static_cast<std::size_t>(count - written), MSG_NOSIGNAL);
    if (step <= 0) return 0;
    written += step;
  }
  return static_cast<std::size_t>(count);
}

}  // namespace

PrintServerRelay::PrintServerRelay(const std::string& server, RelayFault fault, std::size_t bytes)
    : server_(server), fault_(fault), bytes_(bytes) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  address_ = "127.0.0.1:" + std::to_string(bindToFreeLocalPort(listener_));
  ::listen(listener_, 16);
  ::pipe2(wake_, O_CLOEXEC);
  setenv("CUPS_SERVER", address_.c_str(), 1);
  // Started last, because relay() uses the listener and the wake pipe at once.
  thread_ = std::thread([this] { relay(); });
}

PrintServerRelay::~PrintServerRelay() {
  const char stop = 0;
  [[maybe_unused]] const ssize_t ignored = ::write(wake_[1], &stop, 1);
  // The thread polls the descriptors closed below, so it must have ended first.
  thread_.join();
  for (int fd : {listener_, wake_[0], wake_[1]}) ::close(fd);
  setenv("CUPS_SERVER", server_.c_str(), 1);
}

void PrintServerRelay::relay() {
  const bool counted =
      fault_ == RelayFault::stallAfterBytes || fault_ == RelayFault::closeAfterBytes;
  std::vector<Link> links;
  for (;;) {
    // The list is rebuilt on each round: entry 0 is the wake pipe, 1 the listener, and connection
    // i has its client at 2 + 2i and its server at 3 + 2i.
    std::vector<pollfd> watched{{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
    for (const Link& link : links) {
      // A stalled connection is only watched for the client's leaving.
      watched.push_back({link.client, static_cast<short>(link.stalled ? POLLRDHUP : POLLIN), 0});
      watched.push_back({link.server, static_cast<short>(link.stalled ? 0 : POLLIN), 0});
    }
    if (::poll(watched.data(), watched.size(), -1) < 0) continue;
    if (watched[0].revents != 0) break;
    for (std::size_t i = 0; i < links.size(); ++i) {
      Link& link = links[i];
      const short fromClient = watched[2 + 2 * i].revents;
      const short fromServer = watched[3 + 2 * i].revents;
      if (link.stalled) {
        if (fromClient != 0) link.close();
        continue;
      }
      if (fromServer != 0) {
        if (passOn(link.server, link.client, chunk) == 0) {
          link.close();
          continue;
        }
        link.answered = true;
      }
      if (fromClient == 0) continue;
      // Once the server has sent something, the next event on the client's end stalls the
      // connection, and what the client sent stays unread.
      if (fault_ == RelayFault::stallAfterFirstAnswer && link.answered) {
        link.stalled = true;
        ++faults_;
        continue;
      }
      // Asking for no more than what is left keeps the count from passing bytes_: with 5000, a
      // first read takes at most 4096 and, if it got them all, the next at most 904.
      const std::size_t passed =
          passOn(link.client, link.server, counted ? bytes_ - link.passed : chunk);
      link.passed += passed;
      if (passed == 0) {
        link.close();
      } else if (counted && link.passed == bytes_) {
        ++faults_;
        if (fault_ == RelayFault::closeAfterBytes) link.close();
        link.stalled = true;
      }
    }
    // Removed only after the loop, since an earlier removal would shift the later links away from
    // their entries in watched. New connections are added below for the same reason.
    std::erase_if(links, [](const Link& link) { return link.closed; });
    if (watched[1].revents & POLLIN) {
      const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      const int server = client < 0 ? -1 : connectTo(server_);
      if (server >= 0) {
        links.push_back({client, server});
      } else if (client >= 0) {
        ::close(client);
      }
    }
  }
  for (Link& link : links) link.close();
}
