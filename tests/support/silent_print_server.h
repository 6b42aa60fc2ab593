#pragma once
// A print server that takes every connection on 127.0.0.1 and never answers, as a hung server
// does. CUPS_SERVER points at it while it lives.

#include <atomic>
#include <string>
#include <thread>
#include <vector>

class SilentPrintServer {
 public:
  SilentPrintServer();
  ~SilentPrintServer();
  SilentPrintServer(const SilentPrintServer&) = delete;
  SilentPrintServer& operator=(const SilentPrintServer&) = delete;

  // "127.0.0.1:PORT".
  const std::string& address() const { return address_; }
  // The connections taken so far.
  int connections() const { return connections_; }

 private:
  void takeConnections();

  int listener_ = -1;
  std::string address_;
  std::atomic<int> connections_ = 0;
  std::vector<int> taken_;
  std::thread acceptor_;
};
