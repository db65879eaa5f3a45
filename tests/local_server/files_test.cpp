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
    HttpTransfer::Send({.url = url}, response.Setter());
    return Await(response);
  }
};

TEST_F(FilesTest, ServesPacksButNothingOutsideTheirFolder) {
  auto options = ServerOptions::ForThisBuild(Folder() / "other_server");
  options.contentFolder = Folder() / "content";
  WriteFileAtomically(options.contentFolder / "packs/cards/one.pack", AsBytes("pack"));
  WriteFileAtomically(options.contentFolder / "secret", AsBytes("secret"));
  const LocalServer server(options);

  const std::string packs = server.Address() + "/cdn/1/zh/Android/";
  EXPECT_EQ(Fetch(packs + "cards/one.pack").Text(), "pack");
  const std::string escapes[] = {"..%2fsecret", "cards%2f..%2f..%2fsecret", (options.contentFolder / "secret").string(),
                                 "cards"};
  for (const std::string& name : escapes) EXPECT_EQ(Fetch(packs + name).status, 404) << name;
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
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("GET /api/nothing")));
}

}  // namespace
}  // namespace tunora::local
