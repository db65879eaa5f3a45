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
  /// Opens with the editions in their order, and ends once the player has chosen one or closed the pop-up.
  Task Choose(int userRank, std::vector<Shared<StoryEditionMasterDTO>> editions,
              std::map<std::string, Shared<Sprite>> icons, Shared<StoryTopDTO> storyTop);
  /// The code of the edition chosen, or "" when the pop-up was closed without one. The first choice counts.
  const std::string& Choice() const { return m_choice; }

 private:
  std::string m_choice;
  /// Raised by the pop-up's close and cancel.
  Signal<> m_Dismissed;
  int m_ChangeBaseColumn = 4;
  Ref<GameObject> m_Base1;
  Ref<GameObject> m_Base1Content;
  Ref<GameObject> m_Base2;
  Ref<ScrollView> m_ScrollRect;
  Ref<StoryEditionNode> m_EditionNodePrefab;
};

}  // namespace tunora
