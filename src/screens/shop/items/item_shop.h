#pragma once

#include "records/shop/shop_product_master_dto.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "scenes/view/view_event.h"

namespace tunora {

class GameShopDTO;
class ItemShopManager;

/// The shop that sells items for the game's currencies, under five tabs.
class ItemShop : public UISceneBase {
  COMPONENT(ItemShop, UISceneBase);

 public:
  static constexpr char PrefabPath[] = "out_game/shop/itemshop_manager.prefab";
  /// Raised by the confirmation after every purchase attempt: the list is fetched again.
  static constexpr ViewEvent<> BuyShopEvent{"BuyShop"};

 protected:
  Task Prepare() override;
  void SceneIn() override;

  virtual std::string PagePath() const { return PrefabPath; }
  virtual std::string Title() const;
  virtual Answer<Shared<GameShopDTO>> RequestList();
  /// What the rows show, to be loaded before the list is built.
  virtual PackPaths RowPacks(const GameShopDTO& shop) const;

 private:
  void OnBack();
  Task Refresh();

  Ref<ItemShopManager> m_Page;
};

/// The shop that sells packs of several items for paid gems.
class ItemPackShop : public ItemShop {
  COMPONENT(ItemPackShop, ItemShop);

 public:
  static constexpr char PackPrefabPath[] = "out_game/shop/itempackshop_manager.prefab";

 protected:
  std::string PagePath() const override { return PackPrefabPath; }
  std::string Title() const override;
  Answer<Shared<GameShopDTO>> RequestList() override;
  PackPaths RowPacks(const GameShopDTO& shop) const override;
};

}  // namespace tunora
