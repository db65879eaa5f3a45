#include "engine/store/billing_service.h"
#include "foundation/settings/settings.h"
#include "local_server/rules/user.h"
#include "proxies/shop/shop_proxy.h"
#include "server/transport/requests.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

using testing::HasSubstr;

constexpr char STARTER_POUCH[] = "tunora.gems.starter";
constexpr char CREDIT_PATH[] = "/api/shop/buy_pulse_gem";
constexpr char BOUGHT_OUT[] =
    "You have already bought this as many times as it is sold. This purchase has not been credited.";

/// The store's purchases as the client makes them, and receipts as anyone who holds the store's key could sign them.
class StoreTest : public ProxyTest {
 protected:
  StoreTest() {
    BillingService::Instance().SetBuyer([](const StoreProduct& /*product*/) { return true; });
  }
  ~StoreTest() override { BillingService::Instance().SetBuyer({}); }

  void SetUp() override {
    LogIn();
    Server().WithPlayer([this](local::Player& player) { m_startingGems = player.State<local::UserState>().freeGems; });
  }

  /// The error's detail, if any.
  std::string OpenStore() { return Await(Proxy<ShopProxy>().RequestStart())->detail; }

  /// Buys the product, or restores the unfinished purchase.
  ShopProxy::Purchased Buy(const std::string& productId = "") {
    ShopProxy& shop = Proxy<ShopProxy>();
    return *Await(productId.empty() ? shop.RequestRestore(Login()) : shop.RequestPurchase(productId, Login()));
  }

  /// The paid and the free gems that the player on the server has been given since the start.
  std::pair<int, int> Gems() {
    std::pair<int, int> gems;
    Server().WithPlayer([&](local::Player& player) {
      gems = {player.State<local::UserState>().paidGems, player.State<local::UserState>().freeGems - m_startingGems};
    });
    return gems;
  }

  /// Sends the receipt for credit, signed with the store's key, as the client sends one.
  Sigwell::HttpResponse Credit(const std::string& receipt) {
    const auto request = std::make_shared<Sigwell::AuthHTTPRequest>(HttpMethods::Post, CREDIT_PATH);
    request->payload = {{"receipt", receipt},
                        {"signature", BillingService::Sign(receipt, Settings::Current().storeKey)}};
    Result<Sigwell::HttpResponse> response;
    request->successCallback = response.Setter();
    request->failureCallback = response.Setter();
    request->Send();
    return Await(response);
  }

  static std::string ErrorOf(const Sigwell::HttpResponse& response) {
    return FromJson<std::string>(ParseJson(response.DataAsText()).at("error"));
  }

  int m_startingGems = 0;
};

// The client asks first whether the product may still be bought, but a client that does not must get no more.
TEST_F(StoreTest, AProductSoldOnceIsCreditedOnceAndAFurtherReceiptStaysRefused) {
  ASSERT_EQ(OpenStore(), "");
  EXPECT_EQ(Buy(STARTER_POUCH).error, std::nullopt);
  EXPECT_EQ(Gems(), std::pair(250, 250));

  const ShopProxy::Purchased again = Buy(STARTER_POUCH);
  EXPECT_EQ(again.error, ShopProxy::PurchaseErrors::PurchaseProductAPI) << "the player is shown the server's words";
  EXPECT_EQ(again.detail, BOUGHT_OUT);
  EXPECT_EQ(Gems(), std::pair(250, 250));
  const std::string refusedReceipt = Server().LastCall(CREDIT_PATH).payload.at("receipt").as_string().c_str();

  // The store keeps the refused purchase, and the client offers to finish it. Refused again as over the limit, it is
  // closed, told as refused, and the shop is free for other purchases.
  Restart();
  EXPECT_EQ(OpenStore(), "RemainTransactions");
  const ShopProxy::Purchased restored = Buy();
  EXPECT_EQ(restored.error, ShopProxy::PurchaseErrors::PurchaseProductAPI) << "a refusal told as a purchase";
  EXPECT_EQ(restored.detail, BOUGHT_OUT);
  EXPECT_EQ(Server().Calls(CREDIT_PATH).size(), 3);
  EXPECT_EQ(Gems(), std::pair(250, 250));
  EXPECT_EQ(OpenStore(), "");

  // Nor is it good for a player who may still buy the pouch.
  QuitClient();
  UseDevice("another");
  LogIn();
  const Sigwell::HttpResponse elsewhere = Credit(refusedReceipt);
  EXPECT_EQ(elsewhere.statusCode, 400);
  EXPECT_EQ(ErrorOf(elsewhere), BOUGHT_OUT);
  EXPECT_EQ(elsewhere.GetFirstHeaderValue("X-App-Error-Code"), "10002") << "the client's code for a limit";
  EXPECT_EQ(Gems(), std::pair(0, 0));
  ASSERT_EQ(OpenStore(), "");
  EXPECT_EQ(Buy(STARTER_POUCH).error, std::nullopt) << "with a receipt of its own";
  EXPECT_EQ(Gems(), std::pair(250, 250));
}

