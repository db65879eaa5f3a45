/*
 * Keeps the token and secret of one login and makes Authorization headers from them. The short
 * AuthorizationHeader gathers the time, a random nonce and the server's host and signature port,
 * and the other signs those parts with HMAC-SHA256. Set must have stored the login first;
 * AuthorizationGrant uses no stored state.
 */
#include "server/transport/oauth2_mac_token.h"

#include "engine/core/time.h"
#include "engine/format/strings.h"
#include "foundation/codecs/base64.h"
#include "foundation/codecs/hash_calculator.h"
#include "server/transport/host_manager.h"

namespace tunora::Sigwell {
namespace {

constexpr int EXPIRY_MARGIN_SECONDS = 10;
constexpr size_t NONCE_BYTES = 16;

}  // namespace

OAuth2MacToken& OAuth2MacToken::Instance() {
  static OAuth2MacToken instance;
  return instance;
}

void OAuth2MacToken::Set(std::string accessToken, std::string tokenSecret, int64_t expireAt) {
  m_accessToken = std::move(accessToken);
  m_tokenSecret = std::move(tokenSecret);
  m_expireAt = expireAt;
}

// With an expiry of 1000 the token still counts as valid at 990 and as expired from 991. After
// Reset the expiry is 0, which reads as expired.
bool OAuth2MacToken::IsExpired() const { return m_expireAt - EXPIRY_MARGIN_SECONDS < Time::UnixSeconds(); }

std::string OAuth2MacToken::AuthorizationHeader(const std::string& target, const std::string& method) const {
  const HostManager& server = HostManager::Instance();
  return AuthorizationHeader({.timestamp = Time::UnixSeconds(),
                              .nonce = ToHex(SecureRandomBytes(NONCE_BYTES)),
                              .method = method,
                              .target = target,
                              .host = server.Host(),
                              .port = server.SignaturePort()});
}

std::string OAuth2MacToken::AuthorizationHeader(const SignedParts& parts) const {
  // The same joined nonce goes into the signed text and the header, so that both sides can compute
  // over equal input.
  const std::string nonce = fmt::format("{}:{}", parts.timestamp, parts.nonce);
  // Order and line breaks are part of what is signed, down to the empty line at the end.
  const std::string text = fmt::format("{}\n{}\n{}\n{}\n{}\n{}\n\n", parts.timestamp, nonce, parts.method, parts.target,
                                       parts.host, parts.port);
  const std::string mac = Base64::Encode(HashCalculator::CalculateHmacSHA256(AsBytes(m_tokenSecret), AsBytes(text)));
  return fmt::format(R"(MAC id="{}", nonce="{}", ts="{}", mac="{}")", m_accessToken, nonce, parts.timestamp, mac);
}

std::string OAuth2MacToken::AuthorizationGrant(const std::string& identifier) {
  try {
    const std::vector<std::string> pieces = Split(ToText(Base64::Decode(identifier)), ':');
    // The two halves change places: "a:b" is encoded again as "b:a".
    return pieces.size() < 2 ? "" : "Basic " + Base64::Encode(pieces[1] + ':' + pieces[0]);
  } catch (const CodecError&) {
    return "";
  }
}

}  // namespace tunora::Sigwell
