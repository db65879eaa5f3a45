/*
 * Trades event items in the exchange and compares three things: the counts on the page, the words
 * of the dialogs and the holdings on the server. The journeys share a fixed path: open the event's
 * top page, enter the shop, open a row's confirmation, press OK and read the completion. Holdings
 * are set on the server between plays, so the starting amounts are known and the sums in the
 * expectations follow from them. The trades within a play build on each other, so changing a
 * starting amount, a price or the order of trades shifts the numbers and row positions after it.
 */
#include "engine/graphics/raycast.h"
#include "local_server/local_server.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/events.h"
#include "local_server/rules/items.h"
#include "local_server/rules/stories.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/event_banners.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

constexpr char SEASIDE_FAIR[] = "event_item_01";
constexpr char CARD_FAIR[] = "event_item_02";
constexpr char SHELL[] = "EV_ITEM_01_SHELL";
constexpr char GLASS[] = "EV_ITEM_01_GLASS";
constexpr char SUN[] = "EV_ITEM_01_SUN";
constexpr char DRINK[] = "AP_DRINK_S";
constexpr char TICKET[] = "TICKET_000";
// Has to match the end of the seaside fair's results as the server knows it. The last journey sets
// the server's clock just before and just after this value, so it is in the unit that SetTime
// takes.
constexpr int64_t RESULT_END = 1893542400;

int Held(local::LocalServer& server, const std::string& item) {
  int held = 0;
  // The count leaves the callback through the captured local, since the player is reachable only
  // inside WithPlayer.
  server.WithPlayer([&](local::Player& player) { held = local::ItemCount(player, item); });
  return held;
}

/// The player holds these of the seaside fair's items, and has seen its opening story.
void Hold(local::LocalServer& server, int shells, int glass, int suns) {
  server.WithPlayer([&](local::Player& player) {
    // This sets the amounts and doesn't add to them: all that is held is paid away first. A second
    // call with 20 shells on a player who has 5 pays the 5, adds 20 and ends at 20, not 25.
    for (const auto& [item, wanted] : {std::pair{SHELL, shells}, {GLASS, glass}, {SUN, suns}}) {
      local::PayItem(player, item, local::ItemCount(player, item));
      local::AddItem(player, item, wanted);
    }
    player.State<local::EventStoryState>().playedOpenings.push_back(SEASIDE_FAIR);
    local::MarkStoryRead(player, "story_30_0201_0000");
  });
}

/// From an event's top page at rest to its exchange at rest.
void OpenShop(Player& player) {
  player.WaitFor("EventItemPageManager");
  player.Tap("Held/Exchange");
  player.WaitForScene("EventSubPage");
  // The scene's name alone doesn't show that the page can be used. A back button that takes taps
  // does, and settling then lets the rows come to rest before their positions or covers are read.
  player.WaitUntil("the exchange", [] { return Player::CanTap("BackButton"); });
  player.Settle();
}

/// The row's confirmation, open and at rest.
void Confirm(Player& player, const std::string& row) {
  // The row is a path prefix, so the same helper serves the plain rows, such as "List/Row#1", and
  // the card rows, "CardRow".
  player.Tap(row + "/Exchange");
  player.WaitFor("Confirm/Window");
  player.Settle();
}

/// Whether the button's cover is up. A cover lies on its own button only: a larger one rings it with a pale halo.
bool IsCovered(const std::string& button) {
  // A button without a cover node counts as open and is not measured. With a cover, the size
  // checks may record a failure, but the answer is still true, so callers can tell the two
  // findings apart. One unit of slack allows for rounding: a button 200 wide accepts a cover of up
  // to 201.
  const auto covers = Sight::FindAll(button + "/Disable");
  if (covers.empty()) return false;
  const Rect cover = ScreenRectOf(covers.front()->GetTransform());
  const Rect face = ScreenRectOf(Sight::FindAll(button).front()->GetTransform());
  EXPECT_LE(cover.size.x, face.size.x + 1) << button << "'s cover reaches beyond it";
  EXPECT_LE(cover.size.y, face.size.y + 1) << button << "'s cover reaches beyond it";
  return true;
}

/// OK in the confirmation, and the completion's words; back at the exchange at rest.
void ExchangeAndRead(Player& player, std::initializer_list<const char*> says, const std::string& shot) {
  // Needs the confirmation to be open already, so a call to Confirm comes first. The words are
  // read before the completion is closed, as they leave the screen with it.
  player.Tap("Confirm/Window/Body/Buttons/Ok");
  player.WaitFor("Done/Window");
  player.Settle();
  for (const char* words : says) EXPECT_TRUE(player.SeesText(words)) << words;
  player.ShotAsItIs(shot);
  player.Tap("Done/Window/Body/Ok");
  player.WaitUntilGone("Done/Window");
  player.Settle();
}

