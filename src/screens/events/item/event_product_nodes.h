#pragma once

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "scenes/view/base_view.h"
#include "screens/events/common/material_info.h"

namespace tunora {

class CardDTO;
class CardMasterDTO;
class EventShopItemDTO;
class IMasterFinder;
class UIIconBuilder;

/// One row of an event's exchange: what it costs (red where the player holds too few), how many exchanges are left,
/// and the button that asks for the confirmation.
class EventProductNodeBase : public BaseView {
  COMPONENT(EventProductNodeBase, BaseView);

 public:
  /// Fills the row and shows it.
  void Setup(const Shared<EventShopItemDTO>& shopItem, const MaterialInfos& materials, UIIconBuilder& builder);
  /// Recolours the costs against the held materials and decides the exchange button again.
  virtual void UpdateShopItemInfo(const MaterialInfos& usedMaterials);
  /// After an exchange of this row: returns the exchanges left, 0 at the limit (where a row that goes at its limit
  /// hides itself).
  virtual int UpdateRemainExchangeCount(int exchangeCount);
  virtual void SetExchangeState(bool canExchange);

  std::string ShopItemCode() const;
  const Shared<EventShopItemDTO>& ShopItem() const { return m_ShopItem; }
  int RemainExchangeCount() const { return m_RemainExchangeCount; }

  void OnConfirExchange();

 protected:
  Ref<Text> m_CanExchangeCount;
  Ref<GameObject> m_RequiredItems;
  Ref<Button> m_Exchange;
  Ref<GameObject> m_DisableExchange;
  bool m_cantExchange = false;
  Shared<EventShopItemDTO> m_ShopItem;
  std::vector<std::pair<std::string, Ref<Text>>> m_CostTextList;
  int m_RemainExchangeCount = 0;
  bool m_acquiredItemeFlag = false;

 private:
  void SetupRemainExchangeCount();
  void SetupNeedItems(const MaterialInfos& materials, UIIconBuilder& builder);
  /// Writes the cost, red when `held` is short of it; returns whether it is.
  static bool ShowCost(Text& text, int needed, int held);
};

/// A row for any reward but a card: its icon and name, and for a story the cover that waits for the story before it.
class EventProductNode : public EventProductNodeBase {
  COMPONENT(EventProductNode, EventProductNodeBase);

 public:
  void Setup(const Shared<EventShopItemDTO>& shopItem, const MaterialInfos& materials, IMasterFinder& finder,
             UIIconBuilder& builder);
  /// `episode` is that of a story just exchanged, or -1: the row of the episode after it loses its cover.
  void UpdateShopItemInfo(const MaterialInfos& usedMaterials, int episode);
  using EventProductNodeBase::UpdateShopItemInfo;
  void SetExchangeState(bool canExchange) override;

 private:
  Ref<GameObject> m_ItemIconParent;
  Ref<Text> m_ItemName;
  Ref<GameObject> m_CanExchangeLabel;
  Ref<GameObject> m_CantExchangeLabel;
  Ref<GameObject> m_DisableExchangeStory;
};

/// A row for a card: its pictures before and after awakening, rarity and name, the player's limit break, and marks
/// for what its training gives.
class EventCharacterProductNode : public EventProductNodeBase {
  COMPONENT(EventCharacterProductNode, EventProductNodeBase);

 public:
  void Setup(const Shared<EventShopItemDTO>& shopItem, const MaterialInfos& materials,
             const std::vector<Shared<CardDTO>>& cards, IMasterFinder& finder, UIIconBuilder& builder,
             const Shared<IAssetsBinder>& binder);
  const Shared<CardMasterDTO>& CardMaster() const { return m_cardMaster; }

  void OnDetailButton();

 private:
  void SetupStatus(const std::vector<Shared<CardDTO>>& cards);
  void SetupTitle();
  void SetupCardImage(const Shared<IAssetsBinder>& binder);
  void SetupCardAdditionalInfo(IMasterFinder& finder);
  void LoadInto(const Shared<IAssetsBinder>& binder, const std::string& name, const Ref<Image>& image);

  Ref<Text> m_status;
  std::vector<Shared<Sprite>> m_rarityIcons;
  Ref<Image> m_rarityIcon;
  Ref<Text> m_name;
  Ref<GameObject> m_beforeCardObj;
  Ref<Image> m_beforeImage;
  Ref<GameObject> m_afterCardObj;
  Ref<Image> m_afterImage;
  Ref<GameObject> m_noAwakeCardObj;
  Ref<Image> m_noAwakeImage;
  Ref<GameObject> m_story;
  Ref<GameObject> m_voice;
  Ref<GameObject> m_charaCostume;
  Ref<GameObject> m_chibiCostume;
  Shared<CardMasterDTO> m_cardMaster;
};

}  // namespace tunora
