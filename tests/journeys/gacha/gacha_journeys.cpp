/*
 * Plays through the gacha screen against a local server and checks what is shown, what is paid and
 * what is given. Most journeys play once to reach home, set balances on the server, then play
 * again so that the game logs in with them. Inside a play the texts and the game's own records are
 * checked; after it the server's account and its list of draw calls are. The helpers before the
 * journeys read and set balances, tell shown from enabled, and bring the player back to the top
 * page after a draw.
 */
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "local_server/rules/calendar.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/user.h"
#include "proxies/settings/game_setting_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/home/banner_dto.h"
#include "records/settings/game_setting_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/paging/sliding_page.h"
#include "screens/home/home/home_banner.h"
#include "server/vo/present_vo.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/rig/sight.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/gacha.h"
#include "tests/journeys/routes/home.h"
#include "tests/journeys/routes/title.h"

namespace tunora::journey {
namespace {

// The same path counts the draw calls, reads the last one's payload and picks the call that a
// fault strikes.
constexpr char DRAW_PATH[] = "/api/gachas/draw";

// A snapshot of one account, taken before and after a play so that journeys can check differences
// and need not know how many cards a player starts with.
struct Purse {
  int freeGems = 0;
  int paidGems = 0;
  int gachaPoints = 0;
  /// Every copy drawn: a card drawn again breaks its limit instead of being added.
  int cards = 0;
  RECORD_FIELDS(freeGems, paidGems, gachaPoints, cards)
};

// A card with a limit break of 2 counts as 3 copies: the first one and the two that were drawn
// again. A ten-card draw with duplicates therefore still adds exactly 10.
int CopiesOf(local::Player& account) {
  int copies = 0;
  for (const auto& card : account.State<local::CardsState>().cards) copies += 1 + card->limit_break;
  return copies;
}

Purse PurseOf(local::LocalServer& server) {
  Purse purse;
  server.WithPlayer([&purse](local::Player& account) {
    const auto& user = account.State<local::UserState>();
    // The values go in by position, so their order must follow the order of the fields in Purse.
    purse = {user.freeGems, user.paidGems, user.gachaPoints, CopiesOf(account)};
  });
  return purse;
}

// Overwrites the balances instead of adding to them, and leaves the cards alone. Gacha points left
// out are set to 0, so a call for gems also clears the points.
void SetPurse(local::LocalServer& server, int freeGems, int paidGems, int gachaPoints = 0) {
  server.WithPlayer([=](local::Player& account) {
    auto& user = account.State<local::UserState>();
    user.freeGems = freeGems;
    user.paidGems = paidGems;
    user.gachaPoints = gachaPoints;
  });
}

int DrawCalls(local::LocalServer& server) { return static_cast<int>(server.Calls(DRAW_PATH).size()); }

/// The gems that the header shows, as the game holds them.
int HeldGems() { return Proxy<UserProxy>().LoginInfo()->User()->PulseGemNum(); }

/// Whether the button there takes taps: it may be shown and disabled.
bool IsEnabled(const std::string& path) {
  // A missing node and a node without a button both give false, so a check that a button is
  // disabled also passes when the path finds nothing.
  const auto found = Sight::FindAll(path);
  const auto button = found.empty() ? nullptr : found.front()->GetComponent<Button>();
  return button && button->Interactable();
}

/// Whether the text there is shown: the panel switches its texts off rather than their nodes.
bool IsTextShown(const std::string& path) {
  const auto found = Sight::FindAll(path);
  const auto text = found.empty() ? nullptr : found.front()->GetComponent<Text>();
  return text && text->IsActiveAndEnabled();
}

/// After a draw, past its show and its result.
void WaitForTopPage(Player& player) {
  // A show of only common cards may be over by the time that one looks.
  player.WaitUntil("the top page or a draw's show", [] {
    // Any of the three states ends the wait: the top page itself, a running show, or the result
    // page when the show is already over or was skipped.
    return Player::CanTap("Courses/Course1") || Player::Sees("GachaAnimationManager/TapArea") || IsOnTheResult();
  });
  if (Player::Sees("GachaAnimationManager/TapArea")) HurryThroughTheShow(player);
  // This is asked afresh and not as an alternative to the show, since a show that has been hurried
  // through may lead on to the result.
  if (IsOnTheResult()) BackFromTheResult(player);
  player.WaitUntil("the top page", [] { return Player::CanTap("Courses/Course1"); });
  player.Settle();
}

/// Slides the pages on to the gacha whose logo is that of `file`.
void SlideTo(Player& player, const std::string& description) {
  // The text is looked for before each tap, so a page that is already there costs no slide. After
  // eight slides the loop gives up, and the wait below reports a description that never came.
  for (int slide = 0; slide < 8 && !Player::SeesText(description); ++slide) {
    player.Tap("Pages/RightArrow");
    player.Settle();
  }
  player.WaitForText(description);
  WaitForTopPage(player);
}

/// Whether the page on show has its character picture: pages far from the first are inactive when they are made.
bool ShowsCharacter() {
  const auto pages = Sight::FindAll("Pages");
  const auto pager = pages.empty() ? nullptr : pages.front()->GetComponentInChildren<SlidingPageBase>();
  // Pages that are not made yet leave the list empty, and index 0 of 0 pages already counts as out
  // of range.
  if (!pager || pager->PageIndex() >= static_cast<int>(pager->PageElements().size())) return false;
  const auto chara = pager->PageElements()[pager->PageIndex()]->Find("Chara");
  const auto image = chara ? chara->GetComponent<Image>() : nullptr;
  // The picture itself must be set as well: an image that is switched on but has no sprite does
  // not count as a character.
  return image && image->IsActiveAndEnabled() && image->Sprite();
}

// Takes what lies on top at the middle of the banner area and climbs to the banner that holds it.
// When something else covers that point the result is empty, so a caller can simply wait for the
// target it wants. The banner area must be in the scene, as the first match is used unchecked.
std::string ShownBanner() {
  const Ref<GameObject> top = Sight::TopmostAt(Sight::CenterOf(*Sight::FindAll("Banners").front()));
  const auto banner = top ? top->GetComponentInParent<HomeBanner>() : nullptr;
  return banner ? banner->Banner()->LinkTarget() : "";
}

JOURNEY(gacha, the_top_page_shows_each_gacha_and_its_courses_and_leads_back_home) {
  Play(SettleAtHome);
  // 150 points are chosen to lie between two prices: enough for a single draw at 100, too few for
  // ten at 1,000, so one button of the points page is enabled and the other is not.
  SetPurse(Server(), 1000, 300, 150);
  Play([](Player& player) {
    SettleAtHome(player);
    OpenGacha(player);
    WaitForTopPage(player);
    player.ShotAsItIs("top_page");
    EXPECT_TRUE(ShowsCharacter());
    // The gacha of the highest view priority comes first.
    EXPECT_TRUE(Player::SeesText("Every ten-card draw holds an SR card or better."));
    EXPECT_TRUE(Player::Sees("Courses/Course1/Price/Value2")) << "the first course takes gems or a ticket";
    EXPECT_EQ(player.TextOf("Courses/Course1/Price/Value"), "250");
    EXPECT_TRUE(Player::Sees("Courses/Course2/Bonus"));
    EXPECT_TRUE(Player::Sees("Courses/Course2/Picture"));
    EXPECT_TRUE(Player::Sees("Courses/Course3/Picture")) << "paid gems only";
    EXPECT_FALSE(Player::SeesText("left")) << "no course without a limit counts what is left";
    EXPECT_EQ(player.TextOf("Explain/Holding/Free"), "1000");
    EXPECT_EQ(player.TextOf("Explain/Holding/Paid"), "300");

    SlideTo(player, "Three steps of ten draws");
    player.ShotAsItIs("step_up");
    EXPECT_EQ(player.TextOf("Courses/Course1/StepTitle/Step"), "Step 1");
    EXPECT_TRUE(Player::SeesText("Round 1")) << "a step-up with limited loops counts them";

    SlideTo(player, "Trade your gacha points for cards.");
    player.ShotAsItIs("points");
    EXPECT_TRUE(ShowsCharacter()) << "a page two slides from the first has its character";
    EXPECT_EQ(player.TextOf("Explain/Holding/Point"), "150pt");
    // The page before showed gems in the same panel, so this also proves that the panel changed
    // with the gacha.
    EXPECT_FALSE(IsTextShown("Explain/Holding/Free"));
    EXPECT_TRUE(IsTextShown("Explain/Holding/Point"));
    EXPECT_FALSE(Player::Sees("Courses/Course3")) << "the buttons of the gacha before are gone";
    EXPECT_FALSE(IsEnabled("Courses/Course2")) << "150 points do not pay for ten draws";

    // The pages go round.
    SlideTo(player, "Every ten-card draw holds an SR card or better.");
    // The first way home is the device's back, the second, further down, the button in the header.
    player.PressBack();
    player.WaitForScene("Home");

    // Only the banner in the middle counts, so the wait has a longer limit to let the gacha's come
    // round. The tap follows at once, while that banner is still on top.
    player.WaitUntil("the gacha's banner", [] { return ShownBanner() == "Gacha"; }, 60);
    player.Tap("Banners");
    player.WaitForScene("Gacha");
    WaitForTopPage(player);
    player.Tap("BackButton");
    player.WaitForScene("Home");
  });
}

JOURNEY(gacha, a_single_draw_with_gems_is_paid_once_and_brings_one_card) {
  Play(SettleAtHome);
  SetPurse(Server(), 1000, 0);
  // Taken after the purse is set, so the gems are 1,000 here and the cards are whatever the new
  // player owns.
  const Purse before = PurseOf(Server());
  Play([](Player& player) {
    SettleAtHome(player);
    OpenGacha(player);
    player.Tap("Courses/Course1");
    player.WaitFor("GachaSelectItemDialog/Primary/Decide");
    player.Shot("select_item_dialog");
    EXPECT_EQ(player.TextOf("GachaSelectItemDialog/Primary/Before"), "1,000");
    EXPECT_EQ(player.TextOf("GachaSelectItemDialog/Primary/After"), "750");
    // No ticket is held: its decide stays under its cover, though the course's button took the press.
    EXPECT_TRUE(Player::Sees("GachaSelectItemDialog/Secondary/Decide/Cover"));
    EXPECT_FALSE(IsEnabled("GachaSelectItemDialog/Secondary/Decide"));
    player.Tap("GachaSelectItemDialog/Primary/Decide");
    player.WaitUntilGone("GachaSelectItemDialog");
    WaitForTopPage(player);
    // This is the balance that the game holds after the draw; the server's own is compared after
    // the play, so both sides must agree on 1,000 - 250 = 750.
    EXPECT_EQ(HeldGems(), 750);
    EXPECT_EQ(player.TextOf("Explain/Holding/Free"), "750");
  });
  const Purse after = PurseOf(Server());
  EXPECT_EQ(after.freeGems, before.freeGems - 250);
  EXPECT_EQ(after.cards, before.cards + 1);
  // One tap must make one call. A second call would show here even if the server had refused to
  // charge for it.
  EXPECT_EQ(DrawCalls(Server()), 1);
}

// Adds up quantities, not presents: one present of three medals counts 3. Presents of anything
// else are passed over.
int WaitingMedals(local::LocalServer& server) {
  int medals = 0;
  server.WithPlayer([&medals](local::Player& account) {
    for (const PresentBoxVO& present : local::WaitingPresents(account)) {
      if (present.gain_master_code == "COSTUME_MEDAL") medals += present.quantity;
    }
  });
  return medals;
}

JOURNEY(gacha, a_ten_card_draw_is_paid_once_and_brings_ten_cards_and_its_bonus) {
  Play(SettleAtHome);
  // Covers one draw at 2,500 and leaves 100, so a second payment could not go through unnoticed.
  SetPurse(Server(), 2600, 0);
  const Purse before = PurseOf(Server());
  // Counted before the draw, because medals may already be waiting in the present box; only the
  // difference belongs to the draw.
  const int medals = WaitingMedals(Server());
  Play([](Player& player) {
    SettleAtHome(player);
    OpenGacha(player);
    player.Tap("Courses/Course2");
    player.WaitFor("GachaDialog/Decide");
    player.Shot("ten_draw_dialog");
    ExpectAllButTheDialogDimmed();
    EXPECT_EQ(player.TextOf("GachaDialog/Message"), "Spend 2500 Pulse Gems\non a 10-card draw?");
    EXPECT_FALSE(Player::CanTap("BackButton")) << "the dialog lies over the header, under its dimmer";
    EXPECT_EQ(player.TextOf("GachaDialog/Holding/Before"), "2,600");
    EXPECT_EQ(player.TextOf("GachaDialog/Holding/After"), "100");
    EXPECT_EQ(player.TextOf("GachaDialog/Decide"), "OK");
    player.Tap("GachaDialog/Decide");
    player.WaitUntilGone("GachaDialog");
    WaitForTopPage(player);
    EXPECT_EQ(HeldGems(), 100);
  });
  const Purse after = PurseOf(Server());
  EXPECT_EQ(after.freeGems, before.freeGems - 2500);
  // Copies are compared, not different cards, so a card that comes twice in the ten still counts
  // twice.
  EXPECT_EQ(after.cards, before.cards + 10);
  EXPECT_EQ(WaitingMedals(Server()), medals + 1) << "the ten-card draw's bonus waits in the present box";
  EXPECT_EQ(DrawCalls(Server()), 1);
}

JOURNEY(gacha, short_of_gems_the_player_buys_some_and_then_draws) {
  Play(SettleAtHome);
  // Paid gems count towards the price too: with 100 held and a price of 2,500, the player is 2,400
  // short.
  SetPurse(Server(), 0, 100);
  Play([](Player& player) {
    SettleAtHome(player);
    OpenGacha(player);
    player.Tap("Courses/Course2");
    player.WaitFor("GachaDialog/Decide");
    player.Shot("short_of_gems");
    EXPECT_EQ(player.TextOf("GachaDialog/Holding/Before"), "100");
    // The balance after the draw stops at 0 and is not shown as -2,400.
    EXPECT_EQ(player.TextOf("GachaDialog/Holding/After"), "0");
    EXPECT_TRUE(Player::SeesText("Not enough Pulse Gems."));
    EXPECT_EQ(player.TextOf("GachaDialog/Decide"), "Buy");
    EXPECT_FALSE(Player::Sees("GachaDialog/Skip")) << "only gacha points skip the animation";

    player.Tap("GachaDialog/Decide");
    player.WaitForText("Chest of Gems");
    player.Shot("gem_shop");
    // Ten draws want 2,400 more: the chest is the pack that brings them.
    player.Tap("Products/Product#5/Buy");
    player.WaitFor("StoreSheet/Buy");
    EXPECT_EQ(player.TextOf("StoreSheet/Product"), "Chest of Gems");
    player.Tap("StoreSheet/Buy");
    player.WaitForText("You got 2,500 gems, and 500 more");
    player.Tap("Success/Ok");
    player.Tap("ShopDialog/Close");
    player.WaitUntilGone("ShopDialog");
    // The 2,500 bought join the 100 paid gems already held, and the 500 extra arrive as free gems.
    // Together that makes 3,100, from which the draw leaves 600.
    EXPECT_EQ(player.TextOf("Explain/Holding/Paid"), "2600");
    EXPECT_EQ(player.TextOf("Explain/Holding/Free"), "500");

    // The course pressed again: the dialog shows the new balance and draws.
    player.Tap("Courses/Course2");
    player.WaitFor("GachaDialog/Decide");
    player.Shot("after_buying_gems");
    EXPECT_EQ(player.TextOf("GachaDialog/Holding/Before"), "3,100");
    EXPECT_EQ(player.TextOf("GachaDialog/Holding/After"), "600");
    EXPECT_EQ(player.TextOf("GachaDialog/Decide"), "OK");
    EXPECT_FALSE(Player::SeesText("Not enough Pulse Gems."));
    player.Tap("GachaDialog/Decide");
    player.WaitUntilGone("GachaDialog");
    WaitForTopPage(player);
    EXPECT_EQ(HeldGems(), 600);
  });
  const Purse after = PurseOf(Server());
  // The sum is checked and not each kind, so the journey does not depend on which gems are spent
  // first.
  EXPECT_EQ(after.freeGems + after.paidGems, 600) << "the ten draws were paid once, from the gems bought";
  EXPECT_EQ(DrawCalls(Server()), 1);
}

JOURNEY(gacha, the_daily_draw_counts_down_to_the_next_day_and_comes_back) {
  Play(SettleAtHome);
  // Each daily draw costs 60 paid gems: 200 falls to 140 on the first day and to 80 on the next.
  SetPurse(Server(), 0, 200);
  // Some way into the last two minutes of the game's day.
  AdvanceDate(local::Calendar::NextDayStart(Server().Now()) - Server().Now() - 120);
  Play([](Player& player) {
    SettleAtHome(player);
    OpenGacha(player);
    player.Tap("Courses/Course3");
    player.WaitFor("GachaDialog/Decide");
    EXPECT_EQ(player.TextOf("GachaDialog/Holding/Before"), "200");
    player.Tap("GachaDialog/Decide");
    player.WaitUntilGone("GachaDialog");
    WaitForTopPage(player);
    EXPECT_EQ(Proxy<UserProxy>().LoginInfo()->User()->PaidPulseGem(), 140);
    EXPECT_FALSE(IsEnabled("Courses/Course3"));
    // Matches the start of the text only, as the seconds depend on how long the login and the draw
    // took; less than ten minutes remain, so the minutes begin with 0.
    EXPECT_TRUE(Player::SeesText("Resets in 00:0"));
    player.ShotAsItIs("daily_used");

    // The limit of 150 is longer than the 120 seconds that were left when the clock was moved, so
    // the countdown can reach its end within it.
    player.WaitForText("Resets in 00:00:00", 150);
    // Waits past the end to show that the countdown neither goes below nought nor enables the
    // button by itself; only a new login does that.
    player.Wait(3);
    EXPECT_TRUE(Player::SeesText("Resets in 00:00:00")) << "the countdown stays at nought";
    EXPECT_FALSE(IsEnabled("Courses/Course3"));
    player.ShotAsItIs("daily_reset_reached");

    // The server's new day sends the game back to the title at its next call.
    player.Tap("BackButton");
    player.WaitForText("A new day has begun.", 60);
    player.Shot("new_day");
    ExpectAllButTheDialogDimmed();
    player.TapText("OK");
    player.WaitForScene("Title", 60);
    // The second login fetches the new day's state, and with it the course can be drawn again.
    SettleAtHome(player);
    OpenGacha(player);
    EXPECT_TRUE(IsEnabled("Courses/Course3"));
    player.Tap("Courses/Course3");
    player.Tap("GachaDialog/Decide");
    player.WaitUntilGone("GachaDialog");
    WaitForTopPage(player);
  });
  EXPECT_EQ(PurseOf(Server()).paidGems, 80);
  // One call for each day: the tries before the reset must not have reached the server as draws.
  EXPECT_EQ(DrawCalls(Server()), 2);
}

JOURNEY(gacha, a_lost_or_cut_answer_is_retried_and_paid_once) {
  Play(SettleAtHome);
  SetPurse(Server(), 1000, 0);
  const Purse before = PurseOf(Server());
  Play([](Player& player) {
    SettleAtHome(player);
    OpenGacha(player);
    // The first pass loses the call and the second cuts it. Each pass costs 250 once, so the gems
    // go from 1,000 to 750 and then to 500.
    for (const bool isCut : {false, true}) {
      // The fault is set on the server just before the tap, so that it strikes this draw and not
      // an earlier call.
      player.OnServer(
          [](local::LocalServer& server, bool cut) { cut ? server.CutNext(DRAW_PATH) : server.LoseNext(DRAW_PATH); },
          isCut);
      player.Tap("Courses/Course1");
      player.Tap("GachaSelectItemDialog/Primary/Decide");
      player.WaitFor("Yes");
      player.Settle();
      if (!isCut) player.ShotAsItIs("draw_lost");
      // Agrees to try again. The retry must end in one paid draw, whichever way the first call
      // failed.
      player.Tap("Yes");
      WaitForTopPage(player);
    }
    EXPECT_EQ(HeldGems(), 500);
  });
  const Purse after = PurseOf(Server());
  EXPECT_EQ(after.freeGems, before.freeGems - 500);
  // Two passes, two cards: a retry that was drawn afresh would add a third, and one that was
  // swallowed would leave one missing.
  EXPECT_EQ(after.cards, before.cards + 2);
}

JOURNEY(gacha, a_draw_refused_by_the_server_leads_to_the_title) {
  Play(SettleAtHome);
  SetPurse(Server(), 0, 200);
  Play([](Player& player) {
    SettleAtHome(player);
    OpenGacha(player);
    player.Tap("Courses/Course3");
    player.WaitFor("GachaDialog/Decide");
    // Meanwhile the paid gems are spent on another device.
    player.OnServer([](local::LocalServer& server) { SetPurse(server, 0, 0); });
    player.Tap("GachaDialog/Decide");
    player.WaitFor("No");
    player.Shot("draw_refused");
    player.Tap("No");
    player.WaitForScene("Title");
  });
  // The refused draw must leave the balance at 0 and not push it below.
  EXPECT_EQ(PurseOf(Server()).paidGems, 0);
  Play([](Player& player) {
    SettleAtHome(player);
    OpenGacha(player);
    // A fresh login replaces the old 200 with the server's balance.
    EXPECT_EQ(HeldGems(), 0);
  });
}

JOURNEY(gacha, with_no_gacha_on_offer_the_screen_says_so_and_leads_back) {
  Play(SettleAtHome);
  // Set between the plays, so the second one gets the empty list from its first request for gachas
  // on.
  Server().Serve("/api/gachas", R"({"gachas": []})");
  Play([](Player& player) {
    SettleAtHome(player);
    player.Tap("Bottom/Gacha");
    player.WaitForScene("Gacha");
    player.WaitForText("No gachas are on offer right now.");
    player.Shot("empty");
    player.TapText("OK");
    // The notice has to be closed first; the tips of a first visit are dealt with after it, and
    // only then is the back button tapped.
    CloseFirstVisitTips(player, SceneName::Gacha);
    player.Tap("BackButton");
    player.WaitForScene("Home");
  });
}

JOURNEY(gacha, the_skip_switch_is_offered_for_points_and_remembered) {
  Play(SettleAtHome);
  // Enough for two draws of ten at 1,000, so the course is still payable in the second play.
  SetPurse(Server(), 0, 0, 2500);
  Play([](Player& player) {
    SettleAtHome(player);
    OpenGacha(player);
    SlideTo(player, "Trade your gacha points for cards.");
    player.Tap("Courses/Course2");
    player.WaitFor("GachaDialog/Skip");
    EXPECT_FALSE(player.WaitFor("GachaDialog/Skip")->GetComponent<Toggle>()->IsOn());
    player.Tap("GachaDialog/Skip");
    player.Shot("skip_switch");
    player.Tap("GachaDialog/Decide");
    player.WaitUntilGone("GachaDialog");
    WaitForTopPage(player);
    // The switch must have reached the game's settings, not just the dialog that is now gone.
    EXPECT_TRUE(Proxy<GameSettingProxy>().GameSetting()->IsSkipPointGachaAnimation());
  });
  Play([](Player& player) {
    SettleAtHome(player);
    OpenGacha(player);
    SlideTo(player, "Trade your gacha points for cards.");
    player.Tap("Courses/Course2");
    EXPECT_TRUE(player.WaitFor("GachaDialog/Skip")->GetComponent<Toggle>()->IsOn()) << "the switch as it was left";
    player.Tap("GachaDialog/Cancel");
    player.WaitUntilGone("GachaDialog");
  });
  // Only the first play draws, 2,500 - 1,000 = 1,500; the cancelled dialog of the second costs
  // nothing.
  EXPECT_EQ(PurseOf(Server()).gachaPoints, 1500);
}

// A course payable with gacha points or a ticket takes either: the points are held like gems, not like tickets.
JOURNEY(gacha, a_points_or_ticket_course_is_paid_with_the_points) {
  Play(SettleAtHome);
  // One draw at 100 fits and leaves 50, which is too little for the next; the same course thus
  // shows both states.
  SetPurse(Server(), 0, 0, 150);
  Play([](Player& player) {
    SettleAtHome(player);
    OpenGacha(player);
    SlideTo(player, "Trade your gacha points for cards.");
    player.Tap("Courses/Course1");
    player.WaitFor("GachaSelectItemDialog/Primary/Decide");
    player.Shot("points_or_ticket");
    EXPECT_EQ(player.TextOf("GachaSelectItemDialog/Primary/Before"), "150");
    EXPECT_EQ(player.TextOf("GachaSelectItemDialog/Primary/After"), "50");
    EXPECT_FALSE(Player::Sees("GachaSelectItemDialog/Primary/Cover"));
    EXPECT_TRUE(IsEnabled("GachaSelectItemDialog/Primary/Decide"));
    player.Tap("GachaSelectItemDialog/Primary/Decide");
    player.WaitUntilGone("GachaSelectItemDialog");
    WaitForTopPage(player);
    EXPECT_EQ(player.TextOf("Explain/Holding/Point"), "50pt");
    player.Tap("Courses/Course1");
    player.WaitFor("GachaSelectItemDialog/Primary/Decide");
    EXPECT_TRUE(Player::Sees("GachaSelectItemDialog/Primary/Cover")) << "50 points do not pay for a draw";
    EXPECT_FALSE(IsEnabled("GachaSelectItemDialog/Primary/Decide"));
    EXPECT_TRUE(Player::SeesText("Not enough Gacha Points."));
    player.Tap("GachaSelectItemDialog/Cancel");
    player.WaitUntilGone("GachaSelectItemDialog");
  });
  EXPECT_EQ(PurseOf(Server()).gachaPoints, 50);
  // Stops the journey here when no draw was sent, since the next line reads the payload of the
  // last call.
  ASSERT_EQ(DrawCalls(Server()), 1);
  EXPECT_EQ(Server().LastCall(DRAW_PATH).payload.at("item_master_code"), "GACHA_POINT");
}

// The SR and SSR Tickets that missions and bonuses give are drawn on gachas of their own, the last two.
JOURNEY(gacha, a_rarity_ticket_pays_for_a_draw_of_its_own_gacha) {
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& account) { local::AddItem(account, "TICKET_002", 1); });
  Play([](Player& player) {
    SettleAtHome(player);
    OpenGacha(player);
    WaitForTopPage(player);
    // The pages go round, so one step left of the first page is the last one, the SSR gacha, and
    // another step left is the SR gacha.
    player.Tap("Pages/LeftArrow");
    player.WaitForText("Trade an SSR Ticket for an SSR card.");
    player.Shot("ssr_ticket_draw");
    EXPECT_FALSE(IsEnabled("Courses/Course1")) << "no SSR Ticket is held";
    player.Tap("Pages/LeftArrow");
    player.WaitForText("Trade an SR Ticket for a card of SR or better.");
    WaitForTopPage(player);
    player.ShotAsItIs("sr_ticket_draw");
    player.Tap("Courses/Course1");
    player.WaitFor("GachaDialog/Decide");
    player.WaitForText("SR Ticket");
    EXPECT_EQ(player.TextOf("GachaDialog/Holding/Before"), "1");
    EXPECT_EQ(player.TextOf("GachaDialog/Holding/After"), "0");
    player.Tap("GachaDialog/Decide");
    WaitForTopPage(player);
  });
  // The ticket is gone from the server's account too, not only from the dialog's reckoning of 1 to
  // 0.
  Server().WithPlayer([](local::Player& account) { EXPECT_EQ(local::ItemCount(account, "TICKET_002"), 0); });
  ASSERT_EQ(DrawCalls(Server()), 1);
  EXPECT_EQ(Server().LastCall(DRAW_PATH).payload.at("item_master_code"), "TICKET_002");
}

