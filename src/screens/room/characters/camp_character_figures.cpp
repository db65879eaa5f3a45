/*
 * Builds the room's figures, loads what they need and takes them down again. PrepareFigures works
 * out containers, walk flags and pack lists without loading anything; LoadFigures downloads the
 * packs and DataLoad then creates the units side by side. Motions marked for delay are held back
 * until DataDelayLoad, which runs once the figures stand. AnimationDataList of m_MotionDataManager
 * is a shared scratch list that CreateMotionDetailData fills, so it is cleared before each figure.
 * CreateDisplayUnits builds figures for menus with a binder of their own.
 */
#include "screens/room/characters/camp_characters.h"

#include "engine/core/random.h"
#include "engine/format/strings.h"
#include "engine/graphics/renderer.h"
#include "foundation/logging/debug.h"
#include "presentation/audio/sound_names.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "proxies/room/camp_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/costume/chibi_chara_master_dto.h"
#include "records/costume/costume_detail_master_dto.h"
#include "records/costume/costume_master_dto.h"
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

// The binder key of the menu figures. Room figures use their number as text, so the two cannot
// collide.
constexpr char DISPLAY_UNIT[] = "DisplayUnit";

}  // namespace

Task CampCharacters::CreateFigures() {
  std::vector<std::string> delayed;
  const auto datas = m_Figures->GetActiveCharacterDatas(m_ActiveCharaCodes);
  if (!datas.empty()) {
    CampFigureLoads loads = PrepareFigures(datas);
    // Copied out before loads is moved away, for the later call of AppearFigures.
    delayed = loads.delayed;
    co_await LoadFigures(std::move(loads));
  }
  SetupVoice();
  // A refused fade means that the game is leaving: the figures stay as they are.
  if (!co_await m_room.fadeIn()) co_await UntilLedAway{};
  // The room stands without waiting for the figures to appear one after another.
  StartTask(AppearFigures(std::move(delayed), datas));
}

// Shows the figures one after another, 0.4 seconds apart, and only then starts the put-off loads
// and the refresh of object motions. The voicesPlaced callback comes last, and it does not wait
// for those loads to finish.
Task CampCharacters::AppearFigures(std::vector<std::string> delayed, std::vector<Shared<CharacterData>> datas) {
  for (const Ref<CampChibiChara>& figure : m_Figures->GetUnits()) {
    if (!figure) continue;
    StartTask(m_Figures->AppearEffect(figure->ChibiCharaBaseData()));
    co_await RealSeconds{APPEAR_SPACING};
  }
  if (!datas.empty()) StartTask(DataDelayLoad(std::move(delayed), std::move(datas)));
  UpdateMotionDatas({});
  if (m_room.voicesPlaced) m_room.voicesPlaced();
}

void CampCharacters::DestroyFigures() {
  m_Figures->GetObject()->SetActive(false);
  const auto figures = m_Figures->GetUnits();
  // The figures are destroyed from the last to the first, after their parent has been switched
  // off.
  for (auto figure = figures.rbegin(); figure != figures.rend(); ++figure) {
    if (*figure) (*figure)->GetObject()->Destroy();
  }
}

