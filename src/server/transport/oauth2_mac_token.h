#pragma once

#include <cstdint>
#include <string>

namespace tunora::Sigwell {

/// The access token of the last login, with which requests are signed. Main thread only.
class OAuth2MacToken {
 public:
  /// What a signature covers.
  struct SignedParts {
    int64_t timestamp;
    std::string nonce;
    std::string method;
    /// The path and query, as they are sent.
    std::string target;
    std::string host;
    int port;
  };

  static OAuth2MacToken& Instance();

  void Set(std::string accessToken, std::string tokenSecret, int64_t expireAt);
  void Reset() { Set("", "", 0); }
  /// True a little early, so that a token does not run out on its way to the server.
  bool IsExpired() const;

  /// Signs for the present moment and host, with a new nonce.
  std::string AuthorizationHeader(const std::string& target, const std::string& method) const;
  std::string AuthorizationHeader(const SignedParts& parts) const;

  /// The login's Basic header for the identifier that the registration gave. Empty for a malformed identifier.
  static std::string AuthorizationGrant(const std::string& identifier);

 private:
  std::string m_accessToken;
  std::string m_tokenSecret;
  int64_t m_expireAt = 0;
};

}  // namespace tunora::Sigwell
