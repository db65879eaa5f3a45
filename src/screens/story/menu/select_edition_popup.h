#pragma once

#include "scenes/dialog/base_dialog.h"

namespace engine {
class ScrollView;
class Sprite;
}  // namespace engine

namespace tunora {

class StoryEditionMasterDTO;
class StoryEditionNode;
class StoryTopDTO;

/// The choice of the edition of the main story. Few editions stand in a fixed frame, more in a list that scrolls.
class SelectEditionPopUp : public BaseDialog {
  COMPONENT(SelectEditionPopUp, BaseDialog);

 public:
  /// The editions in their order. The callback gets the chosen code, or "" when the pop-up is closed without one.
  Task Open(int userRank, std::vector<Shared<StoryEditionMasterDTO>> editions,
            std::map<std::string, Shared<Sprite>> icons, Shared<StoryTopDTO> storyTop, Action<std::string> callback);
  /// The same, for a task to await: the answer is the chosen code, or "" when it is closed without one.
  tunora::Answer<std::string> RequestChoice(int userRank, std::vector<Shared<StoryEditionMasterDTO>> editions,
                                            std::map<std::string, Shared<Sprite>> icons, Shared<StoryTopDTO> storyTop);

 private:
  int m_ChangeBaseColumn = 4;
  Ref<GameObject> m_Base1;
  Ref<GameObject> m_Base1Content;
  Ref<GameObject> m_Base2;
  Ref<ScrollView> m_ScrollRect;
  Ref<StoryEditionNode> m_EditionNodePrefab;
};

}  // namespace tunora
