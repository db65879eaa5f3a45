#include "screens/room/characters/camp_characters.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/format/format.h"
#include "engine/format/strings.h"
#include "engine/graphics/renderer.h"
#include "foundation/logging/debug.h"
#include "presentation/audio/sound_names.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "proxies/character/character_proxy.h"
#include "proxies/room/camp_proxy.h"
#include "proxies/root/root_proxy.h"
#include "records/card/card_dto.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/character/character_rank_reward_dto.h"
#include "records/costume/character_costume_collection_dto.h"
#include "records/costume/chibi_chara_master_dto.h"
#include "records/costume/costume_detail_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/item/item_dto.h"
#include "records/room/room_action_master_dto.h"
#include "records/system/voice_master_dto.h"
#include "records/user/login_dto.h"
#include "scenes/view/asset_answer.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "server/load/assets_binder.h"
#include "server/master/master_proxy.h"
#include "server/vo/room_vo.h"

namespace tunora {
namespace {

using CharacterData = CampChibiCharaManager::CampCharacterData;
using Detail = CampMotionDataManager::CharacterMotionDetailData;
using Action_ = CampMotionDataManager::BaseActionData;

constexpr char NO_MOTION[] = "none";
constexpr char NO_PART[] = "non";
constexpr char THUMBNAIL_FOLDER[] = "contents/camp/chibichara_thumbnail/";
constexpr char COMMON_THUMBNAILS[] = "contents/camp/chibichara_thumbnail/chara_0000.orvex3d";
constexpr char DISPLAY_UNIT[] = "DisplayUnit";
constexpr float APPEAR_SPACING = 0.4f;  // seconds
enum ActType { ACT_TYPE_ONE_SHOT, ACT_TYPE_START, ACT_TYPE_LOOP, ACT_TYPE_END };

bool Has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
  if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

/// The figure number of "chara_0101": the number after the first "_".
int FigureNumberOf(const std::string& code) {
  const size_t at = code.find('_');
  return at == std::string::npos ? 0 : std::atoi(code.c_str() + at + 1);
}

std::string FourDigits(int number) { return fmt::format("{:04}", number); }

}  // namespace

/// What building figures loads: each figure's container by its key, which of its walks up begin with a start motion,
/// the packs of the motions that it plays from the start, and those of the motions put off.
struct CampFigureLoads {
  std::vector<std::pair<std::string, ChibiCharaManager::DataContainer>> containers;
  std::map<std::string, std::array<bool, 3>> walkStates;
  std::vector<std::string> downloads;
  std::vector<std::string> delayed;
};

DESCRIBE(CampCharacters) { REQUIRED_FIELDS(m_Figures); }

// Start-up.

void CampCharacters::CreateMotionData() {
  m_MotionDataManager = std::make_unique<CampMotionDataManager>();
  for (const auto& [code, set] : m_MotionDataManager->BaseMotionDictionary)
    m_MotionDataManager->AddBaseActionData(GetProxy<MasterProxy>().FindMaster<RoomActionMasterDTO>(code), set);
  m_MotionDataManager->CreateActionDataDictionary();
}

void CampCharacters::Load2CacheAnimationPath(const std::function<TaskHandle(Task)>& start) {
  for (const auto& [key, packs] : GetProxy<CampProxy>().FigureMotionPacks())
    m_CacheMotionLoads.insert_or_assign(key, start(CacheMotions(key, packs)));
}

Task CampCharacters::CacheMotions(std::string key, PackPaths packs) {
  const auto binder = co_await RequestKeptNewBinder(key, packs);
  if (!binder) co_return;
  co_await UnpackPacksAnswer(**binder, packs);
}

void CampCharacters::CreateCharacterRecords(Placed placed, const std::vector<Shared<CharacterDTO>>& characters) {
  m_CampCharaterDTOs = std::move(placed);
  m_picturePacks.clear();
  auto& records = m_Figures->CampCharacterDataDictionary();
  records.clear();
  for (const Shared<CharacterDTO>& character : characters) {
    if (!character || !character->CharacterMaster() || !character->ChibiCharaMaster()) continue;
    const std::string& code = character->CharacterMaster()->Code();
    records[code] = MakeShared<CharacterData>(character, GetPossessedCardDefaultCostumeCodes(code));
    m_picturePacks.push_back(THUMBNAIL_FOLDER + ToLower(character->ChibiCharaMaster()->CharacterMasterCode()) +
                             ".orvex3d");
  }
  for (const Shared<CampCharacterGetVO>& placed : m_CampCharaterDTOs) {
    const auto found = records.find(placed->character_master_code);
    if (found == records.end()) continue;
    found->second->AddAvailableCostumeMasterDTO(
        GetProxy<MasterProxy>().FindMaster<CostumeMasterDTO>(placed->costume_master_code));
  }
  CheckEnableRoomVoice(m_CampCharaterDTOs);
  m_picturePacks.push_back(COMMON_THUMBNAILS);
}

std::set<std::string> CampCharacters::GetPossessedCardDefaultCostumeCodes(const std::string& characterCode) const {
  std::set<std::string> codes;
  if (!m_room.login) return codes;
  for (const Shared<CardDTO>& card : m_room.login->Cards()) {
    const auto master = card->CharacterMaster();
    if (master && master->Code() == characterCode && card->DefaultChibiCostumeMaster())
      codes.insert(card->DefaultChibiCostumeMaster()->Code());
  }
  return codes;
}

void CampCharacters::InitializeChibiCharaData() {
  m_ActiveCharaCodes.assign(m_CampCharaterDTOs.size(), "");
  for (const auto& [code, data] : m_Figures->CampCharacterDataDictionary()) {
    SetRegisteredCampCharacterInfo(code, data);
    SetCostumeMasterForCharacter(code, data);
    if (data->CharacterMasterDTO())
      m_picturePacks.push_back(data->CharacterMasterDTO()->CharacterCardAssetBundleName());
  }
}

int CampCharacters::GetRegisteredCampCharacterIndex(const std::string& code) const {
  for (size_t i = 0; i < m_CampCharaterDTOs.size(); ++i) {
    if (m_CampCharaterDTOs[i]->character_master_code == code) return static_cast<int>(i);
  }
  return -1;
}

void CampCharacters::SetRegisteredCampCharacterInfo(const std::string& code, const Shared<CharacterData>& data) {
  const int index = GetRegisteredCampCharacterIndex(code);
  if (index < 0) return;
  m_ActiveCharaCodes[index] = m_CampCharaterDTOs[index]->character_master_code;
  data->OrderCostumeChange(m_CampCharaterDTOs[index]->costume_master_code);
  data->ChangeCostume(true);
}

void CampCharacters::SetCostumeMasterForCharacter(const std::string& code, const Shared<CharacterData>& data) {
  for (const auto& costume :
       GetProxy<MasterProxy>().FindMastersNoTimeLimit<CostumeMasterDTO>("character_master_code", code)) {
    if (costume->CostumeType() != CostumeMasterDTO::CostumeTypes::Chibichara) continue;
    data->AddCostumeMasterDTO(costume);
    m_picturePacks.push_back(costume->IconAssetBundlelName());
  }
}

Task CampCharacters::CreateFigures() {
  std::vector<std::string> delayed;
  const auto datas = m_Figures->GetActiveCharacterDatas(m_ActiveCharaCodes);
  if (!datas.empty()) {
    CampFigureLoads loads = PrepareFigures(datas);
    delayed = loads.delayed;
    co_await LoadFigures(std::move(loads));
  }
  SetupVoice();
  // A refused fade means that the game is leaving: the figures stay as they are.
  if (!co_await m_room.fadeIn()) co_await engine::Until{[] { return false; }};
  for (const Ref<CampChibiChara>& figure : m_Figures->GetUnits()) {
    if (!figure) continue;
    StartTask(m_Figures->AppearEffect(figure->ChibiCharaBaseData()));
    co_await RealSeconds{APPEAR_SPACING};
  }
  if (!datas.empty()) StartTask(DataDelayLoad(delayed, datas));
  UpdateMotionDatas({});
  if (m_room.voicesPlaced) m_room.voicesPlaced();
}

void CampCharacters::DestroyFigures() {
  m_Figures->GetObject()->SetActive(false);
  const auto figures = m_Figures->GetUnits();
  for (auto figure = figures.rbegin(); figure != figures.rend(); ++figure) {
    if (*figure) (*figure)->GetObject()->Destroy();
  }
}

// Costumes and voices.

// A refused request leaves the character's costumes unchecked; the wait ends either way.
Task CampCharacters::CheckAvailableCostume(std::string characterCode) {
  const Shared<CharacterData> data = m_Figures->GetCampCharacterData(characterCode);
  if (!data || data->InitCostumeCheck()) co_return;
  const LoadingViewHold loading = HoldLoadingView();
  const auto costumes = co_await RootProxy()->GetProxy<CharacterProxy>().RequestCharacterCostumes(
      data->CharacterDTO()->Id(), static_cast<int>(CostumeMasterDTO::CostumeTypes::Chibichara));
  if (!costumes) co_return;
  for (const auto& entry : (*costumes)->GetCharacterCostumeCollections())
    data->AddAvailableCostumeMasterDTO(entry->CostumeMaster());
  data->SetInitCostumeCheck(true);
}

void CampCharacters::ChangeCostume(const std::string& characterCode, const std::string& costumeCode) {
  if (costumeCode.empty()) return;
  const Shared<CharacterData> data = m_Figures->GetCampCharacterData(characterCode);
  if (!data || data->GetNewCostumeCode() == costumeCode) return;
  data->OrderCostumeChange(costumeCode);
  data->ChangeCostume(false);
  if (data->NeedCostumeChange() && m_room.iconCostumeChanged) m_room.iconCostumeChanged(characterCode, costumeCode);
}

void CampCharacters::CostumeChange(const Ref<ChibiCharaBase>& figure, const std::string& costumeDetailCode,
                                   Action<> func) {
  const auto detail = GetProxy<MasterProxy>().FindMaster<CostumeDetailMasterDTO>(costumeDetailCode);
  if (!detail || !figure) return;
  m_Figures->CostumeChange(GetAssetsBinder(std::to_string(figure->ChibiCharaCode())), figure, *detail, std::move(func));
}

// A listed character without a record (one that the tables do not know) is passed over: those after it still get
// their lines.
void CampCharacters::CheckEnableRoomVoice(const Placed& entries) {
  for (const Shared<CampCharacterGetVO>& entry : entries) {
    const Shared<CharacterData> data = m_Figures->GetCampCharacterData(entry->character_master_code);
    if (!data) continue;
    data->SetEnableRoomVoiceList({entry->voice_master_codes.begin(), entry->voice_master_codes.end()});
  }
}

void CampCharacters::UpdateEnableRoomVoice(const std::string& characterCode,
                                           const std::vector<std::string>& voiceCodes) {
  const bool placed = std::ranges::any_of(
      m_CampCharaterDTOs, [&](const auto& entry) { return entry->character_master_code == characterCode; });
  if (!placed) return;
  if (const Shared<CharacterData> data = m_Figures->GetCampCharacterData(characterCode))
    data->SetEnableRoomVoiceList(voiceCodes);
  SetupVoice();
}

void CampCharacters::SetupVoice() {
  for (const Ref<CampChibiChara>& figure : m_Figures->GetUnits()) {
    if (!figure || !figure->ChibiCharaBaseData()) continue;
    const int number = figure->ChibiCharaBaseData()->ChibiCharaCode();
    const Shared<CharacterData> data = m_Figures->GetCampCharacterData("chara_" + FourDigits(number));
    if (!data) continue;
    const auto voices = data->GetRoomVoiceDTOs();
    if (voices.empty()) continue;
    CampChibiChara::RoomVoicePack pack{.m_VoiceCode = figure->ChibiCharaBaseData()->VoiceCode()};
    for (const auto& voice : voices) {
      const Shared<VoiceMasterDTO>& master = voice->VoiceMaster();
      pack.m_VoiceDetails.push_back({.m_IsCheck = voice->IsCheck(),
                                     .m_ConditionType = voice->ConditionType(),
                                     .m_VoiceFileName = master ? master->FileName() : "",
                                     .m_VoiceWords = master ? master->Words() : "",
                                     .m_FaceType = voice->FaceType(),
                                     .m_Weight = voice->Weight()});
    }
    figure->SetupVoice(std::move(pack));
  }
}

void CampCharacters::DisplayVoiceSubtitles(int chibiCode) {
  const auto master = GetProxy<MasterProxy>().FindMaster<CharacterMasterDTO>("chara_" + FourDigits(chibiCode));
  const Ref<CampChibiChara> figure = m_Figures->GetUnit(chibiCode);
  if (!master || !figure) return;
  if (m_room.showSubtitles) m_room.showSubtitles(master->Name(), figure->CurrentVoiceWords());
}

// Which characters stand in the room.

void CampCharacters::SwitchActiveCharacter(std::vector<std::string> codes, Action<> callback) {
  StartTask(SwitchActiveCharacter_Coroutine(std::move(codes), std::move(callback)));
}

Task CampCharacters::SwitchActiveCharacter_Coroutine(std::vector<std::string> codes, Action<> callback) {
  const auto contains = [](const std::vector<std::string>& list, const std::string& code) {
    return std::ranges::find(list, code) != list.end();
  };
  std::vector<std::string> removes, adds, redress;
  for (const std::string& code : m_ActiveCharaCodes) {
    if (!code.empty() && !contains(codes, code)) removes.push_back(code);
  }
  for (const std::string& code : codes) {
    if (code.empty() || contains(m_ActiveCharaCodes, code)) continue;
    adds.push_back(code);
    co_await CheckAvailableCostume(code);
  }
  std::erase_if(m_ActiveCharaCodes, [&](const std::string& code) { return contains(removes, code); });
  if (!removes.empty()) {
    co_await RemoveChibiCharas(removes, true);
    removes.clear();
  }
  m_ActiveCharaCodes.clear();
  for (const std::string& code : codes) {
    if (!code.empty()) m_ActiveCharaCodes.push_back(code);
  }
  for (const auto& [code, data] : m_Figures->CampCharacterDataDictionary()) {
    if (!data->NeedCostumeChange()) continue;
    data->SetNeedCostumeChange(false);
    if (!contains(m_ActiveCharaCodes, code)) continue;
    if (contains(adds, code)) {
      redress.push_back(code);
    } else {
      removes.push_back(code);
      adds.push_back(code);
    }
  }
  if (!removes.empty()) {
    co_await RemoveChibiCharas(removes, false);
    removes.clear();
  }
  if (!adds.empty()) {
    std::vector<Shared<CharacterData>> datas;
    for (const auto& [code, data] : m_Figures->CampCharacterDataDictionary()) {
      if (contains(adds, code)) datas.push_back(data);
    }
    CampFigureLoads loads = PrepareFigures(datas);
    std::vector<std::string> delayed = loads.delayed;
    co_await LoadFigures(std::move(loads));
    StartTask(DataDelayLoad(std::move(delayed), datas));
    SetupVoice();
  }
  for (const std::string& code : redress) {
    const int number = FigureNumberOf(code);
    const auto* known = m_Figures->GetChibiCharaData(std::to_string(number));
    const Ref<CampChibiChara> figure = m_Figures->GetUnit(number);
    if (!known || !figure || !figure->ChibiCharaBaseData()) continue;
    ChibiCharaManager::ChibiCharaData data = *known;
    const Ref<ChibiCharaBase>& body = figure->ChibiCharaBaseData();
    if (const auto head = body->HeadObject()) data.headAssetName = head->Owner().Name();
    if (const auto face = body->FaceAttachObject()) data.faceAttachAssetName = face->Owner().Name();
    if (const auto cap = body->CapObject()) data.capAssetName = cap->Owner().Name();
    if (const auto part = body->BodyObject()) data.bodyAssetName = part->Owner().Name();
    m_Figures->SetChibiCharaData(data);
  }
  for (const Ref<CampChibiChara>& figure : m_Figures->GetUnits()) {
    if (!figure || glm::length(figure->GetTransform().LocalScale()) != 0) continue;
    StartTask(m_Figures->AppearEffect(figure->ChibiCharaBaseData()));
    co_await RealSeconds{APPEAR_SPACING};
  }
  UpdateMotionDatas(std::move(callback));
}

void CampCharacters::SaveActiveCharacter() {
  std::vector<CampCharacterSetVO> entries;
  for (const std::string& code : m_ActiveCharaCodes) {
    if (const Shared<CharacterData> data = m_Figures->GetCampCharacterData(code))
      entries.push_back({.character_master_code = code, .costume_master_code = data->GetCurrentCostumeCode()});
  }
  StartTask(SaveCharacters(std::move(entries)));
}

Task CampCharacters::SaveCharacters(std::vector<CampCharacterSetVO> entries) {
  const auto placed = co_await GetProxy<CampProxy>().RequestSetCampCharacter(m_room.roomIndex(), entries);
  if (!placed) co_return;
  m_CampCharaterDTOs = *placed;
  CheckEnableRoomVoice(m_CampCharaterDTOs);
  SetupVoice();
}

void CampCharacters::RequestCharacterRankUp(int64_t characterId, const std::string& itemCode, int count,
                                            Action<Shared<CharacterRankupRewardsDTO>> success) {
  StartTask(SendCharacterRankUp(characterId, itemCode, count, std::move(success)));
}

Task CampCharacters::SendCharacterRankUp(int64_t characterId, std::string itemCode, int count,
                                         Action<Shared<CharacterRankupRewardsDTO>> success) {
  const auto rewards = co_await RootProxy()->GetProxy<CharacterProxy>().RequestCharacterRankUp(characterId, itemCode,
                                                                                               count, m_room.login);
  if (rewards && success) success(*rewards);
}

// Building and removing figures.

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
  if (!master->AssetCode1().empty() || !master->AssetCode2().empty()) attached = true;

