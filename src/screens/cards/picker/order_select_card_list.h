#pragma once

#include "scenes/view/view_event.h"
#include "screens/cards/list/card_list_header.h"
#include "screens/cards/picker/order_icon_manager.h"

namespace tunora {

/// The card picker's grid, with its header.
class OrderSelectCardList : public BaseView {
  COMPONENT(OrderSelectCardList, BaseView);

 public:
  /// Carries the card.
  static constexpr ViewEvent<Shared<CardDTO>> EVENT_ORDERSELECTCARDLIST_CARDCLICK{
      "EVENT_ORDERSELECTCARDLIST_CARDCLICK"};

  struct Data {
    Shared<OrderIconManager> iconManager;
    std::vector<Shared<CardDTO>> cards;
    /// By slot.
    std::vector<Shared<CardDTO>> deckCards;
    Ref<GameObject> dialogParent;
    Shared<SortParamDTO> sortParam;
    /// The card in the slot that is being filled; none for an empty one.
    Shared<CardDTO> selectCard;
    /// From 0.
    int deckIndex = 0;
    CardSortDialog::FilterDic filterDic;
    int totalCards = 0;
    Shared<Sprite> specialEventSpSprite;
    int64_t serverTime = 0;
    SceneCardIconSp::Mode spIconMode = SceneCardIconSp::Mode::TOP;
  };

  /// Fills the grid anew over a few frames, and then calls back. Bind the callback.
  void SetData(Data data, Action<> createdCallback);
  /// The filling under way, which ends once the grid is full.
  const TaskHandle& Filling() const { return m_createCoroutine; }
  /// What applies the sort dialog's choice.
  void SetSortApply(CardSortDialog::Apply apply) { m_CardListHeader->SetSortApply(std::move(apply)); }
  /// Keeps the pictures of only those icons that are in view or next to it.
  void onIconLoadUpdate();

 protected:
  virtual void AddCard(const Shared<CardDTO>& card);

  Data m_data;

 private:
  Task Create();
  bool CanPick(const CardDTO& card) const;

  Ref<Transform> m_ScrollViewRect, m_ContentRect;
  Ref<CardListHeader> m_CardListHeader;
  Ref<GameObject> m_emptyText;

  std::vector<Ref<SceneCardIcon>> m_IconList;
  TaskHandle m_createCoroutine;
  Action<> m_createdCallback;
};

}  // namespace tunora
