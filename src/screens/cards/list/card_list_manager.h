#pragma once

#include "scenes/icons/scene_card_icon.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/cards/list/card_list_header.h"

namespace tunora {

class Slide;

/// The grid of the player's cards under their header. Icons are made once for each card and reused by every
/// rebuild, so the grid's order is that of the list that it was last given.
class CardListManager : public UIBasePage {
  COMPONENT(CardListManager, UIBasePage);

 public:
  /// Carries the tapped icon, on a tap or a long press.
  static constexpr ViewEvent<Ref<SceneCardIcon>> GotoCardDetailEvent{"gotoCardDetail"};
  static constexpr char TutorialCardCode[] = "card_15_0102_2001";

  /// Fills the page anew over a few frames. The card count is of every card owned, not of those shown.
  void SetData(std::vector<Shared<CardDTO>> cards, const Ref<GameObject>& dialogParent, Shared<SortParamDTO> sortParam,
               CardSortDialog::FilterDic filterDic, int totalCards, Shared<Sprite> specialEventSpSprite);
  /// Called once, when the next rebuild has placed its icons. Bind it.
  void SetCreatedCallback(Action<> action) { m_createdCallback = std::move(action); }
  /// The rebuild under way, which ends once it has placed its icons.
  const TaskHandle& Rebuild() const { return m_createTask; }
  /// What applies the sort dialog's choice.
  void SetSortApply(CardSortDialog::Apply apply);
  void SlideIn();
  void SlideOut();
  /// Shows what the card has now on its icon.
  void UpdateCard(const Shared<CardDTO>& card);
  /// Keeps the pictures of only those icons that are in view or next to it.
  void onIconLoadUpdate();

  /// Once the first slide-in has ended and the icons have been placed.
  bool IsSlideInAnimation() const { return m_IsSlideInAnimetion && m_IsCreateData; }
  /// The icon of the tutorial's card, if the player has it.
  Ref<GameObject> TutorialObj() const;
  const std::vector<Ref<SceneCardIcon>>& Icons() const { return m_IconList; }

 private:
  void OnStart() override;
  Task CoCreate(std::vector<Shared<CardDTO>> cards);
  Task KeepPicturesInView();
  Ref<SceneCardIcon> CreateSceneCardIcon(const Shared<CardDTO>& card);
  Ref<SceneCardIcon> FindIcon(int64_t cardId) const;

  Ref<Slide> m_Slide;
  Ref<Transform> m_ScrollViewRect, m_ContentRect;
  Ref<CardListHeader> m_CardListHeader;
  Ref<GameObject> m_emptyText;

  std::vector<Ref<SceneCardIcon>> m_IconList;
  TaskHandle m_createTask;
  TaskHandle m_iconLoadTask;
  Action<> m_createdCallback;
  Shared<SortParamDTO> m_sortParam;
  Shared<Sprite> m_specialEventSpSprite;
  bool m_IsSlideInAnimetion = false;
  bool m_IsCreateData = false;
  Ref<SceneCardIcon> m_TutorialObj;
};

}  // namespace tunora
