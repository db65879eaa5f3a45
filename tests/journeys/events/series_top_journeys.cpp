/*
 * Walks the series event's top page and the scenes behind it: the supporters and their decks, the
 * two rankings, the rewards, and the top again once the event is over. Several journeys settle the
 * player at home in one play, change the server's state or clock between plays, and look at the
 * result in the next. The helpers read two sides that differ until a save: SavedDecks and
 * SaveCalls ask the local server, while CardIds, DeckIndexAt and Filled read the client's editable
 * decks. Comparing the two shows when an edit is merely kept in the scene and when it has been
 * sent.
 */
#include "engine/audio/audio.h"
#include "engine/graphics/canvas_group.h"
#include "local_server/local_server.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/series.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/character/character_master_dto.h"
#include "records/user/login_dto.h"
#include "scenes/icons/scene_card_icon.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/events.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

constexpr char SERIES[] = "event_series_01";
// The series' times (content/masters/events/series/event_masters.yaml).
constexpr int64_t SERIES_START = 1797724800;
constexpr int64_t SERIES_END = 1803859199;
// This is 86,401 seconds after the end, a day and a second. In between, the standing is shown as
// being counted.
constexpr int64_t SERIES_RESULT_START = 1803945600;

/// Keeps only the player's first cards.
void KeepCards(local::LocalServer& server, size_t count) {
  server.WithPlayer([count](local::Player& player) {
    auto& cards = player.State<local::CardsState>().cards;
    // This only shortens the list: resizing a shorter one up to the count would append entries
    // that are no cards.
    if (cards.size() > count) cards.resize(count);
    // The decks may still name cards that were just cut. A slot whose id is no longer among the
    // cards is set to 0, the empty slot, so that no deck refers to a card the player has lost.
    for (const auto& deck : player.State<local::DecksState>().decks) {
      for (const auto position : local::DECK_CARDS) {
        const int64_t id = (*deck).*position;
        if (std::ranges::none_of(cards, [id](const auto& card) { return card->id == id; })) (*deck).*position = 0;
      }
    }
  });
}

// Pages through the information until Done can be tapped, so the number of its pages does not
// matter. It must be open already: the caller waits for Info/Next first.
void CloseInformation(Player& player) {
  while (!player.CanTap("Info/Done")) {
    player.Tap("Info/Next");
    player.Settle();
  }
  player.Tap("Info/Done");
  player.WaitUntilGone("Info/Done");
}

JOURNEY(series_top, a_banner_opens_the_series_which_explains_itself_once_and_flips_its_two_rankings) {
  Play([](Player& player) {
    SettleAtHome(player);
    TapEventBanner(player, SERIES);
    player.WaitForScene("EventPage");
    player.WaitFor("Info/Next");
    player.Shot("series_information");
    EXPECT_FALSE(player.CanTap("BackButton")) << "the information lies over the header";
    CloseInformation(player);

    EXPECT_EQ(player.TextOf("Period/Dates"), EventPeriodText(SERIES_START, SERIES_END));
    EXPECT_EQ(player.TextOf("Standing/Total/Rank"), "---");
    EXPECT_EQ(player.TextOf("Standing/Total/Points"), "0");
    // With 0 points, the full 200 are still to go; the rewards list has a row at 200 points.
    EXPECT_EQ(player.TextOf("Standing/Total/Next/Balloon/Remaining"), "200");
    EXPECT_FALSE(player.Sees("Standing/HiScore"));
    EXPECT_TRUE(player.Sees("Series/Supporters/Closed")) << "a new player has not entered the series yet";
    EXPECT_FALSE(player.Sees("Series/Game/Closed"));
    player.ShotAsItIs("series_top");
    // Until then the supporters' button says that it is closed, and a tap on it opens nothing.
    player.Tap("Series/Supporters");
    // Time for another scene to open, had the tap let it.
    player.Wait(1.5);
    EXPECT_EQ(CurrentScene(), "EventPage");

    player.Tap("Standing/Flip");
    player.WaitFor("Standing/HiScore");
    EXPECT_FALSE(player.Sees("Standing/Total"));
    EXPECT_EQ(player.TextOf("Standing/HiScore/Rank"), "---");
    EXPECT_EQ(player.TextOf("Standing/HiScore/Next/NoName"), "Reach rank 50 for a reward");
    player.ShotAsItIs("high_score");
    player.Tap("Standing/Flip");
    player.WaitFor("Standing/Total");

    player.PressBack();
    player.WaitForScene("Home");
    TapEventBanner(player, SERIES);
    player.WaitForScene("EventPage");
    // The information could open a moment after the scene does, so its absence means something
    // only after a wait.
    player.Wait(1);
    EXPECT_FALSE(player.Sees("Info/Done")) << "the information opens on the first visit only";
  });
}

