#include "proxies/settings/game_setting_proxy.h"
#include "proxies/settings/system_setting_proxy.h"
#include "server/vo/tracking_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

class SettingProxiesTest : public ProxyTest {
 protected:
  void SetUp() override {}

  SystemSettingDTO& System() { return *Proxy<SystemSettingProxy>().SystemSetting(); }
  GameSettingDTO& Game() { return *Proxy<GameSettingProxy>().GameSetting(); }
};

TEST_F(SettingProxiesTest, SavedSettingsOutliveTheRunAndTheMasterData) {
  EXPECT_FLOAT_EQ(System().BgmVolume(), 0.7f);
  System().SetIsMuteBgm(true);
  std::ignore = Proxy<SystemSettingProxy>().Save();
  Game().SetTapTiming(-35);
  const auto saved = Await(Proxy<GameSettingProxy>().Save());
  ASSERT_TRUE(saved);
  EXPECT_TRUE(*saved);
  Root().ClearMasters();

  QuitClient();
  EXPECT_EQ(System().BgmVolume(), 0);
  EXPECT_FLOAT_EQ(Game().TapTimingSeconds(), -0.035f);
  const auto reset = Await(Proxy<GameSettingProxy>().Reset());
  ASSERT_TRUE(reset);
  EXPECT_TRUE(*reset);
  QuitClient();
  EXPECT_EQ(Game().TapTiming(), 0);
}

TEST_F(SettingProxiesTest, SettingsInTheCacheStoreAreCarriedOver) {
  Proxy<MasterUsableProxy>().SetWritableMaster("GameSetting", R"({"music_speed": 80})");
  EXPECT_EQ(Game().MusicSpeed(), 80);
  Root().ClearMasters();
  QuitClient();
  EXPECT_EQ(Game().MusicSpeed(), 80);
}

TEST_F(SettingProxiesTest, SystemSettingsAreTrackedOnceAfterEachSave) {
  const auto isAttached = [this] {
    TrackResultVO result;
    System().SetToTrackResult(result);
    return bool(result.system_settings);
  };
  EXPECT_TRUE(isAttached());
  EXPECT_FALSE(isAttached());
  std::ignore = Proxy<SystemSettingProxy>().Save();
  EXPECT_TRUE(isAttached());
}

}  // namespace
}  // namespace tunora
