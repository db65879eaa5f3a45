#pragma once

#include "engine/core/component_type.h"
#include "engine/text/text.h"

namespace tunora {

class ButtonCover;
class PopUp;

/// What a dialog that asks before a friend action shows: each action's title, question and word once it is done, the
/// words of its buttons, and the widgets that show them beside the player asked about. The dialog derives from it,
/// and its DESCRIBE calls DescribeFriendAsking<Self>(type): its layout sets every one of them.
class FriendAsking {
 protected:
  template <class Self>
  static void DescribeFriendAsking([[maybe_unused]] engine::ComponentType& type) {
    REQUIRED_FIELDS(m_TitleMes, m_MesList, m_DialogMes, m_YesButtonMes, m_NoButtonMes, m_PopUp, m_TitleText,
                    m_YesButton, m_YesButtonText, m_NoButtonText, m_UserObject, m_Icon, m_Decoration, m_UserName,
                    m_MesText);
  }

  std::vector<std::string> m_TitleMes;
  std::vector<std::string> m_MesList;
  std::vector<std::string> m_DialogMes;
  std::vector<std::string> m_YesButtonMes;
  std::vector<std::string> m_NoButtonMes;
  Ref<PopUp> m_PopUp;
  Ref<Text> m_TitleText;
  Ref<ButtonCover> m_YesButton;
  Ref<Text> m_YesButtonText;
  Ref<Text> m_NoButtonText;
  Ref<GameObject> m_UserObject;
  Ref<GameObject> m_Icon;
  Ref<GameObject> m_Decoration;
  Ref<Text> m_UserName;
  Ref<Text> m_MesText;
};

}  // namespace tunora
