/*
 * Joins a rank row with its card master and with the player's own copy of that card.
 */
#include "records/ranking/rank_detail_dto.h"

#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "server/vo/card_vo.h"

namespace tunora {

// m_vo is declared before m_cardMaster and so is already set when the lookup reads the code from
// it.
RankDetailDTO::RankDetailDTO(Shared<RankDetailVO> vo, const std::vector<Shared<CardDTO>>& cards, IMasterFinder& finder)
    : m_vo(std::move(vo)), m_cardMaster(finder.FindMaster<CardMasterDTO>(m_vo->card_master_code)) {
  // The first card with the same master code is taken.
  const auto owned =
      std::ranges::find(cards, m_vo->card_master_code, [](const auto& card) { return card->CardMaster()->Code(); });
  if (owned != cards.end()) m_limitBreak = (*owned)->LimitBreak();
}

std::string RankDetailDTO::AssetBundleName() const {
  return IsAwake() ? m_cardMaster->AssetBundleAwakeName() : m_cardMaster->AssetBundleNormalName();
}

}  // namespace tunora