JOURNEY(series_top, a_player_with_three_cards_is_told_so_and_nothing_is_sent) {
  Play([](Player& player) { SettleAtHome(player); });
  // The cards are cut between the plays, so the next one opens the series with only three on the
  // server.
  KeepCards(Server(), 3);
  Play([](Player& player) {
    OpenEventTop(player, SERIES);
    // Opening the top has sent requests of its own. They are cleared so that the checks after the
    // play speak only of what the game button sends.
    player.OnServer([](local::LocalServer& server) { server.ClearCalls(); });
    player.Tap("Series/Game");
    player.WaitForText("at least 4 cards");
    player.Shot("too_few_cards");
    player.TapText("OK");
    player.Wait(0.5);  // time for the series to begin, had the OK let it
    EXPECT_EQ(CurrentScene(), "EventPage");
  });
  EXPECT_TRUE(Server().Calls("/api/series").empty());
  EXPECT_TRUE(Server().Calls("/api/series/update_deck").empty());
}

/// The cards in the decks that the server keeps, by deck index.
std::map<int, std::vector<int64_t>> SavedDecks(local::LocalServer& server) {
  std::map<int, std::vector<int64_t>> saved;
  server.WithPlayer([&](local::Player& player) {
    for (const auto& deck : local::SeriesDecksOf(player, SERIES)) {
      // Empty slots are kept as 0 and the slots stay in the order of DECK_CARDS, the leader first,
      // so two results can be compared slot by slot and the front is the leader.
      for (const auto position : local::DECK_CARDS) saved[deck->deck_index].push_back((*deck).*position);
    }
  });
  return saved;
}

// Counts the saves since the calls were last cleared. It asks through the player because it is
// used while a play runs, unlike SavedDecks, which is called between plays.
int SaveCalls(Player& player) {
  return player.OnServer(
      [](local::LocalServer& server) { return static_cast<int>(server.Calls("/api/series/update_deck").size()); });
}

/// The rows of the supporter list, by deck index.
std::string Row(int deckIndex) { return "SelectSupporterPage/Page/Rows/Deck" + std::to_string(deckIndex); }

// A row that is not built yet adds nothing, so the size tells how many of the four decks are on
// the page. The deck indexes here count from 1, whereas the positions taken by CardIds and Filled
// count from 0.
std::vector<Ref<GameObject>> Rows() {
  std::vector<Ref<GameObject>> rows;
  for (int index = 1; index <= 4; ++index) {
    for (auto& row : Sight::FindAll(Row(index))) rows.push_back(row);
  }
  return rows;
}

void WaitForRows(Player& player) {
  player.WaitForScene("SelectSupporter");
  player.WaitUntil("the four decks", [] { return Rows().size() == 4; });
}

/// Until the line over the rows, which fades in once the scene's first page has slid in and out again a few seconds
/// later, stands in full: the page is photographed with it.
void WaitForDescription(Player& player) {
  player.WaitUntil("the description line", [] {
    const auto line = Sight::FindAll("SelectSupporterPage/Page/Description");
    // The line may not exist yet, and front() of an empty list is undefined, hence the check
    // before it. The alpha is compared with a little slack, so a fade that stops just short of 1
    // still ends the wait.
    return !line.empty() && line.front()->GetComponent<CanvasGroup>()->Alpha() > 0.99f;
  });
}