// Builds everything LoadFigures needs for the given characters. No step here waits, so no other
// task can touch the scratch list between the clearing and the reading of it.
CampFigureLoads CampCharacters::PrepareFigures(const std::vector<Shared<CharacterData>>& datas) {
  CampFigureLoads loads;
  std::vector<std::string> downloads;
  std::vector<std::string>& delayed = loads.delayed;
  auto& containers = loads.containers;
  auto& walkStates = loads.walkStates;
  for (const Shared<CharacterData>& data : datas) {
    m_MotionDataManager->AnimationDataList.clear();
    for (const Shared<Action_>& action : m_MotionDataManager->BaseActionDataList) {
      if (!action) continue;
      Shared<Detail> detail = CreateMotionDetailData(action, *data, false);
      // The state is marked active only if the character has a motion for this action.
      if (const auto* set = m_MotionDataManager->FindBaseMotion(action->ActionCode))
        data->MotionStateActiveDictionary[set->MotionState] = static_cast<bool>(detail);
      data->AddMotionSetDictionary(action->ActionCode, std::move(detail));
    }
    // Without a single animation the figure cannot be set up, so this character gets no container
    // and the others go on.
    if (m_MotionDataManager->AnimationDataList.empty()) {
      Debug::LogError("***** Animation Length == 0 *****");
      continue;
    }
    const Shared<CharacterMasterDTO>& master = data->CharacterMasterDTO();
    const Shared<ChibiCharaMasterDTO> chibi = master ? master->ChibiCharaMaster() : nullptr;
    const Shared<CostumeMasterDTO> costume = data->GetCurrentCostumeMasterDTO();
    auto container = m_Figures->GetChibiCharaDataContainer(
        {{chibi, costume ? costume->CostumeDetailMaster() : nullptr}}, m_MotionDataManager->AnimationDataList);
    // The voice pack travels in the same container, so it is loaded together with the figure.
    if (chibi) container.AddTargetAssetBundleName(Voice::GetCpkName(chibi->VoiceCode()));

    std::vector<std::string> motions;
    const std::string figureKey = FourDigits(data->ChibiCharaCode());
    for (const auto& [code, detail] : data->MotionSetDictionary) {
      if (!detail) {
        // The list is flat, so motions that are absent or put off still fill places and keep later
        // ones from moving forward. An action without a detail takes three places, a put-off one
        // as many as its set has names.
        motions.insert(motions.end(), 3, NO_MOTION);
      } else if (detail->IsDelayLoad) {
        motions.insert(motions.end(), detail->MotionSet.size(), NO_MOTION);
      } else {
        motions.insert(motions.end(), detail->MotionSet.begin(), detail->MotionSet.end());
        if (Has(code, "WALK_UP")) {
          int index = -1;
          for (int n = 1; n <= 3; ++n) {
            // For a code with WALK_UP_0002_R the index is 1, and flags[1] becomes true if the
            // set's first motion has "start" in its name. Codes without such a part leave the
            // index at -1 and set no flag.
            if (Has(code, "WALK_UP_" + FourDigits(n) + "_R")) index = n - 1;
          }
          if (index >= 0 && !detail->MotionSet.empty()) {
            auto& flags = walkStates.try_emplace(figureKey).first->second;
            flags[index] = Has(ToLower(detail->MotionSet.front()), "start");
          }
        }
      }
    }
    // The put-off packs are collected before the loop over the immediate ones, because that loop
    // strikes out the packs this figure needs at once. If one pack holds both kinds, it ends up in
    // downloads only.
    for (const auto& [code, detail] : data->MotionSetDictionary) {
      if (!detail || !detail->IsDelayLoad) continue;
      for (const std::string& name : detail->MotionSet) {
        if (!Has(name, NO_MOTION)) AddOnce(delayed, CampMotionDataManager::BundleFileOf(name));
      }
    }
    container.SetChibiCharaMotionList(data->ChibiCharaCode(), motions);
    for (const auto& [code, detail] : data->MotionSetDictionary) {
      if (!detail || detail->IsDelayLoad) continue;
      for (const std::string& name : detail->MotionSet) {
        if (Has(name, NO_MOTION)) continue;
        const std::string pack = CampMotionDataManager::BundleFileOf(name);
        downloads.push_back(pack);
        std::erase(delayed, pack);
      }
    }
    containers.emplace_back(std::to_string(data->ChibiCharaCode()), std::move(container));
  }
  // Figures may share packs, so each name is passed on once.
  for (const std::string& pack : downloads) AddOnce(loads.downloads, pack);
  return loads;
}

Task CampCharacters::LoadFigures(CampFigureLoads loads) {
  // The download has to finish before DataLoad, whose binders open these packs.
  co_await m_room.downloadPacks(std::move(loads.downloads));
  co_await DataLoad(std::move(loads.containers), std::move(loads.walkStates), {});
}

