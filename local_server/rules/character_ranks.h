#pragma once

#include "local_server/rules/cards.h"
#include "server/vo/character_vo.h"

namespace tunora::local {

/// What a character's new ranks brought, with one entry for each rank that brought anything.
struct RankUpRewards {
  std::vector<Shared<CharactersRankupRewardVO>> rewards;
  std::vector<Shared<CharactersRankupRewardVO>> situationCards;
};

/// AddCharacterExp, and then the delivery of the new ranks' rewards and of the situation cards that they complete.
RankUpRewards RaiseCharacterRank(Player& player, CharacterVO& character, int exp);
/// The same, as the answer to a gift: with the voices that the new ranks unlock.
CharacterRankUpRewardsVO GiveCharacterExp(Player& player, const Shared<CharacterVO>& character, int exp);

}  // namespace tunora::local
