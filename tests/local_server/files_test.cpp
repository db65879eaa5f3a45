/*
 * Starts a local server on a folder of its own or uses the one from the test base, and sends it
 * requests over real HTTP. The tests check which paths deliver a pack, how a speed limit is shared
 * between answers, that the pages named in the system configuration exist, and how an unknown call
 * is answered and logged. Each request goes through one asynchronous send whose result is awaited
 * before it is checked.
 */
#include "engine/device/file_io.h"
#include "engine/http/http_transfer.h"
#include "server/vo/system_vo.h"
#include "tests/support/server_test.h"

namespace tunora::local {
namespace {

class FilesTest : public ServerTest {
 protected:
  HttpResponse Fetch(const std::string& url) {
    Result<HttpResponse> response;
    // Send reports through the setter, so awaiting the result turns the callback into a plain
    // return value.
    HttpTransfer::Send({.url = url}, response.Setter());
    return Await(response);
  }
};

TEST_F(FilesTest, ServesPacksButNothingOutsideTheirFolder) {
  auto options = ServerOptions::ForThisBuild(Folder() / "other_server");
  options.contentFolder = Folder() / "content";
  WriteFileAtomically(options.contentFolder / "packs/cards/one.pack", AsBytes("pack"));
  // The secret lies beside packs/, one step above the folder that is served, so a single ".."
  // would reach it.
  WriteFileAtomically(options.contentFolder / "secret", AsBytes("secret"));
  const LocalServer server(options);

  const std::string packs = server.Address() + "/cdn/1/zh/Android/";
  EXPECT_EQ(Fetch(packs + "cards/one.pack").Text(), "pack");
  // "%2f" is an encoded slash: once decoded, the first two names climb out of packs/. The third is
  // an absolute path, which replaces the folder when std::filesystem joins the two. The last is a
  // folder and not a file.
  const std::string escapes[] = {"..%2fsecret", "cards%2f..%2f..%2fsecret", (options.contentFolder / "secret").string(),
                                 "cards"};
  for (const std::string& name : escapes) EXPECT_EQ(Fetch(packs + name).status, 404) << name;
}

TEST_F(FilesTest, ALimitedLineCarriesAllAnswersTogetherAtItsSpeed) {
  auto options = ServerOptions::ForThisBuild(Folder() / "slow_server");
  options.contentFolder = Folder() / "content";
  // Two bodies of 100,000 bytes need 0.5 s at this speed. With a limit for each answer alone, both
  // would be through after 0.25 s.
  options.bytesPerSecond = 400'000;
  const std::string body(100'000, 'x');
  for (const char* name : {"a", "b"}) WriteFileAtomically(options.contentFolder / "packs" / name, AsBytes(body));
  const LocalServer server(options);

  const auto start = std::chrono::steady_clock::now();
  Result<HttpResponse> first;
  Result<HttpResponse> second;
  // Both requests are sent before either is awaited. One after the other they would take 0.5 s
  // even with separate limits, and the test could not tell the two apart.
  HttpTransfer::Send({.url = server.Address() + "/cdn/1/zh/Android/a"}, first.Setter());
  HttpTransfer::Send({.url = server.Address() + "/cdn/1/zh/Android/b"}, second.Setter());
  EXPECT_EQ(Await(first).Text(), body);
  EXPECT_EQ(Await(second).Text(), body);
  // Both bodies share the line, so they need half a second between them.
  EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.45);
}

TEST_F(FilesTest, EveryPageThatTheConfigurationNamesExists) {
  const auto config = FromJsonText<SystemConfigVO>(Fetch(Server().Address() + "/api/system_configs.json").Text());
  const std::string notices = config.web_view_base_url + "/announcements/android";
  for (const std::string& url : {config.store_url, config.help_url, config.policy_url, config.privacy_policy_url,
                                 config.act_on_settlement_url, config.specified_law_url, config.inquiry_url,
                                 notices + "/update?locale=zh", notices + "/event", notices + "/defect"}) {
    EXPECT_THAT(Fetch(url).Text(), testing::HasSubstr("<body>")) << url;
  }
}

TEST_F(FilesTest, AnUnknownCallIsALoggedNotFound) {
  EXPECT_EQ(Fetch(Server().Address() + "/api/nothing.json").status, 404);
  // ElementsAre also demands that this is the single error logged.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("GET /api/nothing")));
}

}  // namespace
}  // namespace tunora::local