JOURNEY(series_top, before_the_first_entry_the_game_leads_to_the_supporters_who_are_recommended_and_saved) {
  Play([](Player& player) { SettleAtHome(player); });
  Play([](Player& player) {
    OpenEventTop(player, SERIES);
    player.Tap("Series/Game");
    WaitForRows(player);
    EXPECT_TRUE(player.Sees("SelectSupporterPage/Page/FirstButtons"));
    EXPECT_FALSE(player.Sees("SelectSupporterPage/Page/Buttons"));
    for (const auto& row : Rows()) EXPECT_TRUE(row->FindDeep("card_icon0")) << "every deck has been given a leader";
    WaitForDescription(player);
    player.ShotAsItIs("first_entry");
    EXPECT_EQ(SaveCalls(player), 0) << "nothing is sent before the player leaves";
    player.Tap("SelectSupporterPage/Page/FirstButtons/Next");
    player.WaitUntil("the save", [&] { return SaveCalls(player) == 1; });
    // Any other scene ends this wait. The save has been waited for before it, so the decks read
    // after the play are the saved ones.
    player.WaitUntil("the song list", [] { return CurrentScene() != "SelectSupporter"; });
  });
  const auto saved = SavedDecks(Server());
  std::set<int64_t> placed;
  for (const auto& [index, cards] : saved) {
    EXPECT_NE(cards.front(), 0) << "deck " << index << " has a leader";
    // The insert reports false for an id that is already in the set, so a card placed twice fails,
    // be it in one deck or in two. Empty slots repeat, so 0 is let through before the insert.
    for (const int64_t card : cards) EXPECT_TRUE(card == 0 || placed.insert(card).second) << "no card twice";
  }

  // Entered: the supporter button opens the list with the later buttons, and leaving unchanged sends nothing.
  Server().ClearCalls();
  Play([](Player& player) {
    OpenEventTop(player, SERIES);
    EXPECT_FALSE(player.Sees("Series/Supporters/Closed"));
    player.Tap("Series/Supporters");
    WaitForRows(player);
    EXPECT_TRUE(player.Sees("SelectSupporterPage/Page/Buttons"));
    WaitForDescription(player);
    player.ShotAsItIs("supporters");
    player.Tap("SelectSupporterPage/Page/Buttons/Decide");
    player.WaitForScene("EventPage");
  });
  EXPECT_TRUE(Server().Calls("/api/series/update_deck").empty());
  EXPECT_EQ(SavedDecks(Server()), saved);
}

DeckProxy& Decks() { return Proxy<DeckProxy>(); }

/// The cards of the deck at that position, 0 for an empty slot.
std::vector<int64_t> CardIds(int position) { return Decks().EditableDecks().at(position)->CardIds(); }

// The rows on the page are named by deck index, while the edits are looked up by position. This
// turns a position into the index that Row takes.
int DeckIndexAt(int position) { return Decks().EditableDecks().at(position)->DeckIndex(); }

// The leader counts too: 1 is a deck of only its leader, 2 is a leader with one support.
int Filled(int position) {
  return static_cast<int>(std::ranges::count_if(CardIds(position), [](int64_t id) { return id != 0; }));
}

// Finds the card by its id, so the picker's order does not matter. The grid can stand before its
// icons do, so the wait asks for both, and the icons are looked up only after things settle, when
// their centres are where the tap will land.
void TapPickerCard(Player& player, int64_t cardId) {
  player.WaitUntil("the cards to pick from", [] {
    return Player::Sees("SupporterCardPicker/Grid/Content") && !Sight::FindAll("SupporterCardPicker/Grid/Content")
                                                                    .front()
                                                                    ->GetComponentsInChildren<SceneCardIcon>()
                                                                    .empty();
  });
  player.Settle();
  const auto icons =
      Sight::FindAll("SupporterCardPicker/Grid/Content").front()->GetComponentsInChildren<SceneCardIcon>();
  const auto icon = std::ranges::find_if(icons, [&](const auto& each) { return each->CardDTO()->ID() == cardId; });
  // Ends the journey with a plain reason instead of dereferencing the end of the list.
  if (icon == icons.end()) throw std::runtime_error("the card is not in the picker");
  player.TapAt(Sight::CenterOf((*icon)->Owner()));
}