  auto& grids = m_MotionDataManager->ChibiCharaBaseMotionWeight;
  auto grid = grids.find(data.CharaCode());
  if (grid == grids.end()) {
    CampMotionDataManager::PatternWeights empty;
    for (auto& row : empty) row.fill(-1);
    grid = grids.emplace(data.CharaCode(), empty).first;
  }
  auto& weights = grid->second;
  const std::string& code = master->Code();
  for (int n = 1; n <= 3; ++n) {
    if (Has(code, "_IDLE_" + FourDigits(n) + "_") && weights[0][n - 1] < 0) weights[0][n - 1] = master->Weight();
    if (Has(code, "_WALK_UP_" + FourDigits(n) + "_") && weights[1][n - 1] < 0) weights[1][n - 1] = master->Weight();
  }
  if (Has(code, "_PICK_CH_") && weights[2][0] < 0) weights[2][0] = master->Weight();
  if (Has(code, "_PICK_HY_") && weights[2][1] < 0) weights[2][1] = master->Weight();

  std::vector<ChibiCharaBase::ChibiCharaAttachData> attachments;
  if (!master->AssetCode1().empty()) attachments.emplace_back(master->AssetParent1(), master->AssetCode1());
  if (!master->AssetCode2().empty()) attachments.emplace_back(master->AssetParent2(), master->AssetCode2());
  motionName = master->MotionDetail().empty() ? NO_MOTION : master->MotionDetail();
  faceType = master->FaceType();
  m_MotionDataManager->AnimationDataList.emplace_back(master->MotionDetail(), std::move(attachments));
  return type == ACT_TYPE_ONE_SHOT || type == ACT_TYPE_START;
}

