#pragma once

#include "server/master/master_finder.h"
#include "server/vo/card_vo.h"

namespace tunora {

class CardDTO;
class CardMasterDTO;

/// What one card has added to its character's rank.
class RankDetailDTO {
 public:
  RankDetailDTO(Shared<RankDetailVO> vo, const std::vector<Shared<CardDTO>>& cards, IMasterFinder& finder);

  const Shared<CardMasterDTO>& CardMaster() const { return m_cardMaster; }
  int CurrentGain() const { return m_vo->current_gain; }
  int MaxGain() const { return m_vo->max_gain; }
  bool IsAwake() const { return m_vo->is_awake > 0; }
  /// 0 for a card that the player does not own.
  int LimitBreak() const { return m_limitBreak; }
  std::string AssetBundleName() const;

 private:
  Shared<RankDetailVO> m_vo;
  Shared<CardMasterDTO> m_cardMaster;
  int m_limitBreak = 0;
};

}  // namespace tunora
