/*
 * Runs a command through popen and gathers its output block by block until fread returns zero,
 * ignoring the exit status.
 */
#include "support/command_output.h"

#include <cstdio>

std::string commandOutput(const std::string& command) {
  std::string output;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, n);
  ::pclose(pipe);
  return output;
}
