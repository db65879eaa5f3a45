#pragma once

#include <optional>

#include "scenes/view/base_view.h"
#include "screens/room/world/objects/camp_object_present_box.h"

namespace engine {
class Sprite;
class SpriteAtlas;
class SpriteRenderer;
}  // namespace engine

namespace tunora {
namespace ConvertOrvex2D {
class PartDitector;
class SpriteDitector;
}  // namespace ConvertOrvex2D

class IAssetsBinder;
class CampDTO;
class CampObjectLevelupPopup;
class CampObjectManager;
class CampObjectPartsGroup;
class CampObjectPresentBox;
struct CampObjectData;

/// Which look (grade) an object has over a range of levels.
struct ObjectGradeRange {
  int m_ObjectGrade = 1;
  int m_MinLevel = 1;
  int m_MaxLevel = 1;
  bool IsInRange(int level) const { return m_MinLevel <= level && level <= m_MaxLevel; }
  RECORD_FIELDS(m_ObjectGrade, m_MinLevel, m_MaxLevel)
};

/// The part of a room object that grows: a build that takes its time, shown by the object's level-up popup, and then
/// waits for the player's tap; after it the object looks and touches as its new grade does. The placement controller
/// sends the requests; this part follows their answers.
class CampObjectGrowthBase : public BaseView {
  COMPONENT(CampObjectGrowthBase, BaseView);

 public:
  static constexpr ViewEvent<Action<>> CompleteLevelUpCheck{"CompleteLevelUpCheck"};
  static constexpr ViewEvent<Action<>> SaveCampObjectData{"SaveCampObjectData"};
  static constexpr ViewEvent<Ref<GameObject>, bool, Action<>> RequestCampObjectLevelupHandle{
      "RequestCampObjectLevelupHandle"};

  /// What the object tells its growth part.
  struct Parent {
    Shared<CampObjectData> data;
    /// The rooms' record, whose possessions and placed objects follow the level and the level-up.
    Shared<CampDTO> camp;
    /// Its record as it is now: a piece bought where it stands takes the player's record in place of the shop's.
    std::function<Shared<CampObjectData>()> record;
    /// The cells that the object takes.
    Vec2 size{};
    /// The group of parts shown now, whose touch shapes follow the grade.
    std::function<Ref<CampObjectPartsGroup>()> currentGroup;
    /// Gives the finish mark the object's own touch shape; none when the mark keeps its own.
    Action<Ref<GameObject>, Vec2> giveTouchShape;
    /// Makes the level-up popup, and the present box's balloon, and hands each over once made.
    Action<Action<Ref<CampObjectLevelupPopup>>> makePopup;
    Action<Action<Ref<CampObjectReceiveItemPopup>>> makeItemPopup;
    /// Whether a collect of any box of the room is under way, for the present box.
    Shared<bool> collecting;
  };
  /// Takes the level from the record, shows its grade and makes the popup; `callback` gets the popup once made.
  virtual void Initialize(Parent object, Action<Ref<CampObjectLevelupPopup>> callback);
  /// A negative level is the present one.
  virtual void ChangeImage(int /*level*/) {}
  virtual void ChangeCollider(int level);

  /// The first range that holds the level; 0 when none does.
  int GetObjectGrade(int level) const;
  /// Starts the countdown of a build of that many seconds; at the top level it does nothing.
  void LevelUp(int build_time);
  /// Stops a running build; `saved` runs once the room has been saved.
  void LevelUpCancel(Action<> saved);
  /// Finishes a running build at once.
  void LevelUpComplete(Ref<GameObject> target, bool force_finish, Action<> success);
  /// One level up, and the controller asked to finish it with the server.
  void SetNextObject(Ref<GameObject> target, bool force_finish);
  void SetLevelupPopup();
  /// The server has refused the finish that `SetNextObject` asked for: the object is at its former level again, and
  /// its build runs on, or waits for the tap, as before.
  void RestoreLevel();
  /// What the growth tells and does for the object's present box.
  CampObjectPresentBox::Growth PresentBoxGrowth();
  /// A retry of that finish has been accepted after all: the object is at the next level once more.
  void ReapplyFinish();

