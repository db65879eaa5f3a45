#pragma once

#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/events/common/material_info.h"
#include "screens/events/item/exchange_lists.h"

namespace engine {
class RawImage;
}

namespace tunora {

class CardDetailDialog;
class CardMasterDTO;
class CompExchangePopUp;
class ConfirExchangePopUp;
class EventItemDTO;
class EventItemNode;
class EventShopExchangeDTO;
class EventStoryManager;
class RewardDTO;
class StoryDTO;

/// The item event's exchange: the items held, the deadline, and the rows, or for a card exchange the characters
/// first and then one character's cards. Every exchange goes through it.
class EventItemManager : public UIBasePage {
  COMPONENT(EventItemManager, UIBasePage);

 public:
  enum class State { INVALID, EXCHANGE_ITEM_LIST, CHARACTER_LIST };

  /// `callback` once the page is ready.
  Task Init(Shared<EventItemDTO> record, ShopItems shopItems, bool isTicketCampaign, Action<> callback);
  void ChangeCardSelectPage(const std::string& characterCode);
  Task CreateCardSelectPage(std::string characterCode, Action<> callback);
  void BackCharacterSelectPage();
  void OpenCardDetailDialog(const Shared<CardMasterDTO>& cardMaster);
  void OnBack();

  Task Exchange(std::string shopItemCode, int count);
  void ExchangePostProcess(const EventShopExchangeDTO& result);
  std::string GetCharaName(const RewardDTO& reward);

  State CurrentState() const { return m_currentState; }
  const MaterialInfos& HaveMaterials() const { return m_HaveMaterials; }

 private:
  Ref<GameObject> m_AcquiredItems1;
  Ref<ScrollView> m_AcquiredItems2;
  Ref<GameObject> m_ItemNode;
  Ref<Text> m_Period;
  Ref<ScrollView> m_itemScroll;
  Ref<ScrollView> m_targetingGachaCharacterScroll;
  Ref<ConfirExchangePopUp> m_ConfirExchange;
  Ref<CompExchangePopUp> m_CompExchange;
  Ref<EventItemExchangeItemList> m_exchangeItemList;
  Ref<EventItemCharacterList> m_characterList;
  Ref<CardDetailDialog> m_cardDetailDialog;

  MaterialInfos m_HaveMaterials;
  std::map<std::string, Ref<EventItemNode>> m_MaterialTextDic;
  ShopItems m_ShopItems;
  bool m_IsTicketCampaign = false;
  State m_currentState = State::INVALID;
};

/// The item event's sub page over its backdrop: its story list or its exchange.
class EventItemSubPageManager : public UIBasePage {
  COMPONENT(EventItemSubPageManager, UIBasePage);

 public:
  enum class Mode { EVENT_STORY, ITEM_SHOP };

  /// Ends once the picture is shown, or has not loaded.
  Task SetBg(std::string textureName);
  void ShowEventStory(std::vector<Shared<StoryDTO>> stories, std::map<std::string, int> haveStoryKeys,
                      Action<> callback);
  void ShowItemShop(Shared<EventItemDTO> record, ShopItems shopItems, bool isTicketCampaign, Action<> callback);
  void OnBack();

 private:
  Ref<RawImage> m_Bg;
  Ref<EventItemManager> m_EventItemManager;
  Ref<EventStoryManager> m_EventStoryManager;
  Mode m_currentMode = Mode::EVENT_STORY;
};

}  // namespace tunora
