/*
 * Reports the active toggle's label on OK and remembers that toggle, so that cancel can switch it
 * back on.
 */
#include "screens/story/menu/story_change_popup.h"

#include "engine/text/text.h"

namespace tunora {

DESCRIBE(StoryChangePopUp) {
  REQUIRED_FIELDS(m_ToggleGroup);
  ACTIONS(ChangeStory, OnClose);
}

void StoryChangePopUp::OnStart() {
  Super::OnStart();
  SetOkCallback(Bind(this, &StoryChangePopUp::ChangeStory));
  SetCancelCallback(Bind(this, &StoryChangePopUp::OnClose));
}

void StoryChangePopUp::ChangeStory() {
  const Ref<Toggle> chosen = m_ToggleGroup->ActiveToggle();
  // With no toggle active, OK does nothing and the pop-up stays open.
  if (!chosen) return;
  m_SelectedToggle = chosen;
  const Ref<Text> label = chosen->Owner().GetComponentInChildren<Text>(engine::Search::IncludeInactive);
  DispatchViewEvent(EventChangeStory, label ? label->GetText() : std::string());
  CloseAndHide();
}

void StoryChangePopUp::OnClose() {
  // Before the first OK nothing is remembered, and the toggles stay as they are.
  if (m_SelectedToggle) m_SelectedToggle->SetIsOn(true);
  CloseAndHide();
}

void StoryChangePopUp::CloseAndHide() {
  // Deactivates only from the close callback, not while closing is still under way.
  Close(Bind(this, [this] { SetActive(false); }));
}

}  // namespace tunora
