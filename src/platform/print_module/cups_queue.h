#pragma once
// Print jobs for a CUPS server, found as libcups finds it (CUPS_SERVER, client.conf), sent as IPP
// requests over a connection of the program's own: connecting gives up after the bound, every later
// step (the queue's lookup, the job's creation, each piece of the document, its confirmation)
// after the bound without progress, and each at once when an ending signal has been recorded. The
// name lookup of the server's host is bounded only by the system's resolver.

#include <chrono>
#include <string>
#include <string_view>

#include "platform/print_channel/printing_module.h"

namespace platform {

// The server's default destination.
DefaultQueue defaultQueue(std::chrono::milliseconds bound);

// Sends the PDF as one job to the queue. It is taken once the server has confirmed the whole
// document; otherwise the reason names the server or the queue and says what happened: the
// server cannot be reached, does not answer or did not confirm the document, the queue does not
// exist or refuses jobs (with what the server and the queue's state message say). A job created
// and not taken is cancelled over a new connection.
QueueDelivery sendPdfToQueue(const std::string& queue, const std::string& title,
                             std::string_view pdf, std::chrono::milliseconds bound);

}  // namespace platform
