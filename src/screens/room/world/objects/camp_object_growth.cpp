/*
 * Runs the timed level-up of a room object and shows the picture and touch shape of its grade.
 * Initialize comes first, as it supplies the record, the level and the popup. LevelUp starts the
 * clock, OnUpdate counts it down and then asks for the finish, and SetNextObject raises the level
 * and sends the request, whose answer changes the look. LevelUpComplete takes the same path early,
 * while RestoreLevel and ReapplyFinish undo and redo the raised level through m_BeforeFinish. The
 * derived classes supply the pictures, and a separate component loads the term marks.
 */
#include "screens/room/world/objects/camp_object_growth.h"

#include "engine/core/time.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/sprite_sheet.h"
#include "engine/input/collider.h"
#include "presentation/chibi/part_ditector.h"
#include "records/room/camp_dto.h"
#include "records/room/camp_object_dto.h"
#include "records/room/room_object_master_dto.h"
#include "screens/room/common/camp_depth.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_levelup_popup.h"
#include "screens/room/world/objects/camp_object_parts_group.h"
#include "screens/room/world/objects/camp_object_present_box.h"
#include "server/load/assets_binder.h"

namespace tunora {
namespace {

constexpr int LEVELUP_SE = 130008;

// Must stay a double: at today's Unix times of over 1.7 billion seconds, neighbouring float values
// lie 128 seconds apart, which would ruin a countdown.
double DeviceSeconds() { return static_cast<double>(Time::UnixMilliseconds()) / 1000.0; }

}  // namespace

DESCRIBE(CampObjectGrowthBase) { FIELDS(m_ObjectGradeRange, m_PresentBox); }

// The questions test `self` when they are asked, so a box that asks after this part has gone hears
// not busy, level 1 and grade 1.
CampObjectPresentBox::Growth CampObjectGrowthBase::PresentBoxGrowth() {
  const Ref<CampObjectGrowthBase> self(this);
  CampObjectPresentBox::Growth growth;
  growth.camp = m_object.camp;
  growth.isBusy = [self] { return self && (self->IsBuilding() || self->IsCompleted()); };
  growth.level = [self] { return self ? self->ObjectLevel() : 1; };
  growth.grade = [self] { return self ? self->GetObjectGrade(self->ObjectLevel()) : 1; };
  growth.showLevelPicture = Bind(this, [this] { ChangeImage(-1); });
  // Set for the growth with one picture per grade; for another kind, such as the animated one,
  // showWaitingPicture stays empty.
  if (const Ref<CampObjectGrowth> pictures = self.As<CampObjectGrowth>())
    growth.showWaitingPicture = Bind(pictures, &CampObjectGrowth::SetSprite);
  growth.makePopup = m_object.makeItemPopup;
  growth.collecting = m_object.collecting;
  return growth;
}
DESCRIBE(CampObjectGrowth) { FIELDS(m_BaseSpriteRender, m_ObjectLevelSprites, m_SpriteOffset, m_PartsGroup); }
DESCRIBE(CampObjectGrowth2Animation) { FIELDS(m_BasePartDitectors, m_BaseSpriteDitecter, m_ObjectLevelSprites); }
DESCRIBE(CampObjectCountDown) { FIELDS(m_spriteRenderer_L, m_spriteRenderer_R); }

// Both ends of a range count, and where ranges overlap the earlier one wins. With levels 1 to 3 as
// grade 1 and 4 to 6 as grade 2, level 4 gives 2 and level 7 gives 0, for which the ChangeImage
// overrides keep the picture they have.
int CampObjectGrowthBase::GetObjectGrade(int level) const {
  for (const ObjectGradeRange& range : m_ObjectGradeRange)
    if (range.IsInRange(level)) return range.m_ObjectGrade;
  return 0;
}

// The list counts from 0 and levels from 1, so the present level is the index of the next level's
// entry: at level 2 it reads growth[2], the third entry. At the top level the index equals the
// size and the answer is 0.
int CampObjectGrowthBase::NextBuildSec() const {
  if (!m_ObjectData) return 0;
  const auto& growth = m_ObjectData->Master().RoomObjectGrowthMasters();
  return m_ObjectLevel >= 0 && m_ObjectLevel < std::ssize(growth) && growth[m_ObjectLevel]
             ? growth[m_ObjectLevel]->BuildSec()
             : 0;
}

// The level must be taken over before ChangeImage and ChangeCollider, which work out the grade
// from it. Without a record the level fields keep the values they had.
void CampObjectGrowthBase::Initialize(Parent object, Action<Ref<CampObjectLevelupPopup>> callback) {
  m_object = std::move(object);
  m_ObjectData = m_object.data;
  if (m_ObjectData) {
    m_ObjectLevel = m_ObjectData->roomObjectLevel;
    m_ObjectData->roomObjectGrade = GetObjectGrade(m_ObjectLevel);
    m_ObjectMaxLevel = static_cast<int>(m_ObjectData->Master().RoomObjectGrowthMasters().size());
  }
  ChangeImage(-1);
  ChangeCollider(-1);
  const Ref<GameObject> parent = PopupParent(GetObject());
  if (m_object.currentGroup) {
    // Places the popup by the object's cells, each side halved and rounded up. A size of 4 by 2
    // gives cx 2 and cy 1, so x is (1 - 2) * 64 = -64 and y is 32 + 3 * 16 = 80.
    const Vec2 size = m_object.size;
    const float cx = std::ceil(size.x / 2);
    const float cy = std::ceil(size.y / 2);
    m_PopupPos = Vec3((cy - cx) * 64, 32 + (cx + cy) * 16, CAMP_Z_LIMIT - 10);
  }
  if (m_object.makePopup)
    m_object.makePopup(
        Action<Ref<CampObjectLevelupPopup>>(Bind(this, [this, parent, callback](Ref<CampObjectLevelupPopup> popup) {
          if (!popup) return;
          popup->Owner().SetParent(parent);
          popup->GetTransform().SetLocalPosition(m_PopupPos);
          m_Popup = popup;
          popup->SetGiveTouchShape(m_object.giveTouchShape);
          popup->Owner().SetActive(false);
          // Called last, so that the callback finds the popup attached, placed and hidden, and
          // already held in m_Popup.
          if (callback) callback(popup);
        })));
  if (!m_PresentBox) {
    m_PresentBox = GetComponent<CampObjectPresentBox>();
    if (m_PresentBox) m_PresentBox->Initialize(PresentBoxGrowth());
  }
}

// A single shape serves every grade and stays enabled. With several, shape i belongs to grade i +
// 1: grade 2 enables shapes[1] alone, and grade 0 disables them all.
void CampObjectGrowthBase::ChangeCollider(int level) {
  if (!m_object.currentGroup) return;
  const int grade = GetObjectGrade(level < 0 ? m_ObjectLevel : level);
  const Ref<CampObjectPartsGroup> group = m_object.currentGroup();
  if (!group) return;
  const auto shapes = group->GetObject()->GetComponents<PolygonCollider>();
  for (size_t i = 0; i < shapes.size(); ++i)
    shapes[i]->SetEnabled(shapes.size() == 1 || grade == static_cast<int>(i) + 1);
}

// The start time is kept rather than a remaining time, so the countdown doesn't depend on how
// often OnUpdate runs. The level itself stays as it is until the finish.
void CampObjectGrowthBase::LevelUp(int build_time) {
  if (m_ObjectLevel >= m_ObjectMaxLevel) return;
  m_LevelupStartTime = DeviceSeconds();
  m_BuildSec = build_time;
  m_IsBuilding = true;
  SetLevelupPopup();
  if (m_PresentBox) m_PresentBox->SetIsBuildState(true);
}

void CampObjectGrowthBase::SetLevelupPopup() {
  if (!m_Popup) return;
  m_Popup->Owner().SetActive(true);
  m_Popup->Setup(m_BuildSec, NextBuildSec());
}

// Without a popup neither the countdown nor the finish moves on, but the start time stands, so the
// time passed meanwhile still counts once there is one. A build of 60 seconds shows 15 after 45
// seconds and turns from building to completed at 60.
void CampObjectGrowthBase::OnUpdate() {
  BaseView::OnUpdate();
  if (!m_Popup) return;
  if (m_IsBuilding) {
    m_Popup->GetTransform().SetLocalPosition(m_PopupPos);
    const double elapsed = DeviceSeconds() - m_LevelupStartTime;
    m_Popup->SetTime(static_cast<float>(m_BuildSec - elapsed));
    if (elapsed >= m_BuildSec) {
      m_Popup->CompletePop();
      m_IsBuilding = false;
      m_IsCompleted = true;
    }
  } else if (m_IsCompleted) {
    // While m_IsCompleted holds, the check is sent again on each update. The level goes up when
    // the receiver runs the action, provided that the popup still exists by then.
    const Ref<CampObjectLevelupPopup> popup = m_Popup;
    DispatchViewEvent(CompleteLevelUpCheck, Action<>(Bind(this, [this, popup] {
                        if (popup) SetNextObject(GetObject(), false);
                      })));
  }
}

// The record is asked for afresh, since buying a piece can replace the one that m_ObjectData was
// given. The owned entry is found by the master's code, and a missing or null entry is passed
// over.
void CampObjectGrowthBase::StoreLevel() {
  if (const Shared<CampObjectData> record = m_object.record ? m_object.record() : nullptr) {
    record->roomObjectLevel = m_ObjectLevel;
    record->roomObjectGrade = GetObjectGrade(m_ObjectLevel);
  }
  if (m_object.camp && m_ObjectData) {
    const auto& owned = m_object.camp->PossessionObjectDictionary;
    if (const auto found = owned.find(m_ObjectData->Master().Code()); found != owned.end() && found->second)
      found->second->UpdateLevel(m_ObjectLevel);
  }
}

// RestoreLevel writes 1 when the level-up is pending again; a cancel, a finish from the menu and a
// reapplied finish write 0.
void CampObjectGrowthBase::SetSetupLevelupStatus(int status) {
  if (!m_object.camp || !m_ObjectData) return;
  const auto& setups = m_object.camp->SetupObjectDictionary;
  if (const auto found = setups.find(m_ObjectData->Master().Code()); found != setups.end() && found->second)
    found->second->LevelupStatus = status;
}

// The level is raised and stored before the answer, but the look waits for it: going from 3 to 4,
// the records say 4 while the picture is still that of level 3. m_BeforeFinish must be filled
// before AdvanceLevel, which clears m_IsCompleted, and before the request, so that a refusal can
// be undone.
void CampObjectGrowthBase::SetNextObject(Ref<GameObject> target, bool force_finish) {
  // A finish from the menu has stopped the build already; a tap on the mark comes after it.
  m_BeforeFinish = BeforeFinish{force_finish && !m_IsCompleted};
  AdvanceLevel();
  DispatchViewEvent(RequestCampObjectLevelupHandle, target, force_finish, Action<>(Bind(this, [this] {
                      // Once accepted there is nothing left to undo, and a later RestoreLevel or
                      // ReapplyFinish does nothing.
                      m_BeforeFinish.reset();
                      ChangeImage(m_ObjectLevel);
                      ChangeCollider(m_ObjectLevel);
                      if (m_PresentBox) m_PresentBox->LevelUpEnd();
                    })));
}

void CampObjectGrowthBase::AdvanceLevel() {
  ++m_ObjectLevel;
  m_IsCompleted = false;
  if (m_Popup) m_Popup->Owner().SetActive(false);
  StoreLevel();
}

void CampObjectGrowthBase::RestoreLevel() {
  // The `restored` mark keeps a repeated refusal from lowering the level twice for one finish.
  if (!m_BeforeFinish || m_BeforeFinish->restored) return;
  m_BeforeFinish->restored = true;
  --m_ObjectLevel;
  StoreLevel();
  SetSetupLevelupStatus(1);
  if (m_BeforeFinish->building) {
    // The start time and the length are untouched, so the build goes on as if it had not been
    // stopped. For a build of 60 seconds finished at 20 and refused at 25, the countdown resumes
    // at 35.
    m_IsBuilding = true;
    SetLevelupPopup();
  } else {
    // With this set again, OnUpdate goes back to sending the check for the player's tap.
    m_IsCompleted = true;
    if (m_Popup) {
      m_Popup->Owner().SetActive(true);
      m_Popup->CompletePop();
    }
  }
}

// Acts only on a finish that RestoreLevel has put back. m_BeforeFinish is kept with its mark
// cleared, so another refusal can be undone too. The picture and the touch shape are left to the
// answer handled in SetNextObject.
void CampObjectGrowthBase::ReapplyFinish() {
  if (!m_BeforeFinish || !m_BeforeFinish->restored) return;
  m_BeforeFinish->restored = false;
  m_IsBuilding = false;
  AdvanceLevel();
  SetSetupLevelupStatus(0);
}

// The level was not raised yet, so there is only the build's state to take back. A build that has
// already run out is no longer building and can't be cancelled here.
void CampObjectGrowthBase::LevelUpCancel(Action<> saved) {
  if (!m_IsBuilding) return;
  m_IsBuilding = false;
  if (m_Popup) m_Popup->Owner().SetActive(false);
  if (m_PresentBox) m_PresentBox->LevelUpEnd();
  SetSetupLevelupStatus(0);
  DispatchViewEvent(SaveCampObjectData, Action<>(Bind(this, [saved] {
                      if (saved) saved();
                    })));
}

void CampObjectGrowthBase::LevelUpComplete(Ref<GameObject> target, bool force_finish, Action<> success) {
  if (!m_IsBuilding) return;
  // Cleared first, so that a second call returns at once and OnUpdate doesn't bring the same build
  // to its end as well.
  m_IsBuilding = false;
  PlaySe(LEVELUP_SE);
  if (m_Popup) m_Popup->Owner().SetActive(false);
  SetNextObject(std::move(target), force_finish);
  SetSetupLevelupStatus(0);
  // Runs as soon as the request has been sent, without waiting for its answer.
  if (success) success();
}

void CampObjectGrowth::Initialize(Parent object, Action<Ref<CampObjectLevelupPopup>> callback) {
  // The renderer's own position is recorded before the base class runs, because that calls
  // ChangeImage, which may replace it with the grade's offset. In the other order the offset would
  // be overwritten.
  if (m_PartsGroup && m_BaseSpriteRender)
    m_PartsGroup->ChangeDefaultPos(0, m_BaseSpriteRender->GetTransform().LocalPosition());
  CampObjectGrowthBase::Initialize(std::move(object), std::move(callback));
}

void CampObjectGrowth::ChangeImage(int level) {
  if (!m_BaseSpriteRender) return;
  const int grade = GetObjectGrade(level < 0 ? m_ObjectLevel : level);
  if (grade < 1 || grade > std::ssize(m_ObjectLevelSprites)) return;
  m_BaseSpriteRender->SetSprite(m_ObjectLevelSprites[grade - 1]);
  // The list of offsets may be shorter than that of pictures; a grade without an offset keeps the
  // position set before. The parts group gets the same offset, so that its default for entry 0
  // agrees with the renderer.
  if (grade - 1 < std::ssize(m_SpriteOffset)) {
    m_BaseSpriteRender->GetTransform().SetLocalPosition(m_SpriteOffset[grade - 1]);
    if (m_PartsGroup) m_PartsGroup->ChangeDefaultPos(0, m_SpriteOffset[grade - 1]);
  }
}

void CampObjectGrowth::SetSprite(const Shared<Sprite>& sprite) {
  if (m_BaseSpriteRender) m_BaseSpriteRender->SetSprite(sprite);
}

void CampObjectGrowth2Animation::Initialize(Parent object, Action<Ref<CampObjectLevelupPopup>> callback) {
  // The parts must be set up before the base class runs, as its ChangeImage call already swaps
  // their pictures.
  for (const PartsList& parts : m_BasePartDitectors)
    for (const Ref<ConvertOrvex2D::PartDitector>& part : parts.List)
      if (part) part->SetupSprite();
  CampObjectGrowthBase::Initialize(std::move(object), std::move(callback));
}

void CampObjectGrowth2Animation::ChangeImage(int level) {
  const int grade = GetObjectGrade(level < 0 ? m_ObjectLevel : level);
  if (grade < 1 || grade > std::ssize(m_ObjectLevelSprites)) return;
  for (const Ref<ConvertOrvex2D::SpriteDitector>& sheet : m_BaseSpriteDitecter) {
    if (!sheet) continue;
    // The sheet takes the grade's pictures before the parts swap to it, since they draw their
    // cells from the sheet.
    sheet->SetSprite(m_ObjectLevelSprites[grade - 1].List);
    for (const PartsList& parts : m_BasePartDitectors)
      for (const Ref<ConvertOrvex2D::PartDitector>& part : parts.List)
        if (part) part->SwapSprite(sheet);
  }
}

// The binder must be set beforehand, or nothing is loaded. Each side loads by itself, and a side
// without a renderer is skipped. The atlas is looked up when a picture arrives, so it may be set
// after this call as long as loading is still under way.
void CampObjectCountDown::SetUp() {
  const Ref<CampObject> object = GetComponent<CampObject>();
  if (!object || !object->ObjectData() || !m_binder) return;
  const Shared<RoomObjectMasterDTO> master = object->ObjectData()->RoomObjectMasterDto();
  if (!master || !master->CurrentRoomObjectTermMaster()) return;
  for (const auto& [renderer, name] : {std::pair{m_spriteRenderer_L, master->TermIconLeftFileName()},
                                       std::pair{m_spriteRenderer_R, master->TermIconRightFileName()}}) {
    if (!renderer) continue;
    m_binder->LoadAssetAsync<Sprite>(name, Bind(this, [this, renderer](Shared<Sprite> sprite) {
                                       SetSprite(renderer, m_atlas ? m_atlas->CopyOf(sprite) : sprite);
                                     }));
  }
}

void CampObjectCountDown::SetSprite(const Ref<SpriteRenderer>& renderer, const Shared<Sprite>& sprite) {
  if (renderer) renderer->SetSprite(sprite);
}

}  // namespace tunora