void WaitForOrderPage(Player& player) {
  player.WaitFor("SupporterOrderPage/CardSlot1");
  player.Settle();
}

JOURNEY(series_top, a_deck_is_edited_where_a_leader_is_refused_a_support_moves_after_asking_and_the_rest_stays) {
  Play([](Player& player) { SettleAtHome(player); });
  Play([](Player& player) {
    OpenEventTop(player, SERIES);
    player.Tap("Series/Game");
    WaitForRows(player);
    // Five cards: a leader for each deck, and one deck with a support too.
    int rich = 0;
    while (Filled(rich) != 2) ++rich;
    // The deck after the rich one, wrapping round: 3 gives 0, and 1 gives 2. It is never the rich
    // deck itself, and as the only support is there, the target holds just its leader.
    const int target = (rich + 1) % 4;
    // The ids are kept from before the edits, since the slots are about to change. Slot 0 is the
    // leader and slot 1 the first support.
    const int64_t richLeader = CardIds(rich)[0];
    const int64_t support = CardIds(rich)[1];
    const int64_t leader = CardIds(target)[0];

    player.Tap(Row(DeckIndexAt(target)));
    WaitForOrderPage(player);
    EXPECT_EQ(Decks().SelectEditableDeckIndex(), target);
    player.Wait(1.2);  // a silence: time for a voice that should not come
    // The voice expected later, when the support moves, has a cue with this same prefix, so no cue
    // that starts with it means that no such voice plays.
    EXPECT_TRUE(std::ranges::none_of(Audio::PlayingCues(), [](const std::string& cue) {
      return cue.starts_with("cv_");
    })) << "a deck opened from the list says nothing";
    EXPECT_TRUE(player.Sees("BreakupMask")) << "a deck of only its leader has nothing to break up";
    player.ShotAsItIs("order_page");

    // The slots' names count from 1, so this is index 1 of the target's cards, which is empty.
    // Moving the rich deck's leader here would leave that deck without one, so the pick is
    // refused.
    player.Tap("CardSlot2");
    TapPickerCard(player, richLeader);
    player.WaitForText("cannot fill an empty place");
    player.Shot("leader_refused");
    player.Tap("SystemDialog/Ok");
    player.Wait(0.5);
    EXPECT_EQ(CardIds(rich)[0], richLeader);

    // The refusal leaves the picker open, so the next card is tapped without opening the slot
    // again.
    TapPickerCard(player, support);
    player.WaitFor("swap_confirmation_dialog/Ok");
    player.WaitFor("swap_confirmation_dialog/Message/Mark");
    player.Shot("swap_confirmation");
    player.Tap("swap_confirmation_dialog/Ok");
    // Its character speaks once the deck is back.
    const std::string character = Proxy<UserProxy>().LoginInfo()->GetCard(support)->CharacterMaster()->Code();
    // Keeps what follows the first underscore of the character's code: one ending in _0102 with no
    // earlier underscore gives cv_26_0102_. The closing underscore stops a longer number with the
    // same beginning from matching, and the rest of the cue's name is left open.
    const std::string cue = "cv_26_" + character.substr(character.find('_') + 1) + "_";
    player.WaitUntil(
        "the moved card's voice",
        [&] {
          return std::ranges::any_of(Audio::PlayingCues(),
                                     [&](const std::string& each) { return each.starts_with(cue); });
        },
        5);
    WaitForOrderPage(player);
    EXPECT_EQ(CardIds(target)[0], leader);
    EXPECT_EQ(CardIds(target)[1], support) << "the support came over";
    EXPECT_EQ(CardIds(rich)[1], 0) << "and left its place empty";
    EXPECT_FALSE(player.Sees("BreakupMask"));

    // Breakup keeps the leader.
    player.Tap("Breakup");
    player.Tap("SystemDialog/Yes");
    // The whole list is compared, so the wait ends only with the leader still in front and the
    // four other places empty.
    player.WaitUntil("the deck broken up", [&] { return CardIds(target) == std::vector<int64_t>{leader, 0, 0, 0, 0}; });
    player.WaitFor("BreakupMask");

    // The recommendation takes only cards of no other deck.
    player.Tap("Recommend");
    player.WaitFor("RecommendedDialog/Ok");
    player.Shot("recommend_dialog");
    player.Tap("RecommendedDialog/Ok");
    player.WaitUntilGone("RecommendedDialog/Ok");
    player.Settle();
    // The cards of the three other decks. Their empty slots put a 0 in the set as well, which is
    // why the check below lets 0 pass before it looks an id up.
    std::set<int64_t> others;
    for (int position = 0; position < 4; ++position) {
      if (position == target) continue;
      for (const int64_t id : CardIds(position)) others.insert(id);
    }
    // Of the five cards, four lead a deck, which leaves one free card to recommend: 1 leader and 1
    // support make 2.
    EXPECT_EQ(Filled(target), 2) << "its leader and the support that the breakup freed";
    for (const int64_t id : CardIds(target)) EXPECT_TRUE(id == 0 || !others.contains(id));

    player.Tap("CostumeTab");
    player.Settle();
    player.Tap("CostumeSlot1");
    player.WaitFor("CostumeDialog/Ok");
    player.Shot("costume_picker");
    player.Tap("CostumeDialog/Ok");
    player.WaitUntilGone("CostumeDialog");

    player.Tap("Panel/Detail");
    player.WaitFor("StatusDialog");
    player.Shot("deck_detail");
    player.PressBack();
    player.WaitUntilGone("StatusDialog");

    // A long press saves the decks before the card's detail opens, and the same deck comes back.
    EXPECT_EQ(SaveCalls(player), 0) << "the scene keeps the edits until the player leaves";
    // The strip has a CardSlot1 for more than one deck, so the position picks the target's, which
    // holds its leader.
    const auto held = Sight::FindAll("Strip/CardSlot1").at(target)->GetComponentInChildren<SceneCardIcon>();
    ASSERT_TRUE(held);
    // A drag over no distance that lasts 1.5 seconds is a press held in place.
    player.DragAt(Sight::CenterOf(held->Owner()), {}, 1.5);
    player.WaitForScene("CardDetail");
    // No wait is needed here: the save has to be there by the time the detail's scene is.
    EXPECT_EQ(SaveCalls(player), 1);
    player.PressBack();
    player.WaitForScene("SelectSupporter");
    WaitForOrderPage(player);
    EXPECT_EQ(Decks().SelectEditableDeckIndex(), target);
    player.ShotAsItIs("back_from_detail");

    player.Tap("Header/BackButton");
    WaitForRows(player);
    // The long press has saved the decks, yet the scene still shows the buttons of the first
    // entry, so the way on is Next and not Decide.
    player.Tap("SelectSupporterPage/Page/FirstButtons/Next");
    player.WaitUntil("the song list", [] { return CurrentScene() != "SelectSupporter"; });
    EXPECT_EQ(SaveCalls(player), 1) << "nothing changed since";
  });
}

