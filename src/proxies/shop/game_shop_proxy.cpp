/*
 * Fetches shop lists, sends purchases and remembers what the player has already seen. Each list
 * from the server becomes a GameShopDTO, and its entries are added to the stored marks by
 * MarkSeen. A purchase takes another path: it gives either an error or a shop, and leaves the
 * marks alone. Whether the two costume guides were shown is kept as "1" or "0" in the writable
 * master store.
 */
#include "proxies/shop/game_shop_proxy.h"

#include "proxies/shop/game_shop_save.h"
#include "records/shop/game_shop_dto.h"
#include "records/user/login_dto.h"
#include "server/vo/shop_vo.h"
#include "server/vo/user_vo.h"

namespace tunora {
namespace {

// The stored text is the key itself, so changing its spelling would make a guide already seen
// count as unseen.
constexpr char CHIBI_GUIDE_KEY[] = "ShowChibiCharaCostymeShopGuide";
constexpr char LIVE2D_GUIDE_KEY[] = "ShowLive2DCostumeShopGuide";
constexpr KeptValue CHIBI_GUIDE{"The chibi costume shop's guide seen"};
constexpr KeptValue LIVE2D_GUIDE{"The costume shop's guide seen"};

}  // namespace

Answer<Shared<GameShopDTO>> GameShopProxy::RequestProductList(ShopCategoryMasterDTO::MAIN_TYPE type) {
  Answer<Shared<GameShopDTO>> answer;
  const auto request = CreateGetRequest().AddPayload("type", static_cast<int>(type));
  RequestJson<GameShopVO>("/api/game_shops/shop_list", request, [this, give = answer.Setter()](Shared<GameShopVO> vo) {
    const auto shop = MakeShared<GameShopDTO>(vo, MasterFinder());
    MarkSeen(*shop);
    give(shop);
  });
  return answer;
}

Answer<Shared<GameShopDTO>> GameShopProxy::RequestItemPackShop() {
  Answer<Shared<GameShopDTO>> answer;
  RequestJson<GameShopVO>("/api/game_shops/item_pack_list", [this, give = answer.Setter()](Shared<GameShopVO> vo) {
    const auto shop = MakeShared<GameShopDTO>(vo, MasterFinder());
    give(shop);
    MarkSeen(*shop);
  });
  return answer;
}

Answer<GameShopProxy::Purchase> GameShopProxy::RequestBuyShop(const GameShopBuysVO& data,
                                                              const Shared<LoginDTO>& login) {
  Answer<Purchase> answer;
  const auto request = CreatePostRequest().SetPayload(data);
  RequestJson<GameShopVO>("/api/game_shops/purchase", request,
                          [=, this, give = answer.Setter()](Shared<GameShopVO> vo) {
                            // A refusal fills just the error, and the user record stays as it was.
                            if (!vo->error.empty()) return give(Purchase{.error = vo->error});
                            give(Purchase{.shop = MakeShared<GameShopDTO>(vo, MasterFinder())});
                            // The login may be null; the user is then not updated here.
                            if (login) login->UpdateUser(vo->user, MasterFinder());
                          });
  return answer;
}

void GameShopProxy::MarkSeen(const GameShopDTO& shop) {
  // The stored marks are loaded and added to, not built from this list alone, so that saving one
  // shop's list does not drop the marks of another.
  GameShopSaveData marks = GameShopSave::Load(MasterFinder(), CurrentServerTime());
  marks.SetRead(shop.ShopListData());
  GameShopSave::Save(MasterWriter(), marks);
}

// A missing value counts as not shown, just like "0".
bool GameShopProxy::IsAlreadyShowChibiCosGuide() const { return GetWritableMaster(CHIBI_GUIDE_KEY) == "1"; }

void GameShopProxy::SaveShowChibiCosGuideState(bool state) {
  SetWritableMaster(CHIBI_GUIDE, CHIBI_GUIDE_KEY, state ? "1" : "0");
}

bool GameShopProxy::IsAlreadyShowLive2DCosGuide() const { return GetWritableMaster(LIVE2D_GUIDE_KEY) == "1"; }

void GameShopProxy::SaveShowLive2DCosGuideState(bool state) {
  SetWritableMaster(LIVE2D_GUIDE, LIVE2D_GUIDE_KEY, state ? "1" : "0");
}

}  // namespace tunora
