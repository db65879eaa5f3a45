#pragma once

#include "records/reward/reward_dto.h"
#include "server/vo/reward_vo.h"

namespace tunora {

/// A reward of a play, part of which may be a bonus.
class BonusRewardDTO : public RewardDTO {
 public:
  enum class SpKind { None = 0, KindA = 2, KindB, KindC, KindSP };

  void SetVO(Shared<BonusRewardVO> vo, IMasterFinder& finder);

  int BonusQuantity() const { return m_bonus->bonus_quantity; }
  int BonusType() const { return m_bonus->bonus_type; }
  /// Goes by the kind of item, so never KindSP.
  SpKind GetSpKind() const;
  bool IsSpKindABC() const { return GetSpKind() != SpKind::None; }
  bool IsSpKindSP() const { return BonusType() == static_cast<int>(SpKind::KindSP); }

 private:
  Shared<BonusRewardVO> m_bonus;
};

}  // namespace tunora