/// Points and a best series that rank the player among the rivals: 1 of the best series, far down in the points.
void GivePlayerStanding(local::LocalServer& server) {
  server.WithPlayer([](local::Player& player) {
    // A single point gives rank 131, beyond the first page of 100, so the list has to turn a page
    // to reach the player. The score below gives rank 1, so the two rankings cannot be mistaken
    // for each other.
    player.State<local::EventPointsState>().points[SERIES] = 1;
    local::RecordSeriesScore(player, SERIES, 99'000'000);
  });
}

// The lists' parts are found by adding to these paths. They are char arrays, so they are wrapped
// in a std::string before a literal is added.
constexpr char TOTAL_LIST[] = "Ranking/TotalList";
constexpr char HISCORE_LIST[] = "Ranking/HiScoreList";

JOURNEY(series_top, the_two_rankings_page_and_jump_and_the_high_score_tab_outlives_a_profile_but_not_the_top) {
  Play([](Player& player) { SettleAtHome(player); });
  GivePlayerStanding(Server());
  Play([](Player& player) {
    OpenEventTop(player, SERIES);
    EXPECT_EQ(player.TextOf("Standing/Total/Rank"), "131");
    player.Tap("Standing/Flip");
    EXPECT_EQ(player.TextOf("Standing/HiScore/Rank"), "1");
    EXPECT_EQ(player.TextOf("Standing/HiScore/Points"), "99,000,000");
    player.ShotAsItIs("top_ranked");

    player.Tap("Standing/Buttons/Ranking");
    player.WaitForScene("EventSubPage");
    player.WaitFor(std::string(TOTAL_LIST) + "/Paging");
    // Time for the other list to show itself, had it been opened too.
    player.Wait(1);
    EXPECT_FALSE(player.Sees(HISCORE_LIST));
    EXPECT_EQ(player.TextOf(std::string(TOTAL_LIST) + "/Title"), "No. 1–100");
    EXPECT_EQ(player.TextOf("Bar/Points/Value"), "1");
    EXPECT_EQ(player.TextOf("Bar/Rank/Value"), "131");
    EXPECT_EQ(player.TextOf("Bar/HiScoreRank/Value"), "1") << "each list reports into its own place";
    player.ShotAsItIs("ranking_total");
    player.Tap(std::string(TOTAL_LIST) + "/Paging/Next");
    player.WaitUntil("the second page", [] {
      return Sight::TextsOf(*Sight::FindAll(std::string(TOTAL_LIST) + "/Title").front()) == "No. 101 and below";
    });
    // Rank 131 belongs to the page that is now open, No. 101 and below, and the jump brings the
    // player's own row into view.
    player.Tap(std::string(TOTAL_LIST) + "/Bar/Mine");
    player.WaitFor(std::string(TOTAL_LIST) + "/Here/You");
    player.Shot("ranking_total_mine");

    player.Tap("Tabs/HiScore");
    player.WaitFor(HISCORE_LIST);
    // Time for the total list to go, as the new one can be there before the old one has left.
    player.Wait(0.8);
    EXPECT_FALSE(player.Sees(TOTAL_LIST));
    EXPECT_EQ(player.TextOf(std::string(HISCORE_LIST) + "/Title"), "No. 1–100");
    EXPECT_TRUE(player.Sees(std::string(HISCORE_LIST) + "/RankingNode/Here/You")) << "the player's best is first";
    player.ShotAsItIs("ranking_high_score");

    // A rival's profile, and back on the same tab.
    player.Tap(std::string(HISCORE_LIST) + "/RankingNode#2/Card");
    player.WaitForScene("Profile");
    player.Settle();
    player.Tap("Header/BackButton");
    player.WaitForScene("EventSubPage");
    player.WaitFor(std::string(HISCORE_LIST) + "/Paging");
    player.Wait(1);
    EXPECT_FALSE(player.Sees(TOTAL_LIST)) << "the high-score tab is kept";

    // The top page sets the total ranking again.
    player.PressBack();
    player.WaitForScene("EventPage");
    player.Settle();
    player.Tap("Standing/Buttons/Ranking");
    player.WaitForScene("EventSubPage");
    player.WaitFor(std::string(TOTAL_LIST) + "/Paging");
    // Time for the high-score list to show, had the tab still been kept.
    player.Wait(1);
    EXPECT_FALSE(player.Sees(HISCORE_LIST));
  });
}