Shared<Detail> CampCharacters::CreateMotionDetailData(const Shared<Action_>& action, const CharacterData& data,
                                                      bool objectMotion) {
  if (!action) return nullptr;
  std::array<std::string, 4> names;
  std::array<int, 4> faces{1, 1, 1, 1};
  bool attached = false;
  const bool oneShot = GenerateActionCode(*action, data, ACT_TYPE_ONE_SHOT, names[0], faces[0], attached);
  bool hasStart = false;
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
    detail->MotionSet = {names[0]};
    detail->FaceTypes = {faces[0]};
  } else if (hasStart) {
    detail->MotionSet = {names[1], names[2], names[3]};
    detail->FaceTypes = {faces[1], faces[2], faces[3]};
  } else if (objectMotion) {
    detail->MotionSet = {NO_MOTION, NO_MOTION, names[2]};
    detail->FaceTypes = {0, 0, faces[2]};
  } else if (action->MaxMotionNum > 1) {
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
  detail->IsDelayLoad = detail->DelayLoadRate > 0;
  return detail;
}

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
      if (const auto* set = m_MotionDataManager->FindBaseMotion(action->ActionCode))
        data->MotionStateActiveDictionary[set->MotionState] = static_cast<bool>(detail);
      data->AddMotionSetDictionary(action->ActionCode, std::move(detail));
    }
    if (m_MotionDataManager->AnimationDataList.empty()) {
      Debug::LogError("***** Animation Length == 0 *****");
      continue;
    }
    const Shared<CharacterMasterDTO>& master = data->CharacterMasterDTO();
    const Shared<ChibiCharaMasterDTO> chibi = master ? master->ChibiCharaMaster() : nullptr;
    const Shared<CostumeMasterDTO> costume = data->GetCurrentCostumeMasterDTO();
    auto container = m_Figures->GetChibiCharaDataContainer(
        {{chibi, costume ? costume->CostumeDetailMaster() : nullptr}}, m_MotionDataManager->AnimationDataList);
    if (chibi) container.AddTargetAssetBundleName(Voice::GetCpkName(chibi->VoiceCode()));

    std::vector<std::string> motions;
    const std::string figureKey = FourDigits(data->ChibiCharaCode());
    for (const auto& [code, detail] : data->MotionSetDictionary) {
      if (!detail) {
        motions.insert(motions.end(), 3, NO_MOTION);
      } else if (detail->IsDelayLoad) {
        motions.insert(motions.end(), detail->MotionSet.size(), NO_MOTION);
      } else {
        motions.insert(motions.end(), detail->MotionSet.begin(), detail->MotionSet.end());
        if (Has(code, "WALK_UP")) {
          int index = -1;
          for (int n = 1; n <= 3; ++n) {
            if (Has(code, "WALK_UP_" + FourDigits(n) + "_R")) index = n - 1;
          }
          if (index >= 0 && !detail->MotionSet.empty()) {
            auto& flags = walkStates.try_emplace(figureKey).first->second;
            flags[index] = Has(ToLower(detail->MotionSet.front()), "start");
          }
        }
      }
    }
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
  for (const std::string& pack : downloads) AddOnce(loads.downloads, pack);
  return loads;
}

