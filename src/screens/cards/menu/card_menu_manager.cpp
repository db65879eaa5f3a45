/*
 * Slides the menu page in and out, and sends a button's event once the page is out, so that the
 * scene changes after the animation. Leave drops further presses until StartPage clears the flag.
 */
#include "screens/cards/menu/card_menu_manager.h"

#include "proxies/user/user_proxy.h"
#include "scenes/header/ui_back_image.h"
#include "scenes/paging/slide.h"

namespace tunora {

DESCRIBE(CardMenuManager) {
  REQUIRED_FIELDS(m_Slide, m_TutorialObj, m_SituationNewMark);
  ACTIONS(onCardListButton, onOrderFormationButton, onSituatoinCardButton);
}

Answer<> CardMenuManager::StartPage() {
  m_isLeaving = false;
  const Answer<> slideIn = m_Slide->RequestRightIn();
  BgImage()->CardMenuBgIn();
  // The flag is written by the situation card list's CheckIsNew.
  m_SituationNewMark->SetActive(UserProxy::NewCard);
  return slideIn;
}

void CardMenuManager::Leave(ViewEvent<Ref<CardMenuManager>> event) {
  if (m_isLeaving) return;
  m_isLeaving = true;
  BgImage()->CardMenuBgOut();
  Header()->OnOutAnimation();
  m_Slide->onRightOut(Bind(this, [this, event] { DispatchViewEvent(event, this); }));
  PlaySe(SE::COM_OK);
}

}  // namespace tunora
