#pragma once

#include "records/reward/reward_dto.h"
#include "server/vo/reward_vo.h"

namespace tunora {

/// A reward with its place on a sheet.
class IndexRewardDTO : public RewardDTO {
 public:
  void SetVO(const Shared<IndexRewardVO>& vo, IMasterFinder& finder) {
    RewardDTO::SetVO(vo, finder);
    m_index = vo->index;
  }

  int Index() const { return m_index; }

 private:
  int m_index = 0;
};

}  // namespace tunora
