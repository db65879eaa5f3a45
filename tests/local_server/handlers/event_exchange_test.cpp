/*
 * Exchanges event items for goods through the client's proxies, against tables that hold one
 * running event and one long over. Each shop row has a limit and one or more prices; the server
 * checks both before it pays with the player's items and grants the goods. The tests compare the
 * shop list, the answers and the refusals with the quantities that the server's player then holds.
 * All tests begin with the same purse, from which the expected numbers follow.
 */
#include "local_server/rules/collection.h"
#include "local_server/rules/items.h"
#include "proxies/event/event_proxy.h"
#include "proxies/music/music_select_proxy.h"
#include "records/event/event_item_dto.h"
#include "records/event/event_shop_dto.h"
#include "records/item/item_master_dto.h"
#include "records/reward/reward_dto.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/story_master_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

constexpr int64_t HOUR = 60 * 60;
constexpr char RIBBON[] = "SONG_MEDAL";
constexpr char BOW[] = "COSTUME_MEDAL";
constexpr char DRINK[] = "AP_DRINK_S";
constexpr int DISPOSABLE = 1;
// A row of this view type stays in the list once its limit is used up, shown as no longer
// exchangeable.
constexpr int LEAVE_ZERO = 2;

// Fills in what the rows have in common: one piece for each exchange and the disposable view.
// SetUp changes the few rows that differ before it stores them.
EventShopMasterVO Row(std::string code, std::string event, std::string category, std::string gain, int limit,
                      int order = 0) {
  return {.code = std::move(code),
          .event_master_code = std::move(event),
          .gain_category = std::move(category),
          .gain_master_code = std::move(gain),
          .gain_quantity = 1,
          .order_index = order,
          .exchange_limit = limit,
          .list_view_type = DISPOSABLE};
}

// One price of a row. A row may have several, and an exchange then takes all of them; the code
// joins row and item so that each price has its own.
EventShopDetailMasterVO Price(const std::string& row, const std::string& item, int quantity) {
  return {.code = row + "_" + item,
          .event_shop_master_code = row,
          .required_item_master_code = item,
          .required_item_quantity = quantity};
}

class EventExchangeTest : public ProxyTest {
 protected:
  void SetUp() override {
    const int64_t now = Server().Now();
    // "fair" is open for another hour and shows its results from hour 2 to hour 3. "gone" ended
    // its results 6 hours ago.
    Server().SetTable<EventMasterVO>({{.code = "fair",
                                       .event_type = 2,
                                       .start_at = now - HOUR,
                                       .end_at = now + HOUR,
                                       .result_start_at = now + 2 * HOUR,
                                       .result_end_at = now + 3 * HOUR},
                                      {.code = "gone",
                                       .event_type = 2,
                                       .start_at = now - 9 * HOUR,
                                       .end_at = now - 8 * HOUR,
                                       .result_start_at = now - 7 * HOUR,
                                       .result_end_at = now - 6 * HOUR}});
    EventShopMasterVO drinks = Row("drinks", "fair", "ItemMaster", DRINK, 10, 2);
    // One exchange of this row costs 3 ribbons and 1 bow and brings 5 drinks.
    drinks.gain_quantity = 5;
    EventShopMasterVO later = Row("later", "fair", "ItemMaster", DRINK, 1);
    // Released only in an hour, so the row is neither listed nor sold at the start.
    later.release_start_at = now + HOUR;
    EventShopMasterVO kept = Row("kept", "fair", "ItemMaster", DRINK, 1, 1);
    kept.list_view_type = LEAVE_ZERO;
    // "old" belongs to the event that is over, and "tickets" to no event at all. Neither may
    // appear in the shop of "fair".
    Server().SetTable<EventShopMasterVO>(
        {drinks, kept, later, Row("first", "fair", "StoryMaster", "story_20_0001_0001", 1, 3),
         Row("second", "fair", "StoryMaster", "story_20_0001_0002", 1, 4), Row("old", "gone", "ItemMaster", DRINK, 5),
         Row("tickets", "", "ItemMaster", "AUTO_TICKET", 99)});
    Server().SetTable<EventShopDetailMasterVO>(
        {Price("drinks", RIBBON, 3), Price("drinks", BOW, 1), Price("kept", RIBBON, 1), Price("first", BOW, 1),
         Price("second", BOW, 1), Price("old", RIBBON, 1), Price("tickets", RIBBON, 2)});
    Server().SetTable<StoryMasterVO>(
        {{.code = "story_20_0001_0001", .is_lock = 1}, {.code = "story_20_0001_0002", .is_lock = 1}});
    Server().SetTable("event_item_masters", ParseJson(R"([
      {"code": "bow", "event_master_code": "fair", "item_master_code": "COSTUME_MEDAL", "order_index": 2},
      {"code": "ribbon", "event_master_code": "fair", "item_master_code": "SONG_MEDAL", "order_index": 1},
      {"code": "ticket", "event_master_code": "fair", "item_master_code": "TICKET_000", "order_index": 3}])"));
    LogIn();
    // 7 ribbons and 2 bows pay for exactly two exchanges of "drinks", with one ribbon left over.
    Hold(RIBBON, 7);
    Hold(BOW, 2);
  }

