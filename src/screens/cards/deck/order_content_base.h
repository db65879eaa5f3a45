#pragma once

#include "records/deck/deck_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/view/view_event.h"

namespace tunora {

class OrderTeamParam;

namespace OrderContentEvent {

/// Carries the card.
inline constexpr ViewEvent<Shared<CardDTO>> EVENT_ORDERCONTENT_CARDCLICK{"EVENT_ORDERCONTENT_CARDCLICK"};
/// Carries the deck.
inline constexpr ViewEvent<Shared<DeckDTO>> EVENT_ORDERCONTENT_DETAIL{"EVENT_ORDERCONTENT_DETAIL"};
/// Carries the SceneCardIcon.
inline constexpr ViewEvent<Ref<SceneCardIcon>> EVENT_ORDERSELECTCARDLIST_CARDLONGPRESS{
    "EVENT_ORDERSELECTCARDLIST_CARDLONGPRESS"};

struct ChangeCostumeParam {
  int cardIndex = 0;
  Shared<CostumeMasterDTO> costumeMasterDTO;
};
/// Carries a ChangeCostumeParam.
inline constexpr ViewEvent<ChangeCostumeParam> EVENT_COSTUMEICON_CLICK{"EVENT_COSTUMEICON_CLICK"};

}  // namespace OrderContentEvent

/// One deck's panel: its name, five cards, five costumes, leader skill and team parameters.
class OrderContentBase : public BaseView {
  COMPONENT(OrderContentBase, BaseView);

 public:
  /// May be called again; the icons appear one in each frame. `deckIndex` is the deck's number.
  virtual void SetDeck(int deckIndex, Shared<DeckDTO> deck, const std::string& orderName, int64_t serverTime,
                       const Ref<UIIconBuilder>& iconBuilder, Shared<Sprite> specialEventSpSprite);
  /// Both get the empty slot that was pressed.
  void SetCallback(Action<int> cardClickCallback, Action<int> costumeClickCallback);
  /// Shows the deck's parameters without any song's bonus.
  void UpdateParam();
  /// Does nothing for a card that is not in the deck.
  void UpdateCardIcon(const Shared<CardDTO>& card, int64_t serverTime, const Ref<UIIconBuilder>& iconBuilder);
  Ref<SceneCardIcon> SetCardIcon(int slot, const Shared<CardDTO>& card, int64_t serverTime,
                                 const Ref<UIIconBuilder>& builder);
  void SetCostumeIcon(int slot, const Shared<CostumeMasterDTO>& costume, const Ref<UIIconBuilder>& builder);

  void OnClick(const std::string& slotName);
  void OnClickCosutume(const std::string& slotName);
  void OnStatus() { ShowTab(true); }
  void OnChange() { ShowTab(false); }
  void OnDetail();

 protected:
  /// Once the deck's card icons have been made.
  virtual void AttachObjects(const std::vector<Shared<CardDTO>>& /*cards*/) {}
  /// For every card icon that is made.
  virtual void SetOnLongPressed(const Ref<SceneCardIcon>& /*icon*/) {}
  void ShowLeaderSkill();

  Ref<Text> m_orderName;
  std::vector<Ref<GameObject>> m_iconList;
  Shared<DeckDTO> m_deck;
  int m_deckIndex = 0;
  SceneCardIconSp::Mode m_spIconMode = SceneCardIconSp::Mode::BOTTOM;

 private:
  void InitParam(int64_t serverTime, const Ref<UIIconBuilder>& iconBuilder);
  void ShowTeamParam();
  void ShowTab(bool isStatus);
  Task CreateCardIcons(int64_t serverTime, Ref<UIIconBuilder> iconBuilder);
  Task CreateCostumeIcons(Ref<UIIconBuilder> iconBuilder);

  Ref<OrderTeamParam> m_teamParam;
  Ref<Text> m_skillName;
  /// The picture of the tab that is not chosen covers the mark of the chosen one.
  Ref<Image> m_statusButton, m_changeButton;
  Ref<GameObject> m_teamParamGroup, m_clothChangeGroup;
  std::vector<Ref<GameObject>> m_costumeList;
  Ref<GameObject> m_infoDisabledMask;

  Action<int> m_cardClickCallback;
  Action<int> m_costumeClickCallback;
  Shared<Sprite> m_specialEventSpSprite;
  /// The slot of each card that has its icon, by the card's id.
  std::map<int64_t, int> m_cardIconDic;
  TaskHandle m_cardTask, m_costumeTask;
};

}  // namespace tunora
