/*
 * Gives the song screens one object for a song at one difficulty, combining the player's results
 * with master data. Results come from the row, costs and goals from the music master, and titles
 * and jackets from the profile behind that master. Most getters only forward along this chain, so
 * they need each link on it to have been found. A small record for the song list's tabs sits
 * alongside.
 */
#pragma once

#include "records/music/music_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "server/vo/music_vo.h"

namespace tunora {

// Only shared pointers to these appear here, so declarations are enough; code that calls into them
// must include their own headers.
class CardMasterDTO;
class CharacterGroupMemberMasterDTO;
class CharacterMasterDTO;
class CostumeDetailMasterDTO;

/// The player's record of one song at one difficulty.
class MusicDTO {
 public:
  // The order matters: GetFilterText uses the position as the text's number and clamps between
  // None and Unit. A filter inserted in the middle would shift the texts of those after it.
  enum class Filter { None, AllType, Red, Blue, Green, NotClear, Score, Combo, Clear, Solo, Duet, Unit };
  // Starts at 1, so a zero stands for none of these sorts.
  enum class Sort { Default = 1, Title, Level, Score };

  // The finder is used only during construction and is not kept.
  MusicDTO(Shared<MusicVO> vo, IMasterFinder& finder);

  static std::string GetFilterText(Filter filter);
  static std::string GetTermText(MusicTermTypes term);

  int BestScore() const { return m_vo->best_score; }
  int BestCombo() const { return m_vo->best_combo; }
  int TotalClearCount() const { return m_vo->total_clear_count; }
  bool IsCleared() const { return m_vo->is_clear != 0; }
  bool IsNew() const { return m_vo->is_new != 0; }
  /// A score must pass the thresholds of C, B and A, but only reach that of S.
  MusicRanks ScoreRank() const;
  // Unlike ScoreRank, reaching a threshold is enough. With the default goals a combo of 200 gives
  // C and one of 800 gives S.
  MusicRanks ComboRank() const { return m_musicMaster->RankOf(MusicMissionTypes::Combo, BestCombo()); }
  // Default goals grow with the difficulty: at difficulty 3, rank S asks for 4 * 4 * 3 = 48
  // clears.
  MusicRanks ClearRank() const { return m_musicMaster->RankOf(MusicMissionTypes::Clear, TotalClearCount()); }

  const Shared<MusicMasterDTO>& MusicMaster() const { return m_musicMaster; }
  MusicDifficulties Difficulty() const { return m_musicMaster->Difficulty(); }
  std::string DifficultyText() const;
  int DifficultyLevel() const { return m_musicMaster->DifficultyLevel(); }
  int RequiredActionPoint() const { return m_musicMaster->RequiredActionPoint(); }
  int RequiredItemQuantity() const { return m_musicMaster->RequiredItemQuantity(); }

  // The music master leaves this empty if its profile code finds nothing; the getters below read
  // through it and need it set.
  const Shared<MusicProfileMasterDTO>& MusicProfileMaster() const { return m_musicMaster->MusicProfileMaster(); }
  std::string ProfileMasterCode() const { return MusicProfileMaster()->Code(); }
  const std::string& Title() const { return MusicProfileMaster()->Title(); }
  const std::string& ViewTitle() const { return MusicProfileMaster()->ViewTitle(); }
  std::string ArtistName() const { return MusicProfileMaster()->ArtistName(); }
  const std::string& Composer() const { return MusicProfileMaster()->Composer(); }
  const std::string& LyricsPerson() const { return MusicProfileMaster()->LyricsPerson(); }
  const std::string& Description() const { return MusicProfileMaster()->Description(); }
  const std::string& ArtworkFileName() const { return MusicProfileMaster()->ArtworkFileName(); }
  const std::string& SongName() const { return MusicProfileMaster()->FileName(); }
  MusicTermTypes TermType() const { return MusicProfileMaster()->TermType(); }
  MusicFeelTypes FeelType() const { return MusicProfileMaster()->FeelType(); }
  MusicSingerTypes SingerType() const { return MusicProfileMaster()->SingerType(); }
  std::string JacketAssetBundleName() const { return MusicProfileMaster()->JacketAssetBundleName(); }
  std::string LargeJacketTextureName() const { return MusicProfileMaster()->LargeJacketTextureName(); }
  std::string DetailJacketTexutreName() const { return MusicProfileMaster()->DetailJacketTexutreName(); }
  std::string MiddleJacketTextureName() const { return MusicProfileMaster()->MiddleJacketTextureName(); }
  std::string SmallJacketTextureName() const { return MusicProfileMaster()->SmallJacketTextureName(); }

  /// All four are none for a song without an opponent.
  const Shared<CharacterGroupMemberMasterDTO>& EnemyCharacterGroupMemberMaster() const { return m_enemy; }
  Shared<CardMasterDTO> EnemyCardMaster() const;
  Shared<CharacterMasterDTO> EnemyCharacterMaster() const;
  // Also none when the opponent has no costume.
  Shared<CostumeDetailMasterDTO> EnemyCostumeDetailMaster() const;

 private:
  // Must stay the first member: the constructor reads the codes for the other two from it, and
  // members are initialised in the order they are declared.
  Shared<MusicVO> m_vo;
  Shared<MusicMasterDTO> m_musicMaster;
  Shared<CharacterGroupMemberMasterDTO> m_enemy;
};

/// A tab of the song list.
class MusicCategoryDTO {
 public:
  explicit MusicCategoryDTO(Shared<MusicCategoryVO> vo) : m_vo(std::move(vo)) {}

  // Tab names come from the server's row, unlike the filter and term names, which are localized
  // texts.
  const std::string& Name() const { return m_vo->name; }
  const std::string& ShortName() const { return m_vo->short_name; }
  // A number outside the enum passes through unchanged; GetTermText clamps it when a text is
  // wanted.
  MusicTermTypes TermType() const { return static_cast<MusicTermTypes>(m_vo->term_type); }

 private:
  Shared<MusicCategoryVO> m_vo;
};

}  // namespace tunora
