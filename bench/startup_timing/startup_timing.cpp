// Start-up to the first dialog: each program given is started in a pseudo-terminal of 80 x 25 on
// a fresh empty data directory, and timed from the start until its output holds the title of the
// first dialog. Each round starts every program once, one right after the other, taking turns
// which goes first, so that the programs of a round meet the same load. Prints each program's
// median with the least and the most round, and the median of the paired differences to the
// first program given, with their spread.
//
//   build/bench/startup_timing [-r ROUNDS] PROGRAM...     (default: 40 rounds)
//
// Say before and after a change: build/bench/startup_timing build-before/mazelograf
// build/mazelograf
//
// The programs are started with MAZELOGRAF_DRIVE_C, HOME and XDG_DATA_HOME in a directory of
// their own and TERM=xterm-256color; each is ended with SIGTERM once the dialog shows.

#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* dialogTitle = "SET DRIVE AND PATH FOR SUBJECTS";

struct Spread {
  double median = 0;
  double least = 0;
  double most = 0;
};

Spread spreadOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  const double median =
      values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
  return {median, values.front(), values.back()};
}

[[noreturn]] void startProgram(const std::string& program, const fs::path& home) {
  setenv("TERM", "xterm-256color", 1);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  setenv("MAZELOGRAF_DRIVE_C", home.c_str(), 1);
  if (chdir(home.c_str()) != 0) _exit(126);
  execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
  _exit(127);
}

// Milliseconds from the start until the dialog's title has come; negative when the program
// ended or sent nothing for 10 s before it came.
double millisecondsToDialog(const std::string& program, const fs::path& home) {
  fs::remove_all(home);
  fs::create_directories(home);
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int terminal = -1;
  const Clock::time_point start = Clock::now();
  const pid_t child = forkpty(&terminal, nullptr, nullptr, &size);
  if (child < 0) return -1;
  if (child == 0) startProgram(program, home);
  std::string output;
  double elapsed = -1;
  char buffer[4096];
  for (;;) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(terminal, &readable);
    timeval patience{10, 0};
    if (select(terminal + 1, &readable, nullptr, nullptr, &patience) <= 0) break;
    const ssize_t got = read(terminal, buffer, sizeof buffer);
    if (got <= 0) break;
    output.append(buffer, static_cast<std::size_t>(got));
    if (output.find(dialogTitle) != std::string::npos) {
      elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      break;
    }
  }
  kill(child, SIGTERM);
  // The terminal is read on, so that the program's last output cannot hold up its end.
  while (read(terminal, buffer, sizeof buffer) > 0) {
  }
  close(terminal);
  waitpid(child, nullptr, 0);
  return elapsed;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 40;
  int first = 1;
  if (argc > 2 && std::string(argv[1]) == "-r") {
    rounds = std::atoi(argv[2]);
    first = 3;
  }
  std::vector<std::string> programs;
  for (int i = first; i < argc; ++i) programs.push_back(fs::absolute(argv[i]).string());
  if (programs.empty() || rounds < 1) {
    std::fputs("usage: startup_timing [-r ROUNDS] PROGRAM...\n", stderr);
    return 2;
  }
  char pattern[] = "/tmp/mazelograf-startup-XXXXXX";
  const fs::path work = mkdtemp(pattern);
  std::vector<std::vector<double>> times(programs.size());
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t turn = 0; turn < programs.size(); ++turn) {
      const std::size_t p = (turn + static_cast<std::size_t>(round)) % programs.size();
      const double ms = millisecondsToDialog(programs[p], work / std::to_string(p));
      if (ms < 0) {
        std::fprintf(stderr, "%s did not show the first dialog\n", programs[p].c_str());
        fs::remove_all(work);
        return 1;
      }
      times[p].push_back(ms);
    }
  }
  fs::remove_all(work);
  std::printf("Start-up to the first dialog, milliseconds, %d paired rounds (median, least-most)\n",
              rounds);
  for (std::size_t p = 0; p < programs.size(); ++p) {
    const Spread spread = spreadOf(times[p]);
    std::printf("  %-50s %7.2f (%.2f-%.2f)\n", programs[p].c_str(), spread.median, spread.least,
                spread.most);
  }
  for (std::size_t p = 1; p < programs.size(); ++p) {
    std::vector<double> differences;
    for (int round = 0; round < rounds; ++round)
      differences.push_back(times[p][round] - times[0][round]);
    const Spread spread = spreadOf(differences);
    std::printf("  program %zu minus program 1, round by round: %+.2f (%+.2f to %+.2f)\n", p + 1,
                spread.median, spread.least, spread.most);
  }
  return 0;
}
