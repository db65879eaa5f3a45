#pragma once

#include "foundation/async/answer.h"
#include "records/shop/shop_product_master_dto.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

struct GameShopBuysVO;
class GameShopDTO;
class LoginDTO;

/// Serves the shops that sell for the game's own currencies. What they list counts as seen.
class GameShopProxy : public MasterUsableProxy {
 public:
  /// How a purchase ended: the server's reason for a refusal, to be shown, or the shop as it is after it.
  struct Purchase {
    std::string error;
    Shared<GameShopDTO> shop;
  };

  Answer<Shared<GameShopDTO>> RequestProductList(ShopCategoryMasterDTO::MAIN_TYPE type);
  Answer<Shared<GameShopDTO>> RequestItemPackShop();
  /// Updates the user's record when it is handed in, and else leaves it to the caller.
  Answer<Purchase> RequestBuyShop(const GameShopBuysVO& data, const Shared<LoginDTO>& login = nullptr);

  bool IsAlreadyShowChibiCosGuide() const;
  void SaveShowChibiCosGuideState(bool state);
  bool IsAlreadyShowLive2DCosGuide() const;
  void SaveShowLive2DCosGuideState(bool state);

 private:
  void MarkSeen(const GameShopDTO& shop);
};

}  // namespace tunora
