#pragma once

#include <map>

#include "screens/room/common/camp_answer.h"
#include "screens/room/common/camp_menu_state.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/common/camp_popup.h"

namespace engine {
class Camera;
}  // namespace engine

namespace tunora {

class CampDTO;
class CampMotionDataManager;
struct CampObjectLevelupCompDTO;
struct CampObjectLevelupVO;
class RoomObjectMasterDTO;
using CampObjectLevelupDTO = CampObjectLevelupVO;
class CampObjectReceiveDTO;
class CampSetupObjectDTO;
class MasterProxy;
class PushNotificationMasterDTO;
class TimeLimitReceivePopup;
class UIIconBuilder;

/// The room shown, as the objects are told of it.
struct CampObjectRoomState {
  bool isVisit = false;
  /// The rooms of the player whose room is shown, and the one shown (from 1).
  Shared<CampDTO> camp;
  int roomIndex = 0;
  std::function<bool()> isTutorial;
  /// The stored room has been laid out.
  std::function<bool()> isLoaded;
  std::function<int64_t()> serverTime;
  MasterProxy* masters = nullptr;
  /// The room objects' masters by code.
  std::function<const std::map<std::string, Shared<RoomObjectMasterDTO>>&()> objectMasters;
};

/// The room's save, which the objects queue and hold.
struct CampSaves {
  /// Queued; the callback runs once the queue has run empty.
  Action<Action<>> save;
  /// Holds on the save's countdown, taken and let go.
  Action<> holdSave;
  Action<> releaseSave;
};

/// What the objects ask of the figures and tell them.
struct CampObjectFigures {
  /// The figures' motions, which the objects' action cells add to.
  std::function<CampMotionDataManager*()> motions;
  /// Whether a figure's motion state is on (the figure's code, the state), whether a figure is being carried,
  /// whether a gift is being given (the room's taps then choose its receiver).
  std::function<bool(const std::string&, const std::string&)> isFigureMotionActive;
  std::function<bool()> isFigureCarried;
  std::function<bool()> isGiving;
  /// The figures step off the cells of a piece set: its cell, then its size in cells.
  Action<int, int, int, int> leaveCells;
  /// The figures' motions follow the objects that stand now.
  Action<> motionsChanged;
  /// The object clips of the figures go.
  Action<> objectClipsDropped;
};

/// The interface that the objects show and hide.
struct CampObjectInterface {
  /// The interface's base parts shown or hidden, and whether one of its menus is open.
  Action<bool> showBaseUI;
  std::function<bool()> isMenuOpen;
  std::function<Ref<UIIconBuilder>()> icons;
};

/// The requests of the placed objects, which the works send and take in before the object's task hears the answer:
/// the object's code, its notification and number, and the longest wait of its items where it has one; and what
/// their answers change.
struct CampObjectRequests {
  /// The answer holds the seconds that the level-up takes.
  std::function<CampAnswer<Shared<CampObjectLevelupDTO>>(std::string, Shared<PushNotificationMasterDTO>, int)> levelUp;
  std::function<CampAnswer<Shared<CampObjectLevelupDTO>>(std::string, Shared<PushNotificationMasterDTO>, int, int)>
      cancelLevelUp;
  /// The number, and whether gems pay to finish at once.
  std::function<CampAnswer<Shared<CampObjectLevelupCompDTO>>(int, bool)> finishLevelUp;
  std::function<CampAnswer<Shared<CampSetupObjectDTO>>(std::string, Shared<PushNotificationMasterDTO>, int, int)>
      setCollect;
  std::function<CampAnswer<>(std::string, int)> removeCollect;
  std::function<CampAnswer<Shared<CampObjectReceiveDTO>>(std::string, int, int)> receiveCollect;
  std::function<CampAnswer<Shared<CampObjectReceiveDTO>>(int)> receiveTimeLimited;
  /// A notification of that master after the delay in seconds.
  Action<std::string, int> notify;
  /// The object's timers are dropped.
  Action<std::string, int> dropTimers;
  /// The gold that a cancelled level-up hands back, with the gems as they are.
  Action<int> goldReturned;
};

/// What the scene tells the objects and does for them, in a view for each of their callers. Handed once the room's
/// tables are in; until then the objects neither act on taps nor save.
struct CampObjectRoom {
  CampObjectRoomState state;
  CampSaves saves;
  CampObjectFigures figures;
  CampObjectInterface ui;
  CampObjectRequests requests;
  /// The lesson's piece set: 1, or refused for taken cells: -1.
  Action<int> tutorialObjectSet;
};

/// One of the shop's and the storage's lists, as the object records keep it in step with the counts; empty in a
/// room without it.
struct CampObjectList {
  /// The list's own record of the object of that code, or none where it does not list the object; and all its
  /// records.
  std::function<Shared<CampObjectData>(const std::string&)> getContentData;
  std::function<std::vector<Shared<CampObjectData>>()> getAllContentData;
  /// Built anew from those records, of which it keeps what is owned.
  Action<std::vector<Shared<CampObjectData>>> warehouseSetup;
  /// The counters, level and grade of a record into the list's own record of the object; the card of a record
  /// filled again (and, in the storage, the strip); every card filled again from its own record.
  Action<Shared<CampObjectData>> updateContentData;
  Action<Shared<CampObjectData>> updateContent;
  Action<> refreshContent;
  /// The card of that floor or wallpaper marked as laid in the room shown, or no more.
  Action<std::string, bool> usedFloorAndWall;
  /// The pieces placed and, when above 0, the room's limit.
  Action<int, int> updateTotalUseNum;

  explicit operator bool() const { return static_cast<bool>(getContentData); }
};

/// The lists that the object records keep in step, and the put-away-all popup, which shows the pieces placed (the
/// count, and a limit when above 0).
struct CampObjectLists {
  CampObjectList shop;
  CampObjectList warehouse;
  Action<int, int> receiptAllTotal;
};

/// What the main menu does for the placement: its state switch, the command bar shown for a step (or hidden), and
/// the alerts and notices of a set; and whether the command bar is shown.
struct CampObjectMenus {
  CampMenuStateSwitch switchState;
  Action<int> switchControlMenu;
  std::function<bool()> isControlMenuShown;
  /// Shown or not, the alert's kind, and whether it is of a wall.
  Action<bool, int, bool> objectSetAlert;
  /// Shown or not, and whether the piece stands outside the wall.
  Action<bool, bool> wallSetAlert;
  Action<bool> cellLimitAlert;
  /// Shown in the floor's message's place, or hidden with the message back.
  Action<bool> levelupAlert;
  /// Shown or not, and whether it is of a wall.
  Action<bool, bool> message;
  /// The room's popups.
  CampPopups popups;
  /// The question before a wallpaper takes down what hangs on the old one: the wallpaper's name, then yes and no.
  Action<std::string, Action<>, Action<>> askWallChange;
  /// The purchase check buys the piece where it stands.
  std::function<bool()> isBuyAndSet;
  /// The popup of what a time-limited object hands out.
  std::function<Ref<TimeLimitReceivePopup>()> timeLimitReceive;
  // The command bar under the thing in hand; empty in a room without one: its set button taking no taps (true) or
  // taps, its buttons for a step, its following of the piece in hand to a point of the screen seen by that camera (x,
  // y, the camera, and the screen heights of the piece's lowest and highest drawn points, over which it goes where it
  // has no room below), and a place of its own on the canvas.
  Action<bool> disableSetButton;
  Action<int> setCommand;
  Action<float, float, Ref<engine::Camera>, float, float> followPiece;
  Action<Vec3> placeCommandBar;
};

}  // namespace tunora
