#pragma once

#include <map>

#include "records/card/card_node_master_dto.h"
#include "server/vo/card_vo.h"

namespace tunora {

/// A node that the server reports as released.
class CardNodeDTO {
 public:
  explicit CardNodeDTO(int nodeIndex) : m_nodeIndex(nodeIndex) {}
  int NodeIndex() const { return m_nodeIndex; }

 private:
  int m_nodeIndex;
};

/// How often a node's reward has been received.
class CardNodeRewardDTO : public HashHoldableDTO<CardNodeRewardVO> {
 public:
  void SetVO(Shared<CardNodeRewardVO> vo, IMasterFinder& finder);

  const Shared<CardNodeMasterDTO>& CardNodeMaster() const { return m_cardNodeMaster; }
  int RewardReceivedCount() const { return m_vo->reward_received_count; }
  int NodeIndex() const { return m_vo->node_index; }

 private:
  Shared<CardNodeMasterDTO> m_cardNodeMaster;
};

/// The state of one card's training board.
class CardNodesDTO : public HashHoldableDTO<CardNodesVO> {
 public:
  void SetVO(Shared<CardNodesVO> vo, IMasterFinder& finder);
  void UpdateCardNodeRewards(const std::vector<Shared<CardNodeRewardVO>>& rewards, IMasterFinder& finder);

  int LastReleaseIndex() const { return m_vo->last_release_index; }
  int LimitBreak() const { return m_vo->limit_break; }
  /// Index 0, which stands for no prerequisite, counts as released once the board is loaded.
  bool IsReleased(int unlockNodeIndex) const;
  Shared<CardNodeRewardDTO> GetCardNodeReward(const std::string& nodeMasterCode) const;
  int GetCardNodeRewardCount(const std::string& nodeMasterCode) const;

  std::vector<CardNodeDTO> CardNodes;
  /// Those released since the board was loaded.
  std::vector<Shared<CardNodeMasterDTO>> ClientReleaseNodes;
  std::map<std::string, Shared<CardNodeRewardDTO>> CardNodeRewardDic;
};

}  // namespace tunora
