/*
 * Plays draws from the gacha screen as a user would, tap by tap, and checks both what the screen
 * shows and what the server holds and was sent. Where a journey needs a balance, a ticket or a
 * fixed answer, a first Play settles at home, the server is then changed, and a second Play opens
 * the gacha and draws. Small helpers read the screen at one instant and are mostly polled through
 * WaitUntil, so the taps follow the animation instead of guessing its length. Balances, card
 * counts and recorded calls are compared after the Play that caused them has returned, against the
 * same Server() that was set up before it.
 */
#include "engine/core/log.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/raycast.h"
#include "engine/platform/screen.h"
#include "engine/widgets/button.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/items.h"
#include "local_server/rules/user.h"
#include "proxies/settings/game_setting_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/gacha/gacha_result_dto.h"
#include "records/settings/game_setting_dto.h"
#include "records/user/login_dto.h"
#include "screens/gacha/gacha_animation_manager.h"
#include "screens/gacha/gacha_result_list_content.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/gacha.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

// Used both to put a fixed answer in place and to look up the recorded calls, so the two cannot
// drift apart.
constexpr char DRAW_PATH[] = "/api/gachas/draw";

// The size is copied out inside the callback, so no reference to the player's state outlives
// WithPlayer. A new player may already hold cards, which is why the caller compares two counts
// instead of expecting a total.
int CardCount(local::LocalServer& server) {
  int cards = 0;
  server.WithPlayer(
      [&](local::Player& account) { cards = static_cast<int>(account.State<local::CardsState>().cards.size()); });
  return cards;
}

/// The cards of the result list, in its order.
std::vector<Ref<GameObject>> ResultCards() { return Sight::FindAll("Cards/ResultCard"); }

/// The phase of the draw's show on the screen.
GachaAnimState ShowPhase() {
  // STOP also stands for a show that is not on the screen, so a wait for another phase simply goes
  // on until the manager exists and has reached it.
  const auto show = Sight::FindAll("GachaAnimationManager");
  return show.empty() ? GachaAnimState::STOP : show.front()->GetComponent<GachaAnimationManager>()->CurrentState();
}

/// Until the revealed card's name plate has slid in and stands: the card and its NEW badge are in by then.
void WaitForTheReveal(Player& player) {
  // Holds the plate's centre from the previous poll. The plate counts as standing once two polls
  // in a row find it at the same place: with x at 900, 700, 640 and 640 the fourth poll ends the
  // wait. The exchange empties the value first, so a poll that finds no plate starts the
  // comparison afresh, and two polls without a plate are not taken for a match.
  std::optional<Vec2> last;
  player.WaitUntil("the card's name in place", [&] {
    const auto plate = Sight::FindAll("Reveal/NamePlate");
    const std::optional<Vec2> before = std::exchange(last, std::nullopt);
    if (!plate.empty()) last = Sight::CenterOf(*plate.front());
    return before && last && *before == *last;
  });
}

/// Whether the show's prompt to tap is up: its picture is there, switched off, from the start of the show.
bool IsPromptShown() {
  // Before the ball exists the answer is plain false, so this can be polled from the moment of the
  // draw.
  const auto ball = Sight::FindAll("GachaAnimationManager/Ball");
  return !ball.empty() && ball.front()->GetComponent<GachaBallAnimation>()->IsTapImageShown();
}

// Asks for an alpha of exactly 1: a page that is still fading in, or that has no CanvasGroup, does
// not count as shown. Checks made after this wait therefore read a page that has fully appeared.
bool IsResultShown() {
  const auto page = Sight::FindAll("GachaResultPage");
  const auto group = page.empty() ? nullptr : page.front()->GetComponent<CanvasGroup>();
  return group && group->Alpha() == 1;
}

