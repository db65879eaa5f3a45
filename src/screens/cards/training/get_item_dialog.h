#pragma once

#include "scenes/dialog/base_dialog.h"
#include "scenes/view/view_event.h"

namespace engine {
class Text;
}

namespace tunora {

class CardDTO;
class CardNodeMasterDTO;
class StoryMasterDTO;

/// Tells what a voice, costume or poster node gave.
class GetItemDialog : public BaseDialog {
  COMPONENT(GetItemDialog, BaseDialog);

 public:
  void Setup(const CardNodeMasterDTO& cardNodeMaster, bool lastNodeReward);
  void SetCloseCallback(Action<> callback) { m_closeCallback = std::move(callback); }

 private:
  Ref<GameObject> m_characterWearGroup;
  Ref<GameObject> m_chibiCharaWearGroup;
  Ref<GameObject> m_posterGroup;
  Ref<GameObject> m_voiceGroup;
  Ref<GameObject> m_posterGainText1;
  Ref<GameObject> m_posterGainText2;
  Action<> m_closeCallback;
};

struct GetStoryDialogEvent {
  struct GetStoryDialogParam {
    Shared<StoryMasterDTO> StoryMaster;
  };
  static constexpr ViewEvent<GetStoryDialogEvent::GetStoryDialogParam> EVENT_GETSTORYDIALOG_READ{
      "EVENT_GETSTORYDIALOG_READ"};
};

/// Tells that a story node unlocked a story, and offers to read it at once.
class GetStoryDialog : public BaseDialog {
  COMPONENT(GetStoryDialog, BaseDialog);

 public:
  void Setup(const CardNodeMasterDTO& cardNodeMaster, const CardDTO& card);
  void SetCloseCallback(Action<> callback) { m_closeCallback = std::move(callback); }

 private:
  Ref<Text> m_characterName;
  Ref<Text> m_storyTitle;
  Action<> m_closeCallback;
};

}  // namespace tunora
