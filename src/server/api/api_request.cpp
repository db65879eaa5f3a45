#include "server/api/api_request.h"

#include "foundation/utils/string_utils.h"
#include "server/transport/request_operation_base.h"

namespace tunora {
namespace {

constexpr int ONETIME_TOKEN_LENGTH = 8;

[[noreturn]] void RejectRepeatedKey(std::string_view key) {
  throw std::invalid_argument(fmt::format("the request already has the key \"{}\"", key));
}

}  // namespace

ApiRequest::ApiRequest(HttpMethods method, bool needsAuth)
    : m_method(method), m_onetimeToken(StringUtils::GeneratePassword(ONETIME_TOKEN_LENGTH)), m_needsAuth(needsAuth) {}

ApiRequest& ApiRequest::AddJson(std::string_view key, Json value) {
  if (m_method != HttpMethods::Get) {
    if (!m_payload.emplace(key, std::move(value)).second) RejectRepeatedKey(key);
    return *this;
  }
  if (value.is_structured() || value.is_null()) {
    throw std::invalid_argument(fmt::format("the value of \"{}\" cannot be sent in a query", key));
  }
  return AddQuery(key, value.is_string() ? std::string(value.get_string()) : SerializeJson(value));
}

ApiRequest& ApiRequest::AddQuery(std::string_view key, std::string_view value) {
  if (std::ranges::find(m_query, key, &QueryPairs::value_type::first) != m_query.end()) RejectRepeatedKey(key);
  m_query.emplace_back(key, value);
  return *this;
}

ApiRequest& ApiRequest::SetPayload(const JsonObject& values) {
  m_payload.clear();
  for (const auto& entry : values) AddJson(entry.key(), entry.value());
  return *this;
}

ApiRequest& ApiRequest::SetRecord(const Json& record) {
  if (m_method == HttpMethods::Get) return SetPayload(record.as_object());
  m_payloadStr = SerializeJson(record);
  return *this;
}

ApiRequest& ApiRequest::ActivateEncryption() {
  m_needsEncrypt = true;
  return *this;
}

ApiRequest& ApiRequest::SetEncryptor(AesCryptography cipher) {
  m_encryptor = std::move(cipher);
  return *this;
}

ApiRequest& ApiRequest::SetInterruptIgnored(bool value) {
  m_isInterruptIgnored = value;
  return *this;
}

ApiRequest& ApiRequest::SetNotFoundAnswered(bool value) {
  m_isNotFoundAnswered = value;
  return *this;
}

ApiRequest& ApiRequest::SetRefusalFinal(bool value) {
  m_isRefusalFinal = value;
  return *this;
}

ApiRequest& ApiRequest::SetOnetimeToken(std::string token) {
  m_onetimeToken = std::move(token);
  return *this;
}

ApiRequest& ApiRequest::SetBody(std::string text) {
  m_payloadStr = std::move(text);
  return *this;
}

std::string ApiRequest::CreateEncryptPayload(const AesCryptography& cipher) const {
  const std::string plain = m_payload.empty() ? m_payloadStr : SerializeJson(m_payload);
  return ToJsonText(CryptoData{cipher.EncryptAndEncodeBase64(plain)});
}

void ApiRequest::SetupRequestOperation(Sigwell::RequestOperationBase& operation) const {
  operation.queryParam = m_query;
  if (m_encryptor) {
    operation.payloadStr = CreateEncryptPayload(*m_encryptor);
  } else {
    operation.payloadStr = m_payloadStr;
    operation.payload = m_payload;
  }
}

}  // namespace tunora