// Starting from 1000 gems, the draw has to leave 750, on the header as well as on the server, so a
// single draw is expected to cost 250.
JOURNEY(gacha_draw, a_single_draw_plays_its_show_and_lists_its_card_on_the_result) {
  Play(SettleAtHome);
  SetGems(Server(), 1000);
  const int cardsBefore = CardCount(Server());
  Play([](Player& player) {
    SettleAtHome(player);
    OpenGacha(player);
    player.Tap("Courses/Course1");
    player.Tap("GachaSelectItemDialog/Primary/Decide");
    player.WaitFor("GachaAnimationManager/TapArea");
    // The tap area can be found before the prompt is up, so the prompt needs a wait of its own or
    // the picture could miss it.
    player.WaitUntil("the tap prompt", IsPromptShown);
    player.ShotAsItIs("show_tap_prompt");
    player.Tap("GachaAnimationManager/TapArea");
    // Skip-all becoming tappable is the sign that the tap was taken and the show has moved on; the
    // timed pictures below count from here.
    player.WaitUntil("skip-all", [] { return Player::CanTap("SkipAll"); });
    // The toss and the net are photographed on their way, a moment after each begins.
    player.Wait(0.3);
    player.ShotAsItIs("show_toss");
    player.WaitUntil("the net", [] { return ShowPhase() == GachaAnimState::NET; });
    player.Wait(0.3);
    player.ShotAsItIs("show_net");
    player.WaitUntil("the reveal", [] { return Player::Sees("Reveal/Card"); }, 30);
    // The card can be seen before the rest of the reveal has arrived, so the picture waits for the
    // name plate to come to rest.
    WaitForTheReveal(player);
    player.ShotAsItIs("show_reveal");
    HurryThroughTheShow(player);
    player.WaitUntil("the result", IsResultShown);
    player.Shot("result_single");
    EXPECT_EQ(ResultCards().size(), 1);
    // The header shows the balance after the draw.
    EXPECT_TRUE(Player::SeesText("750"));
    // The buttons are counted as children of the result's footer: three here, while a drawn
    // step-up gacha leaves none.
    EXPECT_EQ(Sight::FindAll("Footer/Courses").front()->ChildCount(), 3) << "the same gacha is offered again";
    BackFromTheResult(player);
  });
  EXPECT_EQ(GemsOf(Server()), 750);
  // Together with the single recorded call, this catches a draw that was sent twice or a card that
  // was added twice.
  EXPECT_EQ(CardCount(Server()) - cardsBefore, 1);
  EXPECT_EQ(Server().Calls(DRAW_PATH).size(), 1);
}

// On a squarer screen the result shares its extra height above and below the panel; on either shape the panel stays
// clear of the header and of the course buttons' balloons.
JOURNEY(gacha_draw, the_result_lies_between_the_header_and_the_balloons_on_a_screen_of_either_shape) {
  Play(SettleAtHome);
  SetGems(Server(), 1000);
  // The first size is 4:3 and the second 16:9. Each gets a Play of its own, opened at that size,
  // and both draw from the gems set once above: two draws at 250 fit into 1000.
  for (const ScreenSize size : {ScreenSize{960, 720}, ScreenSize{1280, 720}}) {
    Play({.width = size.width, .height = size.height}, [](Player& player) {
      SettleAtHome(player);
      OpenGacha(player);
      player.Tap("Courses/Course1");
      player.Tap("GachaSelectItemDialog/Primary/Decide");
      HurryThroughTheShow(player);
      player.WaitUntil("the result", IsResultShown);
      player.Shot(fmt::format("result_at_{}x{}", Screen::Width(), Screen::Height()));
      const Rect panel = ScreenRectOf(player.WaitFor("GachaResultPage/Panel")->GetTransform());
      // Begins with the top edge of the footer itself, as y grows upwards here; the loop below
      // raises it where a balloon stands higher.
      float footer = ScreenRectOf(player.WaitFor("GachaResultPage/Footer")->GetTransform()).Max().y;
      const auto balloons = Sight::FindAll("GachaResultPage/Footer/Courses/BalloonFrame");
      // Without this the loop could run over nothing, and the gap would be measured from the bare
      // footer.
      ASSERT_FALSE(balloons.empty());
      for (const Ref<GameObject>& frame : balloons) {
        for (int i = 0; i < frame->ChildCount(); ++i) {
          // A frame can hold balloons that are switched off. They take no visible room, so
          // counting them would make the gap below the panel look too small.
          if (frame->Child(i).IsActiveInHierarchy())
            footer = std::max(footer, ScreenRectOf(frame->Child(i).GetTransform()).Max().y);
        }
      }
      // Layout lengths are given for a width of 1280 and scaled to the real one. At 960x720 the
      // unit is 0.75, so the header takes 88 * 0.75 = 66 pixels and the tolerance is 3. A panel
      // from y 200 to 600 over a footer ending at 146 then has 720 - 66 - 600 = 54 above and 200 -
      // 146 = 54 below, which is centred.
      const float unit = static_cast<float>(Screen::Width()) / 1280;
      const float above = static_cast<float>(Screen::Height()) - 88 * unit - panel.Max().y;
      const float below = panel.min.y - footer;
      // Equal gaps alone would also hold for a panel that overlaps both neighbours by the same
      // amount, hence the two checks for a positive gap that follow.
      EXPECT_NEAR(above, below, 4 * unit) << "not under the header with the gap below it";
      EXPECT_GT(below, 0) << "the panel stays clear of the course buttons' balloons";
      EXPECT_GT(above, 0) << "and of the header";
    });
  }
}