  // Brings the quantity to exactly this number, whatever was held before, by adding or paying the
  // difference. Holding 5 of an item with 2 in stock adds 3; an equal number changes nothing.
  void Hold(const std::string& item, int quantity) {
    Server().WithPlayer([&](local::Player& player) {
      const int change = quantity - local::ItemCount(player, item);
      if (change > 0) local::AddItem(player, item, change);
      if (change < 0) local::PayItem(player, item, -change);
    });
  }

  int Held(const std::string& item) {
    int quantity = 0;
    Server().WithPlayer([&](local::Player& player) { quantity = local::ItemCount(player, item); });
    return quantity;
  }

  bool OwnsStory(const std::string& code) {
    bool owns = false;
    Server().WithPlayer([&](local::Player& player) { owns = local::Owns(player, "StoryMaster", code); });
    return owns;
  }

  EventProxy& Events() { return Proxy<EventProxy>(); }

  std::map<std::string, std::pair<int, bool>> Shop(const std::string& category = {}) {
    const auto items = category.empty() ? Events().RequestEventShop("fair")
                                        : Events().RequestSpecificCategoryEventShop("fair", category);
    const auto listed = *Await(items);
    // Maps each row's code to how often it was exchanged and whether it still can be. A map sorts
    // by code, so the order of the list is not checked here.
    std::map<std::string, std::pair<int, bool>> rows;
    for (const auto& item : listed) rows[item->ShopItem()->Code()] = {item->ExchangedCount, item->CanExchange};
    return rows;
  }

  Shared<EventShopExchangeDTO> Exchange(const std::string& row, int count) {
    const auto exchanged = Events().RequestExchange(row, count);
    return *Await(exchanged);
  }

  std::string Refusal(const std::string& row, int count) {
    const auto exchanged = Events().RequestExchange(row, count);
    // The message comes with the failure, which has to be taken before the empty result is
    // checked.
    const std::string message = AwaitFailure().message;
    EXPECT_FALSE(Await(exchanged));
    return message;
  }
};

TEST_F(EventExchangeTest, TheEventNamesEveryEventItemInItsOrderWithWhatIsHeldNoneToo) {
  Hold("TICKET_000", 0);
  const auto state = Events().RequestEventItem("fair");
  std::vector<std::pair<std::string, int>> items;
  for (const auto& item : Await(state)->EventItems())
    items.emplace_back(item->EventItemData()->Code(), item->Quantity());
  // The table names the bow first, but its order index is 2 and the ribbon's is 1. The ticket is
  // listed although none is held.
  EXPECT_EQ(items, (std::vector<std::pair<std::string, int>>{{RIBBON, 7}, {BOW, 2}, {"TICKET_000", 0}}));
  EXPECT_EQ(Await(state)->EventStatus(), EventStatus::OPEN);
}

TEST_F(EventExchangeTest, TheShopListsTheEventsReleasedRowsWithWhatWasExchanged) {
  // Leaves 4 ribbons and 1 bow, enough for one exchange of any row listed below.
  Exchange("drinks", 1);
  using Rows = std::map<std::string, std::pair<int, bool>>;
  // The second story counts as exchangeable here though the first is not owned yet; the order of
  // stories is enforced by the exchange itself.
  EXPECT_EQ(Shop(), (Rows{{"drinks", {1, true}}, {"kept", {0, true}}, {"first", {0, true}}, {"second", {0, true}}}));
  EXPECT_EQ(Shop("StoryMaster"), (Rows{{"first", {0, true}}, {"second", {0, true}}}));
  Exchange("kept", 1);
  // "kept" has a limit of 1 and is used up, so it stays in the list with false.
  EXPECT_EQ(Shop("ItemMaster"), (Rows{{"drinks", {1, true}}, {"kept", {1, false}}}));
}

