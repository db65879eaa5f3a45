/*
 * Buys with gold, medals and store money, and spends items and gems on action points, against the
 * local server. The billing service takes a function in place of the buyer's consent, so a test
 * decides whether a purchase goes ahead. A store purchase is first paid, then verified by the
 * server, then consumed; the tests break that chain at different points and check that each
 * payment is credited once or not at all. Restart and OpenStore show what is left over from an
 * interrupted one.
 */
#include "local_server/rules/items.h"
#include "local_server/rules/user.h"
#include "proxies/item/item_proxy.h"
#include "proxies/root/root_proxy.h"
#include "proxies/shop/game_shop_proxy.h"
#include "proxies/shop/game_shop_save.h"
#include "proxies/shop/shop_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/item/item_dto.h"
#include "records/shop/game_shop_dto.h"
#include "records/shop/shop_product_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "server/vo/item_vo.h"
#include "server/vo/shop_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

using Shop = ShopCategoryMasterDTO::MAIN_TYPE;
using Currency = GameShopCurrencyDTO::Type;

constexpr char SMALL_PACK[] = "tunora.gems.small";
constexpr char VERIFY_PATH[] = "/api/shop/buy_pulse_gem";

class ShopTest : public ProxyTest {
 protected:
  /// The buyer agrees to every purchase, without the store's sheet.
  ShopTest() { BillingService::Instance().SetBuyer(Agree); }
  // The billing service is shared by the whole process, so the buyer is taken back lest it answer
  // in another test.
  ~ShopTest() override { BillingService::Instance().SetBuyer({}); }

  static bool Agree(const StoreProduct& /*product*/) { return true; }

  Shared<GameShopDTO> List(Shop shop) { return *Await(Proxy<GameShopProxy>().RequestProductList(shop)); }

  /// The server's objection, if any.
  std::string Buy(const GameShopBuysVO& order) {
    // The server's objection travels inside a successful answer; a request that fails outright
    // would not pass through here.
    return Await(Proxy<GameShopProxy>().RequestBuyShop(order, Login()))->error;
  }

  /// The error's detail, if any.
  std::string OpenStore() {
    // Keeps the products for the test to look at and returns the detail, which names a purchase
    // left unfinished.
    const auto started = *Await(Proxy<ShopProxy>().RequestStart());
    m_products = started.products;
    return started.detail;
  }

  /// Buys that product, or restores the unfinished purchase. Gives the error, if any.
  std::optional<ShopProxy::PurchaseErrors> BuyInStore(const std::string& productId = "") {
    ShopProxy& shop = Proxy<ShopProxy>();
    return Await(productId.empty() ? shop.RequestRestore(Login()) : shop.RequestPurchase(productId, Login()))->error;
  }

  ShopProxy::ProductList m_products;
};

TEST_F(ShopTest, AProductIsPaidForAndCountsAgainstItsLimit) {
  Server().WithPlayer([](local::Player& player) { player.State<local::UserState>().gold = 9000; });
  const auto entry = List(Shop::ITEM)->ShopListData().front();
  // Three units cost 3000, which takes the gold from 9000 to 6000.
  const auto order = GameShopBuyDTO::BuyItemshop(*entry->ShopProductMaster(), 3, *entry->Currency1());
  EXPECT_EQ(Buy(order), "");
  EXPECT_EQ(Login()->User()->Gold(), 6000);
  // The gold would pay for this order again, so it is the limit that refuses it: of five units,
  // only two are left.
  EXPECT_EQ(Buy(order), "You cannot buy that many.");

  // Makes the next list come from a new run. The entry from before keeps its old quantity, which
  // the comparison below relies on.
  Restart();
  const auto later = List(Shop::ITEM)->ShopListData().front();
  EXPECT_EQ(later->LestQuantity(), 2);
  // Each unit holds five items, so three units add 15.
  EXPECT_EQ(later->ItemQuantity(), entry->ItemQuantity() + 15);
  EXPECT_EQ(Login()->User()->Gold(), 6000);
}