// A draw that the server answers without a card has no show to play: the result comes at once, and leads back.
JOURNEY(gacha_draw, an_answer_without_cards_plays_no_show_and_leads_back_to_the_courses) {
  Play(SettleAtHome);
  SetGems(Server(), 1000);
  // The fixed answer takes the place of the server's own draw, and its balance stays at the 1000
  // gems set above because nothing was paid.
  Server().Serve(DRAW_PATH, R"({"result": {"cards": [], "is_review": 0, "add_cards": [], "add_characters": [],
      "resources": {"gacha_point": 0, "items": [], "free_pulse_gem": 1000, "paid_pulse_gem": 0, "monthly_billing": 0,
                    "card_growth_point": 0}}})");
  Play([](Player& player) {
    SettleAtHome(player);
    OpenGacha(player);
    player.Tap("Courses/Course1");
    player.Tap("GachaSelectItemDialog/Primary/Decide");
    // The result is awaited directly, with no step that hurries a show along, since none is
    // expected to start.
    player.WaitUntil("the result", IsResultShown, 20);
    player.Shot("result_without_cards");
    EXPECT_FALSE(player.Sees("GachaAnimationManager/TapArea"));
    EXPECT_TRUE(ResultCards().empty());
    BackFromTheResult(player);
  });
}

// The 2500 gems are exactly the price of the ten draws, so the balance has to end at 0.
JOURNEY(gacha_draw, ten_cards_skipped_show_only_new_rare_ones_and_come_with_their_bonus) {
  Play(SettleAtHome);
  SetGems(Server(), 2500);
  Play([](Player& player) {
    SettleAtHome(player);
    OpenGacha(player);
    player.Tap("Courses/Course2");
    player.Tap("GachaDialog/Decide");
    player.WaitFor("GachaAnimationManager/TapArea");
    player.WaitUntil("the tap prompt", IsPromptShown);
    player.Tap("GachaAnimationManager/TapArea");
    player.WaitUntil("skip-all", [] { return Player::CanTap("SkipAll"); });
    // The ten balls in the net, a moment after it begins.
    player.WaitUntil("the net", [] { return ShowPhase() == GachaAnimState::NET; });
    player.Wait(0.2);
    player.ShotAsItIs("show_ten_balls");
    HurryThroughTheShow(player);
    player.WaitUntil("the result", IsResultShown);
    // The bonus dialog opens over the result and has to be closed before the cards below it are
    // checked and photographed.
    player.WaitFor("GachaGetOmakeDialog/Ok");
    player.Shot("result_bonus");
    EXPECT_TRUE(Player::SeesText("× 1"));
    player.Tap("GachaGetOmakeDialog/Ok");
    player.WaitUntilGone("GachaGetOmakeDialog");
    // A popup that is still on its way would be missed by an immediate look, so the screen comes
    // to rest before its absence is checked.
    player.Settle();
    EXPECT_FALSE(Player::Sees("GachaReviewPopup/Review")) << "the server did not ask for a review";
    EXPECT_EQ(ResultCards().size(), 10);
    player.ShotAsItIs("result_ten");
    // A copy drawn again is marked with the copies of its card now held, and says so: the card list counts the same
    // copies as a limit break one lower.
    std::map<std::string, std::string> lastMarks;
    // The map keeps one mark for each card code, and a later copy overwrites an earlier one. If a
    // card comes third and seventh, the mark of the seventh remains, and that is the one to
    // compare with the holdings after the whole draw.
    for (const Ref<GameObject>& entry : ResultCards()) {
      const Ref<GameObject> owned = entry->Find("Owned", Search::ActiveOnly);
      // Entries without a visible mark are passed over, as they make no claim about the copies
      // held.
      if (!owned) continue;
      const std::string code = entry->GetComponent<GachaResultListContent>()->ResultCard()->cardMasterCode();
      lastMarks[code] = Sight::TextsOf(*owned);
    }
    // Keeps the loop below from passing without having compared anything.
    EXPECT_THAT(lastMarks, testing::Not(testing::IsEmpty())) << "the ten-draw repeats a card";
    for (const auto& [code, mark] : lastMarks) {
      // The list is kept in a local so that the iterator found in it and the end it is compared
      // with belong to the same container.
      const auto cards = Proxy<UserProxy>().LoginInfo()->Cards();
      const auto card = std::ranges::find(cards, code, [](const auto& held) { return held->CardMaster()->Code(); });
      ASSERT_NE(card, cards.end());
      // A card held at limit break 1 is expected to be marked with 2 above the word Owned.
      EXPECT_EQ(mark, fmt::format("{}\nOwned", (*card)->LimitBreak() + 1)) << code;
    }
    BackFromTheResult(player);
  });
  EXPECT_EQ(GemsOf(Server()), 0);
  EXPECT_TRUE(Server().Calls("/api/gacha_review").empty());
}