JOURNEY(series_top, the_rewards_list_points_both_rankings_and_the_titles_of_each) {
  Play([](Player& player) {
    OpenEventTop(player, SERIES);
    player.Tap("Standing/Buttons/Rewards");
    player.WaitForScene("EventSubPage");
    player.WaitFor("Rewards/Tabs");
    // A text from the tab's rows is waited for, here and at the tabs below, so that the picture is
    // not taken before the rows are there.
    player.WaitForText("At 200 points");
    player.Shot("rewards_points");
    player.Tap("Rewards/Tabs/Ranks");
    player.WaitForText("No. 2–10");
    player.Shot("rewards_point_ranking");
    player.Tap("Rewards/Tabs/HiScore");
    player.WaitForText("No. 4–50");
    player.Shot("rewards_high_score");
    player.Tap("Rewards/Tabs/Decorations");
    player.WaitForText("Points No. 1–10");
    EXPECT_TRUE(player.SeesText("Best Series No. 1–3"));
    player.Shot("rewards_titles");

    player.PressBack();
    // The story opens in the same scene as the rewards, so the top must be back first; otherwise
    // the wait for that scene could end on the rewards.
    player.WaitForScene("EventPage");
    player.Tap("Story");
    player.WaitForScene("EventSubPage");
    player.WaitForText("Episode 1");
    player.Shot("series_stories");
  });
}

