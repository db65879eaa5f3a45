#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Animator;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace tunora {

class CampObject;
class CampDTO;
class CampObjectLevelupPopup;
class CampObjectReceiveItemPopup;
class CampOjbectTimeLimitReceiveItemPopup;
class CampSetupObjectDTO;
class RoomPopItemLevelMasterDTO;

/// What the room's works make for the parts of a placed object: its level-up popup and the balloons over it, each
/// handed over once made (a balloon once the balloons' pictures have loaded).
struct CampObjectPopupMakers {
  Action<Action<Ref<CampObjectLevelupPopup>>> levelUp;
  Action<Action<Ref<CampObjectReceiveItemPopup>>> items;
  Action<Action<Ref<CampOjbectTimeLimitReceiveItemPopup>>> timeLimit;
};

/// The holder of an object's level-up popup and balloons: a node of the object's own template, which comes with the
/// object's pack; a template without one gets it made.
Ref<GameObject> PopupParent(const Ref<GameObject>& owner);

/// The part of a growing object that makes items: one each interval, up to what its level keeps, counted on the
/// device's clock between the server's answers, with a balloon over the object while any wait.
class CampObjectPresentBox : public BaseView {
  COMPONENT(CampObjectPresentBox, BaseView);

 public:
  /// What the object's growth part tells and does for its box.
  struct Growth {
    /// The rooms' record, whose placed object follows the items waiting.
    Shared<CampDTO> camp;
    /// Whether a level-up is being built or waits to be completed.
    std::function<bool()> isBusy;
    /// The level, from 1, and the grade that it shows.
    std::function<int()> level;
    std::function<int()> grade;
    /// The picture of the level, with nothing waiting.
    Action<> showLevelPicture;
    /// The picture with items waiting; none for a growth that has no pictures of its own.
    Action<Shared<engine::Sprite>> showWaitingPicture;
    /// Makes the box's balloon and hands it over once made.
    Action<Action<Ref<CampObjectReceiveItemPopup>>> makePopup;
    /// Whether a collect of any box of the room is under way, kept by the room's works: one at a time.
    Shared<bool> collecting;
  };
  /// Through the growth part's own start; `level` counts from 0.
  void Initialize(Growth growth);
  void Initialize(int level);
  /// The server's count: seconds to the next item and the items waiting.
  void Setup(int remain_sec, int item_quantity);
  /// The timer runs again with that many seconds to the next item, from now; the items waiting stay as they are.
  void SetRemainReceiveSec(int remain_sec);
  /// The seconds to the next item count again from now.
  void ResetRemainTime();
  /// The seconds until the box is full by the client's count; -1 once that time has passed.
  int GetMaxReceiveSec() const;
  void SetActivation(bool active) { m_IsActivation = active; }
  bool IsActivation() const { return m_IsActivation; }
  void SetPopupActive(bool active);
  /// The balloon stands on the side that the object faces.
  void SetPresentBoxItemPopupTransform();
  void UndoItemPopupTransform() { SetPresentBoxItemPopupTransform(); }
  /// After a level-up ended either way: a full interval of the new level starts, and what waits stays.
  void LevelUpEnd();

  bool ReceiveWait() const { return m_ReceiveWait; }
  void SetReceiveWait(bool wait) { m_ReceiveWait = wait; }
  bool IsBuildState() const { return m_IsBuildState; }
  void SetIsBuildState(bool build) { m_IsBuildState = build; }
  /// The collect of this box starts or has ended, and with it the room's collect under way.
  void SetIsCollecting(bool collecting) {
    if (m_growth.collecting) *m_growth.collecting = collecting;
    m_IsCollecting_local = collecting;
  }
  static int64_t NowTime();

  float BaseRemainPopItemReceiveSec = 0;
  int BaseReceivePopItemQuantity = 0;
  int ReceivePopItemQuantity = 0;
  const Ref<CampObjectReceiveItemPopup>& Popup() const { return m_Popup; }

 protected:
  void OnUpdate() override;

