#pragma once

#include "engine/format/date_time.h"
#include "scenes/view/base_page.h"
#include "screens/room/common/camp_menu_state.h"
#include "screens/room/common/camp_thumbnail.h"
#include "screens/room/popups/setting/camp_data_control.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace tunora {

class CampNameEntryPopup;
class CampObjectEffectMenu;
class CommonKeyboard;
class UIIconBuilder;

/// One room of the setting page: picture, name, marks, last change, and the buttons that open its menu and show it.
class CampControlContent : public BaseView {
  COMPONENT(CampControlContent, BaseView);

 public:
  /// `openMenu` opens the menu of a form (`CampDataControlMenu::ControlMenuUIType`) for a room.
  void Initialize(Action<int, int> openMenu, CampRoomsShown rooms, int roomIndex, RoomPictureOf pictureOf);
  void UpdateContent();
  /// What a room that has not been made is called until it is named.
  static std::string UnmadeRoomName(int roomIndex);

 private:
  std::string m_BeforeName;
  Ref<Image> m_Thumbnail;
  Ref<Text> m_MySpaceName;
  Ref<Button> m_DataControl;
  Ref<Button> m_ChangeMySpace;
  Ref<GameObject> m_CurrentTag;
  Ref<GameObject> m_MainTag;
  Ref<Text> m_LastUodateInfo;
  Ref<GameObject> m_SwitchModal;
  Ref<GameObject> m_MainModal;
  Ref<Text> m_UnlockUserRank;
  Action<int, int> m_openMenu;
  CampRoomsShown m_rooms;
  int m_RoomIndex = 0;
  RoomPictureOf m_PictureOf;
};

/// The setting page's list of the ten rooms, with the buttons of the disclosure range and of the running effects.
class CampSettingMenu : public BaseView {
  COMPONENT(CampSettingMenu, BaseView);

 public:
  void Initialize(CampRoomsShown rooms, CampRoomPopups popups, RoomPictureOf pictureOf);
  /// Refreshes that room's row and the selector's.
  void UpdateContent(int roomIndex);
  void OpenMenu();
  void CloseMenu();

 private:
  Ref<Button> m_DisclosureSettingButton;
  Ref<Button> m_EffectObjectMenuButton;
  Ref<ScrollView> m_ScrollRect;
  Ref<Transform> m_ContentParent;
  Ref<CampControlContent> m_ControlContentBase;
  CampRoomsShown m_rooms;
  CampRoomPopups m_popups;
  std::vector<Ref<CampControlContent>> m_Contents;
};

/// The room setting page: it owns the room list, the effect list, the name entry and the data control menu and check,
/// answers their questions, and runs the rename.
class CampSettingMenuManager : public BasePage {
  COMPONENT(CampSettingMenuManager, BasePage);

 public:
  static constexpr ViewEvent<int> UpdateContentData{"UpdateContentData"};

  /// What the room and its main menu tell and do for the page.
  struct Page {
    CampRoomsShown rooms;
    /// The room setting's popups and the operations that fill them.
    CampRoomPopups popups;
    CampMenuStateSwitch switchState;
    /// The main menu's name of the room shown.
    std::function<Ref<Text>()> shownName;
    Ref<UIIconBuilder> icons;
    RoomPictureOf pictureOf;
    /// The same as a task, for the room's control menu, which awaits each picture.
    RoomPictureTask pictureTaskOf;
    RoomPictureFrom pictureOfText;
  };
  void Initialize(Page page);
  /// "{year}/{month}/{day} {hour}:{minute}", all but the year of two digits.
  static std::string DateTimeString(const DateTime& time);
  // Bound to buttons.
  void SwitchCampMenuState(int type);
  void DecideMyRoomName();
  void CancelNameEntry();

  Ref<CampSettingMenu> SettingMenu() const { return m_SettingMenu; }
  Ref<CampObjectEffectMenu> EffectMenu() const { return m_EffectMenu; }
  Ref<CampNameEntryPopup> NameEntry() const { return m_NameEntry; }
  Ref<CampDataControlMenu> ControlMenu() const { return m_ControlMenu; }
  Ref<CampDataControlCheck> ControlCheck() const { return m_ControlCheck; }

 private:
  void ShowNameOfShownRoom(int roomIndex, const std::string& name);
  /// Sends the new name, which the record already holds; a refusal puts the old one back.
  Task SendName(int roomIndex, std::string oldName, std::string newName);

  Page m_page;
  Ref<CampSettingMenu> m_SettingMenu;
  Ref<CampObjectEffectMenu> m_EffectMenu;
  Ref<CampNameEntryPopup> m_NameEntry;
  Ref<GameObject> m_NameError;
  Ref<CampDataControlMenu> m_ControlMenu;
  Ref<CampDataControlCheck> m_ControlCheck;
  Ref<CommonKeyboard> m_KeyBoard;
};

}  // namespace tunora