JOURNEY(gacha_draw, a_draw_that_asks_for_a_review_posts_the_answer) {
  Play(SettleAtHome);
  SetGems(Server(), 1000);
  // A draw answered by hand pays nothing: only the review is asked for.
  Server().Serve(DRAW_PATH, R"({"result": {"is_review": 1, "cards": [{"card_master_code": "card_2101", "is_new": 0,
    "limit_break": 1}], "resources": {"free_pulse_gem": 1000}}})");
  Play([](Player& player) {
    SettleAtHome(player);
    OpenGacha(player);
    player.Tap("Courses/Course1");
    player.Tap("GachaSelectItemDialog/Primary/Decide");
    // The show has to be over before the popup is awaited, as the popup comes after it.
    HurryThroughTheShow(player);
    player.WaitFor("GachaReviewPopup/Review");
    player.Shot("review_popup");
    player.Tap("GachaReviewPopup/Review");
    player.WaitUntilGone("GachaReviewPopup/Review");
    // Waits for both the card and its text, since the entry may be there before its limit break is
    // written on it.
    player.WaitUntil("the card and its limit break",
                     [] { return ResultCards().size() == 1 && Player::SeesText("Limit break!"); });
    EXPECT_EQ(ResultCards().size(), 1);
    EXPECT_TRUE(Player::SeesText("Limit break!"));
    BackFromTheResult(player);
  });
  // An assertion, not an expectation: the payload read next makes sense only if a call was
  // recorded. Tapping Review is expected to post a select_type of 1.
  ASSERT_EQ(Server().Calls("/api/gacha_review").size(), 1);
  EXPECT_EQ(Server().LastCall("/api/gacha_review").payload.at("select_type"), 1);
}

/// In the game's process: the binders that went while they still held packs, which their owners never let go.
class DroppedBinders {
 public:
  // The listener writes into m_dropped through this, so the list has to exist before the listener
  // is added. Members are built in the order of their declaration, which is why m_dropped stands
  // before m_listener.
  DroppedBinders()
      : m_listener(Log::AddListener([this](LogLevel, const std::string& message) {
          // The text has to stay in step with the line that the binder logs. If that were
          // reworded, nothing would be collected and the checks for an empty list would lose their
          // meaning.
          if (message.find("AssetsBinder Leaked") != std::string::npos) m_dropped.push_back(message);
        })) {}
  // The listener goes first, while the list it writes to is still alive; members are destroyed
  // only after this body has run.
  ~DroppedBinders() { Log::RemoveListener(m_listener); }

  const std::vector<std::string>& Messages() const { return m_dropped; }

 private:
  std::vector<std::string> m_dropped;
  int m_listener;
};

// A new SSR card speaks at its reveal: the pack of its voice is held for the gacha and let go with it, not dropped
// while held when the show is over.
JOURNEY(gacha_draw, the_voice_of_a_new_ssr_card_is_held_by_the_gacha_and_let_go_with_it) {
  Play(SettleAtHome);
  SetGems(Server(), 1000);
  // Naming the card and marking it new fixes what is revealed, so the journey does not depend on
  // the luck of a draw.
  Server().Serve(DRAW_PATH, R"({"result": {"cards": [{"card_master_code": "card_4101", "is_new": 1,
    "limit_break": 0}], "resources": {"free_pulse_gem": 750}}})");
  Play([](Player& player) {
    // Made before the first step, so that it hears the log during the show as well as on the way
    // out.
    const DroppedBinders dropped;
    SettleAtHome(player);
    OpenGacha(player);
    player.Tap("Courses/Course1");
    player.Tap("GachaSelectItemDialog/Primary/Decide");
    HurryThroughTheShow(player);
    BackFromTheResult(player);
    player.Tap("BackButton");
    // The check waits until the gacha has given way to home, because a pack held for the gacha is
    // let go when the gacha is left.
    player.WaitForScene("Home");
    EXPECT_THAT(dropped.Messages(), testing::IsEmpty());
  });
}

