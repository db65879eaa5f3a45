/*
 * Edits copies of the player's decks in DeckProxy, saves them, and compares the copies, the login
 * data and what the server holds. Edit makes the copies from the current login, the change methods
 * work on them, and Save sends them; IsCompareDecks then tells that nothing is left to save.
 * Indexes into the copies start at 0, while GetDeck and RequestChangeName count from 1, so copy 1
 * is deck 2.
 */
#include "proxies/deck/deck_proxy.h"

#include "local_server/core/world.h"
#include "local_server/rules/cards.h"
#include "records/costume/costume_master_dto.h"
#include "records/deck/deck_costume_dto.h"
#include "records/user/login_dto.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/encounter_vo.h"
#include "tests/proxies/card/cards_test.h"

namespace tunora {
namespace {

using testing::ElementsAre;

class DeckProxyTest : public CardsTest {
 protected:
  // Takes the decks as the login data has them at this moment, so it must be called again after a
  // new login.
  DeckProxy& Edit() {
    Proxy<DeckProxy>().InitializeEditableDecks(Login()->Decks(), Login()->RoomObjectRates(), DeckDTO::DECK_LIMIT);
    return Proxy<DeckProxy>();
  }

  Answer<> Save() { return Proxy<DeckProxy>().RequestDeck(Login()); }

