#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Text;
}

namespace tunora {

class CommonKeyboard;

/// The popup that holds a room's new name while the player types it: it opens the keyboard at once, shows what was
/// typed in its field and in the text that shows the room's name elsewhere, and gives the old name back on cancel.
/// The setting page decides and sends the name, and closes the popup through the main menu.
class CampNameEntryPopup : public BaseView {
  COMPONENT(CampNameEntryPopup, BaseView);

 public:
  static constexpr int NAME_LENGTH = 12;

  void Initialize(Ref<CommonKeyboard> keyboard) { m_Keyboard = std::move(keyboard); }
  /// For that room, with the text that shows its name and the name it has now.
  void Setup(int roomIndex, Ref<Text> nameText, const std::string& currentName);
  /// Bound to the popup's field.
  void OpenKeyboard();
  /// Back to the name that the popup opened with.
  void Cancel();
  const std::string& DecideMyRoomName() const { return m_CampNewNameString; }
  /// Whether that name must be sent: it is not empty and not the saved one.
  bool CheckNeedUpdate(const std::string& newName) const;

  int NameEntryRoomIndex() const { return m_NameEntryRoomIndex; }
  const std::string& CampNameString() const { return m_CampNameString; }

 private:
  void ShowName(const std::string& name);

  Ref<Text> m_InputFieldText;
  Ref<GameObject> m_UpdateModal;
  Ref<CommonKeyboard> m_Keyboard;
  Ref<Text> m_CampNameText;
  std::string m_CampNameString;
  std::string m_CampNewNameString;
  std::string m_BeforeName;
  bool m_IsKeyboardOpen = false;
  int m_NameEntryRoomIndex = 0;
};

}  // namespace tunora
