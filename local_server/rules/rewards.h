#pragma once

#include "local_server/rules/cards.h"
#include "local_server/rules/collection.h"
#include "server/vo/present_vo.h"
#include "server/vo/reward_vo.h"

namespace tunora::local {

/// The reward of a row that has gain_category, gain_master_code and gain_quantity.
template <class Row>
RewardVO RewardOf(const Row& row) {
  return {row.gain_category, row.gain_master_code, row.gain_quantity};
}

/// Gives a reward of any category at once, and raises RewardGranted. Returns the cards that it added or changed.
std::vector<AddedCard> Grant(Player& player, const RewardVO& reward);

/// For an item pack this is raised for each of its contents.
struct RewardGranted {
  RewardVO reward;
};

/// The presents that wait to be received, oldest first.
struct PresentsState {
  std::vector<PresentBoxVO> presents;
  int lastId = 0;
  RECORD_FIELDS(presents, lastId)
};

/// Those that have expired are dropped first.
std::vector<PresentBoxVO>& WaitingPresents(Player& player);
void SendPresent(Player& player, const RewardVO& reward, const std::string& message);
/// Does what the client's reward dialogs tell the player: items, cards and room objects go to the present box with
/// the message, and anything else is granted at once.
void Deliver(Player& player, const RewardVO& reward, const std::string& message);

}  // namespace tunora::local