TEST_F(ShopTest, ASongHasTwoPricesIsBoughtOnceAndLosesItsNewMark) {
  RootProxy::SetIsTutorial(false);
  // Loads the marks from the store at each call, so a change shows without a restart.
  const auto marks = [this] { return GameShopSave::Load(Finder(), Server().Now()); };
  EXPECT_TRUE(marks().IsMusicShopNew());
  Server().WithPlayer([](local::Player& player) { local::AddItem(player, "SONG_MEDAL", 2); });
  // Listing a shop is what removes its new mark, and only its own: the costume shop keeps one.
  const auto entry = List(Shop::MUSIC)->ShopListData().front();
  EXPECT_FALSE(marks().IsMusicShopNew());
  EXPECT_TRUE(marks().IsChibiCharaCostumeShopNew());

  EXPECT_EQ(entry->Currency1()->CurrencyType(), Currency::PULSE_GEM);
  EXPECT_EQ(entry->Currency2()->Name(), "Song Medal");
  // Pays with the second currency, the medals given above, and not with gems.
  const auto order = GameShopBuyDTO::Buymusicshop(*entry->ShopProductMaster(), *entry->Currency2());
  EXPECT_EQ(Buy(order), "");
  EXPECT_TRUE(List(Shop::MUSIC)->ShopListData().front()->Received());
  EXPECT_EQ(Buy(order), "You have that already.");
}

TEST_F(ShopTest, GemsAreBoughtUnlessTheBuyerCancels) {
  ASSERT_EQ(OpenStore(), "");
  const auto product = Proxy<ShopProxy>().GetProdcut(SMALL_PACK);
  EXPECT_EQ(product->FormattedPrice(), "$0.99");
  EXPECT_EQ(product->PriceValue(), 0.99);

  BillingService::Instance().SetBuyer([](const StoreProduct&) { return false; });
  EXPECT_EQ(BuyInStore(SMALL_PACK), ShopProxy::PurchaseErrors::PurchaseProductCancelled);
  BillingService::Instance().SetBuyer(Agree);
  EXPECT_EQ(BuyInStore(SMALL_PACK), std::nullopt);
  EXPECT_EQ(BuyInStore(SMALL_PACK), std::nullopt);
  // Two packs of 100 gems each; the cancelled attempt brought nothing.
  EXPECT_EQ(Login()->User()->PaidPulseGem(), 200);
}

TEST_F(ShopTest, APaidPurchaseIsCompleteWhenItsNewCountsAreRefused) {
  OpenStore();
  // The purchase itself goes through, and only the request for the new counts fails.
  Server().FailNext("/api/user/pulse_gem_detail");
  const auto refused = Proxy<ShopProxy>().RequestPurchase(SMALL_PACK, Login());
  EXPECT_FALSE(AwaitFailure().retry) << "the counts are not asked for again";
  EXPECT_EQ(Await(refused)->error, std::nullopt) << "paid and credited";
  EXPECT_EQ(Login()->User()->PaidPulseGem(), 0) << "the counts are not known yet";
  EXPECT_EQ(BuyInStore(SMALL_PACK), std::nullopt) << "the shop is free for the next purchase";
  // This purchase brings the counts for both: 100 from the first, 100 from this one.
  EXPECT_EQ(Login()->User()->PaidPulseGem(), 200);
}

TEST_F(ShopTest, APurchaseCutOffBeforeItsConsumeIsRestoredOnce) {
  OpenStore();
  // The answer to the verification is lost, so the client cannot know whether it was credited and
  // leaves the purchase unconsumed.
  Server().LoseNext(VERIFY_PATH);
  EXPECT_NE(BuyInStore(SMALL_PACK), std::nullopt);

  Restart();
  EXPECT_EQ(OpenStore(), "RemainTransactions");
  EXPECT_EQ(BuyInStore(), std::nullopt);
  // Nothing is left to restore after the first time, which is an error and not an empty success.
  EXPECT_EQ(BuyInStore(), ShopProxy::PurchaseErrors::PurchaseProduct);
  EXPECT_EQ(OpenStore(), "");
  // One pack credited once, although it was verified before the cut and again by the restore.
  EXPECT_EQ(Login()->User()->PaidPulseGem(), 100);
}

TEST_F(ShopTest, AnUnlistedPendingPurchaseIsPassedOverAndADiscountReplacesItsTwin) {
  OpenStore();
  // The refused verification leaves a paid purchase of the small pack pending.
  Server().FailNext(VERIFY_PATH, local::Status::BAD_REQUEST, "No.");
  EXPECT_EQ(BuyInStore(SMALL_PACK), ShopProxy::PurchaseErrors::PurchaseProductAPI);

  // The list no longer names the small pack, so its pending purchase is not reported. Of the three
  // entries one remains: the medium pack takes the place of the large one it refers to, and the
  // store does not know the last.
  Server().Serve("/api/shop/googleplay_products", R"({"product_list": [{"product_id": "tunora.gems.large"},
    {"product_id": "tunora.gems.medium", "original_product_id": "tunora.gems.large"}, {"product_id": "unknown"}]})");
  EXPECT_EQ(OpenStore(), "");
  ASSERT_EQ(m_products.size(), 1);
  EXPECT_EQ(m_products[0]->OriginalPrice(), "$9.99");
}

