/*
 * Keeps a short character record and finds the master for its code once, at construction.
 */
#pragma once

#include "records/character/character_master_dto.h"
#include "server/vo/character_vo.h"

namespace tunora {

/// A short entry for another player's character.
class CharacterListDTO {
 public:
  CharacterListDTO(Shared<CharacterListVO> vo, IMasterFinder& finder)
      : m_vo(std::move(vo)), m_characterMaster(finder.FindMaster<CharacterMasterDTO>(CharacterMasterCode())) {}

  int Id() const { return m_vo->id; }
  int UserId() const { return m_vo->user_id; }
  int Rank() const { return m_vo->rank; }
  const std::string& CharacterMasterCode() const { return m_vo->character_master_code; }
  const Shared<CharacterMasterDTO>& CharacterMaster() const { return m_characterMaster; }

 private:
  // Must stay declared before m_characterMaster: members are initialised in order of declaration,
  // and the lookup reads the code through m_vo.
  Shared<CharacterListVO> m_vo;
  Shared<CharacterMasterDTO> m_characterMaster;
};

}  // namespace tunora
