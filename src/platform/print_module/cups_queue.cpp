#include "platform/print_module/cups_queue.h"

#include <cups/cups.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/keys/ending_signal.h"

namespace platform {

namespace {

// Libcups asks the callback after every quiet period without progress, a tenth of a second or
// the bound when it is shorter, so that an ending signal is seen at once.
constexpr std::chrono::milliseconds longestQuietPeriod{100};

// How long the steps of one connection may wait.
struct Bounds {
  std::chrono::milliseconds connect;
  std::chrono::milliseconds step;
  bool heedsSignal = true;  // an ending signal ends every wait at once
};

Bounds boundsOf(std::chrono::milliseconds bound) { return {bound, bound, true}; }

// Once the program is to end, a job left on the server is still cancelled, within a few tenths.
constexpr Bounds boundsAfterSignal{std::chrono::milliseconds(300), std::chrono::milliseconds(300),
                                   false};

constexpr std::size_t documentChunk = 64 * 1024;

// The waiting of one step.
struct Patience {
  Bounds bounds;
  std::chrono::steady_clock::time_point stepStart;
  bool gaveUp = false;
};

int keepWaiting(http_t*, void* data) {
  auto& patience = *static_cast<Patience*>(data);
  const bool signalled = patience.bounds.heedsSignal && recordedEndingSignal() != 0;
  const auto waited = std::chrono::steady_clock::now() - patience.stepStart;
  if (signalled || waited >= patience.bounds.step) {
    patience.gaveUp = true;
    return 0;
  }
  return 1;
}

// The server is looked up again for each connection, from CUPS_SERVER and client.conf as they
// stand then.
class ServerConnection {
 public:
  explicit ServerConnection(Bounds bounds) : patience_{bounds, std::chrono::steady_clock::now()} {
    cupsSetServer(nullptr);
    const std::string host = cupsServer();
    name_ = host.front() == '/' ? host : host + ":" + std::to_string(ippPort());
    http_ = httpConnect2(host.c_str(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                         static_cast<int>(bounds.connect.count()),
                         bounds.heedsSignal ? endingSignalWatch() : nullptr);
    const auto quiet = std::clamp(bounds.step, std::chrono::milliseconds(1), longestQuietPeriod);
    if (http_)
      httpSetTimeout(http_, std::chrono::duration<double>(quiet).count(), keepWaiting, &patience_);
  }
  ServerConnection(const ServerConnection&) = delete;
  ServerConnection& operator=(const ServerConnection&) = delete;
  ~ServerConnection() {
    if (http_) httpClose(http_);
  }

  http_t* http() const { return http_; }
  // Each step gets the whole bound again.
  void startStep() {
    patience_.stepStart = std::chrono::steady_clock::now();
    patience_.gaveUp = false;
  }
  bool silent() const { return patience_.gaveUp; }

  // What stands in the way of a step, naming the server; empty when nothing does.
  std::string trouble() const {
    if (recordedEndingSignal() != 0) return "Printing was given up: the program is ending";
    if (!http_) return "The print server " + name_ + " cannot be reached";
    if (patience_.gaveUp) return "The print server " + name_ + " does not answer";
    return "";
  }
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  http_t* http_ = nullptr;
  Patience patience_;
};

using Response = std::unique_ptr<ipp_t, decltype(&ippDelete)>;

// What the server answered to one request.
struct Answer {
  bool heard = false;  // the server answered, if only with an HTTP error
  Response response{nullptr, ippDelete};
  ipp_status_t status = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
  std::string message;

