#include "foundation/codecs/base64.h"
#include "server/api/api_protocol.h"
#include "server/api/app_version.h"
#include "server/transport/host_manager.h"
#include "server/transport/oauth2_mac_token.h"

// The client and the local server would agree on a mistake that they share, so these values were computed elsewhere.
namespace tunora {
namespace {

using Sigwell::OAuth2MacToken;

// printf '<the six lines>\n' | openssl dgst -sha256 -hmac 'top secret' -binary | base64
TEST(Signing, MacHeaderMatchesOpenSsl) {
  OAuth2MacToken token;
  token.Set("token-1", "top secret", 0);
  EXPECT_EQ(token.AuthorizationHeader({.timestamp = 1700000000,
                                       .nonce = "0123456789abcdef0123456789abcdef",
                                       .method = "GET",
                                       .target = "/api/friends.json?name=a%26b",
                                       .host = "example.test",
                                       .port = 443}),
            R"(MAC id="token-1", nonce="1700000000:0123456789abcdef0123456789abcdef", ts="1700000000", )"
            R"(mac="kHImZak/ZyIeBuau6Io2sJ+2QdFY8va35p25CbvJ5VM=")");
}

// printf 'device-1-1.0.0-42-1700000000-%s' $(printf '{"a":1}' | base64) | md5sum
TEST(Signing, ResponseSignatureMatchesMd5sum) {
  EXPECT_EQ(ResponseSignature("device-1", "1.0.0", 42, 1700000000, AsBytes(R"({"a":1})")),
            "257917a005c2fd7a9c429f0679d2da41");
}

TEST(Signing, LoginGrantSwapsTheIdentifiersPieces) {
  EXPECT_EQ(OAuth2MacToken::AuthorizationGrant("QTpC"), "Basic QjpB");
  EXPECT_EQ(OAuth2MacToken::AuthorizationGrant(Base64::Encode("no colon")), "");
  EXPECT_EQ(OAuth2MacToken::AuthorizationGrant("!"), "");
}

TEST(HostManager, UsesHttpsOnPort443Only) {
  Sigwell::HostManager host;
  host.SetURLs("example.test", 443, 443);
  EXPECT_EQ(host.GetUri("/a"), "https://example.test:443/a");
  host.SetURLs("example.test", 8443, 443);
  EXPECT_EQ(host.GetUri("/a"), "http://example.test:8443/a");
}

TEST(AppVersion, ComparesNumbersAndRanksAnAbsentComponentLowest) {
  EXPECT_LT(AppVersion::Parse("1.2"), AppVersion::Parse("1.2.0"));
  EXPECT_LT(AppVersion::Parse("1.1.9"), AppVersion::Parse("1.2"));
  EXPECT_LT(AppVersion::Parse("1.9"), AppVersion::Parse("1.10"));
}

}  // namespace
}  // namespace tunora