Task CampCharacters::LoadFigures(CampFigureLoads loads) {
  co_await m_room.downloadPacks(std::move(loads.downloads));
  co_await DataLoad(std::move(loads.containers), std::move(loads.walkStates), {});
}

Task CampCharacters::DataLoad(std::vector<std::pair<std::string, ChibiCharaManager::DataContainer>> containers,
                              std::map<std::string, std::array<bool, 3>> walkStates, Action<> callback) {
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
    const std::string code = FourDigits(figure->ChibiCharaBaseData()->ChibiCharaCode());
    if (const auto flags = walkStates.find(code); flags != walkStates.end())
      figure->Patterns().IsRotateWalk = flags->second;
    const auto& grids = m_MotionDataManager->ChibiCharaBaseMotionWeight;
    if (const auto grid = grids.find("chara_" + code); grid != grids.end())
      figure->SetBaseMotionPatternWeight(grid->second);
  }
  if (callback) callback();
}

Task CampCharacters::CreateUnit(std::string key, ChibiCharaManager::DataContainer container, bool representative) {
  const PackPaths packs = container.TargetAssetBundleNames();
  if (const auto early = m_CacheMotionLoads.find(key); !GetAssetsBinder(key) && early != m_CacheMotionLoads.end()) {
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
    if (!putOff("IDLE_0002")) figure->Patterns().IdlePatternDelayRate[1] = 100;
    if (!putOff("IDLE_0003")) figure->Patterns().IdlePatternDelayRate[2] = 100;
    if (!putOff("MOVE_WALK_DW_0002")) figure->Patterns().WalkPatternDelayRate[1] = 100;
    if (!putOff("MOVE_WALK_DW_0003")) figure->Patterns().WalkPatternDelayRate[2] = 100;
    const Shared<IAssetsBinder> binder = GetAssetsBinder(key);
    if (!binder) continue;
    for (const Shared<Detail>& detail : delayed) {
      StartTask(m_MotionDataManager->RequestDelayLoading(binder, figure->ChibiCharaBaseData(), *detail,
                                                         detail->StateIDs, {}));
    }
  }
}

