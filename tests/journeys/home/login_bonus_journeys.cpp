/*
 * These tests start the game on days with login bonuses and walk through the bonus pages in the
 * order they appear. StartGame gets past the title, See handles one page at a time, and ReachHome
 * ends the walk. One test lets the local server work out the bonuses from the date, while the
 * others serve a written reply, with Sheet building its bonus sheets. A first visit comes before
 * the walk where the account has to exist already.
 */
#include "engine/audio/audio.h"
#include "local_server/local_server.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/title.h"

namespace tunora::journey {
namespace {

constexpr int64_t DAY = 24 * 60 * 60;

class login_bonus : public Journey {
 protected:
  // The condition is set before each test's first play, so that play already runs under it.
  void SetUp() override { Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999); }
};

void StartGame(Player& player) {
  ReachTitle(player);
  player.Tap("StartButton");
}

/// Waits for the page to be stamped, or skips that with a tap, and then leaves it.
void See(Player& player, const std::string& page, const std::string& shot, bool skip = false) {
  player.WaitFor("LoginBonusManager/" + page);
  if (skip) {
    player.Tap("LoginBonusManager/Touch");
    // The short limit is what tests the skip: the prompt has to come soon after the tap, not when
    // the stamping would have ended by itself. Without a skip, the wait below allows the usual
    // time.
    player.WaitFor("TapToNext", 0.4);
  }
  player.WaitFor("TapToNext");
  player.Shot(shot);
  player.Tap("LoginBonusManager/Touch");
  // Each page ends with the same prompt, so it must be gone before the next call looks for it, or
  // that call would take the old prompt for its own.
  player.WaitUntilGone("TapToNext");
}

std::string Sheet(int today, const std::vector<int>& lines, const std::string& picture) {
  JsonArray panels;
  for (const int line : lines) {
    // The size is read before the panel is added, so numbers run from 1 and quantities from 101.
    // Lines {1, 9, 1} give panels 1, 2 and 3 with 101, 102 and 103 gold, and a quantity seen on
    // screen tells which panel is shown.
    panels.push_back(JsonObject{{"line_index", line},
                                {"panel_number", panels.size() + 1},
                                {"gain_category", "ItemMaster"},
                                {"gain_master_code", "GOLD"},
                                {"gain_quantity", 101 + panels.size()}});
  }
  return SerializeJson(JsonObject{{"panel_number", today},
                                  {"file_name", picture},
                                  {"panel_list", panels},
                                  {"start_at", 1'799'000'000},
                                  {"end_at", 1'801'000'000}});
}

TEST_F(login_bonus, a_returning_player_is_welcomed_back_on_a_birthday) {
  Play(ReachHome);
  AdvanceDate(89 * DAY);  // to the 12th of April
  Play([](Player& player) {
    StartGame(player);
    player.WaitFor("LoginBonusManager/Comeback");
    EXPECT_THAT(player.TextOf("Comeback/Greeting"), testing::Not(testing::IsEmpty()));
    See(player, "Comeback", "comeback");
    See(player, "Normal", "normal", true);
    See(player, "StartDash", "start_dash");
    See(player, "BirthdayNormal", "birthday");
    ReachHome(player);
  });
}

TEST_F(login_bonus, odd_sheets_are_shown_as_far_as_they_go) {
  Play(ReachHome);
  // The doubled braces are literal ones for fmt::format; each single pair takes a Sheet, in the
  // order comeback, normal and the three special ones.
  Server().Serve(
      "/api/login_bonuses",
      fmt::format(R"({{"comeback": {}, "normal": {}, "special": [{}, {}, {}], "total_login_days": 10,
      "total_login": {{"rewards": [{{"total_login_days": 10, "gain_category": "ItemMaster", "gain_master_code": "PULSE_GEM", "gain_quantity": 100}}]}},
      "birthday_characters": [{{"character_master_code": "chara_0202", "voice_master_code": "cv_26_0202_0092", "costume_master_code": "costume_0202_03", "is_birthday_story": true}}]}})",
                  Sheet(2, {1, 9, 1}, "42_0003"), Sheet(3, {1, 1, 1, 1, 1, 1, 1}, "42_0001"),
                  Sheet(1, {2, 2}, "42_0004"), Sheet(9, {1, 1, 1}, "42_0004"), Sheet(3, {1, 1, 2, 2}, "42_0004")));
  Play([](Player& player) {
    StartGame(player);
    player.WaitForText("×103");
    EXPECT_FALSE(Player::SeesText("×102")) << "its line does not exist";
    EXPECT_THAT(player.TextOf("Comeback/Term"), testing::StartsWith("2 days"));
    EXPECT_FALSE(Player::Sees("Comeback/Greeting")) << "a sheet without a character has no balloon";
    See(player, "Comeback", "comeback_without_today");
    player.WaitFor("LoginBonusManager/Normal");
    EXPECT_FALSE(Player::Sees("Normal/Speech"));
    See(player, "Normal", "milestone");
    player.WaitFor("LoginBonusManager/BirthdayGorgeous");
    // The tap comes while the guest is still on the way in, and skips the rest of the entrance.
    player.Wait(0.5);
    player.Tap("LoginBonusManager/Touch");
    player.WaitUntil("the greeting of a guest whose entrance was skipped",
                     [] { return std::ranges::count(Audio::PlayingCues(), "cv_26_0202_0092") > 0; });
    See(player, "BirthdayGorgeous", "birthday_with_a_story");
    See(player, "Special", "special_bottom_row");
    // The special sheets share one page name, so a quantity tells them apart: the first ends at
    // ×102, the second at ×103 and the third at ×104. The second names panel 9 as today's but has
    // three panels.
    player.WaitForText("×103");
    See(player, "Special", "special_without_today", true);
    player.WaitForText("×104");
    EXPECT_TRUE(Player::SeesText("×101")) << "both rows are back";
    See(player, "Special", "special");
    ReachHome(player);
  });
}

TEST_F(login_bonus, a_list_without_a_page_leads_home) {
  // The reply has a total_login reward but no comeback, normal, special or birthday entry, so
  // there is no page to show and the start goes on to the home screen.
  Server().Serve("/api/login_bonuses",
                 R"({"total_login": {"rewards": [{"gain_category": "ItemMaster", "gain_master_code": "GOLD"}]}})");
  Play(ReachHome);
}

}  // namespace
}  // namespace tunora::journey
