/*
 * Sends one API request and reports the outcome to the success or the failure callback. Send first
 * learns the server's address through a ping if it is not yet known; Transmit builds and sends the
 * HTTP request, and OnRequestFinished judges the answer. An operation must be owned by a
 * shared_ptr, because the pending callbacks keep it alive through shared_from_this.
 */
#include "server/transport/request_operation_base.h"

#include "engine/format/strings.h"
#include "engine/http/http_transfer.h"
#include "foundation/device/device_info.h"
#include "server/transport/host_manager.h"

namespace tunora::Sigwell {
namespace {

constexpr int STATUS_OK = 200;
constexpr double TIMEOUT_SECONDS = 60;

/// Leaves only the characters that RFC 3986 calls unreserved.
std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const unsigned char byte : text) {
    // The range check comes first so that no locale can let isalnum accept a byte of a multi-byte
    // character. A space becomes %20.
    const bool isUnreserved = (byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~").find(byte) != text.npos;
    encoded += isUnreserved ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

/// Asks the development server where the API is.
class PingRequest : public RequestOperationBase {
 public:
  PingRequest() : RequestOperationBase(HttpMethods::Get, "ping") {}

 private:
  void Accept(const HttpResponse& response) override {
    const Json info = ParseJson(response.DataAsText()).at("ping_info");
    // This runs before the success callback, so the waiting request already finds the new address.
    // A missing field throws, and the ping then ends as a failure.
    HostManager::Instance().SetURLs(FromJson<std::string>(info.at("host")), FromJson<int>(info.at("port")),
                                    FromJson<int>(info.at("port_str")));
  }
};

}  // namespace

RequestOperationBase::RequestOperationBase(HttpMethods method, std::string requestPath)
    : m_method(method), m_requestPath(std::move(requestPath)) {}

std::string RequestOperationBase::MethodName() const { return ToUpper(EnumName(m_method)); }

std::string RequestOperationBase::GetRequestTarget() const {
  std::string target = m_requestPath.starts_with('/') ? m_requestPath : '/' + m_requestPath;
  // Other methods carry their data in the body, so `queryParam` is left out for them.
  if (m_method != HttpMethods::Get) return target;
  char separator = '?';
  for (const auto& [name, value] : queryParam) {
    // The first pair gets '?' and later ones '&': a = "x y" and b = "1" give "?a=x%20y&b=1".
    // Without pairs there is no '?'.
    target += fmt::format("{}{}={}", std::exchange(separator, '&'), name, PercentEncode(value));
  }
  return target;
}

void RequestOperationBase::Send() {
  if (HostManager::Instance().IsPinged()) return SendToKnownHost();
  const std::shared_ptr<RequestOperationBase> ping = std::make_shared<PingRequest>();
  // A failed ping fails this request, which is then never sent. The callback is copied here, so it
  // must be set before Send.
  ping->failureCallback = failureCallback;
  ping->successCallback = [self = shared_from_this()](const HttpResponse&) { self->SendToKnownHost(); };
  // Transmit rather than Send, which would start another ping as the address is still unknown.
  ping->Transmit();
}

void RequestOperationBase::Transmit() {
  HttpRequest request{.method = MethodName(),
                      .url = HostManager::Instance().GetUri(GetRequestTarget()),
                      .timeoutSeconds = TIMEOUT_SECONDS};
  request.headers.Set("Content-Type", "application/json");
  request.headers.Set("X-Platform", DeviceInfo::Instance().Platform());
  request.headers.Set("X-ClientVersion", DeviceInfo::Instance().AppVersionName());
  for (const auto& [name, value] : optionalHeaders) request.headers.Set(name, value);
  if (m_method != HttpMethods::Get) {
    // A ready text in `payloadStr` wins over `payload`; with both empty the body is empty.
    request.body = ToBytes(payloadStr.empty() && !payload.empty() ? SerializeJson(payload) : payloadStr);
  }
  HttpTransfer::Send(std::move(request),
                     [self = shared_from_this()](const auto& received) { self->OnRequestFinished(received); });
}

void RequestOperationBase::OnRequestFinished(const engine::HttpResponse& received) {
  HttpResponse response{received.IsNetworkError() ? NO_STATUS : received.status, received.headers, received.body};
  try {
    // Only 200 is accepted; a 201 goes to the failure callback.
    if (response.statusCode == STATUS_OK) Accept(response);
  } catch (const std::exception&) {
    Log::Warning("The answer to {} is malformed.", m_requestPath);
    response.statusCode = NO_STATUS;
  }
  // Chosen after Accept, which can still turn a 200 into a failure. The call stands outside the
  // try, so an exception from a callback is not taken for a malformed answer.
  const RequestFinishDelegate& callback = response.statusCode == STATUS_OK ? successCallback : failureCallback;
  if (callback) callback(response);
}

}  // namespace tunora::Sigwell