// Nothing is drawn or changed on the server, so a single Play is enough and no balance is set.
JOURNEY(gacha_draw, the_rates_list_each_rarity_and_card_and_the_guaranteed_slot) {
  Play([](Player& player) {
    SettleAtHome(player);
    OpenGacha(player);
    player.Tap("Buttons/Rates");
    player.WaitFor("GachaCardInfoDialog/Tabs/Force");
    player.Shot("rates_drop");
    EXPECT_TRUE(Player::SeesText("3.000%"));
    EXPECT_TRUE(Player::SeesText("1.000%"));
    // A doubled sign would mean that an escaped percent from a format string had reached the
    // screen as it was written.
    EXPECT_FALSE(Player::SeesText("%%"));
    EXPECT_TRUE(Player::SeesText("82.000%"));
    EXPECT_TRUE(Player::SeesText("15%"));
    player.Tap("GachaCardInfoDialog/Tabs/Force");
    player.Shot("rates_guaranteed");
    player.Tap("GachaCardInfoDialog/Close");
    player.WaitUntil("the top page", [] { return Player::CanTap("Courses/Course1"); });
  });
}

JOURNEY(gacha_draw, the_term_pick_up_page_shows_its_featured_cards) {
  Play([](Player& player) {
    SettleAtHome(player);
    OpenGacha(player);
    // Slides right until the page's text is seen, eight times at most, so the journey does not
    // rely on the page's position. Settling after each tap keeps the next look from reading a page
    // in motion. If the text never comes, the wait after the loop fails the journey; the loop
    // itself reports nothing.
    for (int slide = 0; slide < 8 && !Player::SeesText("Three festival cards"); ++slide) {
      player.Tap("Pages/RightArrow");
      player.Settle();
    }
    player.WaitForText("Three festival cards");
    player.WaitFor("Pattern2/Card1");
    player.Settle();
    EXPECT_EQ(Sight::FindAll("Pattern2/Card1").size(), 1);
    player.ShotAsItIs("term_pick_up_page");
  });
}

JOURNEY(gacha_draw, a_drawn_card_opens_its_detail_and_back_comes_to_the_result) {
  Play(SettleAtHome);
  SetGems(Server(), 1000);
  Play([](Player& player) {
    SettleAtHome(player);
    OpenGacha(player);
    player.Tap("Courses/Course1");
    player.Tap("GachaSelectItemDialog/Primary/Decide");
    HurryThroughTheShow(player);
    player.WaitUntil("the result", IsResultShown);
    // The result can be fully opaque while its entries are still moving, so the tap on a card
    // waits until they rest.
    player.Settle();
    player.Tap("Cards/ResultCard");
    player.WaitForScene("CardDetail");
    player.WaitFor("Actions/LevelUp");
    player.Settle();
    player.Tap("BackButton");
    player.WaitForScene("Gacha");
    player.WaitUntil("the result again", IsResultShown);
    // The header is awaited apart from the result, as one may be back before the other.
    player.WaitUntil("the header", [] { return Player::CanTap("BackButton"); });
    EXPECT_EQ(ResultCards().size(), 1);
    EXPECT_TRUE(Player::CanTap("BackButton")) << "the header is back";
    player.ShotAsItIs("result_after_detail");
    // The header's back leads from the result to the top page.
    player.Tap("BackButton");
    player.WaitUntil("the top page", [] { return Player::CanTap("Courses/Course1"); });
  });
}

