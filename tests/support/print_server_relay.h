#pragma once
// A relay on 127.0.0.1 in front of a print server that lets every connection go wrong in one way,
// as a hung server or a broken network does. CUPS_SERVER points at the relay while it lives and
// at the server again afterwards.

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>

enum class RelayFault {
  none,
  // The first `bytes` the client sends pass; after them nothing more passes either way, and the
  // connection stays open.
  stallAfterBytes,
  // The client's first request and the server's answer pass; nothing after them.
  stallAfterFirstAnswer,
  // The first `bytes` the client sends pass; then both ends are closed.
  closeAfterBytes,
};

class PrintServerRelay {
 public:
  // `server` is the print server's "127.0.0.1:PORT".
  PrintServerRelay(const std::string& server, RelayFault fault, std::size_t bytes = 0);
  ~PrintServerRelay();
  PrintServerRelay(const PrintServerRelay&) = delete;
  PrintServerRelay& operator=(const PrintServerRelay&) = delete;

  // "127.0.0.1:PORT".
  const std::string& address() const { return address_; }
  // The connections that went wrong so far.
  int faults() const { return faults_; }

 private:
  void relay();

  std::string server_;
  RelayFault fault_;
  std::size_t bytes_;
  int listener_ = -1;
  int wake_[2] = {-1, -1};
  std::string address_;
  std::atomic<int> faults_ = 0;
  std::thread thread_;
};
