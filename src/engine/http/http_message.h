#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/format/bytes.h"

namespace engine {

// Header fields in the order given. Names match in any case.
class HttpHeaders {
 public:
  void Set(std::string_view name, std::string_view value);
  std::optional<std::string> Find(std::string_view name) const;
  std::string Get(std::string_view name) const { return Find(name).value_or(""); }

  auto begin() const { return m_fields.begin(); }
  auto end() const { return m_fields.end(); }

 private:
  std::vector<std::pair<std::string, std::string>> m_fields;
};

// Takes the body of a 2xx answer as it arrives, on the network thread. Never called after HttpTransfer::Abort returns.
class HttpReceiver {
 public:
  virtual ~HttpReceiver() = default;

  virtual void ReceiveContentLength(int64_t /*length*/) {}
  // Answering false fails the request.
  virtual bool ReceiveData(ByteView data) = 0;
  // The whole body has arrived. Answering false fails the request.
  virtual bool CompleteContent() { return true; }
};

struct HttpRequest {
  std::string method = "GET";
  std::string url;  // Absolute, http or https.
  HttpHeaders headers;
  Bytes body;
  double timeoutSeconds = 0;               // For the whole request, in real time; 0 is no limit.
  int stallTimeoutSeconds = 0;             // Fails once nothing has arrived for this long; 0 is no limit.
  bool followRedirects = false;            // Off by default, since the headers would go along to another host.
  std::shared_ptr<HttpReceiver> receiver;  // Without one the body is kept in the response.
};

enum class HttpFailure { None, Network, Timeout, Receiver, Aborted };

struct HttpResponse {
  // No complete answer arrived.
  bool IsNetworkError() const { return failure != HttpFailure::None; }
  bool IsHttpError() const { return status >= 400; }
  std::string Text() const { return ToText(body); }

  int status = 0;  // 0 when the server never answered.
  HttpFailure failure = HttpFailure::None;
  std::string error;  // Set for either kind of error. It never quotes the address or a header.
  std::string url;    // Where the answer came from, after redirects.
  HttpHeaders headers;
  Bytes body;
};

}  // namespace engine
