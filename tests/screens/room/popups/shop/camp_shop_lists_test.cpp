/*
 * Runs the shop's and the storage's card lists on test prefabs, first each alone and then kept in
 * step by the object records. A list filters and sorts records and shows them on a pool of at most
 * 17 cards, which scrolling hands from record to record. Shop and storage hold separate records
 * for the same code, so a change of count has to be carried from the player's record to the shop's
 * and then to the cards. The helpers read the result from the nodes as a player would see it.
 */
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "records/room/room_object_master_dto.h"
#include "screens/room/popups/shop/camp_object_content.h"
#include "screens/room/popups/shop/camp_shop_menu.h"
#include "screens/room/popups/shop/camp_shop_purchase_check.h"
#include "screens/room/popups/shop/camp_warehouse_menu.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/objects/camp_object_records.h"
#include "tests/screens/room/world/objects/room_object_record.h"
#include "tests/support/engine_test.h"

namespace tunora {
namespace {

using testing::ElementsAre;

/// `edit` changes the master row before the record is set up from it.
Shared<CampObjectData> Record(const std::string& code, int sortID, int lastGain, int quantity, int category1 = 1,
                              int category2 = 10, const std::function<void(RoomObjectMasterVO&)>& edit = {}) {
  RoomObjectMasterVO row{.code = code,
                         .name = code,
                         .category_1 = std::to_string(category1),
                         .category_2 = std::to_string(category2),
                         .file_name = code,
                         .limit_quantity = 10,
                         .order_index = sortID};
  // Must run before the record is made, since the record is set up from this row.
  if (edit) edit(row);
  auto data = RecordOf(row);
  data->roomObjectLastGainAt = lastGain;
  data->roomObjectQuantity = quantity;
  return data;
}

Shared<CampObjectData> Record(const std::string& code, int sortID,
                              const std::function<void(RoomObjectMasterVO&)>& edit) {
  // A good as the shop lists it: none owned, no gain time, and the default category 1 with 10
  // under it.
  return Record(code, sortID, 0, 0, 1, 10, edit);
}

/// The codes of the active cards, left to right.
template <class List>
std::vector<std::string> ShownCodes(const List& list) {
  // Cards are reused, so their order in the pool says nothing about the screen; the horizontal
  // position does.
  std::vector<std::pair<float, std::string>> cards;
  for (const auto& content : list.GetAllContent())
    if (content->IsActiveSelf() && content->ObjectData())
      cards.emplace_back(content->GetTransform().LocalPosition().x, content->ObjectData()->Master().Code());
  std::sort(cards.begin(), cards.end());
  std::vector<std::string> codes;
  for (const auto& [x, code] : cards) codes.push_back(code);
  return codes;
}

/// The card that shows the record of that code, or none.
Ref<CampObjectContent> Card(const CampObjectListBase& list, const std::string& code) {
  // Hidden cards are searched too, so none found means that no card holds such a record.
  for (const auto& content : list.GetAllContent())
    if (content->ObjectData() && content->ObjectData()->Master().Code() == code) return content;
  return nullptr;
}

/// The cover shown over a card, by its name ("Short", "Locked", "SoldOut", "NoneLeft"), or none.
std::string CoverOf(const Ref<CampObjectContent>& card) {
  // The first active cover in this order is returned.
  for (const char* cover : {"Short", "GemShort", "Locked", "SoldOut", "NoneLeft"}) {
    const Ref<GameObject> node = card->Owner().FindDeep(cover);
    if (node && node->IsActiveSelf()) return node->Name();
  }
  return "";
}

class CampWarehouseMenuTest : public EngineTest {
 protected:
  Ref<GameObject> m_root = Instantiate(Resources::Load<Prefab>("Test/CampWarehouseList"));
  Ref<CampWarehouseMenu> m_list = m_root->GetComponentInChildren<CampWarehouseMenu>(Search::IncludeInactive);
};

TEST_F(CampWarehouseMenuTest, ShowsWhatIsOwnedNewestFirstWithTiesByOrder) {
  // The gain time sorts first, so "b" with 300 leads. "a" and "c" tie at 100 and the higher order,
  // 5 against 1, puts "c" ahead. "none" has the latest gain but a quantity of 0.
  m_list->ContentSetup(
      {Record("a", 1, 100, 1), Record("b", 2, 300, 2), Record("none", 9, 900, 0), Record("c", 5, 100, 1)});
  EXPECT_THAT(ShownCodes(*m_list), ElementsAre("b", "c", "a"));
  EXPECT_EQ(Card(*m_list, "none"), nullptr) << "nothing owned is not in the storage";
}

TEST_F(CampWarehouseMenuTest, AKindBoughtAfterTheRoomOpenedGetsACardOfItsOwn) {
  m_list->ContentSetup({Record("a", 1, 100, 1), Record("b", 2, 200, 1)});
  ASSERT_EQ(m_list->GetAllContent().size(), 2u);
  // The pool holds two cards from the first fill, so a third has to be made for the new record.
  m_list->ContentSetup({Record("a", 1, 100, 1), Record("b", 2, 200, 1), Record("new", 3, 300, 1)});
  EXPECT_THAT(ShownCodes(*m_list), ElementsAre("new", "b", "a"));

  std::vector<Shared<CampObjectData>> many;
  // 25 records are more than the pool may hold, which brings it to its limit.
  for (int i = 0; i < 25; ++i) many.push_back(Record(fmt::format("k{:02}", i), i, i, 1));
  m_list->ContentSetup(many);
  EXPECT_EQ(m_list->GetAllContent().size(), 17u) << "the pool grows to its full size and no further";
  // A shorter list leaves the other 16 cards in the pool, hidden.
  m_list->ContentSetup({Record("a", 1, 100, 1)});
  EXPECT_EQ(m_list->GetAllContent().size(), 17u) << "no card is ever destroyed";
  EXPECT_THAT(ShownCodes(*m_list), ElementsAre("a"));
}

TEST_F(CampWarehouseMenuTest, DisablingTheContentTakesEveryCardOffWithoutSayingThatTheListIsEmpty) {
  m_list->ContentSetup({Record("a", 1, 100, 1), Record("b", 2, 200, 1)});
  const Ref<GameObject> empty = m_root->FindDeep("Empty");
  ASSERT_TRUE(empty);
  ASSERT_THAT(ShownCodes(*m_list), ElementsAre("b", "a"));
  // Hides the cards but keeps the records, so the notice for an empty list must stay off.
  m_list->DisableContent();
  EXPECT_THAT(ShownCodes(*m_list), testing::IsEmpty());
  EXPECT_FALSE(empty->IsActiveSelf()) << "the records are still there";
  EXPECT_EQ(m_list->GetAllContent().size(), 2u) << "the cards wait for the next fill";
  m_list->ContentOpen(true);
  EXPECT_THAT(ShownCodes(*m_list), ElementsAre("b", "a")) << "opened again, the list is filled";
}

TEST_F(CampWarehouseMenuTest, AFacilityCardHidesItsCountAndAFullyPlacedOneIsCovered) {
  // Main category 4 marks a facility here, whose card has no count to show.
  auto floor = Record("floor", 1, 1, 1, 4, 40);
  auto desk = Record("desk", 2, 2, 2);
  // Two owned and two in use leave 0 free, which is what brings up the cover.
  desk->roomObjectUseQuantity = 2;
  m_list->ContentSetup({floor, desk});
  const auto floorCard = Card(*m_list, "floor");
  const auto deskCard = Card(*m_list, "desk");
  EXPECT_FALSE(floorCard->Owner().FindDeep("Free")->IsActiveSelf());
  EXPECT_EQ(deskCard->Owner().Find("Free/Count")->GetComponent<Text>()->GetText(), "0");
  EXPECT_EQ(CoverOf(deskCard), "NoneLeft") << "none left to place";
  EXPECT_EQ(CoverOf(floorCard), "");
}

TEST_F(CampWarehouseMenuTest, ACardTakesNewCountsAndTheInUseMarkWithoutAFill) {
  auto desk = Record("desk", 1, 1, 2);
  auto floor = Record("floor", 2, 2, 1, 4, 40);
  m_list->ContentSetup({desk, floor});
  const auto deskCard = Card(*m_list, "desk");
  const auto count = [&] { return deskCard->Owner().Find("Free/Count")->GetComponent<Text>()->GetText(); };
  ASSERT_EQ(count(), "2");

  // A second record object with the same code. The card must copy values out of it into the record
  // it already holds, not swap the records.
  auto counted = Record("desk", 1, 50, 5);
  counted->roomObjectUseQuantity = 1;
  counted->roomObjectPurchaseQuantity = 4;
  counted->roomObjectLevel = 3;
  // Quantity, use, purchases and gain time are copied. Level 3 is not, so the card's record stays
  // at level 1.
  deskCard->ContentUpdate(counted);
  EXPECT_EQ(count(), "4") << "five owned, one placed";
  EXPECT_EQ(desk->roomObjectQuantity, 5);
  EXPECT_EQ(desk->roomObjectUseQuantity, 1);
  EXPECT_EQ(desk->roomObjectPurchaseQuantity, 4);
  EXPECT_EQ(desk->roomObjectLastGainAt, 50);
  EXPECT_EQ(desk->roomObjectLevel, 1) << "only the four counters";

  const auto floorCard = Card(*m_list, "floor");
  const Ref<GameObject> inUse = floorCard->Owner().FindDeep("InUse");
  ASSERT_FALSE(inUse->IsActiveSelf());
  // Switches the mark on this one card directly, without a new fill of the list.
  floorCard->UsedFloorAndWall(true);
  EXPECT_TRUE(inUse->IsActiveSelf());
  floorCard->UsedFloorAndWall(false);
  EXPECT_FALSE(inUse->IsActiveSelf());
}

class CampShopMenuTest : public EngineTest {
 protected:
  Ref<GameObject> m_root = Instantiate(Resources::Load<Prefab>("Test/CampShopList"));
  Ref<CampShopMenu> m_list = m_root->GetComponentInChildren<CampShopMenu>(Search::IncludeInactive);
};

TEST_F(CampShopMenuTest, ListsWhatIsOnSaleAndCoversWhatCannotBeBought) {
  // The list's clock stands at 0 here.
  auto open = Record("open", 1, 0, 0);
  // An end of 0 means that the sale has no end.
  auto endless = Record("endless", 2, [](RoomObjectMasterVO& row) { row.sales_end_at = 0; });
  // Starts at 10, after the list's clock, so it is not on sale yet and gets no card.
  auto future = Record("future", 3, [](RoomObjectMasterVO& row) { row.sales_start_at = 10; });
  // Ended at -5, before the list's clock, so it is left out as well.
  auto over = Record("over", 4, [](RoomObjectMasterVO& row) {
    row.sales_start_at = -100;
    row.sales_end_at = -5;
  });
  auto soldOut = Record("sold_out", 5, [](RoomObjectMasterVO& row) { row.is_lock = true; });
  // Ten bought meets the default limit of 10. The row is locked too, which sets the two covers
  // against each other.
  soldOut->roomObjectPurchaseQuantity = 10;
  auto locked = Record("locked", 6, [](RoomObjectMasterVO& row) {
    row.is_lock = true;
    row.unlock_description = "At rank 20";
  });
  // The list has been given no gold in this test, so a price of 500 cannot be paid.
  auto dear = Record("dear", 7, [](RoomObjectMasterVO& row) { row.buy_gold_price = 500; });
  // Recommended goods show right after the fill; goods without the flag need a category chosen
  // first, as the category test does.
  for (const auto& data : {open, endless, future, over, soldOut, locked, dear}) data->isRecommend = true;
  m_list->ContentSetup({open, endless, future, over, soldOut, locked, dear});

  // The higher order comes first: 7, 6, 5, 2, 1. Orders 3 and 4 are the two that are not on sale.
  EXPECT_THAT(ShownCodes(*m_list), ElementsAre("dear", "locked", "sold_out", "endless", "open"));
  EXPECT_EQ(CoverOf(Card(*m_list, "sold_out")), "SoldOut") << "the limit wins over the lock";
  const auto lockedCard = Card(*m_list, "locked");
  EXPECT_EQ(CoverOf(lockedCard), "Locked");
  EXPECT_EQ(lockedCard->Owner().FindDeep("Constraint")->GetComponent<Text>()->GetText(), "At rank 20");
  EXPECT_EQ(CoverOf(Card(*m_list, "dear")), "Short");
  EXPECT_EQ(CoverOf(Card(*m_list, "open")), "");
}

TEST_F(CampShopMenuTest, ScrollingForthAndBackShowsEveryRecordOnceWithSeventeenCards) {
  std::vector<Shared<CampObjectData>> goods;
  for (int i = 0; i < 40; ++i) {
    // The order falls as the number rises, so "g00" is the first card.
    goods.push_back(Record(fmt::format("g{:02}", i), 100 - i, 0, 0));
    goods.back()->isRecommend = true;
  }
  m_list->ContentSetup(goods);
  // The list follows the strip frame by frame, so it and its frame are made active before any
  // frame is stepped.
  m_list->SetActive(true);
  m_root->FindDeep("MainFrame")->SetActive(true);
  Transform& strip = m_root->FindDeep("Content")->GetTransform();
  std::set<std::string> seen;
  // The invariant of the pool: a card that holds a record has the same index as that record, at
  // every stop of the scroll. Cards without a record are passed over.
  const auto look = [&] {
    for (const auto& content : m_list->GetAllContent()) {
      if (!content->ObjectData()) continue;
      EXPECT_EQ(content->ObjectData()->contentLinkIndex, content->ContentIndex())
          << "a card shows the record of its place";
      seen.insert(content->ObjectData()->Master().Code());
    }
  };
  // The strip moves left by 234 for each of the 40 records, 9360 in all. Steps of 117 make 81
  // stops, so each record gets more than one stop on the way.
  const float end = -(40 * 234.f);
  for (float x = 0; x >= end; x -= 117) {
    strip.SetLocalPosition(Vec3(x, strip.LocalPosition().y, 0));
    StepFrames(1);
    look();
  }
  // The set gathers codes over the whole way, since 17 cards cannot hold 40 records at one time.
  EXPECT_EQ(seen.size(), 40u);
  for (float x = end; x <= 0; x += 117) {
    strip.SetLocalPosition(Vec3(x, strip.LocalPosition().y, 0));
    StepFrames(1);
  }
  EXPECT_EQ(m_list->GetAllContent().size(), 17u);
  EXPECT_EQ(ShownCodes(*m_list).front(), "g00") << "back at the start, the first record is first again";
}

TEST_F(CampShopMenuTest, AnOwnedRecordsCountsComeIntoTheShopsRecordAndACardShowsThemOnceFilledAgain) {
  // These are the shop's own records; the player's record of the desk is made further down.
  auto desk = Record("desk", 2, 0, 0);
  auto lamp = Record("lamp", 1, 0, 0);
  for (const auto& data : {desk, lamp}) data->isRecommend = true;
  m_list->ContentSetup({desk, lamp});
  const auto bought = [&] {
    return Card(*m_list, "desk")->Owner().FindDeep("Bought")->GetComponent<Text>()->GetText();
  };
  ASSERT_EQ(bought(), "0");

  // The player's own record of the desk, apart from the shop's.
  auto owned = Record("desk", 2, 70, 10, 1, 10, [](RoomObjectMasterVO& row) { row.limit_quantity = 99; });
  owned->roomObjectID = 4;
  owned->roomObjectLevel = 2;
  owned->roomObjectGrade = 2;
  owned->roomObjectUseQuantity = 3;
  owned->roomObjectPurchaseQuantity = 10;
  // Finds the shop's record by code and copies id, level, grade, counts and gain time into it. The
  // lamp's record is not touched.
  m_list->UpdateContentData(owned);
  EXPECT_EQ(desk->roomObjectID, 4);
  EXPECT_EQ(desk->roomObjectLevel, 2);
  EXPECT_EQ(desk->roomObjectGrade, 2);
  EXPECT_EQ(desk->roomObjectQuantity, 10);
  EXPECT_EQ(desk->roomObjectUseQuantity, 3);
  EXPECT_EQ(desk->roomObjectPurchaseQuantity, 10);
  EXPECT_EQ(desk->roomObjectLastGainAt, 70);
  EXPECT_EQ(lamp->roomObjectQuantity, 0);
  // The record already says 10, but the card's text is written when the card is filled.
  EXPECT_EQ(bought(), "0") << "the card shows the record as it was filled";

  // Fills the cards again from the records, which brings out both the new count and the cover.
  m_list->RefreshContent();
  EXPECT_EQ(bought(), "10");
  // Ten bought is the shop's limit. Had the player's row been taken over with its 99, there would
  // be no cover.
  EXPECT_EQ(CoverOf(Card(*m_list, "desk")), "SoldOut") << "bought up to the shop's limit";
  EXPECT_EQ(CoverOf(Card(*m_list, "lamp")), "");

  m_list->UpdateContentData(Record("vase", 3, 5, 5));
  EXPECT_THAT(ShownCodes(*m_list), ElementsAre("desk", "lamp"))
      << "an object that the shop does not sell changes nothing";
}

TEST_F(CampShopMenuTest, AnotherCategoryIsShownWithoutBecomingTheCurrentOne) {
  // Desk and chair share main category 1 but differ below it, 10 and 11; the ball is in 2 and 20.
  m_list->ContentSetup({Record("desk", 2, 0, 0), Record("chair", 1, 0, 0, 1, 11), Record("ball", 3, 0, 0, 2, 20)});
  // The chair stays hidden, so choosing the main category also settles on one category below it,
  // here the desk's.
  m_list->SelectedMainCategory(CampObjectListBase::MAIN_CATEGORY_FURNITURE, true);
  ASSERT_THAT(ShownCodes(*m_list), ElementsAre("desk"));
  // Given categories apply to this one fill. The call without arguments below goes back to the
  // category that was selected.
  m_list->UpdateCategoryContents(CampObjectListBase::MAIN_CATEGORY_LIFE, 20);
  EXPECT_THAT(ShownCodes(*m_list), ElementsAre("ball"));
  m_list->UpdateCategoryContents();
  EXPECT_THAT(ShownCodes(*m_list), ElementsAre("desk")) << "the current category is still the desks";
}

TEST_F(CampShopMenuTest, ThePurchaseCheckOffersGoldEvenWhenShortAndGemsOnlyWhenTheyCover) {
  // Initialize gives the check its object and Setup the player's funds, in that order for each
  // object.
  CampShopPurchaseCheck& check = *m_root->GetComponentInChildren<CampShopPurchaseCheck>(Search::IncludeInactive);
  // Names the buttons on show, in the order in which the check lists them.
  const auto shown = [&] {
    std::vector<std::string> names;
    for (const auto& button : check.TypeButtons())
      if (button->IsActiveSelf()) names.push_back(button->Name());
    return names;
  };
  const auto after = [&] {
    return m_root->FindDeep("PurchaseCheck")->FindDeep("After")->GetComponent<Text>()->GetText();
  };

  auto desk = Record("desk", 1, [](RoomObjectMasterVO& row) { row.buy_gold_price = 500; });
  check.Initialize(desk, nullptr);
  // 120 gold against a price of 500: both gold buttons stay, and the balance after the purchase is
  // replaced by an error text.
  check.Setup(true, 120, 0, nullptr);
  EXPECT_THAT(shown(), ElementsAre("Gold", "GoldMore"));
  EXPECT_EQ(after(), LocalizationManager::GetText("camp_shop_purchase_check/fund_error"));
  EXPECT_TRUE(check.IsBuyAndSet());

  auto lamp = Record("lamp", 2, [](RoomObjectMasterVO& row) { row.buy_pulse_gem_price = 30; });
  check.Initialize(lamp, nullptr);
  // Ten gems against a price of 30 leave just the button for being short.
  check.Setup(false, 0, 10, nullptr);
  EXPECT_THAT(shown(), ElementsAre("GemShort"));
  EXPECT_FALSE(check.IsBuyAndSet());
  // Raises the gems to 45 without a new Setup. The price of 30 is covered now and 15 would remain.
  check.UpdatePGMenu(45);
  EXPECT_THAT(shown(), ElementsAre("Gem", "GemMore")) << "after buying gems the check is refreshed in place";
  EXPECT_EQ(after(), "15");
  EXPECT_TRUE(check.Owner().FindDeep("GemMore")->FindDeep("Mask")->IsActiveSelf())
      << "without the room's grid no second piece is offered";
}

/// The room's records of objects with the shop's list and the storage's, which they keep in step. The player owns two
/// desks, one placed, and two floors, the first laid; the shop sells desks, a favourite, and lamps.
class CampObjectListsInStepTest : public EngineTest {
 protected:
  // Counts and marks are put on the records before the lists are filled, because a card shows its
  // record as it was at the fill. The lists are joined to the records last, once both have been
  // filled and opened.
  CampObjectListsInStepTest() {
    m_desk->roomObjectUseQuantity = 1;
    m_oak->isUseAlert = true;
    for (const auto& data : {m_desk, m_oak, m_tiles}) m_records.AddCampObjectData(data->RoomObjectMasterDto(), data);
    m_shopDesk->isRecommend = m_shopDesk->isFavorite = m_shopLamp->isRecommend = true;
    m_storage->ContentSetup({m_desk, m_oak, m_tiles});
    m_shop->ContentSetup({m_shopDesk, m_shopLamp});
    // As the player opens them.
    m_storage->ContentOpen(true);
    m_shop->ContentOpen(true);
    // Besides the two lists there is a callback for the placed total. The last function is asked
    // for the number of pieces standing, so a test sets m_placed to change the answer.
    m_records.SetLists({m_shop->ForRecords(), m_storage->ForRecords(),
                        [this](int count, int limit) { m_receiptAllTotal = {count, limit}; }},
                       [this] { return m_placed; });
  }

