/*
 * Checks values that the settings records derive from raw ones: reset times, billing limits, an
 * announcement address and the note speed rate.
 */
#include "records/settings/game_setting_dto.h"
#include "records/settings/system_config_dto.h"
#include "server/vo/system_vo.h"

namespace tunora {
namespace {

SystemConfigDTO ConfigOf(SystemConfigVO vo) { return SystemConfigDTO(MakeShared<SystemConfigVO>(std::move(vo))); }

TEST(SystemConfigDTO, WeeklyAndMonthlyResetsAreTheFirstAtOrAfterTheDailyOne) {
  // Five in the morning, local time; resets keep this hour and move by whole days.
  const auto at = [](int month, int day) { return DateTime::Local(2027, month, day, 5); };
  // From Wednesday, January 13, the next Monday is the 18th and the next first of a month is
  // February 1.
  const SystemConfigDTO wednesday = ConfigOf({.day_reset_time = at(1, 13).UnixSeconds()});
  EXPECT_EQ(wednesday.WeeklyResetTime(), at(1, 18));
  EXPECT_EQ(wednesday.MonthlyResetTime(), at(2, 1));
  // February 1, 2027 is both a Monday and a first, so neither reset moves on to a later date.
  const SystemConfigDTO mondayTheFirst = ConfigOf({.day_reset_time = at(2, 1).UnixSeconds()});
  EXPECT_EQ(mondayTheFirst.WeeklyResetTime(), at(2, 1));
  EXPECT_EQ(mondayTheFirst.MonthlyResetTime(), at(2, 1));
}

TEST(SystemConfigDTO, TheFirstAgeThatFitsSetsTheBillingLimit) {
  // The order of the pairs matters. Age 15 still fits the first, 17 falls to the second, and 25
  // fits none and has no limit. A sum equal to the limit is not over it.
  const SystemConfigDTO config = ConfigOf({.age_price_pairs = {MakeShared<AgePriceVO>(AgePriceVO{15, 5000}),
                                                               MakeShared<AgePriceVO>(AgePriceVO{19, 10000})}});
  EXPECT_TRUE(config.OverBillingLimit(15, 5001));
  EXPECT_FALSE(config.OverBillingLimit(17, 10000));
  EXPECT_TRUE(config.OverBillingLimit(17, 12000));
  EXPECT_FALSE(config.OverBillingLimit(25, 12000));
}

TEST(SystemConfigDTO, AnnouncementAddressesCarryLocaleAndTimeZone) {
  EXPECT_EQ(ConfigOf({.web_view_base_url = "http://w"}).AnnouncementsEventUrl(),
            "http://w/announcements/android/event?locale=zh&timezone=Asia%2fTokyo");
}

TEST(GameSettingDTO, SpeedsAbove100AreAScaleOfTheirOwn) {
  GameSettingDTO setting;
  // Up to 100 the rate is (100 - speed) / 99, falling to 0. From 101 it starts again at 2.05 and
  // drops by 0.05 a step, so 120 gives 2.05 - 19 * 0.05 = 1.1.
  for (const auto& [speed, rate] : {std::pair(50, 50.f / 99), {100, 0}, {101, 2.05f}, {120, 1.1f}}) {
    setting.SetMusicSpeed(speed);
    EXPECT_FLOAT_EQ(setting.MusicSpeedRate(), rate) << speed;
  }
}

}  // namespace
}  // namespace tunora
