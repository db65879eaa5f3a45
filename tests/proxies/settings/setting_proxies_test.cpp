/*
 * Checks that system and game settings outlive a restart and the clearing of the masters, that
 * settings from the cache store are taken over, and that a failed write is reported. Changes are
 * made on the setting objects and kept by Save; QuitClient then forces the next read to come from
 * the store.
 */
#include "proxies/settings/game_setting_proxy.h"
#include "proxies/settings/stored_setting_answer.h"
#include "proxies/settings/system_setting_proxy.h"
#include "server/master/writable_master_dto.h"
#include "server/vo/tracking_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

class SettingProxiesTest : public ProxyTest {
 protected:
  // Skips the base class's SetUp, as these tests need only what the device keeps.
  void SetUp() override {}

  // Asks the proxy each time, so a read after QuitClient gives the new run's object and not the
  // old one.
  SystemSettingDTO& System() { return *Proxy<SystemSettingProxy>().SystemSetting(); }
  GameSettingDTO& Game() { return *Proxy<GameSettingProxy>().GameSetting(); }
};

TEST_F(SettingProxiesTest, SavedSettingsOutliveTheRunAndTheMasterData) {
  EXPECT_FLOAT_EQ(System().BgmVolume(), 0.7f);
  System().SetIsMuteBgm(true);
  std::ignore = Proxy<SystemSettingProxy>().Save();
  // The timing is set in milliseconds and read in seconds: -35 becomes -0.035.
  Game().SetTapTiming(-35);
  const auto saved = Await(Proxy<GameSettingProxy>().Save());
  ASSERT_TRUE(saved);
  EXPECT_TRUE(*saved);
  Root().ClearMasters();

  QuitClient();
  // A muted volume reads as 0, whatever level is stored, so this shows that the mute was kept.
  EXPECT_EQ(System().BgmVolume(), 0);
  EXPECT_FLOAT_EQ(Game().TapTimingSeconds(), -0.035f);
  const auto reset = Await(Proxy<GameSettingProxy>().Reset());
  ASSERT_TRUE(reset);
  EXPECT_TRUE(*reset);
  // Reset stores the defaults as well; the new run proves it.
  QuitClient();
  EXPECT_EQ(Game().TapTiming(), 0);
}

TEST_F(SettingProxiesTest, SettingsInTheCacheStoreAreCarriedOver) {
  Proxy<MasterUsableProxy>().SetWritableMaster({"The settings of an earlier version"}, "GameSetting",
                                               R"({"music_speed": 80})");
  // This first read takes the value over, so it has to come before the masters are cleared.
  EXPECT_EQ(Game().MusicSpeed(), 80);
  Root().ClearMasters();
  QuitClient();
  EXPECT_EQ(Game().MusicSpeed(), 80);
}

TEST_F(SettingProxiesTest, SystemSettingsAreTrackedOnceAfterEachSave) {
  // Probing uses up the pending mark, so a second probe without a save finds nothing. Each probe
  // starts with an empty result.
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

/// A store whose disk is full.
class FullStore : public IMasterWriter {
 protected:
  // Refuses at once and never calls the continuation.
  bool WriteRecord(const KeptValue& /*kept*/, const MasterKind& /*kind*/, const Shared<BaseMasterDTO>& /*record*/,
                   const BaseMasterVO& /*row*/, std::shared_ptr<const BaseMasterVO> /*again*/,
                   Action<> /*then*/) override {
    return false;
  }
};

TEST_F(SettingProxiesTest, ASettingThatCannotBeStoredAnswersFalseAndOneThatCanTrue) {
  FullStore full;
  // Two levels: the outer result says that an answer came, the inner one whether the setting was
  // stored.
  const auto refused = Await(StoreSetting(full, "GameSetting", R"({"music_speed": 80})"));
  ASSERT_TRUE(refused);
  EXPECT_FALSE(*refused);

  const auto stored =
      Await(StoreSetting(Proxy<MasterUsableProxy>().MasterWriter(), "GameSetting", R"({"music_speed": 80})"));
  ASSERT_TRUE(stored);
  EXPECT_TRUE(*stored);
  EXPECT_EQ(Finder().FindMaster<PersistentWritableMasterDTO>("GameSetting")->Value(), R"({"music_speed": 80})");
}

}  // namespace
}  // namespace tunora
