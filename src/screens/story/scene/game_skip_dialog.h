#pragma once

#include "scenes/dialog/base_dialog.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace tunora {

class StoryMasterDTO;

/// Between a story's first part and its song: play the song, or skip it and read on. A story read before offers the
/// skip beside the play.
class GameSkipDialog : public BaseDialog {
  COMPONENT(GameSkipDialog, BaseDialog);

 public:
  /// In the tutorial a new story's dialog has no description.
  void Open(bool isNew, bool isTutorial, const Shared<StoryMasterDTO>& dto, Action<> onOk, Action<> onSkip);

  Ref<RawImage> m_JacketImage;
  Ref<Text> m_TitleLabel;
  Ref<Text> m_DescriptionText;
  Ref<Text> m_PlayQuestionText;
  Ref<GameObject> m_BackButton;
  Ref<GameObject> m_DecideButton;
  Ref<GameObject> m_DecideButton2;
};

}  // namespace tunora
