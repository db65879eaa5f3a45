/*
 * Wraps a character's record together with the character, costume and rank masters that it names.
 * SetVO has to come first, since the accessors read what it sets; calling it again replaces the
 * record and all three masters together.
 */
#include "records/character/character_dto.h"

#include "foundation/utils/utils.h"
#include "records/character/character_master_dto.h"
#include "records/character/character_rank_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "server/vo/character_vo.h"

namespace tunora {

void CharacterDTO::SetVO(Shared<CharacterVO> vo, IMasterFinder& finder) {
  m_vo = std::move(vo);
  m_characterMaster = finder.FindMaster<CharacterMasterDTO>(m_vo->character_master_code);
  m_costumeMaster = finder.FindMaster<CostumeMasterDTO>(m_vo->costume_master_code);
  // Rank masters are found by the number as text: rank 12 looks up the code "12".
  m_characterRankMaster = finder.FindMaster<CharacterRankMasterDTO>(std::to_string(m_vo->rank));
}

Shared<CharacterVO> CharacterDTO::CloneVO() const { return Utils::CloneObject(m_vo); }

int64_t CharacterDTO::Id() const { return m_vo->id; }
int CharacterDTO::Rank() const { return m_vo->rank; }
int CharacterDTO::RankExp() const { return m_vo->rank_exp; }
int CharacterDTO::RankCap() const { return m_vo->rank_cap; }
int CharacterDTO::RankCapGain() const { return m_vo->rank_cap_gain; }
int CharacterDTO::AcquiredAt() const { return m_vo->acquired_at; }
bool CharacterDTO::IsNew() const { return m_vo->is_new > 0; }
// Writes into the shared record, so another holder of the same CharacterVO sees the mark cleared
// too.
void CharacterDTO::RemoveNew() { m_vo->is_new = 0; }

Shared<CostumeDetailMasterDTO> CharacterDTO::CostumeDetailMaster() const {
  // Follows the current costume master, which UpdateCostume can swap while the record keeps its
  // old costume code.
  return m_costumeMaster->CostumeDetailMaster();
}

Shared<ChibiCharaMasterDTO> CharacterDTO::ChibiCharaMaster() const { return m_characterMaster->ChibiCharaMaster(); }

// Without a rank master the answer is 0, the same as at the last rank.
int CharacterDTO::NextRankExp() const { return m_characterRankMaster ? m_characterRankMaster->NextExp() : 0; }

std::string CharacterDTO::Live2dModelFile() const { return m_costumeMaster->Live2dModelFile(); }

std::string CharacterDTO::Live2dModelJson() const { return m_costumeMaster->Live2dModelJson(); }

}  // namespace tunora
