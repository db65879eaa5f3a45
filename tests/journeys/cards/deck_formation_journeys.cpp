#include "engine/audio/audio.h"
#include "engine/core/scene.h"
#include "local_server/local_server.h"
#include "local_server/rules/rewards.h"
#include "proxies/card/card_proxy.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/user/login_dto.h"
#include "scenes/icons/scene_card_icon.h"
#include "screens/cards/formation/order_edit_dialogs.h"
#include "screens/cards/picker/order_select_card_list.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/cards.h"
#include "tests/journeys/routes/common.h"
#include "tests/journeys/routes/home.h"

namespace tunora::journey {
namespace {

/// The chibi figure's school uniform of a card's character.
std::string UniformOf(const CardDTO& card) {
  const std::string& character = card.CharacterMaster()->Code();  // "chara_0101"
  return "costume_38_" + character.substr(character.find('_') + 1) + "_0002";
}

/// A red card of a character who is in every starting deck, which no new player holds.
constexpr char EXTRA_CARD[] = "card_2102";

DeckProxy& Decks() { return Proxy<DeckProxy>(); }

std::vector<int64_t> CardIds(int index) { return Decks().EditableDecks().at(index)->CardIds(); }

int Calls(Player& player, const std::string& method, const std::string& path) {
  return player.OnServer(
      [](local::LocalServer& server, std::string method, std::string path) {
        return static_cast<int>(std::ranges::count(server.Calls(path), method, &local::Request::method));
      },
      method, path);
}

int DeckSaves(Player& player) { return Calls(player, "PUT", "/api/decks"); }

void SwipeDecks(Player& player, float distance) {
  player.DragAt({700, 300}, {distance, 0});
  player.Settle();
}

/// Once the picker has laid out all its cards and its header, back from a card's detail too, has come in again.
std::vector<Ref<SceneCardIcon>> PickableCards(Player& player) {
  player.WaitUntil("the cards to pick from", [] {
    return Player::Sees("CardPicker/Grid/Content") &&
           !Sight::FindAll("CardPicker/Grid/Content").front()->GetComponentsInChildren<SceneCardIcon>().empty() &&
           !Scene::FindComponent<OrderSelectCardList>()->Filling().IsRunning() && Player::CanTap("Header/BackButton");
  });
  player.Settle();
  return Sight::FindAll("CardPicker/Grid/Content").front()->GetComponentsInChildren<SceneCardIcon>();
}

/// Opens the picker for a slot of the deck in view and taps that card there.
void PlaceCard(Player& player, const std::string& slot, int64_t cardId, const std::string& shot = "") {
  player.Tap(slot);
  const auto icons = PickableCards(player);
  if (!shot.empty()) player.ShotAsItIs(shot);
  // Only a card that came after the player's starting ones is new.
  for (const auto& each : icons)
    EXPECT_EQ(each->CardDTO()->IsNew(), each->CardDTO()->CardMaster()->Code() == EXTRA_CARD);
  const auto icon = std::ranges::find_if(icons, [&](const auto& each) { return each->CardDTO()->ID() == cardId; });
  if (icon == icons.end()) throw std::runtime_error("the card is not in the picker");
  player.TapAt(Sight::CenterOf((*icon)->Owner()));
  player.WaitForScene("OrderFormation");
  player.WaitFor("FormationPage/Strip/CardSlot1");
  player.Settle();
}

/// Waits until one deck's leader, and only one, stands on its panel's court, and that panel is in view.
void WaitForTheLeaderOnTheCourt(Player& player) {
  player.WaitUntil("the leader on the court", [] {
    std::vector<Ref<GameObject>> standing;
    for (const Ref<GameObject>& figure : Sight::FindAll("Side/Figure")) {
      if (figure->ChildCount() > 0) standing.push_back(figure);
    }
    if (standing.size() != 1) return false;
    const float x = Sight::CenterOf(*standing.front()).x;
    return x > 0 && x < static_cast<float>(JourneyScreen().width) / 2;
  });
}

int64_t IdOf(const char* code) {
  for (const Shared<CardDTO>& card : Proxy<UserProxy>().LoginInfo()->Cards()) {
    if (card->CardMaster()->Code() == code) return card->ID();
  }
  throw std::runtime_error(std::string("no card ") + code);
}

JOURNEY(deck_formation, places_swaps_recommends_and_breaks_up_and_saves_once_on_the_way_out) {
  Play([](Player& player) { SettleAtHome(player); });
  Server().WithPlayer([](local::Player& account) { local::Grant(account, {"CardMaster", EXTRA_CARD, 1}); });
  Play([](Player& player) {
    OpenDecks(player);
    WaitForTheLeaderOnTheCourt(player);
    player.ShotAsItIs("formation");
    const int saves = DeckSaves(player);

    // To the second deck, whose third card gives way to the new one; its character speaks.
    SwipeDecks(player, -300);
    ASSERT_EQ(Decks().SelectEditableDeckIndex(), 1);
    WaitForTheLeaderOnTheCourt(player);
    EXPECT_EQ(player.TextOf("DeckTabs/Cursor"), "2");
    const int64_t extra = IdOf(EXTRA_CARD);
    const int64_t replaced = CardIds(1)[2];
    PlaceCard(player, "CardSlot3", extra, "card_picker");
    EXPECT_EQ(CardIds(1)[2], extra);
    EXPECT_EQ(std::ranges::count(CardIds(1), replaced), 0);
    EXPECT_EQ(CardIds(0)[2], replaced) << "another deck keeps its card";
    player.WaitUntil(
        "the new card's voice",
        [] {
          return std::ranges::any_of(Audio::PlayingCues(),
                                     [](const std::string& cue) { return cue.starts_with("cv_26_0102_"); });
        },
        3);
    player.ShotAsItIs("card_placed");

    // The picker's back changes nothing.
    const std::vector<int64_t> placed = CardIds(1);
    player.Tap("CardSlot2");
    PickableCards(player);
    player.PressBack();
    player.WaitFor("FormationPage/Strip/CardSlot1");
    player.Settle();
    EXPECT_EQ(CardIds(1), placed);
    EXPECT_EQ(Decks().SelectEditableDeckIndex(), 1);

    // A card of the same deck changes places with the slot's own.
    const std::vector<int64_t> before = CardIds(1);
    PlaceCard(player, "CardSlot1", before[3]);
    std::vector<int64_t> swapped = before;
    std::swap(swapped[0], swapped[3]);
    EXPECT_EQ(CardIds(1), swapped);

    // The best red cards by spirit, the best first.
    player.Tap("Recommend");
    player.WaitFor("RecommendedDialog/Ok");
    // A preset feel type shows on its toggle; a name that no toggle has chooses the first value.
    RecommendedOrderDialog& recommended =
        *Sight::FindAll("RecommendedDialog").front()->GetComponent<RecommendedOrderDialog>();
    recommended.SetFeelType(2);
    EXPECT_EQ(recommended.FeelType(), ERecommendedFeelType::Blue);
    player.Step();
    EXPECT_TRUE(player.Sees("RecommendedDialog/BlueType/Face/Selected"));
    recommended.OnTypeToggle("Purple");
    recommended.OnStatusToggle("");
    EXPECT_EQ(recommended.FeelType(), ERecommendedFeelType::All);
    EXPECT_EQ(recommended.Status(), CardProxy::EStatus::TOTAL);
    recommended.SetFeelType(7);
    EXPECT_EQ(recommended.FeelType(), ERecommendedFeelType::All);
    player.Tap("RecommendedDialog/RedType");
    player.Tap("RecommendedDialog/StatusLayout/A");
    player.Shot("recommend_dialog");
    player.Tap("RecommendedDialog/Ok");
    player.WaitUntilGone("RecommendedDialog");
    const auto best = CardProxy::GetRecommendCards(Proxy<UserProxy>().LoginInfo()->Cards(), ERecommendedFeelType::Red,
                                                   CardProxy::EStatus::A, 1.3f);
    ASSERT_GE(best.size(), 5u);
    for (size_t slot = 0; slot < 5; ++slot) EXPECT_EQ(CardIds(1)[slot], best[slot]->ID()) << slot;
    // A red card's spirit counts 1.3 times: none beats the leader's.
    const auto weighted = [](const CardDTO& card) {
      return card.ParameterA() * (card.CardMaster()->FeelType() == CardFeelTypes::Red ? 1.3 : 1.0);
    };
    for (const Shared<CardDTO>& card : Proxy<UserProxy>().LoginInfo()->Cards())
      EXPECT_LE(weighted(*card), weighted(*best[0]));
    player.Shot("recommended");

    // The second deck is emptied whole, and then cannot be broken up.
    player.Tap("Breakup");
    player.WaitFor("BreakupDialog/Ok");
    EXPECT_TRUE(player.Sees("BreakupDialog/Description"));
    EXPECT_FALSE(player.Sees("BreakupDialog/DescriptionOrder1"));
    player.Shot("breakup_dialog");
    player.Tap("BreakupDialog/Ok");
    player.WaitUntilGone("BreakupDialog");
    EXPECT_EQ(CardIds(1), std::vector<int64_t>(5, 0));
    EXPECT_TRUE(player.Sees("FormationPage/BreakupMask"));

    // The first deck keeps its leader, which then stands alone.
    player.Tap("DeckTab1");
    player.Settle();
    EXPECT_FALSE(player.Sees("FormationPage/BreakupMask"));
    const int64_t leader = CardIds(0)[0];
    player.Tap("Breakup");
    player.WaitFor("BreakupDialog/Ok");
    EXPECT_TRUE(player.Sees("BreakupDialog/DescriptionOrder1"));
    EXPECT_FALSE(player.Sees("BreakupDialog/Description"));
    player.Shot("breakup_first_dialog");
    player.Tap("BreakupDialog/Ok");
    player.WaitUntilGone("BreakupDialog");
    EXPECT_EQ(CardIds(0), (std::vector<int64_t>{leader, 0, 0, 0, 0}));
    EXPECT_TRUE(player.Sees("FormationPage/BreakupMask"));
    player.Shot("leader_alone");
    EXPECT_EQ(DeckSaves(player), saves) << "nothing is sent while the decks are edited";

    player.Tap("DeckTab3");
    player.Settle();
    player.PressBack();
    player.WaitForScene("CardMenu");
    EXPECT_EQ(DeckSaves(player), saves + 1);
  });
  Play([](Player& player) {
    // The edit was kept, and the deck shown last comes first.
    OpenDecks(player);
    EXPECT_EQ(Decks().SelectEditableDeckIndex(), 2);
    EXPECT_EQ(player.TextOf("DeckTabs/Cursor"), "3");
    EXPECT_EQ(CardIds(0)[1], 0);
    EXPECT_EQ(CardIds(1), std::vector<int64_t>(5, 0));
    const int saves = DeckSaves(player);
    SwipeDecks(player, -300);
    player.PressBack();
    player.WaitForScene("CardMenu");
    EXPECT_EQ(DeckSaves(player), saves) << "looked at and left: nothing to send";
  });
}

JOURNEY(deck_formation, renames_dresses_and_opens_a_card_after_saving_the_decks) {
  Play([](Player& player) {
    OpenDecks(player);
    const int saves = DeckSaves(player);
    const auto renames = [&] { return Calls(player, "PUT", "/api/decks/change_name"); };

    // The same name, even with spaces round it, cannot be decided.
    player.Tap("Rename");
    player.WaitFor("EditNameDialog/Ok");
    player.WaitFor("EditNameDialog/DecideMask");
    Enter(player, "EditNameDialog/NameField", "  Team 1  ");
    EXPECT_TRUE(player.Sees("EditNameDialog/DecideMask"));
    player.Settle();
    EXPECT_FALSE(Player::CanTap("EditNameDialog/Ok"));

    // A long name is cut to 20 units, and the space that the cut leaves at its end goes.
    Enter(player, "EditNameDialog/NameField", "Aces of the Harbour Court");
    EXPECT_EQ(player.TextOf("EditNameDialog/NameField/Value"), "Aces of the Harbour");
    EXPECT_FALSE(player.Sees("EditNameDialog/DecideMask"));
    player.ShotAsItIs("rename");

    // The server's objection is shown, and the dialog stays for another try.
    player.OnServer([](local::LocalServer& server) {
      server.Serve("/api/decks/change_name", R"({"error": "That name cannot be used."})");
    });
    player.Tap("EditNameDialog/Ok");
    player.WaitForText("That name cannot be used.");
    player.Shot("rename_refused");
    player.Tap("SystemDialog/Ok");
    player.WaitUntilGone("SystemDialog");
    EXPECT_TRUE(player.Sees("EditNameDialog/Ok"));
    EXPECT_EQ(Decks().PutDecks()[0].name, "Team 1");
    player.OnServer([](local::LocalServer& server) { server.StopServing("/api/decks/change_name"); });

    player.Tap("EditNameDialog/Ok");
    player.WaitUntilGone("EditNameDialog");
    EXPECT_EQ(renames(), 2);
    EXPECT_EQ(Decks().PutDecks()[0].name, "Aces of the Harbour");
    EXPECT_EQ(Decks().EditableDecks()[0]->Name(), "Aces of the Harbour");
    EXPECT_EQ(Sight::TextsOf(*Sight::FindAll("Strip/DeckName").front()), "Aces of the Harbour");
    player.Tap("Rename");
    player.WaitFor("EditNameDialog/Cancel");
    player.Settle();
    player.Tap("EditNameDialog/Cancel");
    player.WaitUntilGone("EditNameDialog");
    EXPECT_EQ(renames(), 2) << "a cancel sends nothing";

    // The leader's figure puts on the uniform.
    const std::string uniform = UniformOf(*Decks().EditableDecks()[0]->LeaderCard());
    player.OnServer(
        [](local::LocalServer& server, std::string costume) {
          server.WithPlayer([&](local::Player& account) { local::Grant(account, {"CostumeMaster", costume, 1}); });
        },
        uniform);
    player.Tap("CostumeTab");
    player.Settle();
    player.Tap("CostumeSlot1");
    player.WaitFor("CostumeDialog/Ok");
    player.Wait(1);  // time for a second request, had there been one
    EXPECT_EQ(Calls(player, "GET", "/api/cards/deck_costume"), 1);
    player.Tap("CostumeDialog/Select");
    player.Shot("costume_picker");
    player.Tap("CostumeDialog/Ok");
    player.WaitUntilGone("CostumeDialog");
    EXPECT_EQ(Decks().PutDecks()[0].putCardDTOs[0].costume_master_code, uniform);

    player.Tap("Panel/Detail");
    player.WaitFor("StatusDialog");
    player.Shot("deck_status");
    player.PressBack();
    player.WaitUntilGone("StatusDialog");
    EXPECT_EQ(DeckSaves(player), saves);

    // A long press saves the decks before the card's detail opens, and the same deck comes back.
    SwipeDecks(player, -300);
    const int64_t held = CardIds(1)[0];
    const Ref<SceneCardIcon> leader = Sight::FindAll("Strip/CardSlot1")[1]->GetComponentInChildren<SceneCardIcon>();
    ASSERT_TRUE(leader);
    player.DragAt(Sight::CenterOf(leader->Owner()), {}, 1.5);
    player.WaitForScene("CardDetail");
    EXPECT_EQ(DeckSaves(player), saves + 1);
    EXPECT_EQ(Proxy<CardProxy>().SelectCard()->ID(), held);
    player.PressBack();
    player.WaitForScene("OrderFormation");
    // The long press below, which waits for nothing, needs the card's pack to have come, the page to have slid in
    // again and the guide's cover over the strip to have gone.
    player.Settle();
    player.WaitUntil("the strip to take a press again", [] { return Player::CanTap("Strip/CardSlot1#2"); });
    EXPECT_EQ(Decks().SelectEditableDeckIndex(), 1);
    EXPECT_EQ(player.TextOf("DeckTabs/Cursor"), "2");
    EXPECT_FALSE(player.Sees("CardPicker")) << "the press ends in no tap";
    player.ShotAsItIs("back_from_detail");

    // The detail calls the card's training, whose back leads to the detail and then to the same deck.
    const Ref<SceneCardIcon> again = Sight::FindAll("Strip/CardSlot1")[1]->GetComponentInChildren<SceneCardIcon>();
    ASSERT_TRUE(again);
    player.DragAt(Sight::CenterOf(again->Owner()), {}, 1.5);
    player.WaitForScene("CardDetail");
    player.Settle();
    player.Tap("Actions/Training");
    player.WaitForScene("Training");
    player.WaitFor("TrainingPage/Side/Sliding/ItemList");
    player.Settle();
    player.Tap("Header/BackButton");
    player.WaitForScene("CardDetail");
    player.Settle();
    player.Tap("Header/BackButton");
    player.WaitForScene("OrderFormation");
    player.WaitUntil("the decks again", [] { return Player::CanTap("CardSlot2"); });
    EXPECT_EQ(Decks().SelectEditableDeckIndex(), 1);

    // From the picker too, which comes back for the same slot.
    player.Tap("CardSlot4");
    const auto icons = PickableCards(player);
    player.DragAt(Sight::CenterOf(icons.front()->Owner()), {}, 1.5);
    player.WaitForScene("CardDetail");
    EXPECT_EQ(DeckSaves(player), saves + 1) << "nothing changed since the last save";
    EXPECT_EQ(Proxy<CardProxy>().SelectCard()->ID(), icons.front()->CardDTO()->ID());
    player.PressBack();
    player.WaitForScene("OrderFormation");
    PickableCards(player);
    EXPECT_EQ(Decks().SelectCardIndex(), 3);
    player.ShotAsItIs("picker_back_from_detail");
    player.PressBack();
    player.WaitFor("FormationPage/Strip/CardSlot1");
    player.Settle();

    player.PressBack();
    player.WaitForScene("CardMenu");
    EXPECT_EQ(DeckSaves(player), saves + 1) << "nothing changed since the save";

    // Leaving through the menu saves as well.
    player.Settle();
    player.Tap("Buttons/OrderFormation");
    player.WaitForScene("OrderFormation");
    player.WaitFor("FormationPage/Strip/CardSlot1");
    player.Settle();
    player.Tap("DeckTab4");
    player.Settle();
    player.Tap("Breakup");
    player.WaitFor("BreakupDialog/Ok");
    player.Tap("BreakupDialog/Ok");
    player.WaitUntilGone("BreakupDialog");
    player.Tap("MenuButton");
    player.Tap("MenuDialog/Home");
    player.WaitForScene("Home");
    EXPECT_EQ(DeckSaves(player), saves + 2);
    EXPECT_EQ(Decks().PutDecks()[3].putCardDTOs[0].card_id, 0);
  });
}

}  // namespace
}  // namespace tunora::journey