  bool ok() const { return response && status <= IPP_STATUS_OK_EVENTS_COMPLETE; }
  std::string text(const char* name) const {
    const char* found =
        ippGetString(ippFindAttribute(response.get(), name, IPP_TAG_ZERO), 0, nullptr);
    return found ? found : "";
  }
};

// A request of the operation on the queue, made by this user.
ipp_t* queueRequest(ipp_op_t operation, const std::string& queue) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                   "/printers/%s", queue.c_str());
  ipp_t* request = ippNewRequest(operation);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  return request;
}

ipp_t* jobRequest(ipp_op_t operation, const std::string& queue, int job) {
  ipp_t* request = queueRequest(operation, queue);
  ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
  return request;
}

std::string queueResource(const std::string& queue) { return "/printers/" + queue; }

bool writeDocument(ServerConnection& server, std::string_view document) {
  while (!document.empty()) {
    const std::size_t length = std::min(document.size(), documentChunk);
    server.startStep();
    if (httpWrite2(server.http(), document.data(), length) != static_cast<ssize_t>(length))
      return false;
    document.remove_prefix(length);
  }
  server.startStep();
  return httpFlushWrite(server.http()) >= 0;
}

// The request and the document after it as one POST; the HTTP status of the answer.
http_status_t post(ServerConnection& server, ipp_t* request, const std::string& resource,
                   std::string_view document) {
  http_t* http = server.http();
  server.startStep();
  httpClearFields(http);
  httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
  if (const char* authorization = httpGetAuthString(http))
    httpSetField(http, HTTP_FIELD_AUTHORIZATION, authorization);
  httpSetLength(http, ippLength(request) + document.size());
  if (httpPost(http, resource.c_str()) != 0) return HTTP_STATUS_ERROR;
  ippSetState(request, IPP_STATE_IDLE);
  for (ipp_state_t state = IPP_STATE_IDLE; state != IPP_STATE_DATA;) {
    state = ippWrite(http, request);
    if (state == IPP_STATE_ERROR) return HTTP_STATUS_ERROR;
  }
  if (!writeDocument(server, document)) return HTTP_STATUS_ERROR;
  server.startStep();
  http_status_t status = HTTP_STATUS_CONTINUE;
  while (status == HTTP_STATUS_CONTINUE) status = httpUpdate(http);
  return status;
}

// One request (with its document) and its answer, sent without asking the server first whether
// it will take it: libcups waits a second for that answer, deaf to an ending signal. A server
// that asks for a password or for encryption gets them as libcups would give them (a server on
// this machine asks for neither). The request is used up.
Answer exchange(ServerConnection& server, ipp_t* request, const std::string& resource,
                std::string_view document = {}) {
  constexpr int mostRetries = 3;
  http_status_t status = post(server, request, resource, document);
  for (int tries = 0; tries < mostRetries && (status == HTTP_STATUS_UNAUTHORIZED ||
                                              status == HTTP_STATUS_UPGRADE_REQUIRED);
       ++tries) {
    httpFlush(server.http());
    const int answered = status == HTTP_STATUS_UNAUTHORIZED
                             ? cupsDoAuthentication(server.http(), "POST", resource.c_str())
                             : httpEncryption(server.http(), HTTP_ENCRYPTION_REQUIRED);
    if (answered != 0) break;
    status = post(server, request, resource, document);
  }
  ippDelete(request);
  Answer answer;
  if (status == HTTP_STATUS_ERROR) return answer;
  answer.heard = true;
  if (status != HTTP_STATUS_OK) {
    answer.message = httpStatus(status);
    httpFlush(server.http());
    return answer;
  }
  answer.response.reset(ippNew());
  for (ipp_state_t state = IPP_STATE_IDLE; state != IPP_STATE_DATA;) {
    state = ippRead(server.http(), answer.response.get());
    if (state == IPP_STATE_ERROR) {
      answer.response.reset();
      answer.heard = false;
      return answer;
    }
  }
  httpFlush(server.http());
  answer.status = ippGetStatusCode(answer.response.get());
  answer.message = answer.text("status-message");
  if (answer.message.empty()) answer.message = ippErrorString(answer.status);
  return answer;
}

// What kept the server from answering: the connection's trouble, or a server that closed the
// connection first; empty when it answered.
std::string troubleWith(const ServerConnection& server, const Answer& answer) {
  std::string trouble = server.trouble();
  if (trouble.empty() && !answer.heard)
    trouble = "The print server " + server.name() + " closed the connection without an answer";
  return trouble;
}

struct QueueState {
  bool paused = false;
  std::string message;  // what the administrator or the printer said of it
};

// The queue as the server has it, asked over the connection itself: the library's own lookup
// may search over a connection that nothing bounds.
std::optional<QueueState> lookUpQueue(ServerConnection& server, const std::string& queue,
                                      std::string& failure) {
  ipp_t* request = queueRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, queue);
  static const char* const wanted[] = {"printer-state", "printer-state-message"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr,
                wanted);
  const Answer answer = exchange(server, request, queueResource(queue));
  failure = troubleWith(server, answer);
  if (failure.empty() && answer.status == IPP_STATUS_ERROR_NOT_FOUND)
    failure = "Print queue " + queue + " does not exist on the print server " + server.name();
  if (failure.empty() && !answer.ok()) failure = "Print queue " + queue + ": " + answer.message;
  if (!failure.empty()) return std::nullopt;
  ipp_attribute_t* state = ippFindAttribute(answer.response.get(), "printer-state", IPP_TAG_ENUM);
  return QueueState{ippGetInteger(state, 0) == IPP_PSTATE_STOPPED,
                    answer.text("printer-state-message")};
}

