#pragma once

#include <array>

#include "server/master/master_dto.h"
#include "server/vo/room_master_vo.h"

namespace tunora {

class CostumeDetailMasterDTO;
class CostumeMasterDTO;
class RoomCharacterVoiceMasterDTO;

/// A character's chibi figure. Its parts come from its costume.
class ChibiCharaMasterDTO : public MasterDTO<ChibiCharaMasterVO> {
 public:
  int Size() const { return m_vo ? m_vo->size : m_SubSize; }
  /// The size of a figure that has no row.
  void SetSubSize(int size) { m_SubSize = size; }
  const std::string& CostumeMasterCode() const { return m_vo->costume_master_code; }
  const Shared<CostumeMasterDTO>& CostumeMaster() const { return m_CostumeMaster; }
  Shared<CostumeDetailMasterDTO> CostumeDetailMaster() const;

  /// The character's master record tells the figure whose it is.
  void SetCharacterCode(const std::string& characterCode, IMasterFinder& finder);
  const std::string& CharacterMasterCode() const { return m_CharacterMasterCode; }
  /// The number in the character's code.
  int CharacterCode() const { return m_CharacterCode; }
  /// The name of the figure's cue sheet.
  std::string VoiceCode() const;
  const std::vector<Shared<RoomCharacterVoiceMasterDTO>>& RoomCharacterVoiceMasters() const {
    return m_RoomCharacterVoiceMasters;
  }

  // All are "" when the costume has no parts.
  std::array<std::string, 2> FaceCodes() const { return {DefaultFaceCode(0), DefaultFaceCode(1)}; }
  std::string DefaultFaceCode(int index) const;
  std::string DefaultBodyCode() const;
  std::string DefaultCapCode() const;
  std::string DefaultRacketLCode() const;
  std::string DefaultRacketRCode() const;

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  std::string m_CharacterMasterCode;
  int m_CharacterCode = 0;
  int m_SubSize = 1;
  Shared<CostumeMasterDTO> m_CostumeMaster;
  std::vector<Shared<RoomCharacterVoiceMasterDTO>> m_RoomCharacterVoiceMasters;
};

}  // namespace tunora