TEST_F(ShopTest, AForgedReceiptBringsNothing) {
  OpenStore();
  // The server now checks receipts against a different key, so the signature no longer matches.
  Server().SetCondition(&local::Conditions::storeKey, "another store's key");
  EXPECT_EQ(BuyInStore(SMALL_PACK), ShopProxy::PurchaseErrors::PurchaseProductAPI);
  Restart();
  EXPECT_EQ(Login()->User()->PaidPulseGem(), 0);
}

TEST_F(ShopTest, TheItemBoxListsWhatIsHeldAndACategoryOnlyItsOwnOrTheyFail) {
  int medals = 0;
  Server().WithPlayer([&](local::Player& player) {
    local::AddItem(player, "AP_DRINK_S", 2);
    local::AddItem(player, "SONG_MEDAL", 3);
    // Read back after adding, because the player may have held some already.
    medals = local::ItemCount(player, "SONG_MEDAL");
  });
  ItemProxy& items = Proxy<ItemProxy>();
  const auto box = *Await(items.RequestItemBox());
  EXPECT_EQ(box->GetItem("SONG_MEDAL")->Quantity(), medals);
  EXPECT_TRUE(box->GetItem("AP_DRINK_S"));
  const auto drinks = *Await(items.RequestItems(ItemMasterDTO::Categories::AP_RECOVER_ITEM));
  EXPECT_TRUE(drinks->GetItem("AP_DRINK_S"));
  EXPECT_FALSE(drinks->GetItem("SONG_MEDAL"));

  Server().FailNext("/api/items/item_box");
  const auto failed = items.RequestItemBox();
  AwaitFailure();
  // The retry is not taken, so the request ends without a box.
  EXPECT_FALSE(Await(failed));
}

TEST_F(ShopTest, DrinksRestoreActionPointsUntilNoneIsLeft) {
  int held = 0;
  Server().WithPlayer([&](local::Player& player) {
    local::AddItem(player, "AP_DRINK_S", 2);
    held = local::ItemCount(player, "AP_DRINK_S");
  });
  const int before = Login()->User()->CurrentActionPoint();
  // Asks for the same number of drinks each time. The first call uses them all up, so the second
  // has none to take.
  const auto drink = [&] {
    return Await(Proxy<ItemProxy>().RecoveryActionPointByItem(Login()->User(),
                                                              {MakeShared<ItemVO>(ItemVO{"AP_DRINK_S", held})}))
        ->error;
  };
  EXPECT_EQ(drink(), "");
  EXPECT_NE(drink(), "");
  // Each drink restores 10 points, so two held drinks give 20.
  EXPECT_EQ(Login()->User()->CurrentActionPoint(), before + 10 * held);
}

TEST_F(ShopTest, GemsRestoreTheLimitOfActionPointsUpToTwiceTheLimit) {
  int limit = 0;
  // Sets gems and points on the server before each request. It also fills in limit, which is 0
  // until then, so the call with 0 points has to come first.
  const auto recover = [&](int points) {
    Server().WithPlayer([&](local::Player& player) {
      limit = local::MaxActionPoints(player);
      auto& user = player.State<local::UserState>();
      user.freeGems = 1000;
      user.actionPoints = points;
      // Dates the points to the present, so no recovery over time is added to the number just set.
      user.actionPointsAt = player.world.now;
    });
    return Proxy<ItemProxy>().RecoveryActionPointByPulseGem(Login()->User());
  };
  Await(recover(0));
  EXPECT_EQ(Login()->User()->CurrentActionPoint(), limit);
  // With a limit of 60, for example, 90 points plus 60 would make 150, but the total stops at 120.
  Await(recover(limit + limit / 2));
  EXPECT_EQ(Login()->User()->CurrentActionPoint(), 2 * limit);

  // Already at twice the limit, so nothing could be added. The request is refused and the 1000
  // gems stay untouched.
  const auto refused = recover(2 * limit);
  EXPECT_EQ(AwaitFailure().code, 400);
  Server().WithPlayer([](local::Player& player) { EXPECT_EQ(player.State<local::UserState>().freeGems, 1000); });
}

}  // namespace
}  // namespace tunora
