#include "platform/print_module/cups_queue.h"

#include <cups/cups.h>

#include <algorithm>

#include "platform/keys/ending_signal.h"

namespace platform {

namespace {

// Libcups asks the callback after every quiet period without an answer, a quarter second or the
// bound when it is shorter, so that an ending signal is seen at once; the periods of one exchange
// add up to the bound.
constexpr std::chrono::milliseconds longestQuietPeriod{250};
constexpr std::size_t documentChunk = 64 * 1024;

// The waiting of one exchange with the server.
struct Patience {
  int mostQuietPeriods = 1;
  int quietPeriods = 0;
  bool gaveUp = false;
};

int keepWaiting(http_t*, void* data) {
  auto& patience = *static_cast<Patience*>(data);
  if (recordedEndingSignal() != 0 || ++patience.quietPeriods >= patience.mostQuietPeriods) {
    patience.gaveUp = true;
    return 0;
  }
  return 1;
}

// The server is looked up again for each connection, from CUPS_SERVER and client.conf as they
// stand then.
class ServerConnection {
 public:
  explicit ServerConnection(std::chrono::milliseconds bound) {
    cupsSetServer(nullptr);
    const std::string host = cupsServer();
    name_ = host.front() == '/' ? host : host + ":" + std::to_string(ippPort());
    http_ = httpConnect2(host.c_str(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                         static_cast<int>(bound.count()), endingSignalWatch());
    const auto quiet = std::clamp(bound, std::chrono::milliseconds(1), longestQuietPeriod);
    patience_.mostQuietPeriods =
        static_cast<int>((bound + quiet - std::chrono::milliseconds(1)) / quiet);
    if (http_)
      httpSetTimeout(http_, std::chrono::duration<double>(quiet).count(), keepWaiting, &patience_);
  }
  ServerConnection(const ServerConnection&) = delete;
  ServerConnection& operator=(const ServerConnection&) = delete;
  ~ServerConnection() {
    if (http_) httpClose(http_);
  }

  http_t* http() const { return http_; }
  // Each exchange gets the whole bound again.
  void startExchange() { patience_ = {patience_.mostQuietPeriods}; }
  bool silent() const { return patience_.gaveUp; }

  // What stands in the way of an exchange, naming the server; empty when nothing does.
  std::string trouble() const {
    if (!http_) return "The print server " + name_ + " cannot be reached";
    if (recordedEndingSignal() != 0) return "Printing was given up: the program is ending";
    if (patience_.gaveUp) return "The print server " + name_ + " does not answer";
    return "";
  }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  http_t* http_ = nullptr;
  Patience patience_;
};

// Whether the queue exists, asked over the connection itself: the library's own lookup may also
// search over a connection that nothing bounds.
bool queueExists(ServerConnection& server, const std::string& queue, std::string& failure) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                   "/printers/%s", queue.c_str());
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               "printer-name");
  server.startExchange();
  ipp_t* response = cupsDoRequest(server.http(), request, "/");
  const ipp_status_t status = cupsLastError();
  ippDelete(response);
  if (std::string trouble = server.trouble(); !trouble.empty()) {
    failure = trouble;
    return false;
  }
  if (status == IPP_STATUS_ERROR_NOT_FOUND) {
    failure = "Print queue " + queue + " does not exist on the print server " + server.name();
    return false;
  }
  if (status > IPP_STATUS_OK_EVENTS_COMPLETE) {
    failure = "Print queue " + queue + ": " + cupsLastErrorString();
    return false;
  }
  return true;
}

bool refused(const ServerConnection& server, const std::string& queue, std::string& failure) {
  failure = server.trouble();
  if (failure.empty())
    failure = "Print queue " + queue + " refuses the job: " + cupsLastErrorString();
  return false;
}

bool writeDocument(ServerConnection& server, std::string_view pdf) {
  while (!pdf.empty()) {
    const std::size_t length = std::min(pdf.size(), documentChunk);
    server.startExchange();
    if (cupsWriteRequestData(server.http(), pdf.data(), length) != HTTP_STATUS_CONTINUE)
      return false;
    pdf.remove_prefix(length);
  }
  return true;
}

bool sendDocument(ServerConnection& server, const std::string& queue, int job,
                  const std::string& title, std::string_view pdf) {
  server.startExchange();
  return cupsStartDocument(server.http(), queue.c_str(), job, title.c_str(), CUPS_FORMAT_PDF, 1) ==
             HTTP_STATUS_CONTINUE &&
         writeDocument(server, pdf);
}

}  // namespace

DefaultQueue defaultQueue(std::chrono::milliseconds bound) {
  ServerConnection server(bound);
  DefaultQueue found;
  if (server.http()) {
    server.startExchange();
    if (const char* name = cupsGetDefault2(server.http())) found.name = name;
  }
  found.serverSilent = server.silent();
  found.failure = server.trouble();
  if (found.name.empty() && found.failure.empty())
    found.failure = "The print server " + server.name() + " has no default destination";
  return found;
}

bool sendPdfToQueue(const std::string& queue, const std::string& title, std::string_view pdf,
                    std::chrono::milliseconds bound, std::string& failure) {
  ServerConnection server(bound);
  if (!server.http()) return refused(server, queue, failure);
  if (!queueExists(server, queue, failure)) return false;
  server.startExchange();
  const int job = cupsCreateJob(server.http(), queue.c_str(), title.c_str(), 0, nullptr);
  if (job == 0) return refused(server, queue, failure);
  if (!sendDocument(server, queue, job, title, pdf)) {
    refused(server, queue, failure);
    if (!server.silent()) {
      server.startExchange();
      cupsFinishDocument(server.http(), queue.c_str());
      cupsCancelJob2(server.http(), queue.c_str(), job, 0);
    }
    return false;
  }
  server.startExchange();
  if (cupsFinishDocument(server.http(), queue.c_str()) != IPP_STATUS_OK)
    return refused(server, queue, failure);
  return true;
}

}  // namespace platform
