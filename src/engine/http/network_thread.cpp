/*
 * Runs HTTP requests side by side through one libcurl multi handle on a background thread. Start
 * queues an Exchange under the lock and wakes the thread, which admits it, drives the transfers
 * and finishes those that curl reports as done. Curl's callbacks run on that thread too and either
 * fill the response or feed the receiver. Finish then hands the shared state and the response on
 * for State::End. An exchange that is finished or aborted counts as over, and the loop's next
 * sweep destroys it.
 */
#include "engine/http/network_thread.h"

#include <curl/curl.h>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/format/strings.h"

namespace engine {
namespace {

constexpr int POLL_MILLISECONDS = 1000;
constexpr long MAX_REDIRECTS = 8;
constexpr const char* PROTOCOLS = "http,https";

HttpFailure FailureOf(CURLcode result) {
  switch (result) {
    case CURLE_OK: return HttpFailure::None;
    case CURLE_OPERATION_TIMEDOUT: return HttpFailure::Timeout;
    // Curl gives this result when OnBodyData refuses data, and Finish sets it when CompleteContent
    // answers false.
    case CURLE_WRITE_ERROR: return HttpFailure::Receiver;
    default: return HttpFailure::Network;
  }
}

bool HasLineBreak(const HttpHeaders& headers) {
  return std::ranges::any_of(headers, [](const auto& field) {
    return (field.first + field.second).find_first_of("\r\n") != std::string::npos;
  });
}

}  // namespace

/// One request and its answer.
class NetworkThread::Exchange {
 public:
  // The flag outlives the receiver, which State::End drops. Data that still arrives after an abort
  // is then refused instead of piling up in the response body.
  Exchange(HttpRequest request, std::shared_ptr<HttpTransfer::State> state, CURLM* multi)
      : m_request(std::move(request)), m_state(std::move(state)), m_multi(multi), m_hasReceiver(m_state->receiver) {}

  // The handle must leave the multi handle before it is freed, and the header list goes last
  // because curl uses it without copying.
  ~Exchange() {
    curl_multi_remove_handle(m_multi, m_easy);
    curl_easy_cleanup(m_easy);
    curl_slist_free_all(m_headerLines);
  }

  CURL* Handle() const { return m_easy; }
  // Finish moves the state out, so a null state means the answer has been handed on.
  bool IsOver() const { return !m_state || m_state->isAborted; }