// The job's number; 0 when the queue did not take it.
int createJob(ServerConnection& server, const std::string& queue, const std::string& title,
              const QueueState& state, std::string& failure) {
  ipp_t* request = queueRequest(IPP_OP_CREATE_JOB, queue);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.c_str());
  const Answer answer = exchange(server, request, queueResource(queue));
  failure = troubleWith(server, answer);
  ipp_attribute_t* job = ippFindAttribute(answer.response.get(), "job-id", IPP_TAG_INTEGER);
  if (failure.empty() && answer.ok() && job) return ippGetInteger(job, 0);
  if (failure.empty()) {
    failure = "Print queue " + queue + " refuses the job: " + answer.message;
    if (!state.message.empty()) failure += " The queue says: " + state.message;
  }
  return 0;
}

// The whole document as the job's one document; true once the server has confirmed it.
bool sendDocument(ServerConnection& server, const std::string& queue, int job,
                  const std::string& title, std::string_view pdf, std::string& failure) {
  ipp_t* request = jobRequest(IPP_OP_SEND_DOCUMENT, queue, job);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr, title.c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
               CUPS_FORMAT_PDF);
  ippAddBoolean(request, IPP_TAG_OPERATION, "last-document", 1);
  const Answer answer = exchange(server, request, queueResource(queue), pdf);
  if (answer.ok()) return true;
  if (recordedEndingSignal() != 0) {
    failure = server.trouble();
  } else if (answer.heard) {
    failure = "Print queue " + queue + " refuses the document: " + answer.message;
  } else {
    failure = "The print server " + server.name() + " did not confirm the document";
  }
  return false;
}

// Over a connection of its own, as the one that carried the document may be stuck.
void cancelJob(const std::string& queue, int job, std::chrono::milliseconds bound,
               std::string& failure) {
  ServerConnection server(recordedEndingSignal() != 0 ? boundsAfterSignal : boundsOf(bound));
  if (server.http() &&
      exchange(server, jobRequest(IPP_OP_CANCEL_JOB, queue, job), queueResource(queue)).ok())
    return;
  failure += "; its job " + queue + "-" + std::to_string(job) + " could not be cancelled";
}

// The default that the user names, as libcups takes it: LPDEST, else PRINTER unless it is "lp".
std::string defaultOfTheUser() {
  const char* named = std::getenv("LPDEST");
  if (!named || !*named) named = std::getenv("PRINTER");
  if (!named || std::string_view(named) == "lp") return "";
  return named;
}

// The server's default destination, asked over the connection as every other step.
std::string defaultOfTheServer(ServerConnection& server) {
  ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_DEFAULT);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
               "printer-name");
  const Answer answer = exchange(server, request, "/");
  return answer.ok() ? answer.text("printer-name") : "";
}

}  // namespace

DefaultQueue defaultQueue(std::chrono::milliseconds bound) {
  ServerConnection server(boundsOf(bound));
  DefaultQueue found;
  if (server.http()) {
    found.name = defaultOfTheUser();
    if (found.name.empty()) found.name = defaultOfTheServer(server);
  }
  found.serverSilent = server.silent();
  found.failure = server.trouble();
  if (found.name.empty() && found.failure.empty())
    found.failure = "The print server " + server.name() + " has no default destination";
  return found;
}

QueueDelivery sendPdfToQueue(const std::string& queue, const std::string& title,
                             std::string_view pdf, std::chrono::milliseconds bound) {
  QueueDelivery delivery;
  ServerConnection server(boundsOf(bound));
  if (!server.http()) {
    delivery.failure = server.trouble();
    return delivery;
  }
  const std::optional<QueueState> state = lookUpQueue(server, queue, delivery.failure);
  if (!state) return delivery;
  const int job = createJob(server, queue, title, *state, delivery.failure);
  if (job == 0) return delivery;
  if (!sendDocument(server, queue, job, title, pdf, delivery.failure)) {
    cancelJob(queue, job, bound, delivery.failure);
    return delivery;
  }
  delivery.taken = true;
  delivery.queuePaused = state->paused;
  return delivery;
}

}  // namespace platform