JOURNEY(gacha_draw, points_drawn_with_the_skip_switch_show_no_ball) {
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& account) { account.State<local::UserState>().gachaPoints = 1000; });
  Play([](Player& player) {
    SettleAtHome(player);
    OpenGacha(player);
    for (int slide = 0; slide < 8 && !Player::SeesText("Trade your gacha points"); ++slide) {
      player.Tap("Pages/RightArrow");
      player.Settle();
    }
    player.WaitForText("Trade your gacha points");
    player.Settle();
    player.Tap("Courses/Course2");
    // Turns the skip on in the dialog before confirming, so it already applies to this draw.
    player.Tap("GachaDialog/Skip");
    player.Tap("GachaDialog/Decide");
    // Even with the ball skipped, part of the show may still play, so either sign ends the wait.
    // Only then does the absence of a ball say anything: before the draw is answered there would
    // be none in any case.
    player.WaitUntil("the show or its result",
                     [] { return Player::Sees("GachaAnimationManager/TapArea") || IsResultShown(); });
    EXPECT_FALSE(Player::Sees("Ball/Single")) << "no ball is tossed";
    EXPECT_FALSE(Player::Sees("Ball/Decuple"));
    HurryThroughTheShow(player);
    player.WaitUntil("the result", IsResultShown);
    EXPECT_EQ(ResultCards().size(), 10);
    BackFromTheResult(player);
  });
}

JOURNEY(gacha_draw, a_step_up_result_offers_the_next_step) {
  Play(SettleAtHome);
  SetGems(Server(), 1000);
  Play([](Player& player) {
    SettleAtHome(player);
    OpenGacha(player);
    for (int slide = 0; slide < 8 && !Player::SeesText("Three steps of ten draws"); ++slide) {
      player.Tap("Pages/RightArrow");
      player.Settle();
    }
    player.WaitForText("Three steps of ten draws");
    player.Settle();
    player.Tap("Courses/Course1");
    player.Tap("GachaDialog/Decide");
    HurryThroughTheShow(player);
    player.WaitUntil("the result", IsResultShown);
    player.WaitUntil("the way on", [] {
      // While the bonus dialog can still be answered, the way on does not count as open, even if
      // the next step's button is already there.
      if (Player::CanTap("GachaGetOmakeDialog/Ok")) return false;
      return Player::CanTap("NextStep");
    });
    EXPECT_EQ(Sight::FindAll("Footer/Courses").front()->ChildCount(), 0) << "the drawn step is not offered again";
    player.Shot("result_next_step");
    player.Tap("NextStep");
    player.WaitUntil("the top page", [] { return Player::CanTap("Courses/Course1"); });
    // The text is awaited because the course button alone would not tell which gacha's page has
    // opened.
    player.WaitForText("Three steps of ten draws");
    EXPECT_TRUE(Player::SeesText("Three steps of ten draws")) << "the top page opens on the next step";
  });
}

/// Picks the card of that character for a target slot of the top page.
void PickTarget(Player& player, const std::string& slot, const std::string& character) {
  // The slot, "SSR" or "SR", completes the frame's path, and the character is found by the name on
  // the screen. It returns with the rates dialog still open, so the caller has to close it before
  // tapping a course or another slot.
  player.Tap("TargetingFrame/" + slot);
  player.TapText(character);
  player.Tap("Candidate/Pick");
  player.WaitForText("The rates with");
}

