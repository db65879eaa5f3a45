#pragma once

#include "records/story/story_dto.h"
#include "scenes/dialog/base_dialog.h"

namespace engine {
class Text;
}

namespace tunora {

class CommonButton;
class UIIconBuilder;

/// How a locked story of a special event opens: its lock text, the date from which a character's story may be read,
/// or, inside the key window, the keys held, the cost and the release button, which raises "ReleaseStoryPopup".
class EventSpecialStoryUnlockPopUp : public BaseDialog {
  COMPONENT(EventSpecialStoryUnlockPopUp, BaseDialog);

 public:
  struct ReleaseState {
    bool canRelease = false;
    bool showRelease = false;
  };
  static ReleaseState DecideRelease(const StoryMasterDTO& story, int64_t now);

  void SetData(const Shared<StoryDTO>& story, int haveStoryKeys, int64_t now, UIIconBuilder& builder);
  void ReleaseSetting(int64_t now, UIIconBuilder& builder);
  void OnReleaseStory();

  Ref<Text> m_Title;
  Ref<GameObject> m_Lock;
  Ref<Text> m_UnlockText;
  Ref<GameObject> m_Released;
  Ref<GameObject> m_PeriodLock;
  Ref<Text> m_Period;
  std::vector<std::string> m_ReleaseTextFormats{2};
  Ref<GameObject> m_ReleaseGroup;
  Ref<GameObject> m_CanRelease;
  Ref<GameObject> m_IconParent;
  Ref<Text> m_Quantity;
  Ref<Text> m_ReleaseDescription;
  Ref<CommonButton> m_ReleaseButton;
  Ref<GameObject> m_CantRelease;
  Ref<GameObject> m_ReleaseCondition;

 protected:
  void OnStart() override;

 private:
  Shared<StoryDTO> m_Story;
  int m_HaveStoryKeys = 0;
};

}  // namespace tunora
