#pragma once

#include "scenes/ui_scene/ui_scene_base.h"
#include "scenes/view/view_event.h"

namespace tunora {

class BannerDTO;
class ConfirInfo;
class CostumeMasterDTO;
class CostumeSelectNode;
class CostumeShopManager;
class GameShopCurrencyDTO;
class ShopCategoryMasterDTO;

/// A shop of character costumes: the list of sets, the character page and the confirmation, all in one manager page.
/// The chibi figures' shop and the 2D models' shop are this one design; each names its template and title.
class CostumeShopScene : public UISceneBase {
  COMPONENT(CostumeShopScene, UISceneBase);

 public:
  // The view events by which the shop's pages talk to its manager.
  static constexpr ViewEvent<Shared<ShopCategoryMasterDTO>, Shared<GameShopCurrencyDTO>> GotoCharaSelect{
      "GotoCharaSelect"};
  static constexpr ViewEvent<> ReturnCostumeSelect{"ReturnCostumeSelect"};
  static constexpr ViewEvent<Ref<GameObject>, Shared<CostumeMasterDTO>> CreateCostumeIcon{"CreateCostumeIcon"};
  static constexpr ViewEvent<ConfirInfo> ConfirPurchase{"ConfirPurchase"};
  static constexpr ViewEvent<ConfirInfo> PurchaseCostume{"PurchaseCostume"};
  static constexpr ViewEvent<Action<Shared<UserDTO>>, Action<>> ShowPulseGemShop{"ShowPulseGemShop"};
  static constexpr ViewEvent<std::string, std::vector<Ref<Image>>> SetPriceIcon{"SetPriceIcon"};
  static constexpr ViewEvent<int, Ref<Image>> SetSchoolLabel{"SetSchoolLabel"};

  /// Loads the shop anew, on its list, with the same way back.
  void ReloadShop();
  Ref<CostumeShopManager> Manager() const { return m_Manager; }

 protected:
  virtual std::string PrefabPath() const = 0;
  virtual std::string Title() const = 0;

 private:
  Task Prepare() override;
  void SceneIn() override;
  void OnBack();

  Ref<CostumeShopManager> m_Manager;
  /// Kept so that a reload after a refused purchase still knows the way in.
  Shared<BannerDTO> m_banner;
  bool m_IsFromBanner = false;
};

class ChibiCharaCostumeShop : public CostumeShopScene {
  COMPONENT(ChibiCharaCostumeShop, CostumeShopScene);

 public:
  enum class SelectPage { Costume, ChibiChara };
  static constexpr char PrefabPathName[] = "out_game/shop/chibichara_costume_shop_manager.prefab";
  /// A character node's tap. The misspelling is shared with the node's template.
  static constexpr ViewEvent<Ref<CostumeSelectNode>> SelectChibiChara{"SelectChibiCara"};

 private:
  std::string PrefabPath() const override { return PrefabPathName; }
  std::string Title() const override;
};

class Live2DCostumeShop : public CostumeShopScene {
  COMPONENT(Live2DCostumeShop, CostumeShopScene);

 public:
  enum class SelectPage { Costume, Live2D };
  static constexpr char PrefabPathName[] = "out_game/shop/live2d_costume_shop_manager.prefab";
  static constexpr ViewEvent<Ref<CostumeSelectNode>> SelectChara{"SelectCara"};

 private:
  std::string PrefabPath() const override { return PrefabPathName; }
  std::string Title() const override;
};

}  // namespace tunora
