/*
 * Adds experience to a character and delivers what the ranks gained bring. RaiseCharacterRank
 * first moves the rank to its final value and then goes through the ranks passed, collecting the
 * rewards of each from the tables and delivering them. GiveCharacterExp wraps this into the answer
 * for the client.
 */
#include "local_server/rules/character_ranks.h"

#include "engine/format/parse.h"
#include "local_server/rules/rewards.h"
#include "server/vo/birthday_master_vo.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/character_vo.h"
#include "server/vo/reward_vo.h"

namespace tunora::local {
namespace {

std::vector<RewardVO> RankRewards(Player& player, const CharacterVO& character, int rank) {
  std::vector<RewardVO> rewards;
  for (const auto& row : player.world.masters.All<CharacterRankRewardMasterVO>()) {
    if (row.character_master_code == character.character_master_code && row.rank == rank &&
        IsReleased(row, player.world.now))
      rewards.push_back(RewardOf(row));
  }
  return rewards;
}

/// Whether this rank of this character is the last condition that the group waited for.
bool Completes(Player& player, const std::string& groupCode, const CharacterVO& character, int rank) {
  // A group is complete when every character it names has reached the rank asked for, and one of
  // those conditions is this very step. Say it wants A at rank 5 and B at rank 3, which B has.
  // When A rises from 4 to 6, step 5 completes it and step 6 does not, as no condition names rank
  // 6. An unknown group completes nothing.
  bool isNamed = false;
  for (const auto& condition : player.world.masters.All<SituationSettingMasterVO>()) {
    if (condition.group_code != groupCode) continue;
    const auto named = FindCharacter(player, condition.character_master_code);
    if (!named || named->rank < condition.character_rank) return false;
    isNamed |= named->id == character.id && condition.character_rank == rank;
  }
  return isNamed;
}

std::vector<RewardVO> SituationCards(Player& player, const CharacterVO& character, int rank) {
  std::vector<RewardVO> cards;
  for (const auto& row : player.world.masters.All<SituationRewardMasterVO>()) {
    // The table writes its quantities as text.
    if (Completes(player, row.situation_setting_master_group_code, character, rank))
      cards.push_back({row.gain_category, row.gain_master_code, ParseInt(row.gain_quantity).value_or(1)});
  }
  return cards;
}

void DeliverStep(Player& player, int rank, const std::vector<RewardVO>& rewards,
                 std::vector<Shared<CharactersRankupRewardVO>>& steps) {
  // A rank that brings nothing leaves no entry in the answer.
  if (rewards.empty()) return;
  const auto step = steps.emplace_back(MakeShared<CharactersRankupRewardVO>(rank));
  for (const RewardVO& reward : rewards) {
    Deliver(player, reward, fmt::format("A reward for character rank {}.", rank));
    step->rewards.push_back(MakeShared<RewardVO>(reward));
  }
}

}  // namespace

RankUpRewards RaiseCharacterRank(Player& player, CharacterVO& character, int exp) {
  // Must be read before the experience is added, which changes the rank in place.
  const int before = character.rank;
  AddCharacterExp(player.world.masters, character, exp);
  RankUpRewards result;
  // A single gain can pass several ranks: from 2 to 4, the rewards of 3 and of 4 are both given.
  // Without a step the loop does not run and the result stays empty.
  for (int rank = before + 1; rank <= character.rank; ++rank) {
    DeliverStep(player, rank, RankRewards(player, character, rank), result.rewards);
    DeliverStep(player, rank, SituationCards(player, character, rank), result.situationCards);
  }
  return result;
}

CharacterRankUpRewardsVO GiveCharacterExp(Player& player, const Shared<CharacterVO>& character, int exp) {
  const RankUpRewards gained = RaiseCharacterRank(player, *character, exp);
  std::vector<std::string> voices;
  for (const auto& step : gained.rewards) {
    for (const auto& reward : step->rewards) {
      // Voices are listed by code in addition; they also remain among the rewards of their step.
      if (reward->gain_category == Category::VOICE) voices.push_back(reward->gain_master_code);
    }
  }
  return {character, voices, gained.rewards, gained.situationCards};
}

}  // namespace tunora::local