// The answer to a credited receipt can be lost, or the game killed before it reads it: the store then keeps the
// purchase, and the client sends the same receipt again. That is answered as credited, though the product is now sold
// out, and pays nothing twice.
TEST_F(StoreTest, AReceiptSentAgainAfterItsCreditIsAnsweredAsCreditedAndPaysOnce) {
  ASSERT_EQ(OpenStore(), "");
  Server().LoseNext(CREDIT_PATH);
  EXPECT_NE(Buy(STARTER_POUCH).error, std::nullopt) << "its answer is lost";
  EXPECT_EQ(Gems(), std::pair(250, 250));
  const std::string creditedReceipt = Server().LastCall(CREDIT_PATH).payload.at("receipt").as_string().c_str();

  Restart();
  EXPECT_EQ(OpenStore(), "RemainTransactions");
  EXPECT_EQ(Buy().error, std::nullopt) << "the credited purchase is finished, not refused";
  EXPECT_EQ(Gems(), std::pair(250, 250));
  EXPECT_EQ(OpenStore(), "") << "the store let the purchase go";

  const Sigwell::HttpResponse again = Credit(creditedReceipt);
  EXPECT_EQ(again.statusCode, 200);
  EXPECT_EQ(again.GetFirstHeaderValue("X-App-Error-Code"), "");
  EXPECT_EQ(Gems(), std::pair(250, 250));
}

TEST_F(StoreTest, ASignedReceiptThatIsNoReceiptIsRefusedAsMalformed) {
  for (const std::string receipt : {"not json", "[1, 2]", "{"}) {
    const Sigwell::HttpResponse response = Credit(receipt);
    EXPECT_EQ(response.statusCode, 400) << receipt;
    EXPECT_THAT(ErrorOf(response), HasSubstr(R"(The request's "receipt" is malformed: )")) << receipt;
  }
  EXPECT_EQ(Gems(), std::pair(0, 0));
}

// The order id is what makes a receipt good once: a receipt without one would be credited to the first player to send
// it, and every later one answered as credited with nothing paid. The store writes it as a text; a number is none.
TEST_F(StoreTest, AReceiptWithoutAnOrderIdOfTextIsRefusedAsMalformedForEveryone) {
  for (const std::string receipt :
       {R"({"productId": "tunora.gems.small"})", R"({"productId": "tunora.gems.small", "orderId": ""})",
        R"({"productId": "tunora.gems.small", "orderId": null})",
        R"({"productId": "tunora.gems.small", "orderId": 12345})",
        R"({"productId": "tunora.gems.small", "orderId": 1.5})"}) {
    for (const char* device : {"first", "second"}) {
      QuitClient();
      UseDevice(device);
      LogIn();
      const Sigwell::HttpResponse response = Credit(receipt);
      EXPECT_EQ(response.statusCode, 400) << receipt << " from the " << device;
      EXPECT_THAT(ErrorOf(response), HasSubstr(R"(The request's "receipt" is malformed: )")) << receipt;
      EXPECT_EQ(Gems(), std::pair(0, 0)) << receipt << " from the " << device;
    }
  }
}

