#pragma once
// Print jobs for a CUPS server, found as libcups finds it (CUPS_SERVER, client.conf).

#include <string>
#include <string_view>

namespace platform {

// The name of the server's default destination; empty when no server answers or it has none.
std::string defaultQueue();

// Sends the PDF as one job to the queue. Success is the server's acceptance of the whole
// document; otherwise the reason names the queue and says what the server said.
bool sendPdfToQueue(const std::string& queue, const std::string& title, std::string_view pdf,
                    std::string& failure);

}  // namespace platform
