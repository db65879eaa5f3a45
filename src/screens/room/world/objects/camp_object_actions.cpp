/*
 * Turns a room object's master rows into action cells, and gives a cell its ordered steps and the
 * motion that goes with them. CreateActionCells reads the rows and CreateActionCell makes the
 * components; RebuildActionOrdersOnTurn takes the old motions back through CleanupActionCell, then
 * has CreateActionOrder build the steps. Clips come in separately through AddChibiCharaAnimation,
 * into a store that the cells' steps share and search when they are asked for a clip. SetRoom has
 * to come before CreateActionCells, which makes nothing without the masters.
 */
#include "screens/room/world/objects/camp_object_actions.h"

#include "engine/format/format.h"
#include "records/room/room_action_master_dto.h"
#include "records/room/room_object_master_dto.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "screens/room/world/figures/camp_motion_data_manager.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_action_cell.h"
#include "screens/room/world/objects/camp_object_levelup_popup.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

using Order = CampObjectActionCell::ActionOrder;

// Length of the set that Clips::Of hands out when it knows no clips; its slots are all null.
constexpr size_t OBJECT_CLIP_COUNT = 12;
// A start motion code equal to this means that the action has no start motion.
constexpr char NO_START[] = "non";

/// A figure may use a cell of an object that is the player's own while it shows no level-up.
CampObjectActionCell::Usable UsableOf(const Ref<CampObject>& object) {
  // The test looks at the object each time it is called, so a change of IsMine or a popup shown
  // later counts without a new cell. An object without a popup is not held back.
  return [object] {
    if (!object || !object->IsMine) return false;
    const Ref<CampObjectLevelupPopup> popup = object->LevelupPopup();
    return !popup || !popup->Owner().IsActiveSelf();
  };
}

}  // namespace

void CampObjectActions::SetRoom(const CampObjectRoom& room) {
  m_masters = room.state.masters;
  m_motionActive = room.figures.isFigureMotionActive;
  m_motions = room.figures.motions;
}

void CampObjectActions::CreateActionCells(const Ref<CampObject>& obj) {
  const Shared<CampObjectData>& data = obj->ObjectData();
  if (!data || !m_masters) return;
  MasterProxy& masters = *m_masters;
  // The left code goes with reverse false and the suffix L, the right one with true and R: a left
  // code "12" looks up the rows of "AC_12_L".
  for (const auto& [code, reverse] :
       {std::pair{data->Master().LeftActionCellCode(), false}, std::pair{data->Master().RightActionCellCode(), true}}) {
    if (code.empty()) continue;
    const auto rows = masters.FindMasters<RoomActionCellMasterDTO>("action_cell_code",
                                                                   fmt::format("AC_{}_{}", code, reverse ? "R" : "L"));
    // The row's index is the pattern, and a row that CreateActionCell turns down still uses up its
    // number: weights 5, 0 and 3 give patterns 0 and 2.
    for (size_t i = 0; i < rows.size(); ++i) CreateActionCell(obj, static_cast<int>(i), rows[i], reverse);
  }
}

void CampObjectActions::CreateActionCell(const Ref<CampObject>& obj, int pattern,
                                         const Shared<RoomActionCellMasterDTO>& dto, bool reverse) {
  if (!dto || dto->Weight() <= 0 || !obj) return;
  const Ref<GameObject> node = GameObject::Create("ActionCell-" + obj->Owner().Name());
  const Ref<CampObjectActionCell> cell = node->AddComponent<CampObjectActionCell>();
  cell->Initialize(m_motionActive, UsableOf(obj), pattern, dto);
  // The node exists before the object accepts the cell, so a refusal has to destroy it or it would
  // be left behind.
  if (!obj->AddActionCell(cell, reverse)) node->Destroy();
}

