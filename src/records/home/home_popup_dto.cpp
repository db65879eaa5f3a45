/*
 * Builds the popup's one-time gifts from the server's answer, each with its rewards in index
 * order.
 */
#include "records/home/home_popup_dto.h"

#include "server/vo/home_vo.h"

namespace tunora {

OnetimeLoginBonusDTO::OnetimeLoginBonusDTO(Shared<OnetimeLoginBonusVO> vo, IMasterFinder& finder)
    : m_vo(std::move(vo)) {
  // The new reward is added first and then filled in through the reference that emplace_back
  // returns; the sort must follow, since it reads the indexes.
  for (const auto& reward : m_vo->rewards) m_rewards.emplace_back(MakeShared<IndexRewardDTO>())->SetVO(reward, finder);
  std::ranges::stable_sort(m_rewards, {}, [](const auto& reward) { return reward->Index(); });
}

HomePopupDTO::HomePopupDTO(const Shared<HomePopUpVO>& vo, IMasterFinder& finder)
    : m_presentBoxCount(vo->present_count) {
  for (const auto& bonus : vo->onetime_login_bonuses) {
    m_bonuses.push_back(MakeShared<OnetimeLoginBonusDTO>(bonus, finder));
  }
}

}  // namespace tunora