TEST_F(StoreTest, AKnownOrderSentForAnotherProductIsRefusedAndPaysNothing) {
  ASSERT_EQ(OpenStore(), "");
  ASSERT_EQ(Buy("tunora.gems.small").error, std::nullopt);
  ASSERT_EQ(Gems(), std::pair(100, 0));
  const auto credited =
      FromJsonText<StoreReceipt>(Server().LastCall(CREDIT_PATH).payload.at("receipt").as_string().c_str());

  const Sigwell::HttpResponse response = Credit(ToJsonText(StoreReceipt{"tunora.gems.huge", credited.orderId}));
  EXPECT_EQ(response.statusCode, 400);
  EXPECT_THAT(ErrorOf(response), HasSubstr("another product"));
  EXPECT_EQ(response.GetFirstHeaderValue("X-App-Error-Code"), "") << "not a limit, on which a purchase is closed";
  EXPECT_EQ(Gems(), std::pair(100, 0));
  EXPECT_EQ(Credit(ToJsonText(credited)).statusCode, 200) << "its own receipt is still answered as credited";
  EXPECT_EQ(Gems(), std::pair(100, 0));
}

// Gems past the purse's cap would be lost: the receipt is refused with words that the shop shows, and its order is not
// kept, so that the store keeps the purchase open and the same receipt is credited, once, when there is room.
TEST_F(StoreTest, AReceiptWhoseGemsDoNotFitThePurseIsRefusedAndCreditedOnceThereIsRoom) {
  const auto setPaidGems = [this](int gems) {
    Server().WithPlayer([gems](local::Player& player) { player.State<local::UserState>().paidGems = gems; });
  };
  setPaidGems(local::COUNTER_LIMIT - 99);
  ASSERT_EQ(OpenStore(), "");
  const ShopProxy::Purchased refused = Buy("tunora.gems.small");
  EXPECT_EQ(refused.error, ShopProxy::PurchaseErrors::PurchaseProductAPI);
  EXPECT_THAT(refused.detail, HasSubstr("past the most that you can hold"));
  EXPECT_EQ(Gems(), std::pair(local::COUNTER_LIMIT - 99, 0)) << "nothing credited, nothing lost";

  Restart();
  EXPECT_EQ(OpenStore(), "RemainTransactions") << "the purchase stays open";
  EXPECT_NE(Buy().error, std::nullopt) << "still no room";
  EXPECT_EQ(Gems(), std::pair(local::COUNTER_LIMIT - 99, 0));

  setPaidGems(local::COUNTER_LIMIT - 100);
  Restart();
  EXPECT_EQ(OpenStore(), "RemainTransactions");
  EXPECT_EQ(Buy().error, std::nullopt);
  EXPECT_EQ(Gems(), std::pair(local::COUNTER_LIMIT, 0)) << "the whole pack";
  EXPECT_EQ(OpenStore(), "");
  const std::string receipt = Server().LastCall(CREDIT_PATH).payload.at("receipt").as_string().c_str();
  setPaidGems(0);
  EXPECT_EQ(Credit(receipt).statusCode, 200);
  EXPECT_EQ(Gems(), std::pair(0, 0)) << "credited once";

  // The free gems that come with a pack must fit as well.
  Server().WithPlayer([](local::Player& player) { player.State<local::UserState>().freeGems = local::COUNTER_LIMIT; });
  const Sigwell::HttpResponse bonus = Credit(ToJsonText(StoreReceipt{"tunora.gems.medium", "order-with-a-bonus"}));
  EXPECT_EQ(bonus.statusCode, 400);
  EXPECT_THAT(ErrorOf(bonus), HasSubstr("past the most that you can hold"));
  EXPECT_EQ(bonus.GetFirstHeaderValue("X-App-Error-Code"), "") << "not a limit, on which a purchase is closed";
  EXPECT_EQ(Gems().first, 0);
}

}  // namespace
}  // namespace tunora
