/*
 * Joins the player's row for a song with the masters of the song and its opponent, which the
 * constructor looks up by code. Ranks, display texts and the opponent's card, character and
 * costume are then derived on each call, with nothing cached.
 */
#include "records/music/music_dto.h"

#include "foundation/localization/localization_manager.h"
#include "records/character/character_group_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "server/vo/music_vo.h"

namespace tunora {

MusicDTO::MusicDTO(Shared<MusicVO> vo, IMasterFinder& finder)
    : m_vo(std::move(vo)),
      m_musicMaster(finder.FindMaster<MusicMasterDTO>(m_vo->music_master_code)),
      m_enemy(finder.FindMaster<CharacterGroupMemberMasterDTO>(m_vo->enemy_character_group_member_master_code)) {}

std::string MusicDTO::GetFilterText(Filter filter) {
  // The number becomes part of the text key; filters outside the enum take the nearest end, 0 or
  // 11.
  const int index = static_cast<int>(std::clamp(filter, Filter::None, Filter::Unit));
  return LocalizationManager::GetText("music_dto/fliter_name_" + std::to_string(index));
}

std::string MusicDTO::GetTermText(MusicTermTypes term) {
  constexpr int PARADE_INDEX = 5;
  // Terms count from 1 and texts from 0, so term 1 reads text 0, term 6 reads text 5, and anything
  // beyond stays at the nearer end.
  const int index = std::clamp(static_cast<int>(term) - 1, 0, PARADE_INDEX);
  return LocalizationManager::GetText("music_dto/term_name_" + std::to_string(index));
}

std::string MusicDTO::DifficultyText() const {
  static constexpr std::array NAMES{"INVALID", "EASY", "NORMAL", "HARD", "EXPART"};
  return NAMES[static_cast<size_t>(std::clamp(Difficulty(), MusicDifficulties::Invalid, MusicDifficulties::Expert))];
}

MusicRanks MusicDTO::ScoreRank() const {
  // With thresholds 100, 200, 300 and 400, a score of 100 is None, 101 is C, 300 is still B, 301
  // is A and 400 is S.
  if (BestScore() <= m_musicMaster->ClearScoreRankC()) return MusicRanks::None;
  if (BestScore() <= m_musicMaster->ClearScoreRankB()) return MusicRanks::C;
  if (BestScore() <= m_musicMaster->ClearScoreRankA()) return MusicRanks::B;
  return BestScore() < m_musicMaster->ClearScoreRankS() ? MusicRanks::A : MusicRanks::S;
}

Shared<CardMasterDTO> MusicDTO::EnemyCardMaster() const { return m_enemy ? m_enemy->CardMaster() : nullptr; }

Shared<CharacterMasterDTO> MusicDTO::EnemyCharacterMaster() const {
  return m_enemy ? m_enemy->CharacterMaster() : nullptr;
}

Shared<CostumeDetailMasterDTO> MusicDTO::EnemyCostumeDetailMaster() const {
  // An opponent may lack a costume, so both links are checked before going on.
  if (!m_enemy || !m_enemy->CostumeMaster()) return nullptr;
  return m_enemy->CostumeMaster()->CostumeDetailMaster();
}

}  // namespace tunora
