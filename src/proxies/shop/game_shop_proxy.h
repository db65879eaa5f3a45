#pragma once

#include "records/shop/shop_product_master_dto.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

struct GameShopBuysVO;
class GameShopDTO;
class LoginDTO;

/// Serves the shops that sell for the game's own currencies. What they list counts as seen.
class GameShopProxy : public MasterUsableProxy {
 public:
  using ShopCallback = Action<Shared<GameShopDTO>>;

  void RequestProductList(ShopCategoryMasterDTO::MAIN_TYPE type, ShopCallback resfunc);
  void RequestItemPackShop(ShopCallback resfunc);
  /// Leaves the user's record to the caller.
  void RequestBuyShop(const GameShopBuysVO& data, ShopCallback resfunc, Action<std::string> errfunc);
  /// Updates the user's record, but only after `resfunc`.
  void RequestBuyShop(const GameShopBuysVO& data, const Shared<LoginDTO>& login, ShopCallback resfunc,
                      Action<std::string> errfunc);

  bool IsAlreadyShowChibiCosGuide() const;
  void SaveShowChibiCosGuideState(bool state);
  bool IsAlreadyShowLive2DCosGuide() const;
  void SaveShowLive2DCosGuideState(bool state);

 private:
  void MarkSeen(const GameShopDTO& shop);
};

}  // namespace tunora