JOURNEY(gacha, the_item_list_and_the_announcement_open_over_the_page) {
  Play(SettleAtHome);
  // The two balances differ, so the list cannot pass by showing one of them twice.
  SetPurse(Server(), 1234, 56);
  Server().WithPlayer([](local::Player& account) { local::AddItem(account, "TICKET_001", 3); });
  Play([](Player& player) {
    SettleAtHome(player);
    OpenGacha(player);
    player.Tap("Buttons/ItemList");
    player.WaitForText("Pulse Gem (Paid)");
    player.Shot("item_list");
    EXPECT_TRUE(Player::SeesText("R Ticket"));
    EXPECT_TRUE(Player::SeesText("Pulse Gem (Free)"));
    EXPECT_TRUE(Player::SeesText("1,234"));
    EXPECT_TRUE(Player::SeesText("Pulse Gem (Paid)"));
    player.Tap("GachaItemListDialog/Close");
    player.WaitUntilGone("GachaItemListDialog");

    player.Tap("Buttons/Info");
    player.WaitForText("Gacha Details");
    player.Shot("announcement");
    player.Tap("WebViewManager/Close");
    player.WaitUntilGone("WebViewManager");

    // With tickets held, the ticket pays too.
    player.Tap("Courses/Course1");
    player.WaitFor("GachaSelectItemDialog/Secondary/Decide");
    EXPECT_TRUE(IsEnabled("GachaSelectItemDialog/Secondary/Decide"));
    EXPECT_EQ(player.TextOf("GachaSelectItemDialog/Secondary/Before"), "3");
    player.Tap("GachaSelectItemDialog/Secondary/Decide");
    player.WaitUntilGone("GachaSelectItemDialog");
    WaitForTopPage(player);
  });
  Server().WithPlayer([](local::Player& account) { EXPECT_EQ(local::ItemCount(account, "TICKET_001"), 2); });
  // The ticket paid alone: one of three is gone and the free gems are untouched.
  EXPECT_EQ(PurseOf(Server()).freeGems, 1234);
}

}  // namespace
}  // namespace tunora::journey
