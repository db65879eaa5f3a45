/*
 * Builds the present objects from the server's records, giving each one a reward made from its
 * category, code and quantity.
 */
#include "records/present/present_box_dto.h"

#include "server/vo/present_vo.h"
#include "server/vo/reward_vo.h"

namespace tunora {

// The reward reads m_vo, not the moved-from vo, so m_vo must stay declared first.
PresentBoxDTO::PresentBoxDTO(Shared<PresentBoxVO> vo, IMasterFinder& finder)
    : m_vo(std::move(vo)),
      m_reward(MakeShared<RewardDTO>(RewardVO{m_vo->gain_category, m_vo->gain_master_code, m_vo->quantity}, finder)) {}

// Keeps the order of the answer; an empty page gives an empty list.
PresentBoxesDTO::PresentBoxesDTO(Shared<PresentBoxesVO> vo, IMasterFinder& finder) : m_vo(std::move(vo)) {
  for (const auto& present : m_vo->present_boxes) m_presents.push_back(MakeShared<PresentBoxDTO>(present, finder));
}

// Depends on the same member order as PresentBoxDTO.
PresentReceivedBoxDTO::PresentReceivedBoxDTO(Shared<PresentReceivedBoxVO> vo, IMasterFinder& finder)
    : m_vo(std::move(vo)),
      m_reward(MakeShared<RewardDTO>(RewardVO{m_vo->gain_category, m_vo->gain_master_code, m_vo->quantity}, finder)) {}

}  // namespace tunora
