#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class BannerDTO;
class CostumeShopManager;

/// A shop of character costumes: the list of sets, the character page and the confirmation, all in one manager page.
/// The chibi figures' shop and the 2D models' shop are this one design; each names its template and title.
class CostumeShopScene : public UISceneBase {
  COMPONENT(CostumeShopScene, UISceneBase);

 public:
  // The view events by which the shop's pages talk to its manager.
  static constexpr char GotoCharaSelect[] = "GotoCharaSelect";
  static constexpr char ReturnCostumeSelect[] = "ReturnCostumeSelect";
  static constexpr char CreateCostumeIcon[] = "CreateCostumeIcon";
  static constexpr char ConfirPurchase[] = "ConfirPurchase";
  static constexpr char Purchase[] = "Purchase";
  static constexpr char ShowPulseGemShop[] = "ShowPulseGemShop";
  static constexpr char SetPriceIcon[] = "SetPriceIcon";
  static constexpr char SetSchoolLabel[] = "SetSchoolLabel";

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
  static constexpr char SelectChibiChara[] = "SelectChibiCara";

 private:
  std::string PrefabPath() const override { return PrefabPathName; }
  std::string Title() const override;
};

class Live2DCostumeShop : public CostumeShopScene {
  COMPONENT(Live2DCostumeShop, CostumeShopScene);

 public:
  enum class SelectPage { Costume, Live2D };
  static constexpr char PrefabPathName[] = "out_game/shop/live2d_costume_shop_manager.prefab";
  static constexpr char SelectChara[] = "SelectCara";

 private:
  std::string PrefabPath() const override { return PrefabPathName; }
  std::string Title() const override;
};

}  // namespace tunora