 private:
  Vec2 PopupOffset() const;
  bool IsGrowthBusy() const;
  int Grade() const;

  Growth m_growth;
  std::vector<Shared<RoomPopItemLevelMasterDTO>> m_PopMasters;
  Ref<CampObjectReceiveItemPopup> m_Popup;
  std::vector<Vec2> m_PopupPosOffsets{{0, 100}};
  std::vector<Shared<engine::Sprite>> m_ItemReceivedSprites;
  int64_t m_TimerStartTime = 0;
  float m_RemainPopItemReceiveSec = 0;
  bool m_ReceiveWait = false;
  bool m_IsBuildState = false;
  bool m_IsCollecting_local = false;
  bool m_IsActivation = false;
  bool m_IsInitialize = false;
  std::string m_ObjectMasterCode;
};

/// The balloon over an object with items to collect: the item's icon in it, a bounce while some wait, a stronger one
/// when full, and a burst when tapped.
class CampObjectReceiveItemPopup : public BaseView {
  COMPONENT(CampObjectReceiveItemPopup, BaseView);

 public:
  /// Gives the balloon the touch shape of its object, moved by an offset (CampObject::PopupTouchShape); empty when
  /// the balloon keeps its own.
  using GiveTouchShape = Action<Ref<GameObject>, Vec2>;

  void Initialize(const Shared<RoomPopItemLevelMasterDTO>& dto);
  /// Put under `parent` at `offset` from it, in front of the room, with the item of `levels`.
  void PlaceOver(GiveTouchShape giveTouchShape, const Ref<GameObject>& parent, Vec2 offset,
                 const Shared<RoomPopItemLevelMasterDTO>& levels);
  void ChangeState(bool is_max);
  /// Plays the burst; `endFunc` runs once it has ended.
  void Receive(Action<> endFunc);
  /// The balloon takes the object's touch shape, where it is handed one.
  void ChangeCollider();

 protected:
  void OnUpdate() override;

 private:
  Ref<engine::Animator> m_Animator;
  Ref<engine::SpriteRenderer> m_PopImage;
  Ref<engine::SpriteRenderer> m_ContentImage;
  /// The balloon with its icon, which bobs and takes the touches.
  Ref<GameObject> m_GiftIcon;
  Action<> m_EndFunc;
  GiveTouchShape m_giveTouchShape;
};

/// The balloon of a time-limited object; the tap handler tells the two kinds apart by it.
class CampOjbectTimeLimitReceiveItemPopup : public CampObjectReceiveItemPopup {
  COMPONENT(CampOjbectTimeLimitReceiveItemPopup, CampObjectReceiveItemPopup);
};

/// The part of an object that hands out a reward at the times the server promises, while its limited period runs: a
/// balloon shows once the promised time has passed.
class CampObjectTimeLimitReceive : public BaseView {
  COMPONENT(CampObjectTimeLimitReceive, BaseView);

 public:
  /// The push service's tag that says whether such an object stands in the room.
  static constexpr char PUSH_TAG[] = "Anniversary2018_ObjectState";

  /// `makePopup` makes the balloon and hands it over once made.
  void SetUp(const Action<Action<Ref<CampOjbectTimeLimitReceiveItemPopup>>>& makePopup);
  /// The server's record; none keeps the one held.
  void SetCampSetupObjedtDTO(const Shared<CampSetupObjectDTO>& dto);
  void ActivePopup();
  void InactivePopup();
  /// Watches for the moment the device's clock passes `date`, Unix seconds.
  void SetupReceiveCheckTimer(int64_t date);
  const Shared<CampSetupObjectDTO>& SetupRecord() const { return m_setup; }

 private:
  Task ReceiveCheckTimer(int64_t date);

  std::vector<Vec2> m_PopupPosOffsets{{0, 100}};
  Shared<CampSetupObjectDTO> m_setup;
  Ref<CampOjbectTimeLimitReceiveItemPopup> m_popup;
  TaskHandle m_CheckTimer;
};

}  // namespace tunora