JOURNEY(series_top, once_the_series_ends_its_supporters_and_game_close_and_the_ranking_opens_with_the_results) {
  Play([](Player& player) { OpenEventTop(player, SERIES); });
  // A minute into the day between the end and the results, while the ranks are being counted.
  Server().SetTime(SERIES_END + 60);
  Play([](Player& player) {
    OpenEventTop(player, SERIES);
    EXPECT_TRUE(player.Sees("Standing/Total/Counting") && !player.Sees("Standing/Total/Rank"));
    EXPECT_TRUE(player.Sees("Standing/Buttons/Ranking/Cover") && !Reacts("Standing/Buttons/Ranking"));
    EXPECT_TRUE(player.Sees("Series/Supporters/Closed") && !Reacts("Series/Supporters"));
    EXPECT_TRUE(player.Sees("Series/Game/Closed") && !Reacts("Series/Game"));
    EXPECT_TRUE(player.Sees("Period/Result"));
    player.ShotAsItIs("series_counting");
    player.Tap("Standing/Buttons/Rewards");
    player.WaitForScene("EventSubPage");
    player.WaitFor("Rewards/Tabs");
    player.WaitForTextOf("Bar/Rank/Value", "Counting…");
    // The high-score rank is checked only once the page is at rest, so that a late change to it
    // would be noticed.
    player.Settle();
    EXPECT_EQ(player.TextOf("Bar/HiScoreRank/Value"), "---") << "left as it was";
    EXPECT_TRUE(player.Sees("Bar/Rank/Counting"));
    player.ShotAsItIs("series_counting_sub_header");
  });
  // A minute into the results the ranking reacts again, while the supporters and the game stay
  // closed: they close with the series itself and not merely for the counting.
  Server().SetTime(SERIES_RESULT_START + 60);
  Play([](Player& player) {
    OpenEventTop(player, SERIES);
    EXPECT_TRUE(Reacts("Standing/Buttons/Ranking") && !player.Sees("Standing/Buttons/Ranking/Cover"));
    EXPECT_TRUE(player.Sees("Series/Supporters/Closed") && !Reacts("Series/Supporters"));
    EXPECT_TRUE(player.Sees("Series/Game/Closed") && !Reacts("Series/Game"));
    player.ShotAsItIs("series_results");
  });
}

JOURNEY(series_top, a_refused_series_is_told_and_opens_on_the_next_try) {
  Play([](Player& player) { SettleAtHome(player); });
  Play([](Player& player) {
    OpenEventTop(player, SERIES);
    // The failure is set only once the top is open, just before the tap that requests the series.
    // It is used up by that request, so the second try below is answered normally.
    player.OnServer([](local::LocalServer& server) { server.FailNext("/api/series", 500, "The series is resting."); });
    player.Tap("Series/Game");
    player.WaitForText("The series is resting.");
    player.Shot("series_refused");
    player.Tap("SystemDialog/Ok");
    // Any scene but the event's page will do, since the next step finds its own way back to the
    // top.
    player.WaitUntil("the way out", [] { return CurrentScene() != "EventPage"; });
    OpenEventTop(player, SERIES);
    player.Tap("Series/Game");
    WaitForRows(player);
  });
}

}  // namespace
}  // namespace tunora::journey
