/*
 * Loads the home screen's record, changes its settings and checks them both in the record already
 * held and after a restart. A load is two steps, the request and then filling the record in from
 * the login and the master data. The last test swaps the server's answer for its own to see how
 * lists are ordered and filtered.
 */
#include "proxies/home/home_proxy.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/home/home_dto.h"
#include "records/item/bg_image_master_dto.h"
#include "records/user/login_dto.h"
#include "tests/proxies/card/cards_test.h"

namespace tunora {
namespace {

using enum HomeDTO::CategoryTypes;

class HomeProxyTest : public CardsTest {
 protected:
  Shared<HomeDTO> Load() {
    const auto home = *Await(Proxy<HomeProxy>().RequestHomeSetting());
    home->UpdateHomeSettings(*Login(), Finder());
    return home;
  }

  // No second character is a valid setting, passed as an empty optional. The other settings stay
  // the same between calls, so the tests can watch the second slot alone.
  void Change(const std::optional<std::string>& second) {
    EXPECT_TRUE(Await(Proxy<HomeProxy>().RequestHomeUpdate("chara_0102", "costume_0102_02", second, "costume_0201_01",
                                                           "bg_clubroom", Login())));
  }
};

TEST_F(HomeProxyTest, SettingsChangeTheHeldRecordAndLast) {
  // Hands the player the costume that the changes below put on the first character.
  Give({{"CostumeMaster", "costume_0102_02", 1}});
  auto home = Load();
  EXPECT_EQ(home->PresentBoxCount(), 4);
  EXPECT_FALSE(home->Character2());
  EXPECT_NE(home->GetPlayVoiceWords(Chara1, home->GetPlayVoiceCode(Chara1)), "");
  EXPECT_TRUE(home->NewAnnounce());
  Proxy<HomeProxy>().SaveAnnounceID();

  Change("chara_0201");
  // The record was not loaded again, so the update itself must have reached it.
  EXPECT_EQ(home->Character2(), Login()->GetCharacter("chara_0201"));
  Change(std::nullopt);
  EXPECT_FALSE(home->Character2());
  // Entry 1 is the second character's. The key has to be present with a null value, as a missing
  // key would make the lookup throw.
  EXPECT_TRUE(Server().LastCall().payload.at("data_list").at(1).at("category_code").is_null());

  Restart();
  home = Load();
  EXPECT_EQ(home->Character1()->CostumeMaster()->Code(), "costume_0102_02");
  EXPECT_EQ(home->BgImage()->Code(), "bg_clubroom");
  EXPECT_FALSE(home->NewAnnounce());
}

TEST_F(HomeProxyTest, AOneTimeBonusIsGivenOnce) {
  EXPECT_FALSE(Load()->IsPopUp());
  Server().AdvanceTime(7 * TimeSpan::DAY);
  Restart();
  const auto home = Load();
  ASSERT_TRUE(home->IsPopUp());
  home->SetPopUpData(**Await(Proxy<HomeProxy>().RequestPopUp()));
  EXPECT_EQ(home->OnetimeLoginBonuses().at(0)->Rewards().size(), 2u);
  // The two rewards land in the present box, and the held record counts them without another load.
  EXPECT_EQ(home->PresentBoxCount(), 4 + 2);
  EXPECT_FALSE(Load()->IsPopUp());
}

TEST_F(HomeProxyTest, ChoosesMoviesBannersBonusesAndTheRibbon) {
  Server().Serve("/api/user_home_settings", R"({
    "appeal_animations": [{"code": "song", "order_index": 2, "music_profile_master_code": "x"},
                          {"code": "plain", "order_index": 1}],
    "weekday_bonus": [{"bonus_type": 5, "view_type": 2}, {"bonus_type": 3, "view_type": 3},
                      {"bonus_type": 1, "view_type": 1}],
    "free_per_day_gacha_available": true, "free_10_gacha_available": 1})");
  Proxy<HomeProxy>().SetParadeMovieLoginFlag(true);
  const auto home = Load();
  // Sorted by order_index, so "plain" with 1 comes ahead of "song" with 2, although it is served
  // after it.
  EXPECT_EQ(home->AppealAnimations().at(1)->MasterCode(), "song");
  EXPECT_EQ(Load()->AppealAnimations().size(), 1u) << "songs are promoted once a run";
  EXPECT_EQ(home->BannerList().at(0)->PeriodText(), "2000/1/1 0:00〜2100/1/1 0:00");
  EXPECT_TRUE(home->AppealBanner()->IsEmpty());
  EXPECT_THAT(home->WeekdayBonuses(), testing::ElementsAre(HomeDTO::UpIconType::GOLD, HomeDTO::UpIconType::CHARA_RANK));
  EXPECT_EQ(home->GachaRibbonNum(), 2);
}

}  // namespace
}  // namespace tunora
