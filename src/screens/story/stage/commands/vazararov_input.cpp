/*
 * Turns a tap on the panel into a flag that lasts one frame, or into the return of the hidden
 * menus.
 */
#include "screens/story/stage/commands/vazararov_input.h"

#include "screens/story/stage/stage_panels.h"

namespace tunora {

DESCRIBE(VazararovInput) {
  FIELDS(uiRootObject, topMenuPanelController, buttonFooter);
  ACTIONS(PanelOnClick);
}

void VazararovInput::OnEnable() { StartTask(ClearAtEndOfFrames()); }

Task VazararovInput::ClearAtEndOfFrames() {
  while (true) {
    co_await EndOfFrame{};
    isClicked = false;
  }
}

void VazararovInput::PanelOnClick() {
  // Without a uiRootObject, a tap counts as a click.
  if (uiRootObject && !uiRootObject->IsActiveSelf()) {
    uiRootObject->SetActive(true);
    if (topMenuPanelController) topMenuPanelController->SetActive(true);
    if (buttonFooter) buttonFooter->SetActive(true);
    // Sets auto play back to what the menu's toggle shows.
    if (topMenuPanelController) topMenuPanelController->OnReturnFromHideUI();
    return;
  }
  isClicked = true;
}

}  // namespace tunora
