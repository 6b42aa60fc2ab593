#pragma once
// Print jobs for a CUPS server, found as libcups finds it (CUPS_SERVER, client.conf), over a
// connection of the program's own: connecting gives up after the bound, every later wait after
// the bound without an answer, and either at once when an ending signal has been recorded. The
// name lookup of the server's host is bounded only by the system's resolver.

#include <chrono>
#include <string>
#include <string_view>

#include "platform/print_channel/printing_module.h"

namespace platform {

// The server's default destination.
DefaultQueue defaultQueue(std::chrono::milliseconds bound);

// Sends the PDF as one job to the queue. Success is the server's acceptance of the whole
// document; otherwise the reason names the server or the queue and says what happened: the
// server cannot be reached or does not answer, the queue does not exist or refuses jobs (with
// what the server said).
bool sendPdfToQueue(const std::string& queue, const std::string& title, std::string_view pdf,
                    std::chrono::milliseconds bound, std::string& failure);

}  // namespace platform
