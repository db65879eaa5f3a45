// A figure's use of objects through their action cells.
#include "presentation/chibi/chibi_chara_base.h"
#include "screens/room/camp_chibi_chara.h"
#include "screens/room/camp_field_manager.h"
#include "screens/room/camp_manager.h"
#include "screens/room/camp_object.h"
#include "screens/room/camp_object_action_cell.h"

namespace tunora {
namespace {

/// Seconds before a figure may use the same cell again.
constexpr float OBJECT_COOL_DOWN = 5;

}  // namespace

// A negative coordinate means that the figure stands on no cell, so (-1, -1) gives none, as does a
// missing field or cell.
Ref<CampObjectActionCell> CampChibiChara::FindActionCell() const {
  if (!m_FieldManager || nowCell.x < 0 || nowCell.y < 0) return nullptr;
  const Ref<CampCell> cell = m_FieldManager->GetCampCell(nowCell);
  return cell ? cell->GetActionCellData(CharaKey()) : nullptr;
}

// Ties the figure to the cell it stands on: the target becomes the present cell and the previous
// one is cleared to (-1, -1). The state set at the end is what ActObjectAction requires before it
// will run.
void CampChibiChara::ActObjectActionStandby() {
  m_BeforePos = GetTransform().LocalPosition();
  beforeCell = Vec2(-1, -1);
  targetCell = nowCell;
  SetCharaState(ACT_ACTION);
  SetCharaDist(CHARA_FRONT);
  if (m_CurrentActionCell) m_CurrentActionCell->StandbyAction(chibiChara);
  m_ObjectActionState = OBJ_ACT_EXEC;
}

void CampChibiChara::ActObjectAction() {
  // Lets the action start once per standby, since the state has moved on to OBJ_ACT_END_WAIT by
  // the end.
  if (m_ObjectActionState != OBJ_ACT_EXEC) return;
  const Ref<CampObjectActionCell> cell = m_CurrentActionCell;
  // The object was taken into the hand between the standby and now: the figure simply idles on.
  if (!cell || !cell->Controller()) return ActionInit();
  fWalkSpeed = WALK_SPEED;
  Vec3 at = GetTransform().LocalPosition();
  const Ref<CampObject> object = cell->ParentObject();
  // Such an object sets the figure's depth by the node that holds its action cells. For others the
  // depth follows the weight of the floor panel.
  if (object && object->IsPositionAdjust()) {
    if (const Ref<GameObject> cells = object->GetActionCellParent()) at.z = cells->GetTransform().LocalPosition().z;
  } else if (m_FieldManager) {
    // The panel is sought where the cell's offset would put the figure, not where it stands now.
    // If none is found, the last weight still applies.
    const Vec2 offset = cell->MoveOffset();
    const Ref<GameObject> panel =
        m_FieldManager->GetNearestPanel(GetTransform().WorldPosition() + Vec3(offset.x, offset.y, 0), false);
    if (panel) m_CurrentWeight = m_FieldManager->GetWeight(CampFieldManager::ConvertCellID(panel->Name()));
    // Each step of weight adds 10 to the depth: a weight of 3 lies 30 above CAMP_Z_LIMIT.
    at.z = CampManager::CAMP_Z_LIMIT + 10 * static_cast<float>(m_CurrentWeight);
  }
  GetTransform().SetLocalPosition(at);
  if (object) object->EndChibiCharaAction(Ref<CampChibiChara>(this));
  cell->StartAction(Ref<CampChibiChara>(this), Bind(this, &CampChibiChara::OnObjectActionFinished));
  m_ObjectActionState = OBJ_ACT_END_WAIT;
}

void CampChibiChara::OnObjectActionFinished() {
  m_IsLoopEndWait = m_IsWalkEndWait = false;
  // Must come before the pointer is cleared below, or the cell would be usable again at once.
  if (m_CurrentActionCell) m_CurrentActionCell->SetCoolDownTime(OBJECT_COOL_DOWN);
  m_ObjectActionState = OBJ_ACT_NONE;
  m_CurrentActionCell = nullptr;
  // A figure without a field has nowhere to walk, so it is only released from the object.
  if (!m_FieldManager) return;
  const std::array<Vec2, 4> dirs = m_FieldManager->GetEnableDist(nowCell.x, nowCell.y);
  const std::vector<int> candidates = TurnCheck(dirs, false);
  CalcZPosition(PanelPosition(nowCell));
  // With no way to turn, the figure idles where it is; otherwise it walks off towards one of the
  // candidates.
  if (candidates.empty()) {
    m_BeforePos = GetTransform().LocalPosition();
    PlayAnimation(MTN_IDLE);
  } else {
    SetCharaState(ACT_WALK);
    fWalkSpeed = 0;
    m_BeforePos = GetTransform().LocalPosition();
    StartWalkTowards(candidates, dirs);
  }
}

void CampChibiChara::ResetObjectState() {
  m_ObjectActionState = OBJ_ACT_NONE;
  // The figure lets go before the object resets, so GetUseOject already answers none during
  // ResetState. Unlike a finished action, this sets no cool-down and starts no walk.
  const Ref<CampObjectActionCell> cell = std::exchange(m_CurrentActionCell, nullptr);
  if (cell && cell->ParentObject()) cell->ParentObject()->ResetState();
}

Ref<CampObject> CampChibiChara::GetUseOject() const {
  return m_CurrentActionCell ? m_CurrentActionCell->ParentObject() : nullptr;
}

}  // namespace tunora
