#pragma once

#include "engine/widgets/toggle.h"
#include "scenes/dialog/base_dialog.h"
#include "scenes/view/view_event.h"

namespace tunora {

/// Lets the player switch an event's story page between groups of stories, one toggle each. OK raises "ChangeStory"
/// with the label of the chosen toggle; cancel puts back the toggle chosen last.
class StoryChangePopUp : public BaseDialog {
  COMPONENT(StoryChangePopUp, BaseDialog);

 public:
  static constexpr ViewEvent<std::string> EventChangeStory{"ChangeStory"};

  void ChangeStory();
  void OnClose();

 private:
  void OnStart() override;
  void CloseAndHide();

  Ref<ToggleGroup> m_ToggleGroup;
  Ref<Toggle> m_SelectedToggle;
};

}  // namespace tunora