  // Runs on the network thread. A request that cannot start still goes through Finish, so its
  // sender hears of the failure.
  void Begin() {
    // A line break would let a value add headers of its own.
    if (HasLineBreak(m_request.headers)) return Finish(CURLE_BAD_FUNCTION_ARGUMENT);
    SetUpConnection();
    SetUpMessage();
    if (curl_multi_add_handle(m_multi, m_easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
  }

  void Finish(CURLcode result) {
    m_response.status = Status();
    // The receiver completes before the failure is worked out, so that its refusal can still turn
    // a whole transfer into a failed one.
    if (result == CURLE_OK && GoesToReceiver() && !CallReceiver(&HttpReceiver::CompleteContent)) {
      result = CURLE_WRITE_ERROR;
    }
    m_response.failure = FailureOf(result);
    // A transfer failure takes precedence over the status: a 404 whose body breaks off reports
    // curl's error text and keeps 404 as its status.
    if (m_response.IsNetworkError()) {
      m_response.error = curl_easy_strerror(result);
    } else if (m_response.IsHttpError()) {
      m_response.error = fmt::format("HTTP {}", m_response.status);
    }
    const char* url = nullptr;
    curl_easy_getinfo(m_easy, CURLINFO_EFFECTIVE_URL, &url);
    m_response.url = url ? url : m_request.url;
    // Moving the state out makes IsOver true, so nothing may use m_state after this.
    m_pending.Finish(
        [state = std::move(m_state), response = std::move(m_response)]() mutable { state->End(std::move(response)); });
  }

 private:
  void SetUpConnection() {
    curl_easy_setopt(m_easy, CURLOPT_URL, m_request.url.c_str());
    curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    // Redirects get the same limit, so that a server cannot lead a followed request to another
    // scheme.
    curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, static_cast<long>(m_request.followRedirects));
    curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // Keeps curl from using signals for its timeouts, which do not suit a program with several
    // threads.
    curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    // A proxy could not reach a server on this machine.
    const char* unproxied = std::getenv("no_proxy") ? std::getenv("no_proxy") : std::getenv("NO_PROXY");
    curl_easy_setopt(m_easy, CURLOPT_NOPROXY,
                     fmt::format("localhost,127.0.0.1,{}", unproxied ? unproxied : "").c_str());
    // Rounded up because 0 means no limit: 0.0004 seconds becomes 1 ms rather than 0.
    curl_easy_setopt(m_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(m_request.timeoutSeconds * 1000)));
    curl_easy_setopt(m_easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(m_request.stallTimeoutSeconds));
    // With a stall limit of 30, a transfer slower than 1 byte per second for 30 seconds ends as a
    // timeout.
    curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_LIMIT, m_request.stallTimeoutSeconds > 0 ? 1L : 0L);
    curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(m_request.stallTimeoutSeconds));
    curl_easy_setopt(m_easy, CURLOPT_HEADERFUNCTION, &OnHeaderLine);
    curl_easy_setopt(m_easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &OnBodyData);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
  }

  void SetUpMessage() {
    // Stops curl from asking for a "100 Continue" and waiting for it before it sends a larger
    // body.
    m_headerLines = curl_slist_append(m_headerLines, "Expect:");
    for (const auto& [name, value] : m_request.headers) {
      // "Name:" would remove the header; "Name;" sends it empty.
      m_headerLines = curl_slist_append(m_headerLines, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headerLines);
    // A body set on a GET is not sent.
    if (m_request.method == "GET") return;
    curl_easy_setopt(m_easy, CURLOPT_CUSTOMREQUEST, m_request.method.c_str());
    curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
    // Curl keeps this pointer without copying, so m_request has to live as long as the transfer.
    // An empty body passes "" because a null pointer would make curl ask a read callback for the
    // data.
    curl_easy_setopt(m_easy, CURLOPT_POSTFIELDS, m_request.body.empty() ? "" : AsText(m_request.body).data());
    // A reused connection that dies is tried again without asking, which could make the server act twice.
    curl_easy_setopt(m_easy, CURLOPT_FRESH_CONNECT, 1L);
  }

  int Status() const {
    long status = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
  }

  // Bodies of other statuses, such as 404, are kept in the response even when there is a receiver.
  bool GoesToReceiver() const { return m_hasReceiver && Status() / 100 == 2; }

  // The lock is held during the call, so State::End waits for a running call before it drops the
  // receiver. That is how Abort can promise no calls after it returns; a slow receiver holds up
  // Abort, and the other requests too.
  bool CallReceiver(const std::function<bool(HttpReceiver&)>& call) const {
    const std::scoped_lock lock(m_state->receiverLock);
    bool isAccepted = false;
    if (m_state->receiver) RunGuarded([&] { isAccepted = call(*m_state->receiver); });
    return isAccepted;
  }

  // Splits at the first colon, so a value may hold more of them. The blank line that ends the
  // headers has none and is skipped. Of several fields with one name the last stays.
  void ReadHeaderLine(std::string_view line) {
    const size_t colon = line.find(':');
    if (line.starts_with("HTTP/")) {
      m_response.headers = {};  // Those so far were a redirect's.
    } else if (colon != std::string_view::npos) {
      m_response.headers.Set(line.substr(0, colon), Trim(line.substr(colon + 1)));
    }
  }

  bool ReadBodyData(ByteView data) {
    const bool isFirst = m_state->receivedBytes == 0;
    if (isFirst) {
      curl_off_t length = 0;
      curl_easy_getinfo(m_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
      m_state->expectedBytes = length;
    }
    m_state->receivedBytes += std::ssize(data);
    if (!GoesToReceiver()) {
      m_response.body.insert(m_response.body.end(), data.begin(), data.end());
      return true;
    }
    return CallReceiver([&](HttpReceiver& receiver) {
      // Curl gives -1 for an unknown length, and the receiver is then told nothing.
      if (isFirst && m_state->expectedBytes >= 0) receiver.ReceiveContentLength(m_state->expectedBytes);
      return receiver.ReceiveData(data);
    });
  }

  static size_t OnHeaderLine(char* line, size_t /*one*/, size_t size, void* exchange) {
    static_cast<Exchange*>(exchange)->ReadHeaderLine({line, size});
    // Any other count would make curl fail the transfer.
    return size;
  }

  static size_t OnBodyData(char* data, size_t /*one*/, size_t size, void* exchange) {
    return static_cast<Exchange*>(exchange)->ReadBodyData(AsBytes({data, size})) ? size : CURL_WRITEFUNC_ERROR;
  }

  HttpRequest m_request;
  std::shared_ptr<HttpTransfer::State> m_state;  // Handed on to the completion at the end.
  CURLM* m_multi;
  bool m_hasReceiver;
  CURL* m_easy = curl_easy_init();
  curl_slist* m_headerLines = nullptr;
  HttpResponse m_response;
  PendingWork m_pending;
};

NetworkThread& NetworkThread::Instance() {
  static NetworkThread instance;
  return instance;
}

NetworkThread::NetworkThread() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  // Made before the thread starts, since Run uses it at once.
  m_multi = curl_multi_init();
  m_thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

// The order matters. The wake cuts a sleeping poll short, and the join lets Run destroy its
// running exchanges. Those still waiting must go before the multi handle, which their destructors
// use.
NetworkThread::~NetworkThread() {
  m_thread.request_stop();
  Wake();
  m_thread.join();
  m_waiting.clear();
  curl_multi_cleanup(m_multi);
}

// Called from outside the network thread, so it only queues: the handle joins the multi handle
// later, in Begin.
void NetworkThread::Start(HttpRequest request, std::shared_ptr<HttpTransfer::State> state) {
  const std::scoped_lock lock(m_lock);
  m_waiting.push_back(std::make_unique<Exchange>(std::move(request), std::move(state), m_multi));
  Wake();
}

// Curl allows this call from another thread. A wake sent between two polls makes the next one
// return at once, so it is not lost.
void NetworkThread::Wake() { curl_multi_wakeup(m_multi); }

void NetworkThread::AdmitWaiting(Exchanges& running) {
  const std::scoped_lock lock(m_lock);
  for (std::unique_ptr<Exchange>& exchange : std::exchange(m_waiting, {})) {
    // Aborted before it began, so it never reaches the network.
    if (exchange->IsOver()) continue;
    exchange->Begin();
    running.push_back(std::move(exchange));
  }
}

void NetworkThread::Run(const std::stop_token& stop) {
  Exchanges running;
  while (!stop.stop_requested()) {
    AdmitWaiting(running);
    int count = 0;
    curl_multi_perform(m_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
      const auto done = std::ranges::find(running, message->easy_handle, &Exchange::Handle);
      // Finish only marks the exchange as over; it stays in the list until the sweep below, which
      // also drops aborted transfers midway.
      if (message->msg == CURLMSG_DONE && done != running.end()) (*done)->Finish(message->data.result);
    }
    std::erase_if(running, std::mem_fn(&Exchange::IsOver));
    curl_multi_poll(m_multi, nullptr, 0, POLL_MILLISECONDS, nullptr);
  }
}

}  // namespace engine
