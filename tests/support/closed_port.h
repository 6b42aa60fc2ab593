#pragma once
// Points CUPS_SERVER at a port of 127.0.0.1 that nothing listens on, for as long as it lives, so
// that a test never reaches a print server of the machine it runs on.

class ClosedCupsServer {
 public:
  ClosedCupsServer();
  ~ClosedCupsServer();
  ClosedCupsServer(const ClosedCupsServer&) = delete;
  ClosedCupsServer& operator=(const ClosedCupsServer&) = delete;
};

// Binds the socket to a port of 127.0.0.1 that the system chooses, and returns that port.
int bindToFreeLocalPort(int socket);

// A port of 127.0.0.1 that was free a moment ago.
int freeLocalPort();