void CampObjectActions::CreateActionOrder(int pattern, const Ref<CampObjectActionCell>& actionCell) {
  if (!actionCell) return;
  std::vector<Shared<Order>> orders;
  const Vec2 offset = actionCell->MoveOffset();
  // The move off and the move back come as a pair or not at all. An offset of (3, -2) gives a
  // first step of (3, -2, 0) and a last one of (-3, 2, 0).
  const bool moves = glm::length(offset) > 0;
  if (moves) {
    orders.push_back(MakeShared<Order>(pattern, Order::ACTION_OFFSET_MOVE));
    orders.back()->SetOffset(Vec3(offset.x, offset.y, 0));
  }
  // Stays -1 when no object action is registered for the cell; CleanupActionCell puts the same
  // value back.
  int index = -1;
  if (!actionCell->BaseActionCode().empty()) {
    orders.push_back(MakeShared<Order>(pattern, Order::ACTION_CHARACTER_MOTION));
    const Shared<RoomActionMasterDTO> master =
        m_masters ? m_masters->FindMaster<RoomActionMasterDTO>(actionCell->BaseActionCode()) : nullptr;
    // A missing master counts as having a start motion. The result matters only in the branch
    // below without motions or master.
    const bool hasStart = !master || master->StartMotionCode() != NO_START;
    CampMotionDataManager* motions = m_motions ? m_motions() : nullptr;
    if (motions && master) {
      // The action is added first because the state name is built from the index that this
      // returns.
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
  // The function keeps its own share of the clip store and searches it at each call, so clips
  // added after the steps were built are found too.
  actionCell->SetupOrders(
      [clips = m_clips](const std::string& chara, const std::string& state) { return clips->Of(chara, state); }, index,
      std::move(orders));
}

void CampObjectActions::CleanupActionCell(const Ref<CampObject>& obj) {
  if (!obj) return;
  CampMotionDataManager* motions = m_motions ? m_motions() : nullptr;
  bool any = false;
  for (const bool reverse : {false, true}) {
    const Ref<GameObject> parent = obj->GetActionCellParent(reverse);
    if (!parent) continue;
    for (const Ref<GameObject>& child : parent->Children()) {
      // Counts every child, even one without a cell component, so the dictionary is rebuilt
      // whenever a side had children.
      any = true;
      const Ref<CampObjectActionCell> cell = child->GetComponent<CampObjectActionCell>();
      if (!cell) continue;
      // The index has to be read here, before it is reset to -1 below, or the motion could not be
      // found for removal.
      if (motions) motions->RemoveBaseObjectActionData(cell->AnimationControllerStateIndex());
      if (auto* controller = cell->Controller()) controller->ReleaseUser();
      cell->SetAnimationControllerStateIndex(-1);
    }
  }
  // One rebuild after all removals serves both sides, so the loop does not repeat it for each
  // cell.
  if (any && motions) motions->CreateActionDataDictionary();
}

void CampObjectActions::RebuildActionOrdersOnTurn(const Ref<CampObject>& obj, const Ref<CampObject>& inHand) {
  // The same turn as at the last rebuild keeps the steps as they are. An object with no cell
  // parent on either side leaves at the next check, before its turn is noted.
  if (obj->RotateState() == obj->BeforeSettedRotateState()) return;
  if (!obj->GetActionCellParent(false) && !obj->GetActionCellParent(true)) return;
  // The old motions go before CreateActionOrder registers new ones.
  CleanupActionCell(inHand);
  for (const bool reverse : {false, true}) {
    const Ref<GameObject> parent = obj->GetActionCellParent(reverse);
    if (!parent) continue;
    int index = 0;
    for (const Ref<GameObject>& child : parent->Children()) {
      if (const auto cell = child->GetComponent<CampObjectActionCell>()) CreateActionOrder(index, cell);
      // Advances past children without a cell too, so the pattern is the child's place under its
      // parent.
      ++index;
    }
  }
  // Noted last; the next set with this turn then returns at the first check.
  obj->SetBeforeSettedRotateState(obj->RotateState());
}

void CampObjectActions::AddChibiCharaAnimation(const std::string& chara_code, const std::string& state_code,
                                               const AnimationClips& clips) {
  // The first clip that is not null names the whole set: {null, "sit", null} is filed under "sit".
  // A set of nothing but nulls is ignored.
  const auto named = std::ranges::find_if(clips, [](const Shared<AnimationClip>& clip) { return clip != nullptr; });
  if (named == clips.end()) return;
  const std::string name = (*named)->Name();
  // Figures and states whose sets share this name also share one stored set, so a later merge
  // reaches all of them.
  m_clips->byFigure[chara_code][state_code] = name;
  const auto known = m_clips->sets.find(name);
  if (known == m_clips->sets.end()) {
    m_clips->sets.emplace(name, clips);
    return;
  }
  AnimationClips& stored = known->second;
  // Merges by slot: new clips replace old ones, and null slots leave them alone. Stored {A, B}
  // with an incoming {A2, null, C} becomes {A2, B, C}.
  if (stored.size() < clips.size()) stored.resize(clips.size());
  for (size_t i = 0; i < clips.size(); ++i) {
    if (clips[i]) stored[i] = clips[i];
  }
}

AnimationClips CampObjectActions::Clips::Of(const std::string& chara_code, const std::string& state_code) const {
  const auto figure = byFigure.find(chara_code);
  if (figure != byFigure.end()) {
    if (const auto state = figure->second.find(state_code); state != figure->second.end()) {
      if (const auto set = sets.find(state->second); set != sets.end()) return set->second;
    }
  }
  // Reached when the figure, the state or the named set is unknown, so a caller gets a set of null
  // slots and never an empty one from here.
  return AnimationClips(OBJECT_CLIP_COUNT);
}

void CampObjectActions::ClearOjectAnimationDictionary() {
  // The names in byFigure stay. Until clips are added under such a name again, Of finds no set for
  // it and returns null slots.
  for (auto& [name, clips] : m_clips->sets) clips.clear();
  m_clips->sets.clear();
}

}  // namespace tunora
