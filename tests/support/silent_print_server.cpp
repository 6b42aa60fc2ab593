/*
 * Accepts connections on a thread of its own and leaves them unanswered, until the destructor
 * shuts the listener down to wake the blocked accept.
 */
#include "support/silent_print_server.h"

#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/closed_port.h"

SilentPrintServer::SilentPrintServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int port = bindToFreeLocalPort(listener_);
  ::listen(listener_, 16);
  address_ = "127.0.0.1:" + std::to_string(port);
  setenv("CUPS_SERVER", address_.c_str(), 1);
  // Started last, since the thread uses listener_ at once.
  acceptor_ = std::thread([this] { takeConnections(); });
}

// Each connection is kept open, unread, until the server ends.
void SilentPrintServer::takeConnections() {
  for (;;) {
    const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) return;
    taken_.push_back(connection);
    ++connections_;
  }
}

SilentPrintServer::~SilentPrintServer() {
  unsetenv("CUPS_SERVER");
  ::shutdown(listener_, SHUT_RDWR);
  // The thread fills taken_ without a lock, so the list may be read here only after the join.
  acceptor_.join();
  ::close(listener_);
  for (int connection : taken_) ::close(connection);
}
