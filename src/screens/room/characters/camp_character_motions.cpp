/*
 * Works out which motions each character has for an action and keeps the clips of the figures in
 * step with the objects in the room. GenerateActionCode finds one part of an action in the
 * masters, and CreateMotionDetailData joins up to four parts into one set of names and faces. The
 * figure building uses these sets for the base actions; UpdateMotionDatas uses them for the
 * objects' actions and loads only the clips a body lacks. CreateMotionData has to run first, since
 * the other methods that handle actions use m_MotionDataManager.
 */
#include "screens/room/characters/camp_characters.h"

#include "engine/format/strings.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "proxies/room/camp_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/room/room_action_master_dto.h"
#include "records/room/room_object_master_dto.h"
#include "screens/room/characters/camp_character_codes.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "server/load/assets_binder.h"
#include "server/master/master_proxy.h"

namespace tunora {

using namespace camp_characters;
namespace {

using CharacterData = CampChibiCharaManager::CampCharacterData;
using Detail = CampMotionDataManager::CharacterMotionDetailData;
using Action_ = CampMotionDataManager::BaseActionData;

// Stands in an action for a part that it does not have. It is not the same as NO_MOTION, "none",
// which fills places in a motion set.
constexpr char NO_PART[] = "non";
// The values match the indexes of names and faces in CreateMotionDetailData, so the order must
// stay.
enum ActType { ACT_TYPE_ONE_SHOT, ACT_TYPE_START, ACT_TYPE_LOOP, ACT_TYPE_END };

}  // namespace

void CampCharacters::CreateMotionData() {
  m_MotionDataManager = std::make_unique<CampMotionDataManager>();
  for (const auto& [code, set] : m_MotionDataManager->BaseMotionDictionary)
    m_MotionDataManager->AddBaseActionData(GetProxy<MasterProxy>().FindMaster<RoomActionMasterDTO>(code), set);
  // Runs after the loop, so that the dictionary is built from the complete list of base actions.
  m_MotionDataManager->CreateActionDataDictionary();
}

// Starts loading the recorded packs of each figure before the figures are built. The handles are
// kept by figure key, so that CreateUnit can wait for a load that is still running.
void CampCharacters::Load2CacheAnimationPath(const std::function<TaskHandle(Task)>& start) {
  for (const auto& [key, packs] : GetProxy<CampProxy>().FigureMotionPacks())
    m_CacheMotionLoads.insert_or_assign(key, start(CacheMotions(key, packs)));
}

Task CampCharacters::CacheMotions(std::string key, PackPaths packs) {
  const auto binder = co_await RequestKeptNewBinder(key, packs);
  if (!binder) co_return;
  co_await UnpackPacksAnswer(**binder, packs);
}

// Looks up one part of an action for a character and adds its animation to the scratch list. The
// result is true only for a one-shot or start part that was found. For loop and end parts it is
// false even on success, so callers must look at motionName, which is left unchanged when nothing
// is found.
bool CampCharacters::GenerateActionCode(const Action_& action, const CharacterData& data, int type,
                                        std::string& motionName, int& faceType, bool& attached) {
  std::string motionCode;
  switch (type) {
    case ACT_TYPE_ONE_SHOT: motionCode = action.OneShotMotionCode; break;
    case ACT_TYPE_START: motionCode = action.StartMotionCode; break;
    case ACT_TYPE_LOOP: motionCode = action.LoopMotionCode; break;
    case ACT_TYPE_END: motionCode = action.EndMotionCode; break;
    default: break;
  }
  if (motionCode == NO_PART) return false;
  Shared<RoomActionCharacterMasterDTO> master;
  // The fourth part of the costume code picks a motion of its own. If it is 0002, chara_0101 first
  // tries "chara_0101_0002_" with the motion code added, then falls back on "chara_0101_0000_". A
  // costume code with fewer than four parts goes straight to the fallback.
  if (const std::string& costume = data.GetCurrentCostumeCode(); !costume.empty()) {
    const std::vector<std::string> parts = Split(costume, '_');
    if (parts.size() >= 4)
      master = GetProxy<MasterProxy>().FindMaster<RoomActionCharacterMasterDTO>(
          fmt::format("{}_{}_{}", data.CharaCode(), parts[3], motionCode));
  }
  if (!master)
    master = GetProxy<MasterProxy>().FindMaster<RoomActionCharacterMasterDTO>(
        fmt::format("{}_0000_{}", data.CharaCode(), motionCode));
  if (!master) return false;
  // This is only ever set and never reset, so one part with a prop marks the whole action.
  if (!master->AssetCode1().empty() || !master->AssetCode2().empty()) attached = true;

  auto& grids = m_MotionDataManager->ChibiCharaBaseMotionWeight;
  auto grid = grids.find(data.CharaCode());
  if (grid == grids.end()) {
    CampMotionDataManager::PatternWeights empty;
    // A value of -1 means not set yet. Zero would not do, because it counts as a weight that has
    // been set.
    for (auto& row : empty) row.fill(-1);
    grid = grids.emplace(data.CharaCode(), empty).first;
  }
  auto& weights = grid->second;
  const std::string& code = master->Code();
  // Row 0 holds the idle patterns, row 1 the walks up and row 2 the two picks. For a code with
  // "_IDLE_0002_" and the weight 30, weights[0][1] becomes 30 and later masters no longer change
  // it.
  for (int n = 1; n <= 3; ++n) {
    if (Has(code, "_IDLE_" + FourDigits(n) + "_") && weights[0][n - 1] < 0) weights[0][n - 1] = master->Weight();
    if (Has(code, "_WALK_UP_" + FourDigits(n) + "_") && weights[1][n - 1] < 0) weights[1][n - 1] = master->Weight();
  }
  if (Has(code, "_PICK_CH_") && weights[2][0] < 0) weights[2][0] = master->Weight();
  if (Has(code, "_PICK_HY_") && weights[2][1] < 0) weights[2][1] = master->Weight();

  std::vector<ChibiCharaBase::ChibiCharaAttachData> attachments;
  if (!master->AssetCode1().empty()) attachments.emplace_back(master->AssetParent1(), master->AssetCode1());
  if (!master->AssetCode2().empty()) attachments.emplace_back(master->AssetParent2(), master->AssetCode2());
  // An empty detail becomes "none", so a name that is still empty tells the caller that no master
  // was found.
  motionName = master->MotionDetail().empty() ? NO_MOTION : master->MotionDetail();
  faceType = master->FaceType();
  m_MotionDataManager->AnimationDataList.emplace_back(master->MotionDetail(), std::move(attachments));
  return type == ACT_TYPE_ONE_SHOT || type == ACT_TYPE_START;
}

// Builds the motion set of an action for one character, or null if none of its parts was found.
// With objectMotion the set has three places, where a single motion stands in the last one.
Shared<Detail> CampCharacters::CreateMotionDetailData(const Shared<Action_>& action, const CharacterData& data,
                                                      bool objectMotion) {
  if (!action) return nullptr;
  std::array<std::string, 4> names;
  // Parts that are not found keep face 1, while the filler places below get 0.
  std::array<int, 4> faces{1, 1, 1, 1};
  bool attached = false;
  const bool oneShot = GenerateActionCode(*action, data, ACT_TYPE_ONE_SHOT, names[0], faces[0], attached);
  bool hasStart = false;
  // A one-shot makes the other parts needless, so they are neither looked up nor added to the
  // scratch list.
  if (!oneShot) {
    hasStart = GenerateActionCode(*action, data, ACT_TYPE_START, names[1], faces[1], attached);
    GenerateActionCode(*action, data, ACT_TYPE_LOOP, names[2], faces[2], attached);
    GenerateActionCode(*action, data, ACT_TYPE_END, names[3], faces[3], attached);
  }
  if (std::ranges::all_of(names, &std::string::empty)) return nullptr;
  auto detail = MakeShared<Detail>();
  if (oneShot && objectMotion) {
    detail->MotionSet = {NO_MOTION, NO_MOTION, names[0]};
    detail->FaceTypes = {0, 0, faces[0]};
  } else if (oneShot) {
    // Outside object motions a one-shot W gives just {W}; with objectMotion it gives {none, none,
    // W}.
    detail->MotionSet = {names[0]};
    detail->FaceTypes = {faces[0]};
  } else if (hasStart) {
    detail->MotionSet = {names[1], names[2], names[3]};
    detail->FaceTypes = {faces[1], faces[2], faces[3]};
  } else if (objectMotion) {
    detail->MotionSet = {NO_MOTION, NO_MOTION, names[2]};
    detail->FaceTypes = {0, 0, faces[2]};
  } else if (action->MaxMotionNum > 1) {
    // A loop L without a start is repeated when the action allows more than one motion, giving {L,
    // L, L}. Otherwise the set is just {L}.
    detail->MotionSet = {names[2], names[2], names[2]};
    detail->FaceTypes = {faces[2], faces[2], faces[2]};
  } else {
    detail->MotionSet = {names[2]};
    detail->FaceTypes = {faces[2]};
  }
  detail->ActionCode = action->ActionCode;
  detail->ActionName = action->ActionName;
  detail->StateIDs = action->MotionStateIDs;
  // Motions with props are never put off.
  detail->DelayLoadRate = attached ? 0 : action->DelayLoadRate;
  // With a rate of 30 and no props the action is put off; with a prop the rate is 0 and it loads
  // with the figure.
  detail->IsDelayLoad = detail->DelayLoadRate > 0;
  return detail;
}

// Takes the clips of removed objects off the bodies of the active characters. The sets are worked
// out again from the actions, because the names depend on each character and costume.
void CampCharacters::RemoveObjectAnimationClip() {
  for (const Shared<CharacterData>& data : m_Figures->GetActiveCharacterDatas(m_ActiveCharaCodes)) {
    const Ref<CampChibiChara> figure = m_Figures->GetUnit(data->ChibiCharaCode());
    if (!figure || !figure->ChibiCharaBaseData()) continue;
    const Ref<ChibiCharaBase>& body = figure->ChibiCharaBaseData();
    for (const Shared<Action_>& action : m_MotionDataManager->RemoveObjectActionDataList) {
      const Shared<Detail> detail = CreateMotionDetailData(action, *data, true);
      // The scratch list serves the building of a figure alone.
      m_MotionDataManager->AnimationDataList.clear();
      if (!detail) continue;
      for (const std::string& name : detail->MotionSet) {
        if (const auto part = body->BodyObject())
          body->RemoveRegistrationAnimationClip(part->Owner().Name(), ToLower(name));
      }
    }
  }
  // Cleared only after the loop over the figures, since each of them has to go through the whole
  // list.
  m_MotionDataManager->RemoveObjectActionDataList.clear();
}

// Starts one refresh for each active character and then calls func without waiting for them, so
// func must not count on the new clips being there.
void CampCharacters::UpdateMotionDatas(Action<> func) {
  for (const Shared<CharacterData>& data : m_Figures->GetActiveCharacterDatas(m_ActiveCharaCodes))
    StartTask(UpdateOjectMotionData_Coroutine(data));
  if (func) func();
}

// Brings one figure's object motions up to date in three steps: find the missing clips, load them
// pack by pack, and hand each slot's clips to the room. The work is spread over frames, one slot
// at a time. If a load fails the task ends, and the last step is not reached.
Task CampCharacters::UpdateOjectMotionData_Coroutine(Shared<CharacterData> data) {
  const Ref<CampChibiChara> figure = m_Figures->GetUnit(data->ChibiCharaCode());
  const Shared<IAssetsBinder> binder = GetAssetsBinder(std::to_string(data->ChibiCharaCode()));
  if (!figure || !figure->ChibiCharaBaseData() || !binder) co_return;
  const Ref<ChibiCharaBase> body = figure->ChibiCharaBaseData();
  const std::string bodyPart = body->BodyObject() ? body->BodyObject()->Owner().Name() : "";
  std::vector<std::string> clips;
  const auto& slots = m_MotionDataManager->BaseObjectActionDataList;
  for (size_t i = 0; i < slots.size(); ++i) {
    if (const Shared<Action_> action = slots[i]) {
      const Shared<Detail> detail = CreateMotionDetailData(action, *data, true);
      // The scratch list serves the building of a figure alone; kept, it would grow with every refresh.
      m_MotionDataManager->AnimationDataList.clear();
      // Slots are counted from 0 and object states from 1, so slot 0 gives state number 1. The
      // state turns inactive when the character has no motion for the action.
      data->MotionStateActiveDictionary[CampMotionDataManager::ObjectActionState(
          static_cast<int>(i) + 1, action->StartMotionCode)] = static_cast<bool>(detail);
      if (detail) {
        data->AddMotionSetDictionary(action->ActionCode, detail);
        for (const std::string& name : detail->MotionSet) {
          // Only clips that the body lacks are collected, and each once even if several actions
          // share it.
          if (name != NO_MOTION && !body->CheckRegistrationAnimationClip(bodyPart, ToLower(name))) AddOnce(clips, name);
        }
      }
    }
    co_await NextFrame{};
  }
  // Grouping by pack lets each pack be loaded and unpacked once, however many clips come from it.
  // The vector keeps the packs in the order they were first needed.
  std::vector<std::pair<std::string, std::vector<std::string>>> bundles;
  for (const std::string& name : clips) {
    const std::string bundle = CampMotionDataManager::BundleFileOf(name);
    auto found = std::ranges::find(bundles, bundle, &decltype(bundles)::value_type::first);
    if (found == bundles.end()) found = bundles.insert(bundles.end(), {bundle, {}});
    found->second.push_back(ToLower(name));
  }
  for (const auto& [bundle, names] : bundles) {
    const Shared<IAssetsBindable> bindable = binder.As<IAssetsBindable>();
    if (bindable && !co_await RequestPreloadWithBinder({bundle}, bindable)) co_return;
    if (!co_await UnpackPacksAnswer(*binder, {bundle})) co_return;
    for (const std::string& name : names) {
      // The body is tested before each request, because the figure may have been removed during
      // the waits.
      if (!body || !co_await m_Figures->RequestAnimation(binder, body, {name})) co_return;
    }
  }
  // The object controller keeps each action's clips for the figure, to swap them in when it acts.
  const std::string key = "chara_" + FourDigits(data->ChibiCharaCode());
  for (size_t i = 0; i < slots.size(); ++i) {
    if (!body) co_return;
    // An empty slot passes nothing on. A slot whose action has no motion for this character still
    // makes the call, with an AnimationClips(12) in place of the body's clips.
    if (const Shared<Action_> action = slots[i]) {
      const Shared<Detail> detail = data->GetMotionSetDictionary(action->ActionCode);
      if (m_room.objectClips)
        m_room.objectClips(key,
                           CampMotionDataManager::ObjectActionState(static_cast<int>(i) + 1, action->StartMotionCode),
                           detail ? body->GetAnimationClips(detail->MotionSet) : AnimationClips(12));
    }
    co_await NextFrame{};
  }
}

}  // namespace tunora