JOURNEY(gacha_draw, a_targeting_draw_waits_for_both_picks_and_sends_them_ssr_first) {
  Play(SettleAtHome);
  SetGems(Server(), 1000);
  Play([](Player& player) {
    // The card dialog holds the pictures of the cards that it shows, and lets them go when it closes.
    const DroppedBinders dropped;
    SettleAtHome(player);
    OpenGacha(player);
    for (int slide = 0; slide < 8 && !Player::SeesText("Pick the SSR card"); ++slide) {
      player.Tap("Pages/RightArrow");
      player.Settle();
    }
    player.WaitForText("Pick the SSR card");
    player.Shot("targeting_empty");
    // A search by rfind from position 0 can match only at the very start, so the result is 0 when
    // the text begins this way and npos otherwise. The rest of the date is left open.
    EXPECT_EQ(player.TextOf("Explain/Limit/Text").rfind("Until 20", 0), 0) << "the page says when the gacha ends";
    // With no targets picked the course leads to a request to choose them, not to the dialog that
    // confirms a draw.
    player.Tap("Courses/Course1");
    player.WaitForText("Choose Your Targets");
    player.Shot("targeting_unselected");
    player.TapText("Close");
    player.Settle();

    player.Tap("TargetingFrame/SSR");
    player.WaitForText("Choose a Character");
    player.Shot("targeting_characters");
    // A character's candidates, and back to the characters without a pick.
    player.TapText("Haru Aoki");
    player.WaitFor("Candidate/Pick");
    player.Shot("targeting_cards");
    EXPECT_TRUE(Player::SeesText("Choose a Card"));
    // The same button serves both steps of the dialog, and its label tells them apart: Back among
    // a character's cards, Close among the characters.
    EXPECT_EQ(player.TextOf("GachaTargetingCardSelectDialog/Button"), "Back");
    player.Tap("GachaTargetingCardSelectDialog/Button");
    player.WaitForText("Choose a Character");
    player.WaitUntilGone("Candidate/Pick");
    EXPECT_EQ(player.TextOf("GachaTargetingCardSelectDialog/Button"), "Close");
    player.Tap("GachaTargetingCardSelectDialog/Button");
    // Backing out picks nothing.
    player.WaitFor("TargetingFrame/SSR/Empty");
    PickTarget(player, "SSR", "Haru Aoki");
    player.Shot("targeting_rates");
    // Closes the rates dialog that PickTarget leaves open, so that the next slot can be reached.
    player.Tap("Button");
    player.Settle();
    PickTarget(player, "SR", "Milo Tanabe");
    player.Tap("Button");
    player.Shot("targeting_picked");
    player.Tap("Courses/Course1");
    player.Tap("GachaDialog/Decide");
    HurryThroughTheShow(player);
    BackFromTheResult(player);
    EXPECT_THAT(dropped.Messages(), testing::IsEmpty());
  });
  // Compared as an array, so the order counts too: the SSR pick comes first, the SR pick second.
  EXPECT_EQ(Server().LastCall(DRAW_PATH).payload.at("targeting_card_master_codes"),
            ParseJson(R"(["card_4101", "card_3102"])"));
  EXPECT_EQ(GemsOf(Server()), 750);
  // The picks are kept on the device.
  Play([](Player& player) {
    SettleAtHome(player);
    OpenGacha(player);
    for (int slide = 0; slide < 8 && !Player::SeesText("Pick the SSR card"); ++slide) {
      player.Tap("Pages/RightArrow");
      player.Settle();
    }
    player.WaitForText("Pick the SSR card");
    // Both conditions are needed: before the page has built its frame there is no Empty mark
    // either, and that must not pass for a kept pick.
    player.WaitUntil("the SSR pick",
                     [] { return Player::Sees("TargetingFrame/SSR") && !Player::Sees("TargetingFrame/SSR/Empty"); });
    EXPECT_TRUE(Player::Sees("TargetingFrame/SSR"));
    EXPECT_FALSE(Player::Sees("TargetingFrame/SSR/Empty")) << "the SSR pick is shown";
    EXPECT_FALSE(Player::Sees("TargetingFrame/SR/Empty")) << "the SR pick is shown";
    player.ShotAsItIs("targeting_kept");

    // Sliding on, the frame fades out with the page's other widgets.
    player.Tap("Pages/RightArrow");
    // Short enough to look during the fade. After a longer wait the frame could be gone, and there
    // would be no alpha left to read.
    player.Wait(0.1);
    const auto frame = Sight::FindAll("TargetingFrame");
    ASSERT_FALSE(frame.empty());
    EXPECT_LT(frame.front()->GetComponent<CanvasGroup>()->Alpha(), 1.f);
    player.WaitUntilGone("TargetingFrame");
  });
}