JOURNEY(item_exchange, rows_trade_the_items_held_and_every_count_follows_the_server) {
  PutEventBannerFirst(Server(), SEASIDE_FAIR);
  Play(SettleAtHome);
  // The amounts are chosen to run down to a known rest. Shells go 125, 105 after two drinks at 10
  // each, then 15 after three tickets at 30 each. Glass goes 43, 13 after the tickets at 10 each,
  // then 0 after the two stories.
  Hold(Server(), 125, 43, 0);
  // The player may hold drinks and tickets from the start, so the end of the journey compares the
  // gain with these counts and not with a fixed total.
  const int drinks = Held(Server(), DRINK);
  const int tickets = Held(Server(), TICKET);
  Play([](Player& player) {
    OpenEventTop(player, SEASIDE_FAIR);
    OpenShop(player);
    EXPECT_EQ(player.TextOf("Held/Node#1/Quantity"), "125");
    EXPECT_EQ(player.TextOf("Held/Node#3/Quantity"), "0");
    EXPECT_TRUE(player.SeesText("Until 2030/")) << "the deadline, the results' end";
    EXPECT_FALSE(IsCovered("List/Row#2/Exchange"));
    EXPECT_TRUE(player.Sees("List/Row#4/StoryCover")) << "the second episode waits for the first";
    EXPECT_EQ(player.TextOf("List/Row#4/StoryCover/Terms"), "Unlocks after exchanging Episode 1");
    EXPECT_TRUE(IsCovered("List/Row#5/Exchange")) << "the voice takes suns, and none are held";
    player.ShotAsItIs("seaside_fair_exchange");

    // Two drinks: the slider's buttons, and the count sent.
    Confirm(player, "List/Row#1");
    // The count starts at 1, the least that can be exchanged, so Minus is covered from the
    // beginning.
    EXPECT_TRUE(IsCovered("Count/Minus"));
    // Going up to 3 and back to 2 tries both buttons, and waiting for the value after each tap
    // keeps the next tap from outrunning the page.
    player.Tap("Count/Plus");
    player.WaitForTextOf("Count/Value", "2");
    player.Tap("Count/Plus");
    player.WaitForTextOf("Count/Value", "3");
    player.Tap("Count/Minus");
    player.WaitForTextOf("Count/Value", "2");
    // The confirmation already shows what would be left after the trade: 10 exchanges less 2 is 8,
    // and 125 shells less 2 × 10 is 105.
    EXPECT_EQ(player.TextOf("Remain/Value"), "8");
    EXPECT_EQ(player.TextOf("Slot1/Have/Value"), "105");
    player.Shot("confirm_two_drinks");
    ExchangeAndRead(player, {"Item received: 2 pcs", "You can exchange it 8 more times."}, "drinks_exchanged");
    EXPECT_EQ(player.TextOf("Held/Node#1/Quantity"), "105");
    EXPECT_EQ(player.TextOf("List/Row#1/Left/Value"), "8");

    // The three tickets, a row that leaves at its limit.
    Confirm(player, "List/Row#2");
    player.Tap("Count/Plus");
    player.WaitForTextOf("Count/Value", "2");
    player.Tap("Count/Plus");
    player.WaitForTextOf("Count/Value", "3");
    EXPECT_TRUE(IsCovered("Count/Plus")) << "no more are left to exchange";
    ExchangeAndRead(player, {"Item received: 3 pcs", "You cannot exchange it any more."}, "tickets_exchanged");
    EXPECT_EQ(player.TextOf("Held/Node#1/Quantity"), "15");
    EXPECT_EQ(player.TextOf("Held/Node#2/Quantity"), "13");
    // Eight rows become seven and those below move up by one: the first episode is now row 2 and
    // the second row 3, where it was row 4 before. The paths from here on count in this new order.
    EXPECT_EQ(Sight::FindAll("List/Row").size(), 7u) << "the tickets' row has gone at its limit";

    // 15 shells pay for one drink more, and the confirmation says so.
    Confirm(player, "List/Row#1");
    // A drink costs 10 shells, so 15 pay for one and are 5 short of a second. The trade is
    // cancelled to keep the 15 shells for the checks below.
    EXPECT_TRUE(player.SeesText("You do not have enough materials for more."));
    EXPECT_TRUE(IsCovered("Count/Plus"));
    player.ShotAsItIs("confirm_at_the_materials_limit");
    player.Tap("Confirm/Window/Body/Buttons/Cancel");
    player.WaitUntilGone("Confirm/Window");

    // The first episode uncovers the second, which the glass left pays for too.
    EXPECT_TRUE(player.Sees("List/Row#3/StoryCover"));
    Confirm(player, "List/Row#2");
    ExchangeAndRead(player, {"You got a new story!"}, "story_exchanged");
    EXPECT_FALSE(player.Sees("List/Row#3/StoryCover"));
    EXPECT_TRUE(IsCovered("List/Row#2/Exchange")) << "a row left at its limit takes no more";
    // Unlike the tickets' row, a story's row stays in the list at its limit with 0 left, so the
    // rows below it keep their numbers.
    EXPECT_EQ(player.TextOf("List/Row#2/Left/Value"), "0");
    Confirm(player, "List/Row#3");
    ExchangeAndRead(player, {"You got a new story!"}, "second_story_exchanged");
    EXPECT_EQ(player.TextOf("Held/Node#2/Quantity"), "0");
    EXPECT_TRUE(IsCovered("List/Row#7/Exchange")) << "the background's 40 shells are more than the 15 held";
    player.ShotAsItIs("after_the_exchanges");

    player.Tap("BackButton");
    player.WaitForScene("EventPage");
    player.WaitFor("EventItemPageManager");
    // The top page is a different scene with its own nodes, so this shows that the trades reached
    // it as well as the shop's header.
    player.WaitForTextOf("Held/Row/Node#1/Quantity", "15");
    EXPECT_EQ(player.TextOf("Held/Row/Node#2/Quantity"), "0");

    // Opened again, the server's list marks the stories taken: their rows say so and take nothing.
    OpenShop(player);
    EXPECT_TRUE(player.Sees("List/Row#2/Exchange/Taken") && player.Sees("List/Row#3/Exchange/Taken"));
    EXPECT_FALSE(player.Sees("List/Row#1/Exchange/Taken"));
    EXPECT_EQ(player.TextOf("List/Row#2/Left/Value"), "0");
    EXPECT_TRUE(IsCovered("List/Row#2/Exchange"));
    player.ShotAsItIs("stories_taken");
  });
  const auto exchanges = Server().Calls("/api/event_shops");
  // The same rests as on the page, now read from the server, so a page that only counted for
  // itself would fail here.
  EXPECT_EQ(Held(Server(), SHELL), 15);
  EXPECT_EQ(Held(Server(), GLASS), 0);
  EXPECT_EQ(Held(Server(), DRINK), drinks + 2);
  EXPECT_EQ(Held(Server(), TICKET), tickets + 3);
  bool hasStories = false;
  Server().WithPlayer([&](local::Player& player) {
    hasStories = local::Owns(player, local::Category::STORY, "story_30_0201_0001") &&
                 local::Owns(player, local::Category::STORY, "story_30_0201_0002");
  });
  EXPECT_TRUE(hasStories);
  int counts = 0;
  for (const auto& call : exchanges) {
    // Only PUT calls are exchanges; other methods on this path are passed over. The four are the
    // drinks, the tickets and the two stories, so the cancelled drink has sent nothing.
    if (call.method != "PUT") continue;
    // The counter is raised after the comparison, so the payload is checked for the first PUT
    // alone, the two drinks. The count travels as a string, hence Json("2") and not a number.
    if (counts++ == 0) EXPECT_EQ(call.payload.at("count"), Json("2"));
  }
  EXPECT_EQ(counts, 4);
}