  static std::string FreeOf(const Ref<CampObjectContent>& card) {
    return card->Owner().Find("Free/Count")->GetComponent<Text>()->GetText();
  }
  static std::string BoughtOf(const Ref<CampObjectContent>& card) {
    return card->Owner().FindDeep("Bought")->GetComponent<Text>()->GetText();
  }
  static std::string PlacedOf(const Ref<GameObject>& list) {
    return list->FindDeep("Placed")->Find("Count")->GetComponent<Text>()->GetText();
  }
  static bool InUse(const Ref<CampObjectContent>& card) { return card->Owner().FindDeep("InUse")->IsActiveSelf(); }

  Ref<GameObject> m_storageRoot = Instantiate(Resources::Load<Prefab>("Test/CampWarehouseList"));
  Ref<CampWarehouseMenu> m_storage = m_storageRoot->GetComponentInChildren<CampWarehouseMenu>(Search::IncludeInactive);
  Ref<GameObject> m_shopRoot = Instantiate(Resources::Load<Prefab>("Test/CampShopList"));
  Ref<CampShopMenu> m_shop = m_shopRoot->GetComponentInChildren<CampShopMenu>(Search::IncludeInactive);
  // Gain times of 30, 20 and 10 put the storage in the order desk, oak, tiles.
  Shared<CampObjectData> m_desk = Record("desk", 3, 30, 2);
  Shared<CampObjectData> m_oak = Record("oak", 2, 20, 1, 4, 40);
  Shared<CampObjectData> m_tiles = Record("tiles", 1, 10, 1, 4, 40);
  // Same code as the player's desk but a record of its own with counts of 0, so a value seen here
  // must have been carried over.
  Shared<CampObjectData> m_shopDesk = Record("desk", 3, 0, 0);
  Shared<CampObjectData> m_shopLamp = Record("lamp", 1, 0, 0);
  CampObjectRecords m_records;
  int m_placed = 4;
  // Starts at values that no test expects, so a callback that did not come would be noticed.
  std::pair<int, int> m_receiptAllTotal{-9, -9};
};

TEST_F(CampObjectListsInStepTest, ACountThatChangesShowsInBothListsAndThePlacedCountEverywhere) {
  const auto storageDesk = Card(*m_storage, "desk");
  ASSERT_EQ(FreeOf(storageDesk), "1");
  // Both desks have the same index, so an index alone cannot tell which list a record belongs to.
  // The check of the shop card's record further down relies on this.
  ASSERT_EQ(m_desk->contentLinkIndex, m_shopDesk->contentLinkIndex) << "the desk is first in both lists";

  // The second desk is set: one more in use, and five pieces stand.
  m_placed = 5;
  // Nothing more owned and one more in use: two owned less two in use leaves 0 free.
  m_records.ObjectQuantityUpdate(m_desk, 0, 1, nullptr);
  EXPECT_EQ(FreeOf(storageDesk), "0");
  EXPECT_EQ(CoverOf(storageDesk), "NoneLeft");
  EXPECT_EQ(m_shopDesk->roomObjectUseQuantity, 2) << "the shop's record takes the player's counts";
  const auto shopDesk = Card(*m_shop, "desk");
  EXPECT_EQ(shopDesk->ObjectData(), m_shopDesk) << "the shop's card keeps the shop's record";
  EXPECT_TRUE(shopDesk->Owner().FindDeep("Favorite")->Find("On")->IsActiveSelf());
  for (const auto& list : {m_storageRoot, m_shopRoot}) EXPECT_EQ(PlacedOf(list), "5");
  // The third receiver gets the placed count with -1 in place of a limit.
  EXPECT_EQ(m_receiptAllTotal, std::make_pair(5, -1));

  // A third desk comes in: the shop's card counts it against the limit at once.
  m_records.ObjectQuantityUpdate(m_desk, 1, 0, nullptr);
  // This text counts purchases, not pieces owned, so it reads 1 although three desks are owned
  // now.
  EXPECT_EQ(BoughtOf(shopDesk), "1");
  // Three owned less two in use.
  EXPECT_EQ(FreeOf(storageDesk), "1");
  EXPECT_EQ(m_shopLamp->roomObjectQuantity, 0) << "another good is left alone";
}

TEST_F(CampObjectListsInStepTest, AKindNewToTheStorageGetsACardAndOneNoMoreOwnedLeavesIt) {
  // Known to the records with a quantity of 0, and with the latest gain time, 90.
  const auto vase = Record("vase", 9, 90, 0);
  m_records.AddCampObjectData(vase->RoomObjectMasterDto(), vase);
  // The first piece makes the vase something to store, and its gain time puts it before the desk's
  // 30.
  m_records.ObjectQuantityUpdate(vase, 1, 0, nullptr);
  EXPECT_THAT(ShownCodes(*m_storage), ElementsAre("vase", "desk", "oak", "tiles")) << "the newest first";
  EXPECT_EQ(FreeOf(Card(*m_storage, "vase")), "1");

  // The quantity is back at 0, so the kind drops out of the storage though the records still know
  // it.
  m_records.ObjectQuantityUpdate(vase, -1, 0, nullptr);
  EXPECT_THAT(ShownCodes(*m_storage), ElementsAre("desk", "oak", "tiles"));
}

TEST_F(CampObjectListsInStepTest, TheInUseMarkGoesFromTheFloorTakenUpToTheFloorLaidAndStaysThroughAFill) {
  const auto oak = Card(*m_storage, "oak");
  const auto tiles = Card(*m_storage, "tiles");
  ASSERT_TRUE(InUse(oak));
  ASSERT_FALSE(InUse(tiles));
  // The mark is set for one code at a time, so taking up the old floor and laying the new one are
  // two calls.
  m_records.UpdateUsedWallContent("oak", false);
  m_records.UpdateUsedWallContent("tiles", true);
  // An empty code names no floor and must leave both marks as they are.
  m_records.UpdateUsedWallContent("", true);
  EXPECT_FALSE(InUse(oak));
  EXPECT_TRUE(InUse(tiles));
  // Fills the cards anew. The marks come through because the records carry them, not the cards
  // alone.
  m_storage->UpdateCategoryContents();
  EXPECT_FALSE(InUse(Card(*m_storage, "oak")));
  EXPECT_TRUE(InUse(Card(*m_storage, "tiles")));
}

TEST_F(CampObjectListsInStepTest, ABackgroundOrPedestalChangedMovesTheUseFromTheOldPictureToTheNew) {
  // Holds what differs between the two kinds as pointers to the field manager's methods, so one
  // sequence of steps serves both.
  struct Kind {
    RoomObjectType type;
    std::string prefix;
    void (CampFieldManager::*setCode)(std::string);
    void (CampFieldManager::*show)(const Ref<GameObject>&);
    bool (CampFieldManager::*confirm)(bool);
  };
  // The records keep the pictures of the first kind while the second runs, and the prefixes keep
  // their codes apart.
  for (const Kind& kind : {Kind{RoomObjectType::ROOM_BG, "bg_", &CampFieldManager::SetNewFieldBGMasterCode,
                                &CampFieldManager::SetNewBG, &CampFieldManager::ConfirmNewBGs},
                           Kind{RoomObjectType::ROOM_BASE, "base_", &CampFieldManager::SetNewFieldFoundationMasterCode,
                                &CampFieldManager::SetNewFoundation, &CampFieldManager::ConfirmNewFoundations}}) {
    const auto pictureOf = [&kind](const std::string& code, int sortID) {
      return Record(kind.prefix + code, sortID, 0, 1, 1, 10,
                    [&kind](RoomObjectMasterVO& row) { row.object_type = static_cast<int>(kind.type); });
    };
    const auto stored = pictureOf("stored", 20);
    stored->roomObjectUseQuantity = 1;  // as the server tells of the one the room was saved with
    const auto taken = pictureOf("taken", 21);
    const auto bought = pictureOf("bought", 22);
    bought->roomObjectUseQuantity = 1;  // the purchase has counted it
    for (const auto& data : {stored, taken, bought}) m_records.AddCampObjectData(data->RoomObjectMasterDto(), data);
    const Ref<GameObject> fieldRoot = Instantiate(Resources::Load<Prefab>("Test/CampField"));
    const Ref<CampFieldManager> field = fieldRoot->GetComponent<CampFieldManager>();
    bool building = true;
    // The field reports each use as a code and a change, and the records turn that into counts and
    // cards. A code without a record is skipped.
    field->SetObjects({.isInitSetup = [&building] { return building; },
                       .countUse =
                           [this](const std::string& code, int useNum) {
                             if (const auto data = m_records.GetCampObjectData(code))
                               m_records.ObjectQuantityUpdate(data, 0, useNum, nullptr);
                           }});
    // The steps of one change in their order: name the new picture, show it as a preview, then
    // confirm. The result tells whether a picture was changed.
    const auto change = [&](const std::string& code, bool isPurchase) {
      (field.Get()->*kind.setCode)(kind.prefix + code);
      (field.Get()->*kind.show)(GameObject::Create(code));
      return (field.Get()->*kind.confirm)(isPurchase);
    };

    // While the room is being built, confirming reports no use. Counting here would bring the
    // stored picture to 2.
    EXPECT_FALSE(change("stored", false)) << "the room is built with its first picture";
    EXPECT_EQ(stored->roomObjectUseQuantity, 1) << "counted as the room was saved, not once more";
    building = false;

    // Two reports follow from this: one more for the new picture and one less for the old.
    EXPECT_TRUE(change("taken", false)) << "the player takes another out of the storage";
    EXPECT_EQ(taken->roomObjectUseQuantity, 1);
    EXPECT_EQ(stored->roomObjectUseQuantity, 0);
    EXPECT_EQ(FreeOf(Card(*m_storage, kind.prefix + "taken")), "0");
    EXPECT_EQ(FreeOf(Card(*m_storage, kind.prefix + "stored")), "1") << "the picture taken down is free again";

    // For a purchase just the old picture is reported. Counting the new one again would bring it
    // from 1 to 2.
    EXPECT_TRUE(change("bought", true)) << "and then buys one and sets it";
    EXPECT_EQ(bought->roomObjectUseQuantity, 1);
    EXPECT_EQ(taken->roomObjectUseQuantity, 0);
    EXPECT_EQ(FreeOf(Card(*m_storage, kind.prefix + "taken")), "1");
    // The preview was used up by the confirm before, so this one returns false and leaves the
    // count at 1.
    EXPECT_FALSE((field.Get()->*kind.confirm)(false)) << "with no preview nothing changes";
    EXPECT_EQ(bought->roomObjectUseQuantity, 1);
  }
}

}  // namespace
}  // namespace tunora
