/*
 * Plays two journeys through the card detail page against a local server, whose player state is
 * set between the plays. A play opens a panel by handing it the selected card, taps through it,
 * and checks the texts on the screen and the card and user proxies. The calls that the server
 * recorded then show what was sent, or that nothing was. Canned answers and recorded calls last
 * from one play to the next, so a journey has to clear them itself.
 */
#include "local_server/local_server.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/items.h"
#include "local_server/rules/user.h"
#include "proxies/card/card_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/skill/skill_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/icons/scene_card_icon.h"
#include "screens/cards/detail/card_detail_manager.h"
#include "screens/cards/detail/card_detail_professlonal_lv_up.h"
#include "screens/cards/detail/card_detail_skill_lv_up.h"
#include "server/vo/card_vo.h"
#include "server/vo/user_vo.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/cards.h"
#include "tests/journeys/routes/home.h"

// The detail page holds the skill and professional level-up panels, which no control of the page opens yet: these
// journeys open them as their caller will, on the real page.
namespace tunora::journey {
namespace {

/// The detail page of the lessons' card, reached by taps from Home.
CardDetailManager& OpenDetail(Player& player) {
  ReachCardList(player);
  OpenCardDetail(player, LESSONS_CARD);
  // The reference is into the live page, so it should not be kept beyond the play that opened it.
  return *player.WaitFor("CardDetailManager")->GetComponent<CardDetailManager>();
}

// Waits for the Decide button, so it suits only a skill that can still rise; at the highest level
// that button is not shown and the wait would not be met.
void OpenSkillPanel(Player& player) {
  CardDetailManager& page = OpenDetail(player);
  page.SkillLvUpPanel()->SetData(Proxy<CardProxy>().SelectCard());
  player.WaitFor("SkillPanel/Popup/Decide");
  player.Settle();
}

// Writes straight into the server's state, so it belongs before the play that is to show it. The
// player must already hold the card, as the result of FindCard is used directly.
void SetTutorialCard(Journey& journey, int growthPoints, const std::string& skill) {
  journey.Server().WithPlayer([=](local::Player& player) {
    player.State<local::UserState>().growthPoints = growthPoints;
    local::FindCard(player, local::TUTORIAL_CARD)->skill_master_code = skill;
  });
}

JOURNEY(card_detail_gallery, the_skill_panel_raises_a_skill_reports_a_miss_refuses_short_points_and_stops_at_the_top) {
  Play([](Player& player) { SettleAtHome(player); });

  // Success: 100 points buy level 2, and the page shows the new level's skill.
  SetTutorialCard(*this, 150, "skill_tension_1_1");
  Play([](Player& player) {
    OpenSkillPanel(player);
    EXPECT_EQ(player.TextOf("SkillPanel/Cost/Value"), "100");
    EXPECT_FALSE(player.Sees("SkillPanel/Warning"));
    player.ShotAsItIs("skill_panel");
    player.Tap("SkillPanel/Popup/Decide");
    player.WaitForText("The skill rose to Lv.2.");
    player.Shot("skill_success");
    player.TapText("OK");
    player.WaitUntilGone("SkillPanel/Popup");
    EXPECT_EQ(Proxy<CardProxy>().SelectCard()->SkillMaster()->Code(), "skill_tension_1_2");
    // 150 points less the price of 100.
    EXPECT_EQ(Proxy<UserProxy>().LoginInfo()->User()->CardGrowthPoint(), 50);
  });
  // The request carries the price as text, not the 50 points that remain.
  EXPECT_EQ(FromJson<std::string>(Server().LastCall("/api/cards/skill_level_up").payload.at("card_growth_point")),
            "100");

  // A miss: the panel stays, with the points that the answer left.
  SetTutorialCard(*this, 300, "skill_tension_1_1");
  // The answer is built inside WithPlayer because it needs the player's own card and parameters.
  // The 50 is set on a local object and goes only into the answer, while the state set above holds
  // 300, so a panel that shows 50 must have taken it from the answer.
  std::string miss;
  Server().WithPlayer([&miss](local::Player& player) {
    UserParamVO user = local::UserParams(player);
    user.card_growth_point = 50;
    miss = ToJsonText(SkillLevelUpVO{0, local::FindCard(player, local::TUTORIAL_CARD), MakeShared<UserParamVO>(user)});
  });
  // Replaces the handler's answer for this path until StopServing, so the miss does not depend on
  // chance.
  Server().Serve("/api/cards/skill_level_up", miss);
  Play([](Player& player) {
    OpenSkillPanel(player);
    player.Tap("SkillPanel/Popup/Decide");
    player.WaitForText("The skill did not rise this time.");
    player.Shot("skill_failure");
    player.TapText("OK");
    player.Settle();
    EXPECT_TRUE(player.Sees("SkillPanel/Popup/Decide")) << "the panel stays open";
    EXPECT_EQ(player.TextOf("SkillPanel/Held/Value"), "50");
    EXPECT_TRUE(player.Sees("SkillPanel/Warning")) << "50 points no longer pay 100";
  });
  // Both are needed before the next parts: the canned miss must not answer later calls, and the
  // calls already made would fail the checks below that none were sent.
  Server().StopServing("/api/cards/skill_level_up");
  Server().ClearCalls();

  // Short of points: the error dialog, and nothing is sent.
  SetTutorialCard(*this, 99, "skill_tension_1_1");
  Play([](Player& player) {
    OpenSkillPanel(player);
    EXPECT_TRUE(player.Sees("SkillPanel/Warning"));
    player.Tap("SkillPanel/Popup/Decide");
    player.WaitForText("You do not have enough growth points");
    player.Shot("skill_error");
    player.TapText("OK");
    // A while after the error, in which nothing goes out.
    player.Wait(0.3);
  });
  EXPECT_TRUE(Server().Calls("/api/cards/skill_level_up").empty());

  // The highest level: nothing to buy, and the panel still opens and closes.
  SetTutorialCard(*this, 5000, "skill_tension_1_5");
  Play([](Player& player) {
    // OpenSkillPanel cannot be used here, since it waits for Decide; Cancel is there at this level
    // too.
    OpenDetail(player).SkillLvUpPanel()->SetData(Proxy<CardProxy>().SelectCard());
    player.WaitFor("SkillPanel/Popup/Cancel");
    player.Settle();
    EXPECT_FALSE(player.Sees("SkillPanel/Popup/Decide"));
    EXPECT_TRUE(player.SeesText("This skill is at its highest level."));
    player.ShotAsItIs("skill_at_top");
    player.Tap("SkillPanel/Popup/Cancel");
    player.WaitUntilGone("SkillPanel/Popup");
  });
  // Nothing was cleared since the miss, so this covers the short-of-points play as well as this
  // one.
  EXPECT_TRUE(Server().Calls("/api/cards/skill_level_up").empty());
}

JOURNEY(card_detail_gallery, the_professional_panel_uses_the_chosen_items_and_refuses_a_choice_of_none) {
  Play([](Player& player) { SettleAtHome(player); });
  // Three are held and two will be used, so the quantity sent can be told from the quantity held.
  Server().WithPlayer([](local::Player& player) { local::AddItem(player, "PROFESSIONAL_POINT", 3); });
  Play([](Player& player) {
    OpenDetail(player).ProfesslonalLvUpPanel()->SetData(Proxy<CardProxy>().SelectCard());
    player.WaitFor("ProfessionalPanel/Popup/Decide");
    // The popup's button may be there before the list is filled, so the items get a wait of their
    // own.
    player.WaitUntil("the items", [&] { return player.Sees("ProfessionalPanel/Items/Content/Plus"); });
    player.Shot("professional_panel");

    player.Tap("ProfessionalPanel/Popup/Decide");
    player.WaitForText("Choose at least one item to use.");
    player.Shot("professional_invalid");
    player.TapText("OK");
    player.Settle();

    player.Tap("ProfessionalPanel/Items/Content/Plus");
    player.Tap("ProfessionalPanel/Items/Content/Plus");
    // Both taps must have counted before Decide, or the request could carry fewer than two.
    player.WaitForTextOf("ProfessionalPanel/Items/Content/Count", "2");
    player.Tap("ProfessionalPanel/Popup/Decide");
    player.WaitForText("The items were used");
    player.Shot("professional_done");
    player.TapText("OK");
    player.WaitUntilGone("ProfessionalPanel/Popup");
    // Only a rise is checked, so the test does not depend on how many points an item gives.
    EXPECT_GT(Proxy<CardProxy>().SelectCard()->ProfessionalPoint(), 0);
  });
  const auto calls = Server().Calls("/api/cards/add_professional_point");
  // Decide was tapped twice, but only the second tap had items to send. This is an ASSERT because
  // the next line reads calls[0], which an empty list does not have.
  ASSERT_EQ(calls.size(), 1u) << "the choice of none sent nothing";
  EXPECT_EQ(calls[0].payload.at("use_items"), ParseJson(R"([{"code": "PROFESSIONAL_POINT", "quantity": 2}])"));
}

}  // namespace
}  // namespace tunora::journey
