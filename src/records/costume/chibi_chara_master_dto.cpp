/*
 * Ties a chibi figure to its costume, which supplies the part codes, and to its character, which
 * supplies the voices. ResolveCodes finds the costume, but the character arrives separately
 * through SetCharacterCode; until then its number is 0 and the voice list is empty.
 */
#include "records/costume/chibi_chara_master_dto.h"

#include <cstdlib>

#include "engine/format/format.h"
#include "records/costume/costume_detail_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/room/room_action_master_dto.h"

namespace tunora {

void ChibiCharaMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_CostumeMaster = finder.FindMaster<CostumeMasterDTO>(CostumeMasterCode());
}

Shared<CostumeDetailMasterDTO> ChibiCharaMasterDTO::CostumeDetailMaster() const {
  // The part getters below test this null.
  return m_CostumeMaster ? m_CostumeMaster->CostumeDetailMaster() : nullptr;
}

void ChibiCharaMasterDTO::SetCharacterCode(const std::string& characterCode, IMasterFinder& finder) {
  m_CharacterMasterCode = characterCode;
  // Reads the number after the first underscore: "chara_0012" gives 12. Without an underscore,
  // npos + 1 wraps to 0 and the whole code is parsed; atoi yields 0 if it doesn't start with a
  // number.
  m_CharacterCode = std::atoi(characterCode.substr(characterCode.find('_') + 1).c_str());
  m_RoomCharacterVoiceMasters = finder.FindMasters<RoomCharacterVoiceMasterDTO>("character_master_code", characterCode);
}

// Character number 12 gives "c0012_common".
std::string ChibiCharaMasterDTO::VoiceCode() const { return Format("c{0:0000}_common", m_CharacterCode); }

std::string ChibiCharaMasterDTO::DefaultFaceCode(int index) const {
  return CostumeDetailMaster() ? CostumeDetailMaster()->DefaultFaceCode(index) : "";
}

std::string ChibiCharaMasterDTO::DefaultBodyCode() const {
  return CostumeDetailMaster() ? CostumeDetailMaster()->DefaultBodyCode() : "";
}

std::string ChibiCharaMasterDTO::DefaultCapCode() const {
  return CostumeDetailMaster() ? CostumeDetailMaster()->DefaultCapCode() : "";
}

std::string ChibiCharaMasterDTO::DefaultRacketLCode() const {
  return CostumeDetailMaster() ? CostumeDetailMaster()->DefaultRacketLCode() : "";
}

std::string ChibiCharaMasterDTO::DefaultRacketRCode() const {
  return CostumeDetailMaster() ? CostumeDetailMaster()->DefaultRacketRCode() : "";
}

}  // namespace tunora
