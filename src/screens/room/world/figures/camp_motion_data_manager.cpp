/*
 * Ties room action codes to animator states and fills those states with animation clips. The
 * constructor lays out the base motions with a running counter, so a motion's place in the table
 * fixes its state IDs. Actions of placed objects take numbered, reference-counted slots beside it;
 * taking a slot also enters the action in the motion table, and giving up the last use removes it
 * there and queues the record for clean-up. Late loading derives pack and asset paths from clip
 * names, puts the clips into each part's states, and then reads the first state ID to tell which
 * pattern's rate to raise. The table's order and the IDs compared in RequestDelayLoading must
 * therefore change together.
 */
#include "screens/room/world/figures/camp_motion_data_manager.h"

#include "engine/animation/animation_clip.h"
#include "engine/format/format.h"
#include "engine/format/strings.h"
#include "records/room/room_action_master_dto.h"
#include "scenes/view/asset_answer.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "server/load/assets_binder.h"

namespace tunora {
namespace {

using CodeSet = CampMotionDataManager::BaseMotionCodeSet;

// The count is taken before the vector is moved into the result, so it doesn't depend on what the
// move leaves behind.
CodeSet Set(std::string state, std::vector<int> ids, int rate) {
  const int count = static_cast<int>(ids.size());
  return {.MotionState = std::move(state), .MotionNum = count, .StateIDs = std::move(ids), .DelayLoadRate = rate};
}

/// The base motions in the order of the animator's first 63 states.
std::vector<std::pair<std::string, CodeSet>> BaseTable() {
  std::vector<std::pair<std::string, CodeSet>> table;
  int slot = 0;
  // Takes the next three state IDs for start, loop and end. The counter is shared by reference
  // with `single`, so inserting, dropping or reordering a call shifts the IDs of every motion
  // after it.
  const auto triple = [&](std::string key, std::string state, int rate) {
    table.emplace_back(std::move(key), Set(std::move(state), {slot, slot + 1, slot + 2}, rate));
    slot += 3;
  };
  const auto single = [&](std::string key, std::string state) {
    table.emplace_back(std::move(key), Set(std::move(state), {slot}, 0));
    ++slot;
  };
  // Idle patterns get IDs 0-2, 3-5 and 6-8. Pattern 1 loads with the figure; the others come late,
  // and one set brings the whole 100 percent.
  for (int pattern = 1; pattern <= 3; ++pattern) {
    triple(fmt::format("IDLE_{:04}_L_START_L_LOOP_L_END", pattern), fmt::format("IDLE_{:04}_F_L_LOOP", pattern),
           pattern == 1 ? 0 : 100);
  }
  // Front directions walk "DW", back ones "UP"; the runs pair "DW" with the back tags.
  for (int pattern = 1; pattern <= 3; ++pattern) {
    // A walk pattern has four direction sets, so each late set adds 25 and the four together make
    // 100. Pattern 1 fills IDs 9-20, pattern 2 fills 21-32 and pattern 3 fills 33-44.
    const int rate = pattern == 1 ? 0 : 25;
    triple(fmt::format("MOVE_WALK_DW_{:04}_L_START_L_LOOP_L_END", pattern), fmt::format("WALK_{:04}_F_L_LOOP", pattern),
           rate);
    triple(fmt::format("MOVE_WALK_UP_{:04}_L_START_L_LOOP_L_END", pattern), fmt::format("WALK_{:04}_B_L_LOOP", pattern),
           rate);
    triple(fmt::format("MOVE_WALK_UP_{:04}_R_START_R_LOOP_R_END", pattern), fmt::format("WALK_{:04}_B_R_LOOP", pattern),
           rate);
    triple(fmt::format("MOVE_WALK_DW_{:04}_R_START_R_LOOP_R_END", pattern), fmt::format("WALK_{:04}_F_R_LOOP", pattern),
           rate);
  }
  // Runs have one looping state per direction, four for each pattern, and take IDs 45 to 52.
  for (int pattern = 1; pattern <= 2; ++pattern) {
    single(fmt::format("MOVE_RUN_DW_{:04}_L_LOOP", pattern), fmt::format("RUN_{:04}_B_L", pattern));
    single(fmt::format("MOVE_RUN_DW_{:04}_R_LOOP", pattern), fmt::format("RUN_{:04}_B_R", pattern));
    single(fmt::format("MOVE_RUN_UP_{:04}_L_LOOP", pattern), fmt::format("RUN_{:04}_F_L", pattern));
    single(fmt::format("MOVE_RUN_UP_{:04}_R_LOOP", pattern), fmt::format("RUN_{:04}_F_R", pattern));
  }
  // The two pick-ups take 53-55 and 56-58, and the four single motions 59 to 62, which closes the
  // table at 63 states.
  triple("PICK_HY_L_START_L_LOOP_L_END", "COMMON_PICK_UP_ST", 0);
  triple("PICK_CH_L_START_L_LOOP_L_END", "PICK_UP_ST", 0);
  single("GET_MID_L", "GIFT_REACTION_01");
  single("GET_BIG_L", "GIFT_REACTION_02");
  single("APPEAL_A_L_LOOP", "APPEAL_01");
  single("APPEAL_B_L_LOOP", "APPEAL_02");
  return table;
}

// Looks at the first name alone and ignores case, since the start clip comes first in a set. An
// empty set, or one that opens with "none", has no start.
bool HasStart(const std::vector<std::string>& motionSet) {
  return !motionSet.empty() && ToLower(motionSet.front()).find("start") != std::string::npos;
}

}  // namespace

std::string CampMotionDataManager::BundleOf(const std::string& clipName) {
  // The first three parts of the name pick the pack, so all patterns, directions and phases of a
  // motion share one. The resize also pads short names with empty parts, which keeps the indexing
  // below in range: "NONE" gives "chibichara/animation/none__".
  std::vector<std::string> parts = Split(ToLower(clipName), '_');
  parts.resize(3);
  return fmt::format("chibichara/animation/{}_{}_{}", parts[0], parts[1], parts[2]);
}

std::string CampMotionDataManager::AssetPathOf(const std::string& clipName, const std::string& partName) {
  return ToLower(fmt::format("{}/{}/{}.anim", BundleOf(clipName), partName, clipName));
}

std::string CampMotionDataManager::ObjectActionState(int slot, const std::string& startMotionCode) {
  return fmt::format("OBJ_ACT_{:04}_{}", slot, startMotionCode == "non" ? "END" : "START");
}

CampMotionDataManager::CampMotionDataManager() : BaseMotionDictionary(BaseTable()) {}

// Returns null for an unknown code. The pointer leads into the vector, so adding or removing a
// motion can invalidate it; look it up again rather than keep it.
const CampMotionDataManager::BaseMotionCodeSet* CampMotionDataManager::FindBaseMotion(
    const std::string& actionCode) const {
  const auto found =
      std::ranges::find(BaseMotionDictionary, actionCode, &decltype(BaseMotionDictionary)::value_type::first);
  return found == BaseMotionDictionary.end() ? nullptr : &found->second;
}

// A known code is replaced in place and a new one goes to the end, so the base motions keep their
// positions.
void CampMotionDataManager::SetBaseMotion(const std::string& actionCode, BaseMotionCodeSet codeSet) {
  for (auto& [code, set] : BaseMotionDictionary) {
    if (code == actionCode) {
      set = std::move(codeSet);
      return;
    }
  }
  BaseMotionDictionary.emplace_back(actionCode, std::move(codeSet));
}

void CampMotionDataManager::RemoveBaseMotion(const std::string& actionCode) {
  std::erase_if(BaseMotionDictionary, [&](const auto& entry) { return entry.first == actionCode; });
}

void CampMotionDataManager::AddBaseActionData(const Shared<RoomActionMasterDTO>& master,
                                              const BaseMotionCodeSet& codeSet) {
  if (!master) return;
  BaseActionDataList.push_back(
      MakeShared<BaseActionData>(BaseActionData{.ActionCode = master->Code(),
                                                .ActionName = master->ActionName(),
                                                .OneShotMotionCode = master->OneShotMotionCode(),
                                                .StartMotionCode = master->StartMotionCode(),
                                                .LoopMotionCode = master->LoopMotionCode(),
                                                .EndMotionCode = master->EndMotionCode(),
                                                .MaxMotionNum = codeSet.MotionNum,
                                                .MotionStateIDs = codeSet.StateIDs,
                                                .DelayLoadRate = codeSet.DelayLoadRate}));
}

// Rebuilds the merged list from nothing, base actions first. It shares the records but not later
// changes to the lists, so it has to run again after slots change. Free slots come along as null
// entries, which readers of the list must expect.
void CampMotionDataManager::CreateActionDataDictionary() {
  ActionDataList = BaseActionDataList;
  ActionDataList.insert(ActionDataList.end(), BaseObjectActionDataList.begin(), BaseObjectActionDataList.end());
}

// Expects a non-null master. An action already in a slot gains one use and keeps its number, so
// each successful call needs its own RemoveBaseObjectActionData.
int CampMotionDataManager::AddBaseObjectActionData(const Shared<RoomActionMasterDTO>& master) {
  for (size_t i = 0; i < BaseObjectActionDataList.size(); ++i) {
    if (const auto& action = BaseObjectActionDataList[i]; action && action->ActionCode == master->Code()) {
      action->AddRefCount();
      return static_cast<int>(i) + 1;
    }
  }
  const bool hasStart = master->StartMotionCode() != "non";
  auto action = MakeShared<BaseActionData>(BaseActionData{.ActionCode = master->Code(),
                                                          .ActionName = master->ActionName(),
                                                          .OneShotMotionCode = master->OneShotMotionCode(),
                                                          .StartMotionCode = master->StartMotionCode(),
                                                          .LoopMotionCode = master->LoopMotionCode(),
                                                          .EndMotionCode = master->EndMotionCode(),
                                                          .MaxMotionNum = hasStart ? 3 : 1,
                                                          .MotionStateIDs = {0}});
  // The lowest free slot is used before the list grows: with slots 1 to 3 taken and 2 given up,
  // the next new action gets 2. Entries are emptied rather than erased, because erasing would
  // renumber the slots after them.
  auto free = std::ranges::find(BaseObjectActionDataList, nullptr);
  if (free == BaseObjectActionDataList.end()) {
    BaseObjectActionDataList.push_back(action);
    // push_back may move the storage, so the iterator is taken afresh before the slot number is
    // worked out from it.
    free = BaseObjectActionDataList.end() - 1;
  } else {
    *free = action;
  }
  const int slot = static_cast<int>(free - BaseObjectActionDataList.begin()) + 1;
  SetBaseMotion(master->Code(), Set(ObjectActionState(slot, master->StartMotionCode()), {0}, 0));
  return slot;
}

// An action added twice has a count of 2: the first call lowers it to 1 and stops, the second
// brings it to 0 and frees the slot. Numbers out of range and slots already empty are ignored.
void CampMotionDataManager::RemoveBaseObjectActionData(int slot) {
  if (slot < 1 || slot > std::ssize(BaseObjectActionDataList)) return;
  Shared<BaseActionData>& action = BaseObjectActionDataList[slot - 1];
  if (!action || !action->RemoveRefCount()) return;
  // `action` refers to the slot itself, so its code is read and the record queued before the slot
  // is cleared.
  RemoveBaseMotion(action->ActionCode);
  RemoveObjectActionDataList.push_back(action);
  action = nullptr;
}

Task CampMotionDataManager::LoadAnimationClip(Shared<IAssetsBinder> binder, std::vector<std::string> motionSet,
                                              std::string partName, Action<AnimationClips> callback) {
  AnimationClips result(3);
  for (size_t i = 0; i < motionSet.size() && i < result.size(); ++i) {
    // Clips of one set may lie in different packs, so each name opens its own pack before asking
    // for the asset inside it. Names past the third aren't read.
    const std::string& name = motionSet[i];
    const std::string path = AssetPathOf(name, partName);
    // A binder that goes with its room ends the load here, as the room does.
    if (!co_await UnpackPacksAnswer(*binder, {BundleFileOf(name)})) co_return;
    if (!co_await UnpackAssetsAnswer(*binder, {path})) co_return;
    // A clip that the pack lacks leaves its entry empty and the others in place, so the loop clip
    // is still at index 1.
    if (binder->HasAsset(path)) result[i] = binder->GetUnpackedAsset<AnimationClip>(path);
    // Waiting a frame after each clip spreads a long set over several frames.
    co_await NextFrame{};
  }
  if (callback) callback(std::move(result));
}

Task CampMotionDataManager::RequestDelayLoading(Shared<IAssetsBinder> binder, Ref<ChibiCharaBase> chibiChara,
                                                CharacterMotionDetailData detail, std::vector<int> stateIDs,
                                                Action<> callback) {
  // The order matters: the index is passed on as the part ID and cast to the figure's part type.
  static constexpr const char* PARTS[] = {"head", "face_attach", "cap", "body"};
  for (int partId = 0; partId < 4; ++partId) {
    AnimationClips clips;
    co_await LoadAnimationClip(binder, detail.MotionSet, PARTS[partId], [&](AnimationClips got) { clips = got; });
    // The figure is tested again after each load, since it may have gone during the wait.
    if (chibiChara) SwitchAnimationClip(chibiChara, partId, clips[0], clips[1], clips[2], stateIDs);
  }
  // The body may go with its room while the clips load: the list of its props is taken before the first wait, and
  // the loading ends with the body.
  const std::map<std::string, int> attachParts =
      chibiChara ? chibiChara->AttachPartsAnimatorDict() : std::map<std::string, int>{};
  // Runs over a copy, so changes to the figure's own list during the waits don't disturb the loop.
  // Each prop's animator is looked up again before its clips are loaded.
  for (const auto& [name, attachId] : attachParts) {
    if (!chibiChara) break;
    if (!chibiChara->AttachPartsAnimator(attachId)) continue;
    AnimationClips clips;
    co_await LoadAnimationClip(binder, detail.MotionSet, name, [&](AnimationClips got) { clips = got; });
    if (chibiChara) SwitchAttachAnimationClip(chibiChara, attachId, clips[0], clips[1], clips[2], stateIDs);
  }
  // The rates rise after the loops over parts and props, so a pattern doesn't gain weight while
  // its clips are still coming in.
  const Ref<CampChibiChara> figure = chibiChara ? chibiChara->GetComponent<CampChibiChara>() : nullptr;
  if (figure && !detail.StateIDs.empty()) {
    const int first = detail.StateIDs.front();
    const bool start = HasStart(detail.MotionSet);
    // IDs 3 and 6 open idle patterns 2 and 3. The rate arrays count from 0, hence indices 1 and 2.
    if (first == 3) figure->Patterns().IdlePatternDelayRate[1] += detail.DelayLoadRate;
    if (first == 6) figure->Patterns().IdlePatternDelayRate[2] += detail.DelayLoadRate;
    // These are the first IDs of walk pattern 2's four directions. With the table's rates, two
    // loaded directions give 50 and all four give 100. The flag belongs to the whole pattern, so
    // the direction loaded last decides it.
    if (first == 21 || first == 24 || first == 27 || first == 30) {
      figure->Patterns().WalkPatternDelayRate[1] += detail.DelayLoadRate;
      figure->Patterns().IsRotateWalk[1] = start;
    }
    if (first == 33 || first == 36 || first == 39 || first == 42) {
      figure->Patterns().WalkPatternDelayRate[2] += detail.DelayLoadRate;
      figure->Patterns().IsRotateWalk[2] = start;
    }
  }
  if (callback) callback();
}

// A motion with a single state passes its only clip as `start`, even when that clip is a loop.
// Empty loop and end clips are skipped, which leaves what those states already hold.
void CampMotionDataManager::SwitchAnimationClip(const Ref<ChibiCharaBase>& chibiChara, int partId,
                                                const Shared<AnimationClip>& start, const Shared<AnimationClip>& loop,
                                                const Shared<AnimationClip>& end, const std::vector<int>& stateIDs) {
  if (partId < 0 || partId >= ChibiCharaBase::BASE_PARTS_MAX || stateIDs.empty()) return;
  const auto type = static_cast<ChibiCharaBase::ChibiCharaBasePartsType>(partId);
  const ChibiCharaBase::Part part = chibiChara->PartOf(type);
  if (!part) return;
  chibiChara->SetupAnimationClip(part->GetObject(), type, stateIDs[0], start);
  if (loop && stateIDs.size() > 1) chibiChara->SetupAnimationClip(part->GetObject(), type, stateIDs[1], loop);
  if (end && stateIDs.size() > 2) chibiChara->SetupAnimationClip(part->GetObject(), type, stateIDs[2], end);
}

// Follows the same rules for a prop, found by its attach ID. The figure must exist, as
// RequestDelayLoading checks before calling.
void CampMotionDataManager::SwitchAttachAnimationClip(const Ref<ChibiCharaBase>& chibiChara, int attachId,
                                                      const Shared<AnimationClip>& start,
                                                      const Shared<AnimationClip>& loop,
                                                      const Shared<AnimationClip>& end,
                                                      const std::vector<int>& stateIDs) {
  if (!chibiChara->AttachPartsAnimator(attachId) || stateIDs.empty()) return;
  chibiChara->SetupAttachAnimationClip(attachId, stateIDs[0], start);
  if (loop && stateIDs.size() > 1) chibiChara->SetupAttachAnimationClip(attachId, stateIDs[1], loop);
  if (end && stateIDs.size() > 2) chibiChara->SetupAttachAnimationClip(attachId, stateIDs[2], end);
}

}  // namespace tunora
