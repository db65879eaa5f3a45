#pragma once

#include <optional>

#include "engine/core/task.h"
#include "scenes/view/base_page.h"
#include "screens/room/common/camp_popup.h"
#include "screens/room/common/camp_rooms_shown.h"
#include "screens/room/common/camp_thumbnail.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
class Toggle;
}  // namespace engine

namespace tunora {

class CampRoomLockButton;

/// The popups of the room setting that a room's menu and its check open, filled first, handed to them by the page.
struct CampRoomPopups {
  CampPopups table;
  /// The name entry of that room, which writes the name chosen into that text, starting from that name.
  Action<int, Ref<Text>, std::string> nameEntry;
  /// The check of that operation, from that room onto that room.
  Action<int, int, int> controlCheck;
  /// The effect list's warning of that kind, over those objects, for that room.
  Action<int, std::optional<std::vector<int>>, int> effect;
  /// The menu of that form (`CampDataControlMenu::ControlMenuUIType`) for that room.
  Action<int, int> controlMenu;
};

/// The menu of one room of the setting page: create or copy into an empty slot; lock, rename, reset, copy over or
/// make main an existing room; or choose who may visit the player's rooms.
class CampDataControlMenu : public BaseView {
  COMPONENT(CampDataControlMenu, BaseView);

 public:
  enum ControlMenuUIType { UI_INITIALIZE = 0, UI_INFO = 1, UI_DISCLOSURE_SETTING = 2 };

  void Initialize(CampRoomsShown rooms, CampRoomPopups popups, RoomPictureTask pictureOf);
  /// Fills the menu over a few frames, then calls `ready`.
  void SetUIType(int uiType, int roomIndex, Action<> ready);
  /// Bound to the lock button.
  void SwitchLockState();
  void SetLockButton(bool isLock);
  /// The first disclosure toggle that is on, or -1.
  int DisclosureType() const;
  /// Sends the chosen range when it differs from the stored one; `callback` runs when that is settled.
  void UpdateDisclosureSetting(Action<> callback);
  /// Bound to the close button.
  void OnClose();

 private:
  Task SetUITypeTask(int uiType, int roomIndex, Action<> ready);
  /// Back to the state the server keeps, after it refused a change.
  void RestoreLock(bool isLock);
  /// Sends the lock, which the menu already shows; a refusal puts the one before it back.
  Task SendLock(int roomIndex, bool before);
  /// Sends the range chosen for the main room, which the record already holds; a refusal puts the ones before it
  /// back, the main room's too. `callback` runs once the server has answered.
  Task SendDisclosure(int mainIndex, int before, int beforeMain, Action<> callback);

  Ref<Transform> m_MainFrame;
  std::vector<float> m_MainFrameHeights;
  Ref<Text> m_TitleText;
  std::vector<std::string> m_TitleStrings;
  Ref<Button> m_CloseButton;
  Ref<CampRoomLockButton> m_Lock;
  Ref<GameObject> m_DeleteMenu;
  Ref<GameObject> m_NewDataMenu;
  Ref<GameObject> m_CopyMenu;
  Ref<GameObject> m_OverrideMenu;
  Ref<GameObject> m_DisclosureMenu;
  Ref<GameObject> m_SetCurrentMenu;
  Ref<Text> m_MySpaceName;
  std::vector<Ref<Button>> m_NameChangeButtons;
  Ref<GameObject> m_NameChangeModal;
  std::vector<Ref<Button>> m_ControlButtons;
  std::vector<Ref<GameObject>> m_ControlButtonModals;
  std::vector<Ref<Image>> m_NowThumbnails;
  std::vector<Ref<Image>> m_AfterThumbnails;
  Ref<Text> m_LastUpdateText;
  Ref<Transform> m_DisclosureTypeGroup;
  std::vector<Ref<Toggle>> m_DisclosureTypeList;
  CampRoomsShown m_rooms;
  CampRoomPopups m_popups;
  RoomPictureTask m_PictureOf;
  int m_NowUIType = -1;
  int m_RoomIndex = -1;
  TaskHandle m_SetUpTask;
};

/// The confirmation of a room operation: what the room is now and will be after, and the button that does it. It
/// holds back a reset or copy that would end running effects or upgrades, and keeps the local records in step once
/// the server has done it.
class CampDataControlCheck : public BasePage {
  COMPONENT(CampDataControlCheck, BasePage);

 public:
  enum ControlCheckUIType { UI_DELETE = 0, UI_CREATE = 1, UI_COPY = 2, UI_COPY_NEW = 3, UI_FAVORITE = 4 };

  void Initialize(CampRoomsShown rooms, CampRoomPopups popups, RoomPictureOf pictureOf, RoomPictureFrom pictureFrom);
  void SetUIType(int uiType, int roomIndex, int targetRoomIndex);
  /// Bound to the move-objects option.
  void SwitchCheckBoxState();
  /// The owned objects with a running effect that stand in that room.
  std::vector<int> GetPossessionEffectObjectList(int roomIndex) const;
  /// The placed objects of that room that are being upgraded.
  std::vector<int> GetPLevelupObjectList(int roomIndex) const;

 private:
  void CloseBoth();
  void OnReset();
  void OnCreateNew();
  void OnCopy(bool intoEmptySlot);
  void OnCopied();
  void OnMakeMain();
  bool IsMoveChecked() const;
  void PutThumbnail(size_t slot, const Shared<Sprite>& sprite);

  Ref<Text> m_TitleText;
  std::vector<std::string> m_TitleStrings;
  std::vector<Ref<Text>> m_MySpaceNames;
  Ref<GameObject> m_CommonCheck;
  Ref<GameObject> m_MainCheck;
  std::vector<Ref<Button>> m_NameChangeButtons;
  std::vector<Ref<Text>> m_LastUpdates;
  std::vector<Ref<Image>> m_Thumbnails;
  Ref<Text> m_InfoText;
  std::vector<std::string> m_InfoStrings;
  std::vector<Ref<Button>> m_ControlButtons;
  Ref<GameObject> m_ObjectMoveCheck;
  Ref<GameObject> m_MoveCheckBoxEnable;
  Ref<GameObject> m_MoveCheckBoxDisable;
  CampRoomsShown m_rooms;
  CampRoomPopups m_popups;
  RoomPictureOf m_PictureOf;
  RoomPictureFrom m_PictureFrom;
  int m_RoomIndex = -1;
  int m_TargetRoomIndex = -1;
};

}  // namespace tunora
