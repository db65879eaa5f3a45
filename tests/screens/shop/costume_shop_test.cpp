/*
 * Runs costume orders from the shop proxy through to the local server's player state, and checks
 * how a costume set is priced. The fixture gives the player gems, fetches the product list, builds
 * an order from it and sends it, then reads gems and ownership straight from the server. A refusal
 * shows itself in two ways: as an error text in the reply, which Buy returns, or as a failed
 * request, which Refused waits for. After either one the tests look at the balance and the
 * costumes, since an order must change both or neither.
 */
#include "local_server/rules/collection.h"
#include "local_server/rules/items.h"
#include "local_server/rules/user.h"
#include "proxies/shop/game_shop_proxy.h"
#include "records/item/item_master_dto.h"
#include "records/shop/game_shop_dto.h"
#include "records/shop/shop_product_master_dto.h"
#include "screens/shop/costume/product_info.h"
#include "server/vo/shop_vo.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

using Shop = ShopCategoryMasterDTO::MAIN_TYPE;
using Type = GameShopCurrencyDTO::Type;

class CostumeShopTest : public ProxyTest {
 protected:
  void SetUp() override {
    ProxyTest::SetUp();
    Server().WithPlayer([](local::Player& player) {
      auto& user = player.State<local::UserState>();
      // At 500 gems a costume this pays for two and leaves 200, which the tests below count on.
      user.freeGems = 1200;
      user.paidGems = 0;
    });
  }

  std::vector<Shared<GameShopListDTO>> Chibis() {
    return Await(Proxy<GameShopProxy>().RequestProductList(Shop::CHIBI_CHARA_COSTUME))->ShopListData();
  }

  // Answers nullptr for an id that is not on sale. Order uses the result unchecked, so its ids
  // must be in the list.
  Shared<GameShopListDTO> Of(const std::vector<Shared<GameShopListDTO>>& entries, const std::string& id) {
    for (const auto& entry : entries) {
      if (entry->ShopProductMaster()->Code() == "product_chibi_" + id) return entry;
    }
    return nullptr;
  }

  /// The order of these characters' costumes in gems, each priced as the character page prices it.
  GameShopBuysVO Order(const std::vector<std::string>& ids) {
    const auto entries = Chibis();
    std::vector<Shared<ShopProductMasterDTO>> products;
    for (const auto& id : ids) products.push_back(Of(entries, id)->ShopProductMaster());
    // The first entry's first currency serves for the whole order; the pricing test asserts that
    // it is gems.
    return GameShopBuyDTO::BuyCostumeShop(products, *entries.front()->Currency1());
  }

  /// The server's objection, if any.
  std::string Buy(const std::vector<std::string>& ids) {
    return Await(Proxy<GameShopProxy>().RequestBuyShop(Order(ids), Login()))->error;
  }

  /// An order that the server turns down as no player could have sent it: the root tells of it.
  void Refused(const GameShopBuysVO& body) {
    const auto refused = Proxy<GameShopProxy>().RequestBuyShop(body, Login());
    AwaitFailure();
  }

  void SetGems(int gems) {
    Server().WithPlayer([gems](local::Player& player) { player.State<local::UserState>().freeGems = gems; });
  }

  int Gems() {
    int gems = 0;
    // The callback writes to a local of this method, which is read as soon as WithPlayer returns.
    // Free and paid gems are added up, so a test need not know which of them an order spends.
    Server().WithPlayer([&](local::Player& player) {
      const auto& user = player.State<local::UserState>();
      gems = user.freeGems + user.paidGems;
    });
    return gems;
  }

  bool Owns(const std::string& id) {
    bool owns = false;
    Server().WithPlayer([&](local::Player& player) {
      // The shop and the server name a costume differently: "0101" is sold as product_chibi_0101
      // and owned as costume_38_0101_0003.
      owns = local::Owns(player, local::Category::COSTUME, "costume_38_" + id + "_0003");
    });
    return owns;
  }
};

