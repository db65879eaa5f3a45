// The object controller's side of the figures' object actions: the action cells of a placed object, their steps, and
// the object clips that each figure plays at them.
#include "engine/format/format.h"
#include "records/room/room_action_master_dto.h"
#include "screens/room/camp_chibi_chara.h"
#include "screens/room/camp_field_manager.h"
#include "screens/room/camp_motion_data_manager.h"
#include "screens/room/camp_object.h"
#include "screens/room/camp_object_action_cell.h"
#include "screens/room/camp_object_manager.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

using Order = CampObjectActionCell::ActionOrder;

// Length of the all-null set that GetChibiCharaAnimation returns when nothing is registered.
constexpr size_t OBJECT_CLIP_COUNT = 12;
constexpr char NO_START[] = "non";

}  // namespace

// Left codes give the key "AC_<code>_L" and fill the normal side, right codes give "AC_<code>_R"
// and fill the reversed one. The position of a row becomes its pattern number. CreateActionCell
// attaches to m_CurrentObject and not to obj, so obj has to be the object in hand here.
void CampObjectManager::CreateActionCells(const Ref<CampObject>& obj) {
  const Shared<CampObjectData>& data = obj->ObjectData();
  if (!data || !m_room.masters) return;
  MasterProxy& masters = *m_room.masters;
  for (const auto& [code, reverse] :
       {std::pair{data->leftActionCellCode, false}, std::pair{data->rightActionCellCode, true}}) {
    if (code.empty()) continue;
    const auto rows = masters.FindMasters<RoomActionCellMasterDTO>("action_cell_code",
                                                                   fmt::format("AC_{}_{}", code, reverse ? "R" : "L"));
    for (size_t i = 0; i < rows.size(); ++i) CreateActionCell(static_cast<int>(i), rows[i], reverse);
  }
}

void CampObjectManager::CreateActionCell(int pattern, const Shared<RoomActionCellMasterDTO>& dto, bool reverse) {
  // A row without a positive weight makes no cell, yet it still uses up its pattern number in the
  // caller's loop.
  if (!dto || dto->Weight() <= 0 || !m_CurrentObject) return;
  const Ref<GameObject> node = GameObject::Create("ActionCell-" + m_CurrentObject->Owner().Name());
  const Ref<CampObjectActionCell> cell = node->AddComponent<CampObjectActionCell>();
  cell->Initialize(m_room.figures, m_CurrentObject, pattern, dto);
  // A cell that the object does not accept would be left without an owner, so its node is
  // destroyed at once.
  if (!m_CurrentObject->AddActionCell(cell, reverse)) node->Destroy();
}

// Builds up to three steps in playing order: step aside, play the motion, step back. With an
// offset of (10, -5) the first step moves by (10, -5, 0) and the last by (-10, 5, 0). A zero
// offset leaves only the motion.
void CampObjectManager::CreateActionOrder(int pattern, const Ref<CampObjectActionCell>& actionCell) {
  if (!actionCell) return;
  std::vector<Shared<Order>> orders;
  const Vec2 offset = actionCell->MoveOffset();
  const bool moves = glm::length(offset) > 0;
  if (moves) {
    orders.push_back(MakeShared<Order>(pattern, Order::ACTION_OFFSET_MOVE));
    orders.back()->SetOffset(Vec3(offset.x, offset.y, 0));
  }
  // Stays -1 unless the motion manager takes the action below, so -1 means that there is nothing
  // registered to remove.
  int index = -1;
  if (!actionCell->BaseActionCode().empty()) {
    orders.push_back(MakeShared<Order>(pattern, Order::ACTION_CHARACTER_MOTION));
    const Shared<RoomActionMasterDTO> master =
        m_room.masters ? m_room.masters->FindMaster<RoomActionMasterDTO>(actionCell->BaseActionCode()) : nullptr;
    // An action without a master row counts as having a start motion.
    const bool hasStart = !master || master->StartMotionCode() != NO_START;
    CampMotionDataManager* motions = m_room.motions ? m_room.motions() : nullptr;
    if (motions && master) {
      index = motions->AddBaseObjectActionData(master);
      motions->CreateActionDataDictionary();
      actionCell->SetMotionStateName(CampMotionDataManager::ObjectActionState(index, master->StartMotionCode()));
    } else {
      actionCell->SetMotionStateName(hasStart ? "CHECK_OBJECT_ACTION_ANIMATION" : "CHECK_OBJECT_ACTION_ANIMATION_END");
    }
  }
  if (moves) {
    orders.push_back(MakeShared<Order>(pattern, Order::ACTION_OFFSET_RETURN));
    orders.back()->SetOffset(Vec3(-offset.x, -offset.y, 0));
  }
  actionCell->SetupOrders(Ref<CampObjectManager>(this), index, std::move(orders));
}

