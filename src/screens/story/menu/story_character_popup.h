#pragma once

#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

class CharacterMasterDTO;
class PopUp;
class StoryDTO;

/// One character in the cast pop-up: face and name.
class StoryCharacterPopUpIcon : public UIBasePage {
  COMPONENT(StoryCharacterPopUpIcon, UIBasePage);

 public:
  void SetData(const Shared<CharacterMasterDTO>& character);

 private:
  Ref<GameObject> m_Icon;
  Ref<Text> m_CharaName;
};

/// Who appears in a story: up to six in the small frame, more in the large one.
class StoryCharacterPopUp : public UIBasePage {
  COMPONENT(StoryCharacterPopUp, UIBasePage);

 public:
  /// The small frame holds this many.
  static constexpr int SMALL_FRAME_CAPACITY = 6;

  /// Opens the pop-up with the characters of that story.
  void SetData(const Shared<StoryDTO>& story);
  void onClose();
  /// The title of a story in the lists and pop-ups: "Episode 3: ..." for most, the title alone for events.
  static std::string TitleOf(const StoryDTO& story);

 private:
  void OnEnable() override;
  Task Open();

  Ref<PopUp> m_PopUp;
  Ref<GameObject> m_Lock;
  Ref<Text> m_Title;
  Ref<StoryCharacterPopUpIcon> m_CharaIcon;
  Ref<GameObject> m_Base1;
  Ref<ScrollView> m_Base1Scroll;
  Ref<GameObject> m_Base2;
  Ref<ScrollView> m_Base2Scroll;
  Shared<StoryDTO> m_Story;
};

}  // namespace tunora