TEST_F(EventExchangeTest, AnExchangePaysForEveryTimeAndAnswersTheQuantitiesNowHeld) {
  const int drinks = Held(DRINK);
  const auto exchanged = Exchange("drinks", 2);
  EXPECT_EQ(Server().LastCall("/api/event_shops").payload.at("count"), "2");
  EXPECT_EQ(exchanged->ShopItem()->Code(), "drinks");
  EXPECT_EQ(exchanged->ExchangeCount(), 2);
  // Despite the name, these are the quantities left after paying: 7 - 2 * 3 = 1 ribbon and 2 - 2 *
  // 1 = 0 bows.
  EXPECT_EQ(exchanged->UsedMaterials(), (std::vector<std::pair<std::string, int>>{{RIBBON, 1}, {BOW, 0}}));
  EXPECT_EQ(Held(RIBBON), 1);
  EXPECT_EQ(Held(BOW), 0);
  // Two exchanges of 5 drinks each.
  EXPECT_EQ(Held(DRINK), drinks + 10);
}

TEST_F(EventExchangeTest, RefusedExchangesTakeAndGiveNothing) {
  // Uses up the limit of "kept" for the case below and leaves 6 ribbons.
  Exchange("kept", 1);
  // With 5 bows in hand, no refusal below can come from a lack of bows.
  Hold(BOW, 5);
  // Each case fails for one reason. 11 is one over the limit of 10; 3 exchanges of "drinks" stay
  // within it but need 9 ribbons where 6 are held.
  const struct {
    std::string row;
    int count;
    std::string refusal;
  } cases[] = {
      {"drinks", 0, "You cannot exchange that many."},
      {"drinks", 11, "You cannot exchange that many."},
      {"kept", 1, "You cannot exchange that many."},
      {"drinks", 3, "You do not have enough items for that."},
      {"later", 1, "That is not for sale."},
      {"old", 1, "That exchange is closed."},
      {"second", 1, "Read the story before this one first."},
  };
  for (const auto& refused : cases) {
    SCOPED_TRACE(refused.row + " x" + std::to_string(refused.count));
    EXPECT_THAT(Refusal(refused.row, refused.count), testing::HasSubstr(refused.refusal));
    // The same numbers are checked after each case, so a refusal that had paid part of a price
    // would show up at once.
    EXPECT_EQ(Held(RIBBON), 6);
    EXPECT_EQ(Held(BOW), 5);
  }
  EXPECT_FALSE(OwnsStory("story_20_0001_0002"));
}

TEST_F(EventExchangeTest, StoriesAreExchangedInTheirOrder) {
  // The first story must be owned before the second is sold. Each costs one bow, which uses up the
  // two held.
  Exchange("first", 1);
  EXPECT_TRUE(OwnsStory("story_20_0001_0001"));
  Exchange("second", 1);
  EXPECT_TRUE(OwnsStory("story_20_0001_0002"));
  EXPECT_EQ(Held(BOW), 0);
}

TEST_F(EventExchangeTest, TheShopClosesWhenTheResultsAreNoLongerShown) {
  // One minute before the results end: the event itself closed two hours ago, but its shop still
  // sells.
  Server().AdvanceTime(3 * HOUR - 60);
  EXPECT_EQ(Exchange("drinks", 1)->ExchangeCount(), 1);
  Server().AdvanceTime(120);
  // 4 ribbons and 1 bow are left, enough for another exchange, so time is the reason for the
  // refusal.
  EXPECT_THAT(Refusal("drinks", 1), testing::HasSubstr("That exchange is closed."));
  const auto items = Events().RequestEventShop("fair");
  AwaitFailure();
}

TEST_F(EventExchangeTest, TheAutoTicketsStillSellAtTheSameAddress) {
  MusicSelectProxy& songs = Proxy<MusicSelectProxy>();
  EXPECT_TRUE(Await(songs.RequestAutoTicketList()));
  const int tickets = Held("AUTO_TICKET");
  // The row belongs to no event and is sold through the song selection's proxy, with the same
  // payment: 2 of the 7 ribbons.
  EXPECT_TRUE(Await(songs.RequestExchangeAutoTicket("tickets")));
  EXPECT_EQ(Held("AUTO_TICKET"), tickets + 1);
  EXPECT_EQ(Held(RIBBON), 5);
}

}  // namespace
}  // namespace tunora
