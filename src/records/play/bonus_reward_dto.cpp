/*
 * Keeps the bonus part of a reward next to the base reward and sorts its item into a kind.
 */
#include "records/play/bonus_reward_dto.h"

#include "records/item/item_master_dto.h"
#include "server/vo/reward_vo.h"

namespace tunora {

void BonusRewardDTO::SetVO(Shared<BonusRewardVO> vo, IMasterFinder& finder) {
  // The base takes its share first, as vo is null after the move below.
  RewardDTO::SetVO(vo, finder);
  m_bonus = std::move(vo);
}

BonusRewardDTO::SpKind BonusRewardDTO::GetSpKind() const {
  const auto item = Reward().As<ItemMasterDTO>();
  // Rewards that are not items have no kind.
  if (!item) return SpKind::None;
  using enum ItemMasterDTO::SubCategories;
  switch (item->SubCategory()) {
    case CARD_NODE_ITEM_RED:
    case EVENT_TRADE_MATERIAL_A: return SpKind::KindA;
    case CARD_NODE_ITEM_BLUE:
    case EVENT_TRADE_MATERIAL_B: return SpKind::KindB;
    case CARD_NODE_ITEM_YELLOW:
    case EVENT_TRADE_MATERIAL_C: return SpKind::KindC;
    default: return SpKind::None;
  }
}

}  // namespace tunora
