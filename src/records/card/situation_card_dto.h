/*
 * Pairs a player's card with the master record found by its code at construction. The new mark is
 * copied out of the VO, which is not kept.
 */
#pragma once

#include "records/card/situation_card_master_dto.h"
#include "server/vo/birthday_vo.h"

namespace tunora {

/// A situation card that the player owns.
class SituationCardDTO {
 public:
  SituationCardDTO(const Shared<SituationCardVO>& vo, IMasterFinder& finder)
      : m_SituationCardMaster(finder.FindMaster<SituationCardMasterDTO>(vo->code)), m_IsNew(vo->is_new > 0) {}

  const Shared<SituationCardMasterDTO>& SituationCardMaster() const { return m_SituationCardMaster; }
  bool IsNew() const { return m_IsNew; }
  // Changes only this object's copy of the mark.
  void NewOff() { m_IsNew = false; }

 private:
  Shared<SituationCardMasterDTO> m_SituationCardMaster;
  bool m_IsNew;
};

}  // namespace tunora