  // The level, the highest level, the build's seconds and its state as the room last knew them; the countdown, the
  // finish and the level-up go on from what is set here.
  int ObjectLevel() const { return m_ObjectLevel; }
  void SetObjectLevel(int level) { m_ObjectLevel = level; }
  void SetObjectMaxLevel(int level) { m_ObjectMaxLevel = level; }
  void SetBuildSec(int seconds) { m_BuildSec = seconds; }
  bool IsBuilding() const { return m_IsBuilding; }
  void SetIsBuilding(bool building) { m_IsBuilding = building; }
  bool IsCompleted() const { return m_IsCompleted; }
  void SetIsCompleted(bool completed) { m_IsCompleted = completed; }
  bool IsPossibleLevelUp() const { return m_ObjectLevel < m_ObjectMaxLevel; }
  const Ref<CampObjectLevelupPopup>& Popup() const { return m_Popup; }

 protected:
  void OnUpdate() override;
  Parent m_object;
  Shared<CampObjectData> m_ObjectData;
  int m_ObjectLevel = 1;
  int m_ObjectMaxLevel = 1;
  std::vector<ObjectGradeRange> m_ObjectGradeRange;
  Ref<CampObjectPresentBox> m_PresentBox;
  int m_BuildSec = 0;
  /// Device seconds, with fractions.
  double m_LevelupStartTime = 0;
  Ref<CampObjectLevelupPopup> m_Popup;
  Vec3 m_PopupPos{};
  bool m_IsBuilding = false;
  bool m_IsCompleted = false;

 private:
  /// The record's full build time of the next level.
  int NextBuildSec() const;
  /// Writes the level into the object's record and the room's record of what is owned.
  void StoreLevel();
  void SetSetupLevelupStatus(int status);
  void AdvanceLevel();

  /// How the build stood when a finish was asked for, until the server has answered it.
  struct BeforeFinish {
    bool building = false;
    /// Put back after a refusal, which a later retry may overturn.
    bool restored = false;
  };
  std::optional<BeforeFinish> m_BeforeFinish;
};

/// Grows with one picture per grade.
class CampObjectGrowth : public CampObjectGrowthBase {
  COMPONENT(CampObjectGrowth, CampObjectGrowthBase);

 public:
  void Initialize(Parent object, Action<Ref<CampObjectLevelupPopup>> callback) override;
  void ChangeImage(int level) override;
  /// The renderer that shows the grades' pictures, and the present box's.
  void SetBaseSpriteRender(Ref<engine::SpriteRenderer> renderer) { m_BaseSpriteRender = std::move(renderer); }
  /// Used by the object's present box for its picture with items waiting.
  void SetSprite(const Shared<engine::Sprite>& sprite);

 private:
  Ref<engine::SpriteRenderer> m_BaseSpriteRender;
  std::vector<Shared<engine::Sprite>> m_ObjectLevelSprites;
  std::vector<Vec3> m_SpriteOffset;
  Ref<CampObjectPartsGroup> m_PartsGroup;
};

/// Grows with an animated part: each grade has its own sheet of pictures, and the parts draw their cells from it.
class CampObjectGrowth2Animation : public CampObjectGrowthBase {
  COMPONENT(CampObjectGrowth2Animation, CampObjectGrowthBase);

 public:
  struct PartsList {
    std::vector<Ref<ConvertOrvex2D::PartDitector>> List;
    RECORD_FIELDS(List)
  };
  struct SpriteList {
    std::vector<Shared<engine::Sprite>> List;
    RECORD_FIELDS(List)
  };

  void Initialize(Parent object, Action<Ref<CampObjectLevelupPopup>> callback) override;
  void ChangeImage(int level) override;

 private:
  std::vector<PartsList> m_BasePartDitectors;
  std::vector<Ref<ConvertOrvex2D::SpriteDitector>> m_BaseSpriteDitecter;
  /// One sheet for each grade.
  std::vector<SpriteList> m_ObjectLevelSprites;
};

/// The marks of the term that runs now, on the object's left and right sides.
class CampObjectCountDown : public BaseView {
  COMPONENT(CampObjectCountDown, BaseView);

 public:
  void SetAssetBinder(Shared<IAssetsBinder> binder) { m_binder = std::move(binder); }
  /// Where the marks have copies, they show those.
  void SetAtlas(Shared<const engine::SpriteAtlas> atlas) { m_atlas = std::move(atlas); }
  /// Loads the marks of the current term, if there is one.
  void SetUp();
  static void SetSprite(const Ref<engine::SpriteRenderer>& renderer, const Shared<engine::Sprite>& sprite);

 private:
  Ref<engine::SpriteRenderer> m_spriteRenderer_L;
  Ref<engine::SpriteRenderer> m_spriteRenderer_R;
  Shared<IAssetsBinder> m_binder;
  Shared<const engine::SpriteAtlas> m_atlas;
};

}  // namespace tunora
