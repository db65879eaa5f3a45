#pragma once

#include <map>

#include "scenes/view/base_page.h"
#include "screens/room/common/camp_menu_state.h"
#include "screens/room/common/camp_object_room.h"
#include "screens/room/common/camp_popup.h"

namespace tunora {

class CampCollectItemMenu;
class CampDTO;
class CampObjectPresentBox;
class EventRewardDTO;
class ItemDTO;
class LoginDTO;
class RoomObjectMasterDTO;
class CampReceiveAllPopup;
class CampReceiveInfoPopup;
struct CampObjectReceiveDataDTO;

/// The room's works and production as the server keeps them: level-ups started, cancelled and finished, production
/// set up and taken away, and what the objects made collected, one object's or every room's at once, with the list or
/// the totals that show it and the event rewards that its points reached; and the notifications of what is ready.
/// The requests show the loading view while they wait; a refusal changes nothing, and the asking object sees it.
/// A component for its requests' tasks and bound callbacks, which end with it; it has no node of a layout to bind.
class CampProduction : public BasePage {
  COMPONENT(CampProduction, BasePage);

 public:
  /// What the room tells and does for its works.
  struct Room {
    Shared<tunora::LoginDTO> login;
    /// The player's rooms, with the objects owned, placed and levelling up; and the room shown.
    Shared<CampDTO> camp;
    std::function<int()> roomIndex;
    /// The room objects' masters by code.
    std::function<const std::map<std::string, Shared<RoomObjectMasterDTO>>&()> objectMasters;
    /// The gold and gems shown.
    std::function<int()> gold;
    std::function<int()> gems;
    /// The funds stored and shown: the gold, then the gems.
    Action<int, int> fundsChanged;
    /// The gift items that the player now has.
    Action<std::vector<Shared<ItemDTO>>> giftItems;
    std::function<Ref<UIIconBuilder>()> icons;
    /// The main menu's state switch, which opens the list of what was collected; its receive-all button counted
    /// again, and an object's timer dropped from it.
    CampMenuStateSwitch switchState;
    Action<> recountReceiveAll;
    Action<int> dropReceiveTimer;
    /// The present box of the placed object of that id (none without one), which starts again once collected.
    std::function<Ref<CampObjectPresentBox>(int)> presentBoxOf;
    /// The popups' table, and the popups that are filled before they open, once the interface stands.
    CampPopups popups;
    std::function<Ref<CampReceiveAllPopup>()> receiveAll;
    std::function<Ref<CampCollectItemMenu>()> collectItems;
    std::function<Ref<CampReceiveInfoPopup>()> receiveInfo;
    /// Shows the rewards that event points have reached.
    Action<std::vector<Shared<EventRewardDTO>>> eventRewards;
  };
  void Setup(Room room) { m_room = std::move(room); }
  /// Hands the placed objects the requests, the notifications and the drop of timers.
  void HandRequests(CampObjectRequests& requests);

  /// A notification of that master after `delay` seconds; a delay under half a minute withdraws it.
  void ResistCampEvent(const std::string& notificationCode, int delay);
  void ResistLevelUpEvent(int delay);
  // The requests of the placed objects. Each is taken in here (the rooms' record, the notifications, the funds) before
  // its answer is given; the loading view stands while it waits, and goes at once when the server refuses it.
  /// The answer holds the seconds that the level-up takes.
  CampAnswer<Shared<CampObjectLevelupDTO>> RequestCampObjectLevelup(std::string code,
                                                                    Shared<PushNotificationMasterDTO> notification,
                                                                    int objectId);
  /// `maxTime`: the longest wait of the object's items, for their notification.
  CampAnswer<Shared<CampObjectLevelupDTO>> RequestCampObjectLevelupCancel(
      std::string code, Shared<PushNotificationMasterDTO> notification, int objectId, int maxTime);
  /// `forceFinish` pays gems to finish at once.
  CampAnswer<Shared<CampObjectLevelupCompDTO>> RequestCampObjectLevelupComplete(int objectId, bool forceFinish);
  CampAnswer<Shared<CampSetupObjectDTO>> RequestSetCollectObject(std::string code,
                                                                 Shared<PushNotificationMasterDTO> notification,
                                                                 int objectId, int maxTime);
  CampAnswer<> RequestRemoveCollectObject(std::string code, int objectId);
  /// Shows what came in the list of collected items; `maxTime` is the next full-store notification's delay.
  CampAnswer<Shared<CampObjectReceiveDTO>> RequestReceiveCollectObject(std::string code, int objectId, int maxTime);
  /// The caller shows what the time-limited object handed out.
  CampAnswer<Shared<CampObjectReceiveDTO>> RequestTimeLimitReceiveCollectObject(int objectId);
  /// Collects from every producing object of every room and shows the totals.
  void RequestAllItemReceipt();
  /// The receive-all button counts again.
  void RefreshCollectAllItemStatus();
  /// Drops the object's timers.
  void RemoveSetupObjectData(const std::string& code, int objectId);

 protected:
  /// Takes the receive-all button's view events, which the scene hands on from its menus.
  void OnCreate() override;

 private:
  // The intakes of the requests' answers, which end once an answer has been taken in, or has failed.
  Task TakeLevelupStart(Answer<Shared<CampObjectLevelupDTO>> answer, std::string code,
                        Shared<PushNotificationMasterDTO> notification, int objectId);
  /// A cancelled level-up brings the object's notification (if any) back after `maxTime`.
  Task TakeLevelupCancel(Answer<Shared<CampObjectLevelupDTO>> answer, std::string code,
                         Shared<PushNotificationMasterDTO> notification, int maxTime);
  Task TakeLevelupComplete(Answer<Shared<CampObjectLevelupCompDTO>> answer, int objectId);
  /// A set production brings the object's notification (if any) back after `maxTime`.
  Task TakeSetCollect(Answer<Shared<CampSetupObjectDTO>> answer, std::string code,
                      Shared<PushNotificationMasterDTO> notification, int maxTime);
  Task TakeRemoveCollect(Answer<> answer, std::string code, int objectId);
  Task TakeReceiveCollect(Answer<Shared<CampObjectReceiveDTO>> answer, std::string code, int objectId, int maxTime);
  Task TakeTimeLimitReceive(Answer<Shared<CampObjectReceiveDTO>> answer);
  /// After a level-up has ended: an object that produces items keeps its timers, others drop them.
  void EndLevelup(const std::string& code, int popItemQuantity, int remainPopItemReceiveSec);
  Task ReceiveAllItems();
  /// A collect may have handed rank-up items: the gift menu's list is fetched anew and the funds taken from the login,
  /// then the loading view goes and `then` runs; nothing follows when the list cannot be fetched.
  Task AfterCollect(Action<> loaded, std::function<void()> then);
  /// Stores the funds that the login user now has.
  void FundsFromLogin();
  /// The list of what was collected, and the objects' counts start again from the server's.
  /// With event points (of 1 or more) their notice comes too, and once it closes, the rewards that they reached.
  void SetCollectItemMenu(const std::vector<int>& objectIds, std::vector<CampObjectReceiveDataDTO> datas,
                          const std::vector<Shared<EventRewardDTO>>& eventRewards, int eventTotalPoint,
                          int eventUsablePoint, bool isReceiveAll);
  /// What the collect's popup or list runs once closed: the rewards that the event points reached, their pictures
  /// loaded first.
  Action<> EventRewardStep(std::vector<Shared<EventRewardDTO>> eventRewards);
  Task ShowEventRewards(std::vector<Shared<EventRewardDTO>> eventRewards);

  Room m_room;
};

}  // namespace tunora
