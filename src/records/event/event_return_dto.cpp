/*
 * Fills the returning player's state from the server's answer, wrapping each offered reward in the
 * order received and resolving its character.
 */
#include "records/event/event_return_dto.h"

#include "records/character/character_master_dto.h"
#include "server/vo/event_vo.h"

namespace tunora {

// The values are copied out of the row, which is not kept, so later changes stay in this object.
EventReturnRewardDTO::EventReturnRewardDTO(const Shared<EventReturnRewardVO>& vo, IMasterFinder& finder)
    : RewardDTO(*vo, finder),
      m_code(vo->code),
      m_characterMaster(finder.FindMaster<CharacterMasterDTO>(vo->character_master_code)),
      m_isExchanged(vo->is_exchanged > 0) {}

EventReturnDTO::EventReturnDTO(Shared<EventReturnVO> vo, IMasterFinder& finder) : m_vo(std::move(vo)) {
  for (const auto& reward : m_vo->reward_list) m_rewardList.push_back(MakeShared<EventReturnRewardDTO>(reward, finder));
}

}  // namespace tunora