TEST_F(CostumeShopTest, ASetIsPricedInTheCurrencyChosenAndNothingWithoutOne) {
  const auto entries = Chibis();
  const auto& first = *entries.front();
  // The expected prices below rest on this order of currencies, so the test stops here if it
  // differs.
  ASSERT_EQ(first.Currency1()->CurrencyType(), Type::PULSE_GEM);
  ASSERT_EQ(first.Currency2()->CurrencyType(), Type::GAME_SHOP_ITEM);
  const auto category = first.ShopProductMaster()->ShopCategoryMaster();

  const ProductInfo gems(category, entries, first.Currency1());
  EXPECT_EQ(gems.Price(), 500);
  EXPECT_EQ(gems.BuyType(), Type::PULSE_GEM);
  const ProductInfo medals(category, entries, first.Currency2());
  EXPECT_EQ(medals.Price(), 5);
  EXPECT_EQ(medals.BuyType(), Type::GAME_SHOP_ITEM);
  const ProductInfo soldOut(category, entries, nullptr);
  EXPECT_EQ(soldOut.Price(), 0);
  EXPECT_EQ(soldOut.BuyType(), Type::NONE);
  // A currency that the set is not sold for has no price, even of the type of one that it is.
  for (const Type type : {Type::GOLD, Type::GAME_SHOP_ITEM}) {
    // Both currencies carry the code GOLD and a quantity of 100. The second shares its type with
    // the set's medals, yet must give 0, neither their 5 nor its own 100.
    const auto other = MakeShared<GameShopCurrencyDTO>(
        MakeShared<GameShopCurrencyVO>(GameShopCurrencyVO{"GOLD", static_cast<int>(type), 100}), Finder());
    EXPECT_EQ(ProductInfo(category, entries, other).Price(), 0) << static_cast<int>(type);
  }
  EXPECT_EQ(ProductInfo(category, {}, first.Currency1()).Price(), 0) << "a set with no entries";

  // Names match exactly, case included. GAME_SHOP_ITEM is a type of its own, but its name is not
  // one that GetBuyType takes.
  const std::pair<const char*, Type> names[] = {{"PULSE_GEM", Type::PULSE_GEM}, {"SOLBRITE_COIN", Type::SOLBRITE_COIN},
                                                {"GOLD", Type::GOLD},           {"GAME_SHOP_ITEM", Type::NONE},
                                                {"gold", Type::NONE},           {"", Type::NONE}};
  for (const auto& [name, type] : names) EXPECT_EQ(ProductInfo::GetBuyType(name), type) << name;
}

TEST_F(CostumeShopTest, AnOrderOfSeveralCharactersIsPaidWholeOrNotAtAll) {
  EXPECT_EQ(Buy({"0101", "0102"}), "");
  EXPECT_EQ(Gems(), 200);
  EXPECT_TRUE(Owns("0101") && Owns("0102"));

  // One that is owned already refuses the whole order, with the server's text.
  SetGems(1200);
  // The new costume comes before the owned one, so a server that gave them out one by one would
  // have handed over 0103 before it met 0102.
  EXPECT_EQ(Buy({"0103", "0102"}), "You have that already.");
  EXPECT_EQ(Gems(), 1200);
  EXPECT_FALSE(Owns("0103"));

  // Gems for two of three: nothing is paid and nothing given.
  SetGems(1400);
  // Three costumes cost 1500, 100 more than the player has, though the first two alone would come
  // to 1000.
  Refused(Order({"0103", "0201", "0202"}));
  EXPECT_EQ(Gems(), 1400);
  EXPECT_FALSE(Owns("0103") || Owns("0201") || Owns("0202"));
}

TEST_F(CostumeShopTest, AnOrderWithAWrongPriceOrAnElementTwiceIsPaidForNothing) {
  GameShopBuysVO cheap = Order({"0101", "0102"});
  // Just the last element is made cheap, so checking the first one's price would not be enough to
  // refuse the order.
  cheap.purchases.back()->currency->quantity = 1;
  Refused(cheap);
  // Twice 500 is within the 1200 gems, so it is the repeated element that is refused and not a
  // lack of funds.
  Refused(Order({"0101", "0101"}));
  EXPECT_EQ(Gems(), 1200);
  EXPECT_FALSE(Owns("0101") || Owns("0102"));
}

}  // namespace
}  // namespace tunora
