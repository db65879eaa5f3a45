/*
 * Holds the state of a card's training board as the server reports it, and answers which nodes are
 * released and how often a reward was received. SetVO rebuilds the list of released nodes and
 * merges the rewards; UpdateCardNodeRewards can also be called alone to bring in newer counts.
 */
#include "records/card/card_nodes_dto.h"

#include "server/vo/card_vo.h"

#include <algorithm>

namespace tunora {

void CardNodeRewardDTO::SetVO(Shared<CardNodeRewardVO> vo, IMasterFinder& finder) {
  m_vo = std::move(vo);
  m_cardNodeMaster = finder.FindMaster<CardNodeMasterDTO>(m_vo->card_node_master_code);
}

void CardNodesDTO::SetVO(Shared<CardNodesVO> vo, IMasterFinder& finder) {
  // A null record is replaced by a default one, so the code below has an object to read and
  // IsReleased takes the board as loaded.
  m_vo = vo ? std::move(vo) : MakeShared<CardNodesVO>();
  CardNodes.clear();
  for (const int index : m_vo->release_indexes) CardNodes.emplace_back(index);
  UpdateCardNodeRewards(m_vo->card_node_rewards, finder);
}

void CardNodesDTO::UpdateCardNodeRewards(const std::vector<Shared<CardNodeRewardVO>>& rewards, IMasterFinder& finder) {
  for (const auto& vo : rewards) {
    const auto reward = MakeShared<CardNodeRewardDTO>();
    reward->SetVO(vo, finder);
    // A record for a node already listed replaces its entry, and entries for other nodes stay.
    CardNodeRewardDic[vo->card_node_master_code] = reward;
  }
}

bool CardNodesDTO::IsReleased(int unlockNodeIndex) const {
  if (!m_vo) return false;
  // Server and client releases both count: with 1 and 2 in CardNodes and a node of index 3 in
  // ClientReleaseNodes, 0 to 3 are released and 4 is not.
  return unlockNodeIndex == 0 || std::ranges::count(CardNodes, unlockNodeIndex, &CardNodeDTO::NodeIndex) > 0 ||
         std::ranges::any_of(ClientReleaseNodes,
                             [&](const auto& node) { return node->NodeIndex() == unlockNodeIndex; });
}

Shared<CardNodeRewardDTO> CardNodesDTO::GetCardNodeReward(const std::string& nodeMasterCode) const {
  return CardNodeRewardDic.contains(nodeMasterCode) ? CardNodeRewardDic.at(nodeMasterCode) : nullptr;
}

int CardNodesDTO::GetCardNodeRewardCount(const std::string& nodeMasterCode) const {
  const auto reward = GetCardNodeReward(nodeMasterCode);
  // A node without a reward record counts as never received, so callers need no null check.
  return reward ? reward->RewardReceivedCount() : 0;
}

}  // namespace tunora