// Undoes what CreateActionOrder registered for the object in hand, on both sides. The cells
// themselves stay, so that new orders can be built for them.
void CampObjectManager::CleanupActionCell() {
  if (!m_CurrentObject) return;
  CampMotionDataManager* motions = m_room.motions ? m_room.motions() : nullptr;
  bool any = false;
  for (const bool reverse : {false, true}) {
    const Ref<GameObject> parent = m_CurrentObject->GetActionCellParent(reverse);
    if (!parent) continue;
    for (const Ref<GameObject>& child : parent->Children()) {
      any = true;
      const Ref<CampObjectActionCell> cell = child->GetComponent<CampObjectActionCell>();
      if (!cell) continue;
      // Needs the cell's index, so it has to come before the reset to -1 below.
      if (motions) motions->RemoveBaseObjectActionData(cell->AnimationControllerStateIndex());
      if (auto* controller = cell->Controller(); controller && controller->Figure()) {
        // The figure's action is ended while the controller still knows the figure; after
        // SetFigure(nullptr) it could not be reached from here.
        m_CurrentObject->EndChibiCharaAction(controller->Figure());
        controller->SetFigure(nullptr);
      }
      cell->SetAnimationControllerStateIndex(-1);
    }
  }
  // One rebuild after the loop covers all the removals, and an object without cells causes none.
  if (any && motions) motions->CreateActionDataDictionary();
}

// Does nothing while the object faces the way it did when its orders were last built. The cleanup
// works on m_CurrentObject, so obj must be the object in hand.
void CampObjectManager::RebuildActionOrdersOnTurn(const Ref<CampObject>& obj) {
  if (obj->RotateState() == obj->BeforeSettedRotateState()) return;
  if (!obj->GetActionCellParent(false) && !obj->GetActionCellParent(true)) return;
  CleanupActionCell();
  for (const bool reverse : {false, true}) {
    const Ref<GameObject> parent = obj->GetActionCellParent(reverse);
    if (!parent) continue;
    int index = 0;
    for (const Ref<GameObject>& child : parent->Children()) {
      if (const auto cell = child->GetComponent<CampObjectActionCell>()) CreateActionOrder(index, cell);
      // Counts children without a cell component too, so the pattern is the child's position under
      // its parent.
      ++index;
    }
  }
  obj->SetBeforeSettedRotateState(obj->RotateState());
}

void CampObjectManager::UpdateActionCellOf(const Ref<CampObject>& object, bool state) {
  if (m_FieldManager) m_FieldManager->UpdateActionCell(object, state);
}

// Stores in two steps: figure and state lead to a clip name, and that name leads to the set. The
// name is that of the first clip that is not null, so figures whose sets begin with the same clip
// share one entry.
void CampObjectManager::AddChibiCharaAnimation(const std::string& chara_code, const std::string& state_code,
                                               const AnimationClips& clips) {
  const auto named = std::ranges::find_if(clips, [](const Shared<AnimationClip>& clip) { return clip != nullptr; });
  if (named == clips.end()) return;
  const std::string name = (*named)->Name();
  m_ChibiCharaObjectAnimation[chara_code][state_code] = name;
  const auto known = m_ObjectAnimationClips.find(name);
  if (known == m_ObjectAnimationClips.end()) {
    m_ObjectAnimationClips.emplace(name, clips);
    return;
  }
  AnimationClips& stored = known->second;
  // A known set is merged and never shrinks: stored [a, null] with incoming [a, b, c] becomes [a,
  // b, c], and a null in the incoming set leaves the stored clip alone.
  if (stored.size() < clips.size()) stored.resize(clips.size());
  for (size_t i = 0; i < clips.size(); ++i) {
    if (clips[i]) stored[i] = clips[i];
  }
}

AnimationClips CampObjectManager::GetChibiCharaAnimation(const std::string& chara_code,
                                                         const std::string& state_code) const {
  const auto figure = m_ChibiCharaObjectAnimation.find(chara_code);
  if (figure != m_ChibiCharaObjectAnimation.end()) {
    if (const auto state = figure->second.find(state_code); state != figure->second.end()) {
      if (const auto set = m_ObjectAnimationClips.find(state->second); set != m_ObjectAnimationClips.end())
        return set->second;
    }
  }
  // Callers get a set of null clips rather than an empty one when any of the three lookups fails.
  return AnimationClips(OBJECT_CLIP_COUNT);
}

// Only the sets are dropped. The figure and state names stay, and they find nothing until a set is
// added again under the same name.
void CampObjectManager::ClearOjectAnimationDictionary() {
  for (auto& [name, clips] : m_ObjectAnimationClips) clips.clear();
  m_ObjectAnimationClips.clear();
}

}  // namespace tunora
