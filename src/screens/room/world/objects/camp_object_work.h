#pragma once

#include "scenes/view/base_page.h"
#include "screens/room/common/camp_object_room.h"

namespace engine {
class Animator;
}  // namespace engine

namespace tunora {

class CampObject;
class CampObjectLevelupPopup;
class CampObjectPresentBox;
class CampObjectReceiveItemPopup;
class CampOjbectTimeLimitReceiveItemPopup;
class CampObjectTimeLimitReceive;
class RoomObjectMasterDTO;
struct CampObjectPopupMakers;

/// The works of the placed objects: their level-ups with the server and the level-up effect, the sparkle where a
/// piece is set, the balloons of what they make, and the taps that collect it. Its templates come with its layout.
class CampObjectWork : public BasePage {
  COMPONENT(CampObjectWork, BasePage);

 public:
  /// What the objects' placement tells and does for the works: the object in hand, and another put in hand (none
  /// empties it), the placed objects, the room saved, whether this frame's touch was let go and what lies under it,
  /// whether a tap on an object's popup may count, and the interface's base shown or hidden.
  struct Objects {
    std::function<Ref<CampObject>()> inHand;
    Action<Ref<CampObject>> putInHand;
    std::function<std::vector<Ref<CampObject>>()> placed;
    Action<Action<>> save;
    std::function<bool()> isRelease;
    std::function<Ref<GameObject>()> tapObject;
    std::function<bool()> isPopupEnable;
    Action<bool> showBaseUI;
  };
  void Setup(Objects objects) { m_objects = std::move(objects); }
  void SetRoom(const CampObjectRoom& room) { m_room = room; }
  void SetMenus(const CampObjectMenus& menus) { m_menu = menus; }

  // The popups of the placed objects, made from the templates for their growth and present box, and handed to each
  // placed object as it is set up.
  CampObjectPopupMakers PopupMakers();
  /// Whether a collect of any box is under way, which the boxes of the placed objects are handed: one at a time.
  const Shared<bool>& Collecting() const { return m_collecting; }
  void CreateLevelupPopup(Action<Ref<CampObjectLevelupPopup>> finish);
  void CreateItemPopup(Action<Ref<CampObjectReceiveItemPopup>> finish);
  void CreateTimeLimitPopup(Action<Ref<CampOjbectTimeLimitReceiveItemPopup>> finish);

  /// Starts a level-up of the object in hand once the room is saved; the hand is emptied when the server answers.
  void RequestCampObjectLevelup();
  void RequestCampObjectLevelupCancel();
  /// Plays the level-up effect over the target and finishes its level-up with the server; `level_up_func` runs once
  /// the effect has played.
  void RequestCampObjectLevelupComplete(Ref<GameObject> target, bool force_finish, Action<> level_up_func);
  /// Runs `func` when this frame's release lands on a finished object's level-up mark.
  void CompleteCampObjectGrowthLevelUp(Action<> func);
  /// The sparkle where an object was set.
  void PosSetEffect(const Ref<CampObject>& obj);
  /// A tap on a balloon with items waiting collects them.
  void CheckCollectItem();
  void RequestReceiveCollectItem(const Ref<CampObjectPresentBox>& presentBox);
  /// Whether the limited effect of the object in hand works now, by the clock rather than by the record as it was last
  /// refreshed; false for an object without one.
  bool CheckLimitedWorkState();
  /// After the object in hand was set: the server starts counting what it makes.
  void SetupPresentBox();
  /// After the object in hand was set: a time-limited one is registered with the server.
  void SetupTimeLimitObject();
  /// The owner's placed objects of an event that runs now.
  bool IsEventCollectObject(const Shared<RoomObjectMasterDTO>& dto) const;
  std::vector<Ref<CampObject>> GetEventCollectObject() const;
  /// The longest wait until one of them is full; -1 without any that counts.
  static int GetLongestReceiveTime(const std::vector<Ref<CampObject>>& objects);
  /// After the stored room is laid out: level-ups and counts go on where the server has them.
  void RestoreObjectTimers();
  /// The effects that have played go; objects whose effect has run out stop making anything.
  void StepWorkEffects();
  void LimitedEffectCheck();

 private:
  void WhenPopItemPacksLoaded(Action<> make);
  bool InRoom() const { return static_cast<bool>(m_room.saves.save); }
  Ref<CampObject> InHand() const;
  void PutInHand(Ref<CampObject> object);
  std::vector<Ref<CampObject>> Placed() const;
  void SaveCampData(Action<> callback);
  bool IsRelease() const { return m_objects.isRelease && m_objects.isRelease(); }
  Ref<GameObject> GetTapObject() const;
  bool IsPopupEnable() const { return m_objects.isPopupEnable && m_objects.isPopupEnable(); }
  void SetBaseUI(bool shown);
  // The tasks that await the works' answers for an object.
  Task LevelUp(Ref<CampObject> object, std::vector<Ref<CampObject>> events);
  Task CancelLevelUp(Ref<CampObject> object, int wait);
  Task FinishLevelUp(Ref<CampObject> object, int objectId, bool forceFinish, bool eventBox, int wait);
  Task ReceiveTimeLimited(Ref<CampObjectTimeLimitReceive> limited, int objectId);
  Task CountPresentBox(Ref<CampObjectPresentBox> box, Shared<CampObjectData> data, int total);
  Task RegisterTimeLimited(Ref<CampObjectTimeLimitReceive> limited, Shared<CampObjectData> data);

  /// Templates of the level-up sign, the item balloon and the set sparkle, and the level-up effect itself.
  Ref<GameObject> m_GrowthPopup;
  Ref<GameObject> m_ReceivePopup;
  Ref<GameObject> m_TimelimitPopup;
  Ref<GameObject> m_SetEffect;
  Ref<GameObject> m_LvUpEffect;

  Objects m_objects;
  CampObjectRoom m_room;
  CampObjectMenus m_menu;
  Action<> m_LevelUpFunc;
  /// The server has accepted the finish whose effect plays.
  bool m_LevelUpAccepted = false;
  std::vector<Ref<engine::Animator>> m_PosSetEffects;
  bool m_PopItemPacksLoaded = false;
  Shared<bool> m_collecting = MakeShared<bool>(false);
  std::vector<Action<>> m_PopItemPacksWaiting;
};

}  // namespace tunora
