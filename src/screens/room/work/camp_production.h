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
class CampReceiveAllPopup;
class CampReceiveInfoPopup;
struct CampObjectReceiveDataDTO;

/// The room's works and production as the server keeps them: level-ups started, cancelled and finished, production
/// set up and taken away, and what the objects made collected, one object's or every room's at once, with the list or
/// the totals that show it and the event rewards that its points reached; and the notifications of what is ready.
/// The requests show the loading view while they wait; a refusal changes nothing and goes to the caller's failure.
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
  // The requests of the placed objects.
  /// `success` gets the seconds that the level-up takes.
  void RequestCampObjectLevelup(const std::string& code, const Shared<PushNotificationMasterDTO>& notification,
                                int objectId, Action<int> success, Action<> failure);
  /// `maxTime`: the longest wait of the object's items, for their notification.
  void RequestCampObjectLevelupCancel(const std::string& code, const Shared<PushNotificationMasterDTO>& notification,
                                      int objectId, int maxTime, Action<Shared<CampObjectLevelupDTO>> success,
                                      Action<> failure);
  /// `forceFinish` pays gems to finish at once.
  void RequestCampObjectLevelupComplete(int objectId, bool forceFinish,
                                        Action<Shared<CampObjectLevelupCompDTO>> success, Action<> failure);
  void RequestSetCollectObject(const std::string& code, const Shared<PushNotificationMasterDTO>& notification,
                               int objectId, int maxTime, Action<Shared<CampSetupObjectDTO>> success, Action<> failure);
  void RequestRemoveCollectObject(const std::string& code, int objectId, Action<> success, Action<> failure);
  /// The removal as a task, which ends once the server has answered.
  Task RemoveCollectObject(std::string code, int objectId, Action<> success, Action<> failure);
  void RequestReceiveCollectObject(const std::string& code, int objectId, int maxTime,
                                   Action<Shared<CampObjectReceiveDTO>> success, Action<> failure);
  void RequestTimeLimitReceiveCollectObject(const std::string& code, int objectId,
                                            Action<Shared<CampObjectReceiveDTO>> success, Action<> failure);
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
  Task StartLevelup(std::string code, Shared<PushNotificationMasterDTO> notification, int objectId, Action<int> success,
                    Action<> failure);
  /// A placed object's request whose answer brings the object's notification (if any) back after `maxTime`: the view
  /// is held while it waits, `settle` takes the answer in, and `success` hears it once the view is taken back.
  template <class T>
  Task Renotified(std::function<Answer<T>(Action<>)> request, Shared<PushNotificationMasterDTO> notification,
                  int maxTime, std::function<void(const T&)> settle, Action<T> success, Action<> failure);
  Task CompleteLevelup(int objectId, bool forceFinish, Action<Shared<CampObjectLevelupCompDTO>> success,
                       Action<> failure);
  /// After a level-up has ended: an object that produces items keeps its timers, others drop them.
  void EndLevelup(const std::string& code, int popItemQuantity, int remainPopItemReceiveSec);
  /// Shows what came in the list of collected items; `maxTime` is the next full-store notification's delay.
  Task ReceiveCollectObject(std::string code, int objectId, int maxTime, Action<Shared<CampObjectReceiveDTO>> success,
                            Action<> failure);
  /// The caller shows what the time-limited object handed out.
  Task TimeLimitReceiveCollectObject(int objectId, Action<Shared<CampObjectReceiveDTO>> success, Action<> failure);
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
