#include "support/closed_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

int freeLocalPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

ClosedCupsServer::ClosedCupsServer() {
  setenv("CUPS_SERVER", ("127.0.0.1:" + std::to_string(freeLocalPort())).c_str(), 1);
}

ClosedCupsServer::~ClosedCupsServer() { unsetenv("CUPS_SERVER"); }