Task CampCharacters::RemoveChibiCharas(std::vector<std::string> codes, bool releaseAssetBinder) {
  std::vector<Answer<>> released;
  for (const std::string& code : codes) {
    const auto master = GetProxy<MasterProxy>().FindMaster<CharacterMasterDTO>(code);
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
  for (const Answer<>& answer : released) co_await answer;
}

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
  m_MotionDataManager->RemoveObjectActionDataList.clear();
}

void CampCharacters::UpdateMotionDatas(Action<> func) {
  for (const Shared<CharacterData>& data : m_Figures->GetActiveCharacterDatas(m_ActiveCharaCodes))
    StartTask(UpdateOjectMotionData_Coroutine(data));
  if (func) func();
}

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
      data->MotionStateActiveDictionary[CampMotionDataManager::ObjectActionState(
          static_cast<int>(i) + 1, action->StartMotionCode)] = static_cast<bool>(detail);
      if (detail) {
        data->AddMotionSetDictionary(action->ActionCode, detail);
        for (const std::string& name : detail->MotionSet) {
          if (name != NO_MOTION && !body->CheckRegistrationAnimationClip(bodyPart, ToLower(name))) AddOnce(clips, name);
        }
      }
    }
    co_await NextFrame{};
  }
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
      if (!body || !co_await m_Figures->RequestAnimation(binder, body, {name})) co_return;
    }
  }
  // The object controller keeps each action's clips for the figure, to swap them in when it acts.
  const std::string key = "chara_" + FourDigits(data->ChibiCharaCode());
  for (size_t i = 0; i < slots.size(); ++i) {
    if (!body) co_return;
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

// Menu figures.

void CampCharacters::CreateDisplayUnits(const std::string& characterCode, const Shared<CostumeDetailMasterDTO>& costume,
                                        Action<Ref<ChibiCharaBase>> callback) {
  const auto chibi = m_Figures->GetChibiCharaMasterDTO(characterCode);
  const auto& animations = m_MotionDataManager->AnimationDataList;
  if (!chibi || animations.empty()) return;
  const Action<> loaded = HoldLoadingView().AsCallback();
  auto container = m_Figures->GetChibiCharaDataContainer({{chibi, costume}}, {animations.front()});
  const std::string& motion = animations.front().AnimationName();
  container.SetChibiCharaMotionList(FigureNumberOf(characterCode), {motion, motion, motion});
  PreloadWithNewBinder(container.TargetAssetBundleNames(),
                       Bind(this, [this, container, callback, loaded](Shared<IAssetsBindable> binder) {
                         m_Figures->CreateDisplayUnits(
                             binder, container,
                             Bind(this, [this, binder, callback, loaded](Ref<ChibiCharaBase> figure) {
                               AddAssetsBinderWait(DISPLAY_UNIT, binder, {});
                               loaded();
                               if (callback) callback(figure);
                             }));
                       }));
}

void CampCharacters::SetSortingOrder(const Ref<GameObject>& object, const std::string& layer, int order) {
  if (!object) return;
  for (const Ref<Renderer>& renderer : object->GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
    renderer->SetSortingLayerName(layer);
    renderer->SetSortingOrder(order);
  }
}

PackPaths CampCharacters::GiftItemPictures() const {
  PackPaths pictures;
  for (const auto& item : m_GiftItems) {
    if (item->ItemMaster()) pictures.push_back(item->ItemMaster()->AssetBundleName());
  }
  return pictures;
}

}  // namespace tunora
