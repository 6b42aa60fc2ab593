/*
 * Runs a cupsd of its own on a free loopback port, with its files in a temporary directory and one
 * raw queue that prints to /dev/null. start() writes the configuration, forks the server, waits
 * until it answers, adds the queue and only then points CUPS_SERVER at it. The destructor takes
 * all this down again.
 */
#include "support/private_print_server.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "support/closed_port.h"
#include "support/command_output.h"
#include "support/temporary_directory.h"

namespace fs = std::filesystem;

namespace {

// Checks are repeated every 50 ms for at most 10 s.
template <typename Check>
bool within10Seconds(Check check) {
  for (int i = 0; i < 200; ++i) {
    if (check()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

}  // namespace

void PrivatePrintServer::writeConfiguration() const {
  const std::string d = directory_.string();
  // FileDevice Yes is needed because CUPS otherwise refuses a queue on a file: address. The
  // unnamed stream closes at the end of the statement, so the file is complete before cupsd
  // starts.
  std::ofstream(directory_ / "cups-files.conf")
      << "ServerRoot " << d << "\nRequestRoot " << d << "/spool\nTempDir " << d << "/tmp\nCacheDir "
      << d << "/cache\nStateDir " << d << "/state\nAccessLog " << d << "/log/access_log\nErrorLog "
      << d << "/log/error_log\nPageLog " << d
      << "/log/page_log\nFileDevice Yes\nSandboxing Relaxed\n";
  std::ofstream(directory_ / "cupsd.conf")
      << "Listen " << server_ << "\nBrowsing No\nDefaultAuthType None\nWebInterface No\n"
      << "PreserveJobFiles Yes\nLogLevel warn\n"
      << "<Location />\n  Order allow,deny\n  Allow 127.0.0.1\n</Location>\n"
      << "<Location /admin>\n  Order allow,deny\n  Allow 127.0.0.1\n</Location>\n"
      << "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
}

bool PrivatePrintServer::start(const std::string& queue, std::string& failure) {
  directory_ = makeTemporaryDirectory("mazelograf-cups");
  for (const char* sub : {"spool", "tmp", "cache", "state", "log"})
    fs::create_directory(directory_ / sub);
  server_ = "127.0.0.1:" + std::to_string(freeLocalPort());
  writeConfiguration();
  const std::string conf = (directory_ / "cupsd.conf").string();
  const std::string files = (directory_ / "cups-files.conf").string();
  pid_ = ::fork();
  // The -f option keeps cupsd in the foreground, so pid_ remains the server's own process. If exec
  // fails, the child exits with 127 and the parent notices only when its wait runs out.
  if (pid_ == 0) {
    std::freopen("/dev/null", "w", stdout);
    ::execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (!within10Seconds(
          [this] { return tool("lpstat -r").find("is running") != std::string::npos; })) {
    failure = "cupsd did not start";
    return false;
  }
  tool("lpadmin -p " + queue + " -E -v file:///dev/null -m raw 2>/dev/null");
  if (tool("lpstat -p " + queue).find(queue) == std::string::npos) {
    failure = "the queue " + queue + " was not set up";
    return false;
  }
  setenv("CUPS_SERVER", server_.c_str(), 1);
  return true;
}

PrivatePrintServer::~PrivatePrintServer() {
  unsetenv("CUPS_SERVER");
  // A failed fork leaves -1 in pid_, and kill with -1 would signal every process it may. Waiting
  // for the exit keeps the server from writing into the directory while it is removed.
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  std::error_code ignored;
  if (!directory_.empty()) fs::remove_all(directory_, ignored);
}

std::string PrivatePrintServer::tool(const std::string& arguments) const {
  return commandOutput("CUPS_SERVER=" + server_ + " " + arguments);
}

bool PrivatePrintServer::jobCompleted(const std::string& queue) const {
  return within10Seconds([&] {
    // A fresh server numbers its first job 1; the blank after it keeps job 10 from matching.
    return tool("lpstat -W completed -o " + queue).find(queue + "-1 ") != std::string::npos;
  });
}
