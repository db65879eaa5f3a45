/*
 * Declares the manager page that a costume shop scene creates, and its two variants. The base
 * class holds the whole flow: Init loads the products, view events from the pages start
 * coroutines, and the scene asks GetSelectPage to decide what its back button does. The variants
 * supply just the product type to request, the guide to show and the flag that remembers it.
 */
#pragma once

#include "records/shop/shop_product_master_dto.h"
#include "scenes/tips/guide.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/shop/costume/confir_info.h"

namespace engine {
class Image;
}

namespace tunora {

class ChibiCharaCostumeConfirmPopup;
class CostumeList;
class CostumeSelect;
class GameShopProxy;
class Slide;
class UserDTO;

/// The one page of a costume shop. It holds the list of sets, the character page and the confirmation, owns the
/// products that the server lists, and buys.
class CostumeShopManager : public UIBasePage {
  COMPONENT(CostumeShopManager, UIBasePage);

 public:
  /// Which page is shown: the list of sets, or a set's characters.
  enum class SelectPage { Costume, Chara };

  // To be awaited before the page is used. Running it again goes back to the list and fetches the
  // products anew.
  Task Init();
  // Replaces the product list, or keeps the old one when no answer comes.
  Task RequestCostumeList();
  // Does nothing while another switch, confirmation or purchase runs.
  void ReturnCostumeSelect();
  void RightOut();

  // Changes when a switch begins, before the slide has ended.
  SelectPage GetSelectPage() const { return m_SelectPage; }
  const CostumeProductMap& ProductList() const { return m_ProductList; }
  Ref<CostumeSelect> CharaSelectPage() const { return m_CharaSelectPage; }

 protected:
  void OnStart() override;

  virtual ShopCategoryMasterDTO::MAIN_TYPE ShopType() const = 0;
  virtual Guide::GuideTips GuideKind() const = 0;
  // Asked when the slide brings a page in; once true, no guide is created.
  virtual bool IsGuideShown(const GameShopProxy& proxy) const = 0;
  virtual void SaveGuideShown(GameShopProxy& proxy) const = 0;

 private:
  void AddHandlers();
  void Start(Task task);
  void GotoCharaSelect(const Shared<ShopCategoryMasterDTO>& category, const Shared<GameShopCurrencyDTO>& currency);
  // The coroutines that take arguments take them by value, as they run on after the event that
  // started them has returned.
  Task CoCharaSelect(Shared<ShopCategoryMasterDTO> category, Shared<GameShopCurrencyDTO> currency);
  Task CoReturnCostumeSelect();
  Task CoConfirPurchase(ConfirInfo info);
  Task CoPurchase(ConfirInfo info);
  Task CoShowPulseGemShop(Action<Shared<UserDTO>> onPurchased, Action<> onClosed);
  void CreateCostumeIcon(const Ref<GameObject>& parent, const Shared<CostumeMasterDTO>& costume);
  void SetPriceIcon(const std::string& itemCode, const std::vector<Ref<Image>>& images);
  void SetSchoolLabel(int schoolType, const Ref<Image>& image);
  void CheckShowCosGuide();
  /// After a refused purchase: the shop anew, on its list.
  void Reload();
  Task ReloadAfterFade();
  const CostumeSet* FindSet(const std::string& categoryCode) const;

  // Indexed by school type, so the order of the sprites matters.
  std::vector<Shared<Sprite>> m_SchoolLabels;
  Ref<Slide> m_Slide;
  Ref<CostumeList> m_CostumeSelectPage;
  Ref<CostumeSelect> m_CharaSelectPage;
  Ref<ChibiCharaCostumeConfirmPopup> m_ConfirPopup;

  // One set for each category code, none of them empty. Pointers from FindSet lead into it.
  CostumeProductMap m_ProductList;
  // Keyed by item code; holds the icons that Init managed to load.
  PriceIcons m_PriceIcons;
  SelectPage m_SelectPage = SelectPage::Costume;
  /// The switch, confirmation or purchase under way; one at a time.
  TaskHandle m_running;
  bool m_handlersAdded = false;
};

class ChibiCharaCostumeShopManager : public CostumeShopManager {
  COMPONENT(ChibiCharaCostumeShopManager, CostumeShopManager);

 private:
  ShopCategoryMasterDTO::MAIN_TYPE ShopType() const override {
    return ShopCategoryMasterDTO::MAIN_TYPE::CHIBI_CHARA_COSTUME;
  }
  Guide::GuideTips GuideKind() const override { return Guide::GuideTips::ChibiCharaCostumeShop; }
  bool IsGuideShown(const GameShopProxy& proxy) const override;
  void SaveGuideShown(GameShopProxy& proxy) const override;
};

class Live2DCostumeShopManager : public CostumeShopManager {
  COMPONENT(Live2DCostumeShopManager, CostumeShopManager);

 private:
  ShopCategoryMasterDTO::MAIN_TYPE ShopType() const override {
    return ShopCategoryMasterDTO::MAIN_TYPE::LIVE2D_COSTUME;
  }
  Guide::GuideTips GuideKind() const override { return Guide::GuideTips::Live2DCostumeShop; }
  bool IsGuideShown(const GameShopProxy& proxy) const override;
  void SaveGuideShown(GameShopProxy& proxy) const override;
};

}  // namespace tunora