JOURNEY(item_exchange, the_card_shop_lists_characters_then_their_cards_and_greys_a_character_with_none_left) {
  PutEventBannerFirst(Server(), CARD_FAIR);
  Play(SettleAtHome);
  Server().WithPlayer([](local::Player& player) {
    // AddItem adds to what is held, without the emptying that Hold does. The 7 expected in the
    // header and the 2 left at the end, after a card for 5, therefore rely on the player starting
    // without gold.
    local::AddItem(player, "EV_ITEM_02_GOLD", 7);
    local::AddItem(player, "EV_ITEM_02_BLUE", 10);
    // One of Milo's cards is given in advance, so his list can show the limit break of a card
    // held, while Luca's shows the dashes of a card that is not.
    local::AddCard(player, "card_2102");
  });
  Play([](Player& player) {
    OpenEventTop(player, CARD_FAIR);
    OpenShop(player);
    player.WaitForText("Choose a character to see their cards.");
    player.Settle();
    EXPECT_EQ(Sight::FindAll("Held/Scroll/Node").size(), 4u) << "four items go into the scroll view";
    EXPECT_EQ(player.TextOf("Held/Node#4/Quantity"), "7");
    EXPECT_EQ(Sight::FindAll("Characters/Cover").size(), 3u) << "Haru, Ren and Toby have no card here";
    player.ShotAsItIs("card_fair_characters");

    // Luca's one card: its pictures, rarity and detail, and the row gone once it is taken.
    player.TapText("Luca Mori");
    player.WaitForText("Midnight Encore");
    player.Settle();
    // Card rows have a path of their own, so a search for plain rows finds none although a card is
    // listed.
    EXPECT_EQ(Sight::FindAll("List/Row").size(), 0u) << "card rows are not plain rows";
    EXPECT_TRUE(player.Sees("CardRow/Before") && player.Sees("CardRow/After")) << "an awakened card shows both";
    EXPECT_EQ(player.TextOf("CardRow/LimitBreak/Value"), "-/-") << "a card the player lacks has no limit break";
    player.ShotAsItIs("luca_cards");
    player.Tap("CardRow/Detail");
    player.WaitFor("CardDetailDialog");
    player.Shot("card_detail");
    player.PressBack();
    player.WaitUntilGone("CardDetailDialog");
    Confirm(player, "CardRow");
    EXPECT_TRUE(player.SeesText("Exchange for this Card?"));
    ExchangeAndRead(player, {"Scene Card received: ×1", "You cannot exchange it any more."}, "card_exchanged");
    // Luca had one card here, so his list is empty after the trade and the message takes the row's
    // place.
    EXPECT_FALSE(player.Sees("CardRow"));
    EXPECT_TRUE(player.SeesText("Everything has been exchanged!"));
    EXPECT_EQ(player.TextOf("Held/Node#4/Quantity"), "2");
    player.ShotAsItIs("no_card_left");

    // Back: the characters, Luca now greyed; Milo's cards show the limit break of the one held.
    player.Tap("BackButton");
    player.WaitForText("Choose a character to see their cards.");
    // Three characters without cards were covered at first, and Luca's now empty list makes four.
    player.WaitUntil("Luca's cover", [] { return Sight::FindAll("Characters/Cover").size() == 4; });
    player.TapText("Luca Mori");
    // Nothing should happen after this tap, so there is no change to wait for. The pause gives a
    // wrongly opened list time to appear; checked at once, its absence would prove nothing.
    player.Wait(0.5);
    EXPECT_FALSE(player.SeesText("Midnight Encore")) << "a greyed character does not open";
    player.TapText("Milo Tanabe");
    player.WaitForText("Lunchtime Live");
    player.Settle();
    EXPECT_EQ(Sight::FindAll("CardRow").size(), 2u);
    EXPECT_TRUE(player.SeesText("0/4")) << "the R card that the player holds";
    EXPECT_TRUE(player.Sees("CardRow#2/Single")) << "an R card has one picture";
    player.ShotAsItIs("milo_cards");
    player.Tap("BackButton");
    player.WaitForText("Choose a character to see their cards.");
    player.Tap("BackButton");
    player.WaitForScene("EventPage");
    player.WaitFor("EventItemPageManager");
  });
  EXPECT_EQ(Held(Server(), "EV_ITEM_02_GOLD"), 2);
  bool ownsLuca = false;
  // A null pointer from FindCard means that the player doesn't own the card.
  Server().WithPlayer([&](local::Player& player) { ownsLuca = local::FindCard(player, "card_4202") != nullptr; });
  EXPECT_TRUE(ownsLuca);
}

