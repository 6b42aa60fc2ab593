#pragma once
// A CUPS server of the test's own: cupsd in the foreground with its configuration, spool, cache
// and logs in a temporary directory, listening on 127.0.0.1 only at a free port, with one raw
// queue whose device is a file. CUPS_SERVER points at it while it lives; it is stopped at the end.
// Jobs stay in the spool directory as received, where the test reads them.

#include <sys/types.h>

#include <filesystem>
#include <string>

class PrivatePrintServer {
 public:
  // False (with the reason in `failure`) when the server did not come up.
  bool start(const std::string& queue, std::string& failure);
  ~PrivatePrintServer();

  // "127.0.0.1:PORT".
  const std::string& address() const { return server_; }
  // Runs a CUPS command-line tool against this server; its standard output.
  std::string tool(const std::string& arguments) const;
  // Waits (boundedly) until the server lists a completed job on the queue.
  bool jobCompleted(const std::string& queue) const;
  // The document of the first job as the server received it.
  std::filesystem::path firstDocument() const { return directory_ / "spool" / "d00001-001"; }

 private:
  void writeConfiguration() const;

  std::filesystem::path directory_;
  std::string server_;
  pid_t pid_ = -1;
};
