#pragma once
// The standard output of a shell command, for tests that read files back through tools.

#include <string>

// Everything the command wrote on its standard output; empty when it could not be started.
std::string commandOutput(const std::string& command);
