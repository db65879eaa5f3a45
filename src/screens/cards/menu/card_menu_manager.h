#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

class Slide;

/// The hub of the collection: the card list, the deck editor and the situation cards. The scene answers the buttons'
/// view events, which carry the page.
class CardMenuManager : public UIBasePage {
  COMPONENT(CardMenuManager, UIBasePage);

 public:
  static constexpr ViewEvent<Ref<CardMenuManager>> GoCardListEvent{"goCardList"};
  static constexpr ViewEvent<Ref<CardMenuManager>> GoOrderFormationEvent{"goOrderFormation"};
  static constexpr ViewEvent<Ref<CardMenuManager>> GoSituationCardEvent{"goSituatoinCard"};

  /// Slides in; the answer comes once the page stands.
  Answer<> StartPage();
  /// The card list button, at which the first lesson points.
  Ref<GameObject> TutorialObj() const { return m_TutorialObj; }

  void onCardListButton() { Leave(GoCardListEvent); }
  void onOrderFormationButton() { Leave(GoOrderFormationEvent); }
  void onSituatoinCardButton() { Leave(GoSituationCardEvent); }

 private:
  void Leave(ViewEvent<Ref<CardMenuManager>> event);

  Ref<Slide> m_Slide;
  Ref<GameObject> m_TutorialObj;
  Ref<GameObject> m_SituationNewMark;
  /// A button has been pressed, and the page is on its way out.
  bool m_isLeaving = false;
};

}  // namespace tunora
