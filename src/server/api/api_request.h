#pragma once

#include "engine/core/json.h"
#include "foundation/codecs/aes_cryptography.h"
#include "server/transport/http_methods.h"

namespace tunora {

namespace Sigwell {
class RequestOperationBase;
}

/// One call of the game server, before it is sent. A copy has the same one-time token, so it is the same call.
class ApiRequest {
 public:
  /// The envelope of an encrypted body.
  struct CryptoData {
    std::string cdata;
    RECORD_FIELDS(cdata)
  };

  ApiRequest(HttpMethods method, bool needsAuth);
  static ApiRequest CreateGet(bool needsAuth = true) { return {HttpMethods::Get, needsAuth}; }
  static ApiRequest CreatePut(bool needsAuth = true) { return {HttpMethods::Put, needsAuth}; }
  static ApiRequest CreatePost(bool needsAuth = true) { return {HttpMethods::Post, needsAuth}; }

  /// A key of the body, or for a GET a query pair. Takes whatever a record's field can be; an enumeration is sent by
  /// name, so cast it to send its number. Throws std::invalid_argument for a repeated key, or a list in a query.
  template <class T>
  ApiRequest& AddPayload(std::string_view key, const T& value) {
    return AddJson(key, ToJson(value));
  }
  ApiRequest& AddPayload(std::string_view key, const char* text) { return AddJson(key, text); }
  ApiRequest& AddPayload(std::string_view key, std::string_view text) { return AddJson(key, Json(text)); }
  ApiRequest& AddQuery(std::string_view key, std::string_view value);

  ApiRequest& SetPayload(const JsonObject& values);
  /// The record as the whole body, or for a GET one query pair for each field.
  template <DescribedRecord T>
  ApiRequest& SetPayload(const T& record) {
    return SetRecord(ToJson(record));
  }

  /// Encrypts the body with the API key.
  ApiRequest& ActivateEncryption();
  /// Encrypts the body with this cipher instead.
  ApiRequest& SetEncryptor(AesCryptography cipher);
  ApiRequest& SetInterruptIgnored(bool value);
  /// A 404 answers this call, as far as its caller is concerned: the caller's abort hears of it, and the root does not
  /// tell the player.
  ApiRequest& SetNotFoundAnswered(bool value);
  /// A refusal is this call's last answer: the root tells the player without offering to send it again.
  ApiRequest& SetRefusalFinal(bool value);
  /// Makes this the call that carried the token before, which the server answers as it answered that one.
  ApiRequest& SetOnetimeToken(std::string token);
  /// The whole body as a record's JSON text, as `Body` gave it for a call sent before.
  ApiRequest& SetBody(std::string text);

  HttpMethods Method() const { return m_method; }
  const std::string& OnetimeToken() const { return m_onetimeToken; }
  bool NeedsAuth() const { return m_needsAuth; }
  bool NeedsEncrypt() const { return m_needsEncrypt; }
  bool HasEncryptor() const { return m_encryptor.has_value(); }
  bool NeedsRetry() const { return m_method != HttpMethods::Get; }
  bool IsInterruptIgnored() const { return m_method != HttpMethods::Get || m_isInterruptIgnored; }
  bool IsNotFoundAnswered() const { return m_isNotFoundAnswered; }
  bool IsRefusalFinal() const { return m_isRefusalFinal; }
  /// The record set as the whole body, as JSON text; "" when the body is made of keys.
  const std::string& Body() const { return m_payloadStr; }

  std::string CreateEncryptPayload(const AesCryptography& cipher) const;
  void SetupRequestOperation(Sigwell::RequestOperationBase& operation) const;

 private:
  ApiRequest& AddJson(std::string_view key, Json value);
  ApiRequest& SetRecord(const Json& record);

  HttpMethods m_method;
  JsonObject m_payload;
  QueryPairs m_query;
  std::string m_payloadStr;
  std::string m_onetimeToken;
  bool m_needsAuth;
  bool m_needsEncrypt = false;
  bool m_isInterruptIgnored = false;
  bool m_isNotFoundAnswered = false;
  bool m_isRefusalFinal = false;
  std::optional<AesCryptography> m_encryptor;
};

}  // namespace tunora