// With skipping stored on, a ticket draw skips its ball only where the course's first item is gacha points.
JOURNEY(gacha_draw, with_skipping_stored_a_ticket_draw_skips_only_on_a_points_course) {
  Play(SettleAtHome);
  // Counts both kinds of ticket together after one is added. With one of each the sum is 2, and
  // the two draws have to bring it to 0.
  int tickets = 0;
  Server().WithPlayer([&tickets](local::Player& account) {
    local::AddItem(account, "TICKET_001", 1);
    tickets = local::ItemCount(account, "TICKET_001") + local::ItemCount(account, "TICKET_000");
  });
  Play([](Player& player) {
    SettleAtHome(player);
    // Set once the game is at home and before the gacha is opened, so both draws below run with
    // the switch on.
    Proxy<GameSettingProxy>().GameSetting()->SetIsSkipPointGachaAnimation(true);
    OpenGacha(player);
    player.Tap("Courses/Course1");
    // The dialog's second choice pays with a ticket, where the first one pays with gems in the
    // other journeys.
    player.Tap("GachaSelectItemDialog/Secondary/Decide");
    player.WaitUntil("the ball", [] { return Player::Sees("Ball/TapMe"); });
    EXPECT_TRUE(Player::Sees("Ball/Single")) << "a gem course paid with a ticket still tosses its ball";
    HurryThroughTheShow(player);
    player.WaitUntil("the result", IsResultShown);
    BackFromTheResult(player);

    for (int slide = 0; slide < 8 && !Player::SeesText("Trade your gacha points"); ++slide) {
      player.Tap("Pages/RightArrow");
      player.Settle();
    }
    player.WaitForText("Trade your gacha points");
    player.Settle();
    player.Tap("Courses/Course1");
    player.WaitFor("GachaSelectItemDialog/Secondary/Decide");
    EXPECT_TRUE(Player::SeesText("Practice Ticket")) << "the ticket that a new player is given pays for this draw";
    player.Tap("GachaSelectItemDialog/Secondary/Decide");
    player.WaitUntil("the show or its result",
                     [] { return Player::Sees("GachaAnimationManager/TapArea") || IsResultShown(); });
    EXPECT_FALSE(Player::Sees("Ball/Single")) << "a points course paid with a ticket skips its ball";
    player.WaitUntil("the result", IsResultShown);
    BackFromTheResult(player);
  });
  Server().WithPlayer([tickets](local::Player& account) {
    EXPECT_EQ(local::ItemCount(account, "TICKET_001") + local::ItemCount(account, "TICKET_000"), tickets - 2)
        << "each draw took its ticket";
  });
  const auto draws = Server().Calls(DRAW_PATH);
  // Guards the two indexed reads below. The calls are in the order of the draws, the gem course's
  // ticket first and the points course's ticket second.
  ASSERT_EQ(draws.size(), 2);
  EXPECT_EQ(draws[0].payload.at("item_master_code"), "TICKET_001");
  EXPECT_EQ(draws[1].payload.at("item_master_code"), "TICKET_000");
}

// The festival's deal is a course with a button of its own: a title of its card count and a balloon of words. Once
// drawn, the daily countdown takes the balloon's place, on the result's retry button and on the top page.
JOURNEY(gacha_draw, the_festival_deal_has_its_own_button_and_counts_down_once_drawn) {
  Play(SettleAtHome);
  // Exactly the price of the deal, so the dialog has to show 2,000 before and 0 after, and the
  // server has to end at 0.
  SetGems(Server(), 2000);
  Play([](Player& player) {
    SettleAtHome(player);
    OpenGacha(player);
    for (int slide = 0; slide < 8 && !Player::SeesText("Three festival cards"); ++slide) {
      player.Tap("Pages/RightArrow");
      player.Settle();
    }
    // The page's text can appear while it is still sliding, so the button itself has to be ready
    // for a tap.
    player.WaitUntil("the deal's button", [] { return Player::CanTap("Courses/Course3"); });
    player.Shot("custom_course");
    EXPECT_EQ(player.TextOf("Courses/Course3/ChainTitle"), "10 Draws");
    EXPECT_EQ(player.TextOf("Courses/Course3/CustomBalloon"), "Festival deal!");
    EXPECT_EQ(player.TextOf("Courses/Course3/Price/Value"), "2000");

    player.Tap("Courses/Course3");
    player.WaitFor("GachaDialog/Decide");
    EXPECT_EQ(player.TextOf("GachaDialog/Holding/Before"), "2,000");
    EXPECT_EQ(player.TextOf("GachaDialog/Holding/After"), "0");
    player.Tap("GachaDialog/Decide");
    HurryThroughTheShow(player);
    player.WaitUntil("the result", IsResultShown);
    player.Shot("custom_course_result");
    EXPECT_EQ(ResultCards().size(), 10);
    EXPECT_FALSE(Player::SeesText("Festival deal!")) << "the countdown has taken the balloon's place";
    EXPECT_TRUE(Player::SeesText("Resets in"));

    BackFromTheResult(player);
    // Looks only for the button's presence, as a used deal is not expected to take a tap.
    player.WaitUntil("the deal's button", [] { return Player::Sees("Courses/Course3"); });
    player.Shot("custom_course_used");
    // A missing Button component counts as not tappable too, so the check holds whether the button
    // was switched off or taken away.
    const auto button = Sight::FindAll("Courses/Course3").front()->GetComponent<Button>();
    EXPECT_FALSE(button && button->Interactable()) << "the deal waits for the next day";
    EXPECT_TRUE(Player::SeesText("Resets in"));
    EXPECT_FALSE(Player::SeesText("Festival deal!"));
  });
  EXPECT_EQ(GemsOf(Server()), 0);
  EXPECT_EQ(Server().Calls(DRAW_PATH).size(), 1);
}

}  // namespace
}  // namespace tunora::journey