// Creates the units of all containers side by side and waits for every one, then gives the figures
// their walk flags and motion weights. The callback runs last, also when there were no containers.
Task CampCharacters::DataLoad(std::vector<std::pair<std::string, ChibiCharaManager::DataContainer>> containers,
                              std::map<std::string, std::array<bool, 3>> walkStates, Action<> callback) {
  // At most one figure is the representative, and only while m_IsOpeningAct is set. It is cleared
  // below, so later loads have none.
  const int representative = containers.empty() ? -1 : Random::Range(0, static_cast<int>(containers.size()));
  std::vector<TaskHandle> units;
  for (int n = 0; n < std::ssize(containers); ++n) {
    auto& [key, container] = containers[n];
    units.push_back(StartTask(CreateUnit(key, container, m_IsOpeningAct && n == representative)));
  }
  for (const TaskHandle& unit : units) co_await unit;
  m_IsOpeningAct = false;
  for (const Ref<CampChibiChara>& figure : m_Figures->GetUnits()) {
    if (!figure || !figure->ChibiCharaBaseData()) continue;
    // Two forms of the number are in use: figure 101 has the binder key "101", the walk flags
    // "0101" and the weights "chara_0101". A lookup with the wrong form finds nothing and reports
    // no error.
    const std::string code = FourDigits(figure->ChibiCharaBaseData()->ChibiCharaCode());
    if (const auto flags = walkStates.find(code); flags != walkStates.end())
      figure->Patterns().IsRotateWalk = flags->second;
    const auto& grids = m_MotionDataManager->ChibiCharaBaseMotionWeight;
    if (const auto grid = grids.find("chara_" + code); grid != grids.end())
      figure->SetBaseMotionPatternWeight(grid->second);
  }
  if (callback) callback();
}

// Loads one figure's packs into the binder under its key and creates its body. A binder that is
// already there is extended; otherwise a new one is requested and registered. When a request gives
// no result the task ends, and the room simply lacks this figure.
Task CampCharacters::CreateUnit(std::string key, ChibiCharaManager::DataContainer container, bool representative) {
  const PackPaths packs = container.TargetAssetBundleNames();
  // An early load started by Load2CacheAnimationPath may still be under way. Waiting for it lets
  // its binder be found below, instead of a second one being made for the same key.
  if (const auto early = m_CacheMotionLoads.find(key); !GetAssetsBinder(key) && early != m_CacheMotionLoads.end()) {
    // The handle is copied because the map may change during the wait, for instance when
    // RemoveChibiCharas erases the key.
    const TaskHandle load = early->second;
    co_await load;
  }
  if (const Shared<IAssetsBinder> held = GetAssetsBinder(key)) {
    if (const Shared<IAssetsBindable> bindable = held.As<IAssetsBindable>()) {
      if (!co_await RequestPreloadWithBinder(packs, bindable)) co_return;
    }
  } else {
    const auto binder = co_await RequestNewBinder(packs);
    if (!binder || !co_await RequestAssetsBinderWait(key, *binder)) co_return;
  }
  const auto bodies = co_await m_Figures->RequestUnits(GetAssetsBinder(key), container);
  if (!bodies) co_return;
  m_Figures->AdoptUnits(*bodies, representative);
}

