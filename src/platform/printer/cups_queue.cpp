/*
 * Hands PDFs to a print server through libcups, over its default connection. A job is sent in a
 * fixed order: look up the queue, create the job, start its document, write the data, finish the
 * document. Each step that fails ends the sending with the text of libcups' last error.
 */
#include "platform/printer/cups_queue.h"

#include <cups/cups.h>

namespace platform {

namespace {

// The server is looked up again for each printout, from CUPS_SERVER and client.conf as they
// stand then.
void findServerAnew() { cupsSetServer(nullptr); }

bool queueExists(const std::string& queue) {
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
  if (!dest) return false;
  cupsFreeDests(1, dest);
  return true;
}

// Call this right after the failing step, because a later libcups call can replace the last error.
bool refused(const std::string& queue, std::string& failure) {
  failure = "Print queue " + queue + ": " + cupsLastErrorString();
  return false;
}

}  // namespace

std::string defaultQueue() {
  findServerAnew();
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
  if (!dest) return "";
  // The name is copied because cupsFreeDests releases the string it came from.
  std::string name = dest->name;
  cupsFreeDests(1, dest);
  return name;
}

bool sendPdfToQueue(const std::string& queue, const std::string& title, std::string_view pdf,
                    std::string& failure) {
  findServerAnew();
  if (!queueExists(queue)) return refused(queue, failure);
  const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.c_str(), title.c_str(), 0, nullptr);
  if (job == 0) return refused(queue, failure);
  if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.c_str(), job, title.c_str(), CUPS_FORMAT_PDF, 1) !=
          HTTP_STATUS_CONTINUE ||
      cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) != HTTP_STATUS_CONTINUE) {
    // The reason is recorded before the clean-up calls, which could overwrite it. Cancelling keeps
    // a half-sent job from staying in the queue.
    refused(queue, failure);
    cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str());
    cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.c_str(), job, 0);
    return false;
  }
  // The server's verdict on the complete document arrives only here, so successful writes alone do
  // not count as delivery.
  if (cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str()) != IPP_STATUS_OK)
    return refused(queue, failure);
  return true;
}

}  // namespace platform
