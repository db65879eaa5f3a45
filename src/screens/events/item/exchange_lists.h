#pragma once

#include "engine/graphics/canvas_group.h"
#include "scenes/view/base_view.h"
#include "screens/events/common/material_info.h"

namespace tunora {

class CardDTO;
class CharacterListIcon4;
class CharacterMasterDTO;
class EventCharacterProductNode;
class EventProductNode;
class EventShopExchangeDTO;
class EventShopItemDTO;
class IMasterFinder;
class UIIconBuilder;

using ShopItems = std::vector<Shared<EventShopItemDTO>>;

/// The rows of an event's exchange: every reward in the plain mode, or one character's cards.
class EventItemExchangeItemList : public BaseView {
  COMPONENT(EventItemExchangeItemList, BaseView);

 public:
  enum class Mode { DEFAULT, CHARACTER };

  void CreateExchangeItemForDefault(const ShopItems& shopItems, const MaterialInfos& materials, IMasterFinder& finder,
                                    UIIconBuilder& builder);
  void CreateExchangeItemForCharacter(const std::string& characterCode, const ShopItems& shopItems,
                                      const MaterialInfos& materials, const std::vector<Shared<CardDTO>>& cards,
                                      IMasterFinder& finder, UIIconBuilder& builder,
                                      const Shared<IAssetsBinder>& binder);
  void DestroyAllContents();
  /// Every row against the new held quantities; a story just exchanged uncovers the row of the episode after it.
  void UpdateShopItemInfo(const EventShopExchangeDTO& result, const MaterialInfos& materials);
  /// The exchanged row's count; returns the exchanges left, 0 when no row is that one.
  int UpdateRemainExchangeCount(const EventShopExchangeDTO& result);
  void CheckShowableProduct();
  void Show();
  void Hide();

  Mode ShopMode() const { return m_mode; }

 private:
  /// The showable rows, by their order and keeping the given order among equals.
  static ShopItems Showable(ShopItems items);

  Ref<GameObject> m_ProductNode;
  Ref<EventCharacterProductNode> m_characterProductNodePrefab;
  Ref<GameObject> m_contentBase;
  Ref<GameObject> m_noProductImage;
  ShopItems m_ShopItems;
  std::vector<Ref<EventProductNode>> m_ShopNodeList;
  std::vector<Ref<EventCharacterProductNode>> m_characterProductNodeList;
  Mode m_mode = Mode::DEFAULT;
};

/// The characters of a card exchange, greyed where nothing is left to exchange.
class EventItemCharacterList : public BaseView {
  COMPONENT(EventItemCharacterList, BaseView);

 public:
  Task Setup(ShopItems shopItems, IMasterFinder* finder, Ref<UIIconBuilder> builder, Action<> callback);
  void FindCharacterMasters(IMasterFinder& finder);
  void UpdateSelectableCharacterCodes(const ShopItems& shopItems);
  bool IsSelectableCharacter(const std::string& characterCode) const;
  void OnCharacterButtonClick(const std::string& characterCode);
  /// After an exchange: a character with nothing left is greyed and no longer taps.
  void UpdateCharacterButton(const std::string& characterCode, const ShopItems& shopItems);
  void Show();
  void Hide();

 private:
  Task CreateCharacterButton(Ref<UIIconBuilder> builder, Action<> callback);
  void CreateButtonGrayOut(const std::string& characterCode);

  Ref<GameObject> m_contentBase;
  Ref<GameObject> m_cover;
  std::vector<Shared<CharacterMasterDTO>> m_characterMasters;
  std::set<std::string> m_selectableCharacterCodes;
  std::map<std::string, Ref<CharacterListIcon4>> m_characterButtons;
};

}  // namespace tunora
