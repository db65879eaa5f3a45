/*
 * Works out what the result pages show from the answer to a play, the device's GameData, and the
 * user and cards copied beforehand. SetVO stores these inputs and then derives the ranks, the
 * user's rank steps, the decks and the goals, so it must run before the getters are used. Gains
 * come from the answer, while the "now" values come from the copies, which lets a page run its
 * gauges from the old state to the new one.
 */
#include "records/play/result_dto.h"

#include "records/card/card_dto.h"
#include "records/card/card_level_master_dto.h"
#include "records/card/card_master_dto.h"
#include "records/card/situation_card_master_dto.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/character/character_rank_master_dto.h"
#include "records/music/music_master_dto.h"
#include "records/play/rhythm_end_dto.h"
#include "records/reward/reward_dto.h"
#include "records/user/user_dto.h"
#include "records/user/user_rank_master_dto.h"

namespace tunora {
namespace {

/// The masters of a level or rank and of those above it, up to one that the experience cannot pass.
template <class Master>
std::vector<Shared<Master>> StepsFrom(int step, int64_t exp, IMasterFinder& finder) {
  // The present step always goes in first, so front() is valid for the getters that use it, but it
  // holds null if no master has that number.
  std::vector<Shared<Master>> masters{finder.FindMaster<Master>(std::to_string(step))};
  std::optional<int64_t> total;
  while (const auto next = finder.FindMaster<Master>(std::to_string(++step))) {
    masters.push_back(next);
    // The sum is set once, from the first step above, and the first step that reaches it is the
    // last one added. If the steps above have totals of 100, 250 and 450 and exp is 120, the sum
    // is 220, so 100 and 250 go in and 450 does not. At the top step no master follows and the
    // loop simply ends.
    if (!total) total = next->TotalExp() + exp;
    if (next->TotalExp() >= *total) break;
  }
  return masters;
}

Rewards AllRewards(const RhythmEndDTO::CharactersRewards& characters) {
  Rewards rewards;
  for (const auto& character : characters) {
    for (const auto& entry : character->RankRewards()) {
      rewards.insert(rewards.end(), entry.rewards.begin(), entry.rewards.end());
    }
  }
  return rewards;
}

// Takes the first entry with the character's code and in it the first with the rank. An unknown
// character or a rank without an entry gives an empty list.
Rewards RewardsOfRank(const RhythmEndDTO::CharactersRewards& characters, int rank, const std::string& characterCode) {
  const auto character =
      std::ranges::find(characters, characterCode, [](const auto& entry) { return entry->CharacterMaster()->Code(); });
  if (character == characters.end()) return {};
  for (const auto& entry : (*character)->RankRewards()) {
    if (entry.rank == rank) return entry.rewards;
  }
  return {};
}

}  // namespace

// m_rankMasters reads m_character because the parameter has been moved from by then, so
// m_character must stay declared before it. Widening to 64 bits before the addition keeps the sum
// from overflowing an int.
ResultDTO::ResultCardDTO::ResultCharacterDTO::ResultCharacterDTO(Shared<CharacterDTO> character, int gainExp,
                                                                 IMasterFinder& finder)
    : m_character(std::move(character)),
      m_gainExp(gainExp),
      m_rankMasters(
          StepsFrom<CharacterRankMasterDTO>(m_character->Rank(), int64_t{m_character->RankExp()} + gainExp, finder)) {}

Shared<CharacterMasterDTO> ResultDTO::ResultCardDTO::ResultCharacterDTO::CharacterMaster() const {
  return m_character->CharacterMaster();
}

// Members are initialized in the order of their declaration: m_card and m_gainExp must come before
// the members that are built from them.
ResultDTO::ResultCardDTO::ResultCardDTO(Shared<CardDTO> card, const RhythmEndDTO& end, IMasterFinder& finder)
    : m_card(std::move(card)),
      m_gainExp(end.GainCardPoint().Exp()),
      m_gainProfessionalPoint(end.GainCardPoint().ProfessionalPoint()),
      m_levelMasters(StepsFrom<CardLevelMasterDTO>(m_card->Level(), int64_t{m_card->Exp()} + m_gainExp, finder)),
      m_character(
          MakeShared<ResultCharacterDTO>(m_card->Character(), end.GainCharacterPoint().CharacterRankExp(), finder)) {}

Shared<CardMasterDTO> ResultDTO::ResultCardDTO::CardMaster() const { return m_card->CardMaster(); }

Shared<RewardDTO> ResultDTO::GameRewardDTO::RewardUnitDTO::Reward() const {
  return m_rewardMaster ? m_rewardMaster->Reward() : nullptr;
}

ResultDTO::GameRewardDTO::GameRewardDTO(const RhythmEndDTO& end, const GameData& gameData) {
  // Combo counts only for a play by hand, while score and clears also count for a daily auto play.
  // A ticket counts for none of the three.
  const bool isByHand = gameData.AutoPlay == GameData::AutoPlayMode::NO_USE;
  const bool isByTicket = gameData.AutoPlay == GameData::AutoPlayMode::AUTO_TICKET;
  const MusicMasterDTO& music = *end.MusicMaster();
  const auto before = end.ScoreBoard();
  // NoData is -1 and so falls short of any threshold from 0 up. The order of these calls is also
  // the order of the goals in m_achieveRewards.
  m_score = Judge(music, ResultKind::KindScore, isByTicket ? NoData : gameData.Score, before.Score());
  m_combo = Judge(music, ResultKind::KindCombo, isByHand ? gameData.Combo : NoData, before.Combo());
  m_clear = Judge(music, ResultKind::KindClear, isByTicket ? NoData : end.TotalClearCount(), before.PlayCount());
}

ResultDTO::GameRewardDTO::Goals ResultDTO::GameRewardDTO::Judge(const MusicMasterDTO& music, ResultKind kind, int value,
                                                                int achievedRank) {
  // This cast and the one to MusicRanks work because the enums share their numbers, such as
  // KindScore and Score at 1, or RankS and S at 4.
  const auto missionType = static_cast<MusicMissionTypes>(kind);
  Goals goals{.value = value, .achieved = static_cast<Rank>(achievedRank)};
  for (const Rank rank : {Rank::RankC, Rank::RankB, Rank::RankA, Rank::RankS}) {
    const auto musicRank = static_cast<MusicRanks>(rank);
    const auto unit = MakeShared<RewardUnitDTO>(music.Threshold(missionType, musicRank),
                                                music.GetRewardMaster(missionType, musicRank));
    goals.units[rank] = unit;
    // Ranks reached earlier are not rewarded again. With thresholds of 100, 200, 300 and 400 for C
    // to S, a value of 320 and C already achieved, B and A are added.
    if (rank > goals.achieved && value >= unit->Value()) m_achieveRewards.push_back(unit);
  }
  return goals;
}

Shared<ResultDTO::GameRewardDTO::RewardUnitDTO> ResultDTO::GameRewardDTO::GetUnit(Rank rank,
                                                                                  ResultKind resultKind) const {
  const auto unitOf = [rank](const Goals& goals) {
    // Only C to S have units, so RankZ and Max give null.
    return goals.units.contains(rank) ? goals.units.at(rank) : nullptr;
  };
  if (resultKind == ResultKind::KindScore) return unitOf(m_score);
  if (resultKind == ResultKind::KindCombo) return unitOf(m_combo);
  return resultKind == ResultKind::KindClear ? unitOf(m_clear) : nullptr;
}

std::vector<std::string> ResultDTO::GameRewardDTO::GetItemAssetBundleNames() const {
  std::vector<std::string> names;
  for (const Goals* goals : {&m_score, &m_combo, &m_clear}) {
    for (const auto& [rank, unit] : goals->units) {
      // Goals without a reward are left out, and a name shared by several goals appears more than
      // once.
      if (const auto reward = unit->Reward()) names.push_back(reward->AssetName());
    }
  }
  return names;
}

void ResultDTO::SetVO(Shared<RhythmEndDTO> data, Shared<UserDTO> previousUserDTO,
                      std::vector<Shared<CardDTO>> previousCardDTOs, const GameData& gameData, IMasterFinder& finder) {
  m_rhythmEnd = std::move(data);
  m_previousUser = std::move(previousUserDTO);
  m_previousCards = std::move(previousCardDTOs);
  m_gameData = gameData;
  // The steps from here on read the members set above; MusicMaster() already goes through
  // m_rhythmEnd.
  SetRank(gameData, *MusicMaster());
  SetUserRanks(finder);
  SetCards(finder);
  m_reward = MakeShared<GameRewardDTO>(*m_rhythmEnd, gameData);
}

// Uses the device's score and combo in every auto play mode, unlike GameRewardDTO, which replaces
// some with NoData. Subclasses may override it to set the two ranks in another way.
void ResultDTO::SetRank(const GameData& gameData, const MusicMasterDTO& musicMaster) {
  m_scoreRank = static_cast<Rank>(musicMaster.RankOf(MusicMissionTypes::Score, gameData.Score));
  m_comboRank = static_cast<Rank>(musicMaster.RankOf(MusicMissionTypes::Combo, gameData.Combo));
}

void ResultDTO::SetUserRanks(IMasterFinder& finder) {
  m_nowRank = finder.FindMaster<UserRankMasterDTO>(std::to_string(m_previousUser->Rank()));
  const int64_t total = int64_t{m_nowRank->TotalExp()} + NowExp() + GainExp();
  // With a present rank at 100, 50 experience in it and a gain of 120, the total is 270. A next
  // rank at 250 is added and passed, then one at 450 is added and ends the loop.
  for (auto rank = m_nowRank; rank->TotalExp() <= total;) {
    rank = finder.FindMaster<UserRankMasterDTO>(std::to_string(rank->Rank() + 1));
    // At the highest rank the list ends with that rank, or stays empty if the player already had
    // it.
    if (!rank) return;
    m_userRankMasters.push_back(rank);
  }
}

void ResultDTO::SetCards(IMasterFinder& finder) {
  constexpr size_t SLOTS = std::tuple_size_v<DeckCards>;
  // Rounds up, so seven cards make (7 + 4) / 5 = 2 decks, and no cards make none.
  m_resultDeck.resize((m_previousCards.size() + SLOTS - 1) / SLOTS);
  for (size_t i = 0; i < m_previousCards.size(); ++i) {
    // An empty slot is skipped but still counts in i, so the cards after it keep their places.
    if (!m_previousCards[i]) continue;
    m_resultDeck[i / SLOTS][i % SLOTS] = MakeShared<ResultCardDTO>(m_previousCards[i], *m_rhythmEnd, finder);
  }
}

ResultDTO::Rank ResultDTO::GetScoreRank(int score, std::span<const int> clearScores) {
  // Starts at S and goes down one rank for each threshold missed, so the thresholds must run from
  // highest to lowest and number at most four. A score of 320 against 400, 300, 200 and 100 misses
  // S and gives A; with no threshold met the result is RankZ.
  int rank = static_cast<int>(Rank::RankS);
  for (const int threshold : clearScores) {
    if (score >= threshold) return static_cast<Rank>(rank);
    --rank;
  }
  return Rank::RankZ;
}

ResultDTO::Rank ResultDTO::GetClearRank(int clear, const MusicMasterDTO& musicMaster) {
  return static_cast<Rank>(musicMaster.RankOf(MusicMissionTypes::Clear, clear));
}

Shared<MusicMasterDTO> ResultDTO::MusicMaster() const { return m_rhythmEnd->MusicMaster(); }

Shared<MusicProfileMasterDTO> ResultDTO::MusicProfileMaster() const { return MusicMaster()->MusicProfileMaster(); }

int ResultDTO::HighScore() const { return m_rhythmEnd->HighScore(); }

bool ResultDTO::IsNewRecordScore() const { return m_rhythmEnd->IsNewRecordScore(); }

bool ResultDTO::IsNewRecordCombo() const { return m_rhythmEnd->IsNewRecordCombo(); }

// Experience within the present rank: SetUserRanks adds it to that rank's TotalExp to get the
// whole.
int ResultDTO::NowExp() const { return m_previousUser->RankExp(); }

int ResultDTO::GainExp() const { return m_rhythmEnd->GainUserPoint().Exp(); }

int ResultDTO::NowGold() const { return m_previousUser->Gold(); }

int ResultDTO::GainGold() const { return m_rhythmEnd->GainUserPoint().Gold(); }

const std::vector<Shared<BonusRewardDTO>>& ResultDTO::ResultRewards() const { return m_rhythmEnd->Rewards(); }

Rewards ResultDTO::CharacterRankupRewards() const { return AllRewards(m_rhythmEnd->CharactersRankUpRewards()); }

std::vector<Shared<SituationCardMasterDTO>> ResultDTO::SituationCardMasters() const {
  std::vector<Shared<SituationCardMasterDTO>> masters;
  for (const auto& reward : AllRewards(m_rhythmEnd->SituationRewards())) {
    // Situation rewards of other kinds are left out, so this list may be shorter than the rewards
    // themselves.
    if (auto card = reward->Reward().As<SituationCardMasterDTO>()) masters.push_back(card);
  }
  return masters;
}

Rewards ResultDTO::GetCharactersRankupRewards(int rank, const std::string& characterCode) const {
  return RewardsOfRank(m_rhythmEnd->CharactersRankUpRewards(), rank, characterCode);
}

Rewards ResultDTO::GetSituationRewards(int rank, const std::string& characterCode) const {
  return RewardsOfRank(m_rhythmEnd->SituationRewards(), rank, characterCode);
}

}  // namespace tunora