JOURNEY(item_exchange, the_ticket_campaign_banner_opens_the_exchange_and_returns_home) {
  // The target scene is given here and again when the banner is tapped. The two have to agree, as
  // this banner leads to the sub page directly and not to the event's top page.
  PutEventBannerFirst(Server(), SEASIDE_FAIR, "EventSubPage");
  Play(SettleAtHome);
  Hold(Server(), 20, 0, 0);
  Play([](Player& player) {
    SettleAtHome(player);
    // The banner names the fair whose exchange it opens; the exchange, opened from Home, is the ticket campaign's.
    player.Shot("ticket_campaign_banner");
    TapEventBanner(player, SEASIDE_FAIR, "EventSubPage");
    player.WaitForScene("EventSubPage");
    player.WaitUntil("the exchange", [] { return Player::CanTap("BackButton"); });
    player.WaitForText("Ticket Campaign");
    player.Settle();
    EXPECT_EQ(player.TextOf("Held/Node#1/Quantity"), "20");
    player.ShotAsItIs("ticket_campaign");
    player.Tap("BackButton");
    // Back follows the way in: this exchange was opened from Home, so it returns there and not to
    // the event's top page.
    player.WaitForScene("Home");
  });
}

JOURNEY(item_exchange, a_refused_or_failed_exchange_pays_nothing_and_changes_no_count) {
  PutEventBannerFirst(Server(), SEASIDE_FAIR);
  Play(SettleAtHome);
  // The shells trace the whole play: 40 stay 40 through the failure, the retry pays 10 and leaves
  // 30, 25 are taken on the server and leave 5, and the refusal leaves those 5.
  Hold(Server(), 40, 0, 0);
  const int drinks = Held(Server(), DRINK);
  Play([](Player& player) {
    OpenEventTop(player, SEASIDE_FAIR);
    OpenShop(player);

    // The server fails once; the retry exchanges once.
    Confirm(player, "List/Row#1");
    // The failure is set up only once the confirmation is open, so that it meets the exchange
    // itself. Set earlier, it could be used up by another call to the same path, such as the
    // loading of the list.
    player.OnServer([](local::LocalServer& server) {
      server.FailNext("/api/event_shops", local::Status::SERVER_ERROR, "The stall is closed for a moment.");
    });
    player.Tap("Confirm/Window/Body/Buttons/Ok");
    player.WaitForText("The stall is closed for a moment.");
    player.Settle();
    EXPECT_EQ(player.TextOf("Held/Node#1/Quantity"), "40") << "nothing is counted before the server answers";
    player.ShotAsItIs("exchange_failed");
    // Yes sends the exchange again without a new confirmation, and the completion follows as after
    // a first success.
    player.Tap("SystemDialog/Yes");
    player.WaitFor("Done/Window");
    player.Tap("Done/Window/Body/Ok");
    player.WaitUntilGone("Done/Window");
    EXPECT_EQ(player.TextOf("Held/Node#1/Quantity"), "30");

    // The shells go elsewhere while the shop is open: the server refuses, and the page keeps its counts.
    player.OnServer([](local::LocalServer& server) {
      // Only the server's count changes. The page still shows 30, so it lets the player confirm a
      // drink for 10 that the 5 shells left can't pay for.
      server.WithPlayer([](local::Player& held) { local::PayItem(held, SHELL, 25); });
    });
    Confirm(player, "List/Row#1");
    player.Tap("Confirm/Window/Body/Buttons/Ok");
    player.WaitForText("You do not have enough items for that.");
    player.Shot("exchange_refused_for_materials");
    // Declining the retry ends at the title screen, so the checks after it read the server instead
    // of the page.
    player.Tap("SystemDialog/No");
    player.WaitForScene("Title");
  });
  EXPECT_EQ(Held(Server(), SHELL), 5);
  // Three exchanges were sent, the failed one, its retry and the refused one, and only the retry
  // may give a drink.
  EXPECT_EQ(Held(Server(), DRINK), drinks + 1);

  // The results' end passes while the shop is open, on the same game day: the exchange is refused.
  Hold(Server(), 20, 0, 0);
  Server().SetTime(RESULT_END - 120);
  Play([](Player& player) {
    OpenEventTop(player, SEASIDE_FAIR);
    OpenShop(player);
    // The clock moves on only after the shop has opened, 120 before the end. The page was
    // therefore loaded in time, and it is the server that has to notice the end when the exchange
    // arrives.
    player.OnServer([](local::LocalServer& server) { server.SetTime(RESULT_END + 1); });
    Confirm(player, "List/Row#1");
    player.Tap("Confirm/Window/Body/Buttons/Ok");
    player.WaitForText("That exchange is closed.");
    player.Shot("exchange_closed");
    player.Tap("SystemDialog/No");
    player.WaitForScene("Title");
  });
  EXPECT_EQ(Held(Server(), SHELL), 20);
  // Still the one drink from the first play: the closed exchange has added none.
  EXPECT_EQ(Held(Server(), DRINK), drinks + 1);
}

}  // namespace
}  // namespace tunora::journey
