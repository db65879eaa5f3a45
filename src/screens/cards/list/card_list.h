#pragma once

#include "records/card/card_dto.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/cards/list/card_sort_dialog.h"

namespace tunora {

class CardListManager;
class CardProxy;
class SceneCardIcon;

/// Every card that the player owns, sorted and filtered as the player last chose; a card opens its detail.
class CardList : public UISceneBase {
  COMPONENT(CardList, UISceneBase);

 public:
  static constexpr char PrefabName[] = "out_game/card/card_list_manager.prefab";

 private:
  Task Prepare() override;
  void SceneIn() override;
  void SceneOut() override;
  Task PlayTutorialSequence() override;
  void OnBack();

  /// Fills the page from the stored choice.
  void CreateList(Action<> onCreated);
  void ShowCurrentCards(Action<> onCreated);
  Task ApplySortFilter(CardSortDialogEvent::CardSortDialogParam choice);
  void OnUpdateSortOrder(SortParamDTO::ESortOrder order);
  Task ApplySortOrder(SortParamDTO::ESortOrder order);
  void OnCardDetail(Ref<SceneCardIcon> icon);
  Task ComeBackFromDetail();

  Ref<CardListManager> m_cardListManager;
  CardProxy* m_proxy = nullptr;
  /// What the list was last built with, as a copy.
  std::vector<int> m_prevFilters;
  CardDTO::Sort m_prevSort = CardDTO::Sort::Reality;
  Shared<Sprite> m_specialEventSpSprite;
  bool m_isLeaving = false;
  bool m_isListCreated = false;
};

}  // namespace tunora
