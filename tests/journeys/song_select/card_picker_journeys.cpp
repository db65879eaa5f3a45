/*
 * Opens the card picker from a deck slot on the order page and checks which cards are listed, in
 * what order, and which of them can be picked. Helpers read the list from the icons on screen at
 * the time of the call, so they have to run after WaitForTheCards or Choose has let the list
 * settle. The sort and filter choice is kept outside the picker: one journey carries it from one
 * Play to the next, another writes unreadable records in its place.
 */
#include "engine/core/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "proxies/card/card_proxy.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/root/root_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_master_dto.h"
#include "records/user/login_dto.h"
#include "scenes/icons/scene_card_icon.h"
#include "scenes/root/root.h"
#include "screens/cards/picker/order_select_card_list.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/song_select.h"

namespace tunora::journey {
namespace {

// Waits for the grid itself, not for icons in it, so an empty result is valid and is what a filter
// without matches gives.
std::vector<Ref<SceneCardIcon>> Listed(Player& player) {
  return player.WaitFor("Grid/Content")->GetComponentsInChildren<SceneCardIcon>();
}

/// Once the picker has laid out every card that it shows, and they stand still.
void WaitForTheCards(Player& player) {
  player.WaitUntil("the cards to pick from", [&] {
    // Both halves are needed: icons appear while the list is still being filled, and a count or an
    // order taken then would be that of a partial list.
    return !Listed(player).empty() && !Scene::FindComponent<OrderSelectCardList>()->Filling().IsRunning();
  });
  player.Settle();
}

/// The picker for the third slot of the first deck, once its cards are in.
void OpenPicker(Player& player) {
  ReachSongList(player);
  OpenOrderPage(player);
  player.Tap("CardSlot3");
  WaitForTheCards(player);
}

// Taps the toggles in the given order, starting from the state in which the dialog opens. The
// order matters: {"AllOff", "Red"} leaves Red on, while the reverse would switch Red off again. It
// returns once the dialog is gone and the list behind it stands still.
void Choose(Player& player, const std::vector<std::string>& toggles) {
  player.Tap("ListHeader/Sort");
  player.WaitFor("CardSortDialog/Ok");
  player.Settle();
  for (const std::string& toggle : toggles) player.Tap("CardSortDialog/" + toggle);
  player.Tap("CardSortDialog/Ok");
  player.WaitUntilGone("CardSortDialog");
  player.Settle();
}

// Needs the sort dialog to be open already, since it waits for the toggle but does not open
// anything.
bool IsOn(Player& player, const std::string& toggle) {
  return player.WaitFor("CardSortDialog/" + toggle)->GetComponent<Toggle>()->IsOn();
}

/// In the order in which they are obtained.
std::vector<int64_t> Ids(Player& player) {
  std::vector<int64_t> ids;
  for (const auto& icon : Listed(player)) ids.push_back(icon->CardDTO()->ID());
  return ids;
}

JOURNEY(card_picker, greys_the_card_in_the_slot_and_sorts_and_filters_with_a_kept_choice) {
  Play([](Player& player) {
    OpenPicker(player);
    // The deck's cards count from 0 and the slots on the page from 1, so deck[2] is the card in
    // CardSlot3.
    const std::vector<Shared<CardDTO>> deck = Proxy<DeckProxy>().SelectEditableDeck()->Cards();
    for (const auto& icon : Listed(player)) {
      const bool isInSlot = icon->CardDTO()->ID() == deck[2]->ID();
      EXPECT_EQ(icon->GetComponent<Button>()->Interactable(), !isInSlot)
          << "only the card of the slot cannot be picked";
    }
    // Counted before a filter is chosen, to compare with the header's count once the grid is
    // empty.
    const size_t owned = Listed(player).size();

    // Key12 is the key that the header names "Obtained". With all filters off no card passes,
    // rather than every card.
    Choose(player, {"Key12", "AllOff"});
    player.ShotAsItIs("nothing_shown");
    EXPECT_TRUE(Listed(player).empty());
    EXPECT_TRUE(player.SeesText("No card matches this filter."));
    EXPECT_EQ(player.TextOf("ListHeader/Count"), std::to_string(owned)) << "the count is of all owned cards";
    EXPECT_EQ(player.TextOf("ListHeader/SortKey"), "Obtained");
    EXPECT_TRUE(player.Sees("ListHeader/FilterOn"));

    // A choice of no filter opens again with every filter on, and an unconfirmed change is forgotten.
    player.Tap("ListHeader/Sort");
    player.WaitFor("CardSortDialog/Ok");
    player.Settle();
    EXPECT_TRUE(IsOn(player, "Key12"));
    for (const std::string type : {"Red", "Blue", "Green"}) EXPECT_TRUE(IsOn(player, type)) << type;
    const auto schools = player.WaitFor("CardSortDialog/Schools")->GetComponentsInChildren<Toggle>();
    EXPECT_FALSE(schools.empty());
    for (const auto& school : schools) EXPECT_TRUE(school->IsOn()) << Sight::TextsOf(school->Owner());
    player.ShotAsItIs("sort_dialog");
    // Key5 is tapped but not confirmed, so after Cancel the header must still name the former key.
    player.Tap("CardSortDialog/Key5");
    player.Tap("CardSortDialog/Cancel");
    player.WaitUntilGone("CardSortDialog");
    EXPECT_EQ(player.TextOf("ListHeader/SortKey"), "Obtained");

    Choose(player, {"AllOff", "Red"});
    const auto shown = Listed(player);
    // With fewer than two cards the order checks below would pass whatever the sorting did.
    ASSERT_GE(shown.size(), 2);
    EXPECT_FALSE(player.SeesText("No card matches this filter."));
    for (const auto& icon : shown) EXPECT_EQ(icon->CardDTO()->CardMaster()->FeelType(), CardFeelTypes::Red);
    // Ids serve as the order of obtaining, so newest first means falling ids, such as 9, 7, 3.
    EXPECT_TRUE(std::ranges::is_sorted(Ids(player), std::greater{})) << "a new choice sorts the newest first";

    player.Tap("ListHeader/SortOrder");
    player.WaitFor("ListHeader/Ascending");
    // The list is laid out anew after the tap, so the order is awaited and not checked at once.
    // The falling list of two or more cards seen before does not meet this condition.
    player.WaitUntil("the oldest first", [&] { return std::ranges::is_sorted(Ids(player)); });
    player.Shot("red_oldest_first");
  });
  // A second run opens the picker without choosing anything: key, direction and colour filter must
  // come from the choice kept by the first.
  Play([](Player& player) {
    OpenPicker(player);
    EXPECT_EQ(player.TextOf("ListHeader/SortKey"), "Obtained");
    EXPECT_TRUE(player.Sees("ListHeader/Ascending"));
    for (const auto& icon : Listed(player)) EXPECT_EQ(icon->CardDTO()->CardMaster()->FeelType(), CardFeelTypes::Red);
  });
}

JOURNEY(card_picker, for_an_empty_slot_only_the_first_deck_keeps_its_leader) {
  Play([](Player& player) {
    ReachSongList(player);
    DeckProxy& decks = Proxy<DeckProxy>();
    // A null card empties the slot. Both decks are changed before the order page opens, so the two
    // cases differ in the deck alone. Support4 is the slot that the page calls CardSlot5.
    for (const int deck : {0, 1}) decks.ChangeCard(deck, static_cast<int>(DeckDTO::CardIndex::Support4), nullptr);
    OpenOrderPage(player);

    // Ids of the cards that are listed but cannot be picked, in list order.
    const auto greyed = [&] {
      std::vector<int64_t> ids;
      for (const auto& icon : Listed(player)) {
        if (!icon->GetComponent<Button>()->Interactable()) ids.push_back(icon->CardDTO()->ID());
      }
      return ids;
    };
    const auto pickForLastSlot = [&] {
      player.Tap("CardSlot5/EmptyButton");
      WaitForTheCards(player);
    };
    pickForLastSlot();
    EXPECT_EQ(greyed(), (std::vector<int64_t>{decks.EditableDecks()[0]->LeaderCard()->ID()}));
    // A deck has five slots; with one emptied, four order marks are left in the grid.
    EXPECT_EQ(Sight::FindAll("Grid/Content/Order").size(), 4) << "the card taken out is marked no more";
    player.ShotAsItIs("first_deck_empty_slot");
    // The picker has to be left before the decks can be swiped; CostumeTab shows that the order
    // page is back.
    player.PressBack();
    player.WaitFor("CostumeTab");
    player.Settle();

    player.DragAt({700, 300}, {-300, 0});
    player.WaitUntil("the second deck", [&] { return decks.SelectEditableDeckIndex() == 1; });
    player.Settle();
    // Without the second deck selected, the check below would look at the first deck again.
    ASSERT_EQ(decks.SelectEditableDeckIndex(), 1);
    pickForLastSlot();
    EXPECT_THAT(greyed(), testing::IsEmpty());
  });
}

JOURNEY(card_picker, opens_with_a_kept_choice_that_it_cannot_read) {
  Play([](Player& player) {
    ReachSongList(player);
    // Writes the kept record first and opens the picker after it, so that the picker meets exactly
    // this text. The order page must be showing, as CardSlot3 is tapped there.
    const auto open = [&](const std::string& kept) {
      Proxy<CardProxy>().SetWritableMaster({"The cards' sort and filters"}, "SortParam", kept);
      player.Tap("CardSlot3");
      WaitForTheCards(player);
    };
    OpenOrderPage(player);
    // This record is well-formed JSON, but its sort number fits no key that the header can name.
    // The cards are listed all the same, or the wait in open would not end.
    open(R"({"filters": [1, 2, 3], "sort": 99, "sort_order": 1})");
    EXPECT_EQ(player.TextOf("ListHeader/SortKey"), "") << "a key from another version";
    // Confirming a choice replaces the unreadable key, and the header has a name to show again.
    Choose(player, {"Key2"});
    EXPECT_EQ(player.TextOf("ListHeader/SortKey"), "Level");
    player.PressBack();
    player.WaitFor("CostumeTab");
    player.Settle();

    const size_t owned = Proxy<UserProxy>().LoginInfo()->Cards().size();
    // Cut off inside the array, so it does not parse at all. The picker must then list as many
    // cards as the player owns, with nothing filtered out.
    open(R"({"filters": [1, 2)");
    EXPECT_EQ(player.TextOf("ListHeader/SortKey"), "Rarity") << "a damaged record gives way to the first choice";
    EXPECT_EQ(Listed(player).size(), owned);
  });
}

}  // namespace
}  // namespace tunora::journey
