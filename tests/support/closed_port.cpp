/*
 * Gets a free loopback port by letting the system bind a socket and then asking for the number;
 * ClosedCupsServer puts such a port, closed again, into CUPS_SERVER.
 */
#include "support/closed_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

int bindToFreeLocalPort(int socket) {
  // The port stays 0, which asks the system to choose one; getsockname then overwrites the address
  // with the real port.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

int freeLocalPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  const int port = bindToFreeLocalPort(fd);
  ::close(fd);
  return port;
}

ClosedCupsServer::ClosedCupsServer() {
  setenv("CUPS_SERVER", ("127.0.0.1:" + std::to_string(freeLocalPort())).c_str(), 1);
}

ClosedCupsServer::~ClosedCupsServer() { unsetenv("CUPS_SERVER"); }
