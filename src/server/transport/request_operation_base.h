#pragma once

#include "engine/core/json.h"
#include "engine/http/http_message.h"
#include "server/transport/http_methods.h"

namespace tunora::Sigwell {

/// The status of a request that got no whole, readable answer.
inline constexpr int NO_STATUS = -1;

struct HttpResponse {
  /// Empty when there is no such header.
  std::string GetFirstHeaderValue(std::string_view name) const { return headers.Get(name); }
  std::string DataAsText() const { return ToText(data); }

  int statusCode = NO_STATUS;
  HttpHeaders headers;
  Bytes data;
};

/// One request to the API server. It is held by a shared_ptr, and keeps itself alive until it has called back.
class RequestOperationBase : public std::enable_shared_from_this<RequestOperationBase> {
 public:
  using RequestFinishDelegate = Action<const HttpResponse&>;

  /// The path may begin with a slash or not.
  RequestOperationBase(HttpMethods method, std::string requestPath);
  virtual ~RequestOperationBase() = default;

  /// Discovers the server's address first, if nobody has set it.
  void Send();
  /// The path and, for a GET, the percent-encoded query.
  std::string GetRequestTarget() const;

  JsonObject payload;
  /// Sent in place of `payload` unless it is empty.
  std::string payloadStr;
  QueryPairs queryParam;
  HttpHeaders optionalHeaders;
  /// Only status 200 is a success. Both run on the main thread, and may be empty.
  RequestFinishDelegate successCallback;
  RequestFinishDelegate failureCallback;

 protected:
  /// Adds whatever the kind of request needs, and transmits it.
  virtual void SendToKnownHost() { Transmit(); }
  /// Takes what the transport itself needs from a good answer. Throwing makes it a failed one.
  virtual void Accept(const HttpResponse& /*response*/) {}

  void Transmit();
  std::string MethodName() const;

 private:
  void OnRequestFinished(const engine::HttpResponse& received);

  HttpMethods m_method;
  std::string m_requestPath;
};

}  // namespace tunora::Sigwell