// Fetches the motions that were put off and adds them to figures already standing. Each figure is
// looked up after the download, since it may have been removed in the meantime; then it is
// skipped.
Task CampCharacters::DataDelayLoad(std::vector<std::string> packs, std::vector<Shared<CharacterData>> datas) {
  std::vector<std::string> distinct;
  for (const std::string& pack : packs) AddOnce(distinct, pack);
  if (!distinct.empty()) co_await m_room.downloadPacks(distinct);
  for (const Shared<CharacterData>& data : datas) {
    const std::string key = std::to_string(data->ChibiCharaCode());
    const Ref<CampChibiChara> figure = m_Figures->GetUnit(data->ChibiCharaCode());
    if (!figure) continue;
    std::vector<Shared<Detail>> delayed;
    for (const auto& [code, detail] : data->MotionSetDictionary) {
      if (detail && detail->IsDelayLoad) delayed.push_back(detail);
    }
    const auto putOff = [&](std::string_view part) {
      return std::ranges::any_of(delayed, [&](const auto& detail) { return Has(detail->ActionCode, part); });
    };
    // Patterns 0002 and 0003 use indexes 1 and 2. A pattern with no put-off motion gets the rate
    // 100 here, as no later load concerns it.
    if (!putOff("IDLE_0002")) figure->Patterns().IdlePatternDelayRate[1] = 100;
    if (!putOff("IDLE_0003")) figure->Patterns().IdlePatternDelayRate[2] = 100;
    if (!putOff("MOVE_WALK_DW_0002")) figure->Patterns().WalkPatternDelayRate[1] = 100;
    if (!putOff("MOVE_WALK_DW_0003")) figure->Patterns().WalkPatternDelayRate[2] = 100;
    const Shared<IAssetsBinder> binder = GetAssetsBinder(key);
    if (!binder) continue;
    for (const Shared<Detail>& detail : delayed) {
      // Started without waiting, so one slow motion does not hold up the other motions or figures.
      StartTask(m_MotionDataManager->RequestDelayLoading(binder, figure->ChibiCharaBaseData(), *detail,
                                                         detail->StateIDs, {}));
    }
  }
}

// Removes the figures of these codes, and forgets their recorded motion packs. With
// releaseAssetBinder their binders and early loads go as well; a costume change passes false to
// keep them.
Task CampCharacters::RemoveChibiCharas(std::vector<std::string> codes, bool releaseAssetBinder) {
  std::vector<Answer<>> released;
  for (const std::string& code : codes) {
    const auto master = GetProxy<MasterProxy>().FindMaster<CharacterMasterDTO>(code);
    // The master's number comes first; without a master it is read from the code, so "chara_0101"
    // gives 101.
    const int number =
        master && master->ChibiCharaMaster() ? master->ChibiCharaMaster()->CharacterCode() : FigureNumberOf(code);
    m_Figures->RemoveUnit(number);
    const std::string key = std::to_string(number);
    GetProxy<CampProxy>().FigureMotionPacks().erase(key);
    if (releaseAssetBinder) {
      m_CacheMotionLoads.erase(key);
      released.push_back(RequestAssetsBinderWait(key, nullptr));
    }
  }
  // The releases are gathered in the loop above and awaited together, after all the figures are
  // gone.
  for (const Answer<>& answer : released) co_await answer;
}

// Menu figures.

void CampCharacters::CreateDisplayUnits(const std::string& characterCode, const Shared<CostumeDetailMasterDTO>& costume,
                                        Action<Ref<ChibiCharaBase>> callback) {
  const auto chibi = m_Figures->GetChibiCharaMasterDTO(characterCode);
  const auto& animations = m_MotionDataManager->AnimationDataList;
  if (!chibi || animations.empty()) return;
  // Taken only after the checks above, so an early return cannot leave the loading view up. It is
  // released by loaded() once the figure exists.
  const Action<> loaded = HoldLoadingView().AsCallback();
  auto container = m_Figures->GetChibiCharaDataContainer({{chibi, costume}}, {animations.front()});
  const std::string& motion = animations.front().AnimationName();
  container.SetChibiCharaMotionList(FigureNumberOf(characterCode), {motion, motion, motion});
  PreloadWithNewBinder(container.TargetAssetBundleNames(),
                       Bind(this, [this, container, callback, loaded](Shared<IAssetsBindable> binder) {
                         m_Figures->CreateDisplayUnits(
                             binder, container,
                             Bind(this, [this, binder, callback, loaded](Ref<ChibiCharaBase> figure) {
                               // The binder is registered before the callback gets the figure, so
                               // that the figure's assets have a holder from then on.
                               AddAssetsBinderWait(DISPLAY_UNIT, binder, {});
                               loaded();
                               if (callback) callback(figure);
                             }));
                       }));
}

void CampCharacters::SetSortingOrder(const Ref<GameObject>& object, const std::string& layer, int order) {
  if (!object) return;
  // Inactive children are included, or parts that are switched on later would keep their old layer
  // and order.
  for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
    renderer->SetSortingLayerName(layer);
    renderer->SetSortingOrder(order);
  }
}

}  // namespace tunora