  std::string Rename(int deckIndex, const std::string& name) {
    return *Await(Proxy<DeckProxy>().RequestChangeName(deckIndex, name));
  }
};

TEST_F(DeckProxyTest, EditsAreSavedAndCostumesTravelWithTheirCards) {
  Give({{"CostumeMaster", "costume_38_0101_0002", 1}});
  const auto deck = Login()->GetDeck(2);
  EXPECT_EQ(deck->TotalOrderValue(), 5 * 3300 + 2 * 130);
  const auto costumes = Edit().RequestDeckCostume(1);
  EXPECT_THAT(Await(costumes)->UserCostumeMasterCodes(), ElementsAre("costume_38_0101_0001", "costume_38_0101_0002"));

  DeckProxy& edit = Proxy<DeckProxy>();
  edit.ChangeCostume(1, 0, Await(costumes)->CostumeMasterList().at(1));
  // Card 1 already leads this deck, so placing it third swaps it with card 3: 1, 2, 3, 4, 5
  // becomes 3, 2, 1, 4, 5. The costume just chosen for place 0 moves with it to Support2.
  edit.ChangeCard(1, 2, Login()->GetCard(1));
  // A null card empties the place, which reads as id 0 once saved.
  edit.ChangeCard(1, 4, nullptr);
  // The selection outlasts the restart as well: GetOrderIndex gives 1 at the end.
  edit.SetSelectEditableDeckIndex(1);
  Await(Save());
  EXPECT_EQ(deck->GetCostume(DeckDTO::CardIndex::Support2)->Code(), "costume_38_0101_0002");
  EXPECT_TRUE(edit.IsCompareDecks());

  Restart();
  EXPECT_THAT(Login()->GetDeck(2)->CardIds(), ElementsAre(3, 2, 1, 4, 0));
  EXPECT_EQ(Login()->GetDeck(2)->TotalOrderValue(), 4 * 3300 + 130);
  EXPECT_EQ(Proxy<DeckProxy>().GetOrderIndex(Proxy<UserProxy>()), 1);
}

TEST_F(DeckProxyTest, ACardIsFoundInTheSelectedCopyAsItStandsAfterTheEdits) {
  DeckProxy& edit = Edit();
  edit.SetSelectEditableDeckIndex(1);
  // Read before the edits empty this place. It must not be 0, or the later -1 would say nothing
  // about a real card.
  const int64_t removed = edit.PutDecks()[1].putCardDTOs[4].card_id;
  ASSERT_NE(removed, 0);
  edit.ChangeCard(1, 2, Login()->GetCard(1));
  edit.ChangeCard(1, 4, nullptr);
  EXPECT_EQ(edit.SelectCardIndexOf(Login()->GetCard(1)), 2);
  EXPECT_EQ(edit.SelectCardIndexOf(Login()->GetCard(4)), 3);
  EXPECT_EQ(edit.SelectCardIndexOf(Login()->GetCard(removed)), -1);
  EXPECT_EQ(edit.SelectCardIndexOf(nullptr), -1);
  // Another copy holds the same card elsewhere; with no copy selected, there is none.
  edit.SetSelectEditableDeckIndex(0);
  EXPECT_EQ(edit.SelectCardIndexOf(Login()->GetCard(1)), 1);
  // One past the last index, which selects no copy, so even an owned card gives -1.
  edit.SetSelectEditableDeckIndex(static_cast<int>(edit.PutDecks().size()));
  EXPECT_EQ(edit.SelectCardIndexOf(Login()->GetCard(1)), -1);
}

TEST_F(DeckProxyTest, ACardLeftOutForAnUnknownMasterKeepsItsPlaceAndCostumeWhenADeckIsSaved) {
  Give({{"CostumeMaster", "costume_38_0101_0002", 1}});
  Edit().ChangeCostume(1, 0, Finder().FindMaster<CostumeMasterDTO>("costume_38_0101_0002"));
  Await(Save());

  // Card 1 leads decks 1 and 2, and this client does not know its master.
  std::vector<CardMasterVO> masters;
  // The whole table is read and set again without one row. The player still owns card 1 on the
  // server, but after the login its places show 0.
  Server().WithWorld([&masters](local::World& world) { masters = world.masters.All<CardMasterVO>(); });
  std::erase_if(masters, [](const CardMasterVO& row) { return row.code == "card_1101"; });
  Server().SetTable(masters);
  LogIn();
  DeckProxy& edit = Edit();
  ASSERT_THAT(Login()->GetDeck(2)->CardIds(), ElementsAre(0, 2, 3, 4, 5));
  edit.ChangeCard(1, 4, nullptr);
  // Card 3 moves into the place that shows empty, and the card there takes the place that it leaves.
  edit.ChangeCard(2, 0, Login()->GetCard(3));
  Await(Save());

  // Reads the server's decks, because the client shows 0 for the unknown card and could not prove
  // that its id was kept.
  const auto saved = [this](int deckIndex) {
    std::vector<int64_t> ids;
    std::string leaderCostume;
    Server().WithPlayer([&](local::Player& player) {
      const auto deck = local::OwnedDeck(player, deckIndex);
      for (const auto id : local::DECK_CARDS) ids.push_back((*deck).*id);
      leaderCostume = deck->costume_master_code1;
    });
    return std::pair{ids, leaderCostume};
  };
  // The first deck starts led by the lessons' card, number 2.
  EXPECT_EQ(saved(1).first, (std::vector<int64_t>{2, 1, 3, 4, 5}));
  EXPECT_EQ(saved(2), std::pair(std::vector<int64_t>{1, 2, 3, 4, 0}, std::string("costume_38_0101_0002")));
  // Card 3 went to place 0, so the hidden card 1 must land in card 3's old place: 1, 2, 3, 4, 5
  // becomes 3, 2, 1, 4, 5.
  EXPECT_EQ(saved(3).first, (std::vector<int64_t>{3, 2, 1, 4, 5}));
  EXPECT_TRUE(edit.IsCompareDecks());
}

TEST_F(DeckProxyTest, RenamingNeedsNoSaveAndARefusalChangesNothing) {
  DeckProxy& edit = Edit();
  EXPECT_EQ(Rename(3, "Night Owls"), "");
  // An empty answer means success, and other text is a refusal, after which the copy must still
  // have the earlier name.
  EXPECT_NE(Rename(3, " "), "");
  EXPECT_EQ(edit.PutDecks()[2].name, "Night Owls");
  // The rename has already been stored, so there is nothing to send: the answer is done at once
  // and no deck request goes out.
  EXPECT_TRUE(Save().IsDone());
  EXPECT_TRUE(Server().Calls("/api/decks").empty());
  Restart();
  EXPECT_EQ(Login()->GetDeck(3)->Name(), "Night Owls");
}

TEST_F(DeckProxyTest, BreakupIsSentAgainAfterAFailedSaveAndAnEmptyDeckIsNotPlayed) {
  DeckProxy& edit = Edit();
  // The last argument decides whether the leader stays: deck 1 ends as 2, 0, 0, 0, 0, while deck 5
  // ends empty.
  edit.BreakupDeck(0, Login()->RoomObjectRates(), DeckDTO::CreateEmptyDeck, true);
  edit.BreakupDeck(4, Login()->RoomObjectRates(), DeckDTO::CreateEmptyDeck, false);
  // Points at the deck that was just emptied; since it cannot be played, GetOrderIndex falls back
  // to 0 after the save.
  edit.SetOrderIndex(4);
  Server().FailNext("/api/decks");
  const Answer<> failed = Save();
  AwaitFailure();
  EXPECT_FALSE(Await(failed));
  // Nothing is edited in between, so this succeeds in storing the breakup only if the failed
  // attempt did not count it as saved.
  ASSERT_TRUE(Await(Save()));
  EXPECT_THAT(Login()->GetDeck(1)->CardIds(), ElementsAre(2, 0, 0, 0, 0));
  EXPECT_TRUE(Login()->GetDeck(5)->ValidCards().empty());
  EXPECT_EQ(edit.GetOrderIndex(Proxy<UserProxy>()), 0);
}

TEST_F(DeckProxyTest, SeriesDecksShareNoCardAndAreSavedTogether) {
  DeckProxy& edit = Proxy<DeckProxy>();
  edit.InitializeEditableDecksForSeries({}, Login()->RoomObjectRates(), 4);
  EXPECT_EQ(edit.GetDeckArrayIndex(MusicFeelTypes::Blue), 2);
  for (int index = 0; index < 4; ++index) {
    // Stays false before each of the four placements, as at least one deck is still without a
    // card.
    EXPECT_FALSE(edit.SeriesDeckCheck());
    edit.SwapChangeCard(index, 0, Login()->GetCard(index + 1));
  }
  // Card 4 leads the last deck, and no card may be in two decks, so card 1 goes there in exchange:
  // leaders 1, 2, 3, 4 become 4, 2, 3, 1.
  edit.SwapChangeCard(0, 0, Login()->GetCard(4));
  EXPECT_TRUE(edit.SeriesDeckCheck());

  Server().Serve("/api/series/update_deck", "{}");
  const auto saved = edit.RequestSeriesDeck("event");
  Await(saved);
  std::vector<int64_t> leaders;
  // The served reply is an empty object, so the sent payload is what shows which decks were saved.
  for (const auto& deck : FromJson<PutSeriesDecksVO>(Server().LastCall("/api/series/update_deck").payload).decks)
    leaders.push_back(deck->card_id1->card_id);
  EXPECT_THAT(leaders, ElementsAre(4, 2, 3, 1));
  EXPECT_TRUE(edit.IsCompareDecks());
}

}  // namespace

}  // namespace tunora
