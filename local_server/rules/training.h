#pragma once

#include "local_server/rules/cards.h"
#include "server/vo/card_master_vo.h"

namespace tunora::local {

/// How often each released node of one card's board has given its reward.
struct BoardState {
  std::map<std::string, int> timesByNode;
  int lastIndex = 0;
  RECORD_FIELDS(timesByNode, lastIndex)
};

struct TrainingState {
  std::map<std::string, BoardState> boardsByCard;
  RECORD_FIELDS(boardsByCard)
};

inline std::vector<CardNodeMasterVO> BoardNodes(const Masters& masters, const CardMasterVO& card) {
  std::vector<CardNodeMasterVO> nodes;
  std::ranges::copy_if(masters.All<CardNodeMasterVO>(), std::back_inserter(nodes),
                       [&](const auto& node) { return node.card_node_code == card.card_node_code; });
  return nodes;
}

/// The start of a board always is.
inline bool IsNodeReleased(Player& player, const std::string& cardMasterCode, const CardNodeMasterVO& node) {
  const auto& boards = player.State<TrainingState>().boardsByCard;
  return node.icon_file_name == NodeIcon::START ||
         (boards.contains(cardMasterCode) && boards.at(cardMasterCode).timesByNode.contains(node.code));
}

}  // namespace tunora::local
