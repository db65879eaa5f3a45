/*
 * Builds a record for each usable character and joins it with the characters placed in the room.
 * CreateCharacterRecords has to run before InitializeChibiCharaData, which reads the placed list
 * and the records to fill the active slots, dress the characters and add their costumes. Both
 * append to the same list of picture packs. Later costume changes are ordered on the record, while
 * RequestCostumeChange goes to the figure itself.
 */
#include "screens/room/characters/camp_characters.h"

#include "engine/format/strings.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "proxies/character/character_proxy.h"
#include "proxies/root/root_proxy.h"
#include "records/card/card_dto.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/character_costume_collection_dto.h"
#include "records/costume/chibi_chara_master_dto.h"
#include "records/costume/costume_detail_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/room/room_object_master_dto.h"
#include "records/user/login_dto.h"
#include "server/load/assets_binder.h"
#include "server/master/master_proxy.h"
#include "server/vo/room_vo.h"

namespace tunora {
namespace {

using CharacterData = CampChibiCharaManager::CampCharacterData;

constexpr char THUMBNAIL_FOLDER[] = "contents/camp/chibichara_thumbnail/";
constexpr char COMMON_THUMBNAILS[] = "contents/camp/chibichara_thumbnail/chara_0000.orvex3d";

}  // namespace

DESCRIBE(CampCharacters) { REQUIRED_FIELDS(m_Figures); }

void CampCharacters::CreateCharacterRecords(Placed placed, const std::vector<Shared<CharacterDTO>>& characters) {
  m_CampCharaterDTOs = std::move(placed);
  // Packs and records start afresh, so a second call replaces the first one's results instead of
  // adding to them.
  m_picturePacks.clear();
  auto& records = m_Figures->CampCharacterDataDictionary();
  records.clear();
  for (const Shared<CharacterDTO>& character : characters) {
    // A character lacking either master gets no record, and the lookups by code further on pass it
    // over.
    if (!character || !character->CharacterMaster() || !character->ChibiCharaMaster()) continue;
    const std::string& code = character->CharacterMaster()->Code();
    records[code] = MakeShared<CharacterData>(character, GetPossessedCardDefaultCostumeCodes(code));
    // The file name is in lower case: a code "Chara_0012" gives
    // "contents/camp/chibichara_thumbnail/chara_0012.orvex3d".
    m_picturePacks.push_back(THUMBNAIL_FOLDER + ToLower(character->ChibiCharaMaster()->CharacterMasterCode()) +
                             ".orvex3d");
  }
  // Reads the member because the parameter was moved from above; the loop variable hides that
  // parameter's name.
  for (const Shared<CampCharacterGetVO>& placed : m_CampCharaterDTOs) {
    const auto found = records.find(placed->character_master_code);
    if (found == records.end()) continue;
    // The costume worn in the room counts as available even when no card brings it.
    found->second->AddAvailableCostumeMasterDTO(
        GetProxy<MasterProxy>().FindMaster<CostumeMasterDTO>(placed->costume_master_code));
  }
  // Has to follow the filling of the records, since it looks them up through the figure manager.
  CheckEnableRoomVoice(m_CampCharaterDTOs);
  m_picturePacks.push_back(COMMON_THUMBNAILS);
}

std::set<std::string> CampCharacters::GetPossessedCardDefaultCostumeCodes(const std::string& characterCode) const {
  // A set, so two cards with the same default costume give one code.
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
  // One slot for each placed entry, in the same order. A slot stays "" when its character has no
  // record: with A, B and C placed and B unknown, the slots are A, "", C.
  m_ActiveCharaCodes.assign(m_CampCharaterDTOs.size(), "");
  for (const auto& [code, data] : m_Figures->CampCharacterDataDictionary()) {
    // Runs for every record, placed or not, so costumes and card pictures are gathered for
    // characters who do not stand in the room too.
    SetRegisteredCampCharacterInfo(code, data);
    SetCostumeMasterForCharacter(code, data);
    if (data->CharacterMasterDTO())
      m_picturePacks.push_back(data->CharacterMasterDTO()->CharacterCardAssetBundleName());
  }
}

int CampCharacters::GetRegisteredCampCharacterIndex(const std::string& code) const {
  for (size_t i = 0; i < m_CampCharaterDTOs.size(); ++i) {
    // The first match wins; a code placed twice fills only the earlier slot.
    if (m_CampCharaterDTOs[i]->character_master_code == code) return static_cast<int>(i);
  }
  return -1;
}

void CampCharacters::SetRegisteredCampCharacterInfo(const std::string& code, const Shared<CharacterData>& data) {
  const int index = GetRegisteredCampCharacterIndex(code);
  if (index < 0) return;
  m_ActiveCharaCodes[index] = m_CampCharaterDTOs[index]->character_master_code;
  // The order must come first, as ChangeCostume is given no code of its own.
  data->OrderCostumeChange(m_CampCharaterDTOs[index]->costume_master_code);
  data->ChangeCostume(true);
}

void CampCharacters::SetCostumeMasterForCharacter(const std::string& code, const Shared<CharacterData>& data) {
  for (const auto& costume :
       GetProxy<MasterProxy>().FindMastersNoTimeLimit<CostumeMasterDTO>("character_master_code", code)) {
    // Costumes of other types are left out of the record, and their icons out of the packs.
    if (costume->CostumeType() != CostumeMasterDTO::CostumeTypes::Chibichara) continue;
    data->AddCostumeMasterDTO(costume);
    m_picturePacks.push_back(costume->IconAssetBundlelName());
  }
}

// Costumes and voices.

// A refused request leaves the character's costumes unchecked; the wait ends either way.
Task CampCharacters::CheckAvailableCostume(std::string characterCode) {
  const Shared<CharacterData> data = m_Figures->GetCampCharacterData(characterCode);
  // The flag is set only after a successful answer, so a checked character is not asked for again,
  // while a refused request is repeated at the next call.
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
  // Ordering the costume already on order does nothing, and the icon is not told again.
  if (!data || data->GetNewCostumeCode() == costumeCode) return;
  data->OrderCostumeChange(costumeCode);
  data->ChangeCostume(false);
  // Asked after the order, so the icon is told only while the record still has a change to make.
  if (data->NeedCostumeChange() && m_room.iconCostumeChanged) m_room.iconCostumeChanged(characterCode, costumeCode);
}

Answer<> CampCharacters::RequestCostumeChange(const Ref<ChibiCharaBase>& figure, const std::string& costumeDetailCode) {
  const auto detail = GetProxy<MasterProxy>().FindMaster<CostumeDetailMasterDTO>(costumeDetailCode);
  // The binder is found by the figure's number written as text. Without a figure there is no
  // binder, and the manager receives null for both.
  const Shared<IAssetsBinder> binder = figure ? GetAssetsBinder(std::to_string(figure->ChibiCharaCode())) : nullptr;
  return m_Figures->RequestCostumeChange(binder, figure, detail);
}

}  // namespace tunora
