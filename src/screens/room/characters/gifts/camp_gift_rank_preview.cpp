/*
 * Works out and shows the rank a character reaches with a given amount of extra experience. Setup
 * fixes the starting point; Gain then walks up from it, rank by rank, and writes the rank, the
 * experience left over, the need and the gauge. What each rank needs is cached in a map that is
 * filled from the character and, when a rank is missing, from the masters.
 */
#include "screens/room/characters/gifts/camp_gift_rank_preview.h"

#include "engine/text/text.h"
#include "records/character/character_dto.h"
#include "records/character/character_rank_master_dto.h"
#include "server/master/master_proxy.h"

namespace tunora {

namespace {

const Color RANK_UP_COLOR{0.13f, 0.78f, 1, 1};
const Color RANK_SAME_COLOR{0, 0, 0, 1};

}  // namespace

DESCRIBE(CampGiftRankPreview) {
  REQUIRED_FIELDS(m_BeforeCharaRank, m_AfterCharaRank, m_RankValue, m_MaxRankValue, m_ExpGauge);
}

void CampGiftRankPreview::SetBeforeRank(int rank) {
  m_BeforeRank = rank;
  m_BeforeCharaRank->SetText(std::to_string(rank));
}

void CampGiftRankPreview::SetAfterRank(int rank) {
  m_AfterRank = rank;
  m_AfterCharaRank->SetText(std::to_string(rank));
}

void CampGiftRankPreview::SetRankExp(int exp) { m_RankValue->SetText(std::to_string(exp)); }

void CampGiftRankPreview::Setup(const CharacterDTO& character) {
  SetAfterRank(character.Rank());
  SetBeforeRank(character.Rank());
  SetRankExp(character.RankExp());
  m_StartRankExp = character.RankExp();
  m_RankCap = character.RankCap();
  // try_emplace leaves a need that is already cached as it is.
  m_RankMaxExpDictionary.try_emplace(std::to_string(character.Rank()), character.NextRankExp());
  m_MaxRankValue->SetText(std::to_string(NeedOf(m_AfterRank)));
}

int CampGiftRankPreview::NeedOf(int rank) const {
  // -1 means that the need of this rank is not cached.
  const auto found = m_RankMaxExpDictionary.find(std::to_string(rank));
  return found == m_RankMaxExpDictionary.end() ? -1 : found->second;
}

// `experience` is the whole gain, not a step: each call starts again from the rank and experience
// of Setup, so a lower count brings the rank back down.
void CampGiftRankPreview::Gain(int experience) {
  SetAfterRank(GetNextRank(experience));
  m_AfterCharaRank->SetTint(m_AfterRank == m_BeforeRank ? RANK_SAME_COLOR : RANK_UP_COLOR);
  if (m_AfterRank < m_RankCap) {
    m_MaxRankValue->SetText(std::to_string(NeedOf(m_AfterRank)));
  } else {
    // No rank follows the cap, so the need of the last step below it stands on both sides and the
    // gauge is full.
    const std::string need = std::to_string(NeedOf(m_AfterRank - 1));
    m_RankValue->SetText(need);
    m_MaxRankValue->SetText(need);
    UpdateGaugeRatio(1, 1);
  }
}

// From rank 2 with 30 experience, needs of 100 and 150 and a cap of 5, a gain of 120 makes 150:
// 100 go to rank 3, the 50 left are short of 150, so the result is rank 3 at 50/150.
int CampGiftRankPreview::GetNextRank(int gain) {
  int rank = m_BeforeRank;
  int exp = gain + m_StartRankExp;
  int need = -1;
  while (rank < m_RankCap) {
    need = NeedOf(rank);
    if (need < 1) need = UpdateRankExp(rank);
    // A need that stays unknown (-1) ends the climb at the current rank.
    if (need < 0 || exp < need) break;
    ++rank;
    exp -= need;
  }
  SetRankExp(exp);
  UpdateGaugeRatio(exp, need);
  return rank;
}

int CampGiftRankPreview::UpdateRankExp(int rank) {
  if (!m_masters) return -1;
  const auto master = m_masters->FindMaster<CharacterRankMasterDTO>(std::to_string(rank));
  const std::string key = std::to_string(rank);
  if (!master || m_RankMaxExpDictionary.contains(key)) return -1;
  m_RankMaxExpDictionary[key] = master->NextExp();
  return master->NextExp();
}

void CampGiftRankPreview::UpdateGaugeRatio(int now, int max) {
  // A need of 0 or less counts as a full gauge, which also avoids dividing by zero.
  float ratio = max > 0 ? static_cast<float>(now) / static_cast<float>(max) : 1.f;
  if (ratio > 1) ratio = 1;
  m_ExpGauge->GetTransform().SetLocalScale(Vec3(ratio, 1, 1));
}

}  // namespace tunora
