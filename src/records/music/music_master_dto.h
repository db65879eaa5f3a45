#pragma once

#include "records/music/music_types.h"
#include "server/master/master_dto.h"
#include "server/vo/music_master_vo.h"

namespace tunora {

class MusicProfileMasterDTO;
class RewardDTO;

/// What a song gives for reaching one rank of score, combo or clear count.
class MusicPlayRewardMasterDTO : public MasterDTO<MusicPlayRewardMasterVO> {
 public:
  const std::string& GainCategory() const { return m_vo->gain_category; }
  const std::string& GainMasterCode() const { return m_vo->gain_master_code; }
  int GainQuantity() const { return m_vo->gain_quantity; }
  MusicMissionTypes MusicMissionType() const { return ToEnum<MusicMissionTypes>(m_vo->play_type); }
  MusicRanks MusicRank() const { return ToEnum<MusicRanks>(m_vo->play_difficulty); }
  const Shared<RewardDTO>& Reward() const { return m_reward; }
  bool ContainsGroup(const std::string& groupCode) const { return groupCode == m_vo->group_code; }

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  Shared<RewardDTO> m_reward;
};

/// One song at one difficulty: its cost, its goals and the names of what its play loads.
class MusicMasterDTO : public MasterDTO<MusicMasterVO> {
 public:
  static constexpr int EASY_MIN = 1;
  static constexpr int EASY_MAX = 7;
  static constexpr int NORMAL_MIN = 8;
  static constexpr int NORMAL_MAX = 12;
  static constexpr int HARD_MIN = 13;
  static constexpr int HARD_MAX = 17;
  static constexpr int EXPERT_MIN = 18;
  static constexpr int EXPERT_MAX = 27;

  /// The band in which a level lies.
  static MusicDifficulties GetMusicDifficulty(int difficultyLevel);

  const Shared<MusicProfileMasterDTO>& MusicProfileMaster() const { return m_musicProfileMaster; }
  MusicDifficulties Difficulty() const { return ToEnum<MusicDifficulties>(m_vo->difficulty); }
  int DifficultyLevel() const { return m_vo->difficulty_level; }
  int RequiredActionPoint() const { return m_vo->required_action_point; }
  const std::string& RequeiredItemCode() const { return m_vo->required_item_code; }
  int RequiredItemQuantity() const { return m_vo->required_item_quantity; }
  int MaxCombo() const { return m_vo->max_combo; }
  const std::string& CourtCategory() const { return m_vo->court_category; }

  /// The score, combo or clear count that a rank from C to S asks for.
  int Threshold(MusicMissionTypes missionType, MusicRanks rank) const;
  int ClearScoreRankC() const { return Threshold(MusicMissionTypes::Score, MusicRanks::C); }
  int ClearScoreRankB() const { return Threshold(MusicMissionTypes::Score, MusicRanks::B); }
  int ClearScoreRankA() const { return Threshold(MusicMissionTypes::Score, MusicRanks::A); }
  int ClearScoreRankS() const { return Threshold(MusicMissionTypes::Score, MusicRanks::S); }
  int ComboRankC() const { return Threshold(MusicMissionTypes::Combo, MusicRanks::C); }
  int ComboRankB() const { return Threshold(MusicMissionTypes::Combo, MusicRanks::B); }
  int ComboRankA() const { return Threshold(MusicMissionTypes::Combo, MusicRanks::A); }
  int ComboRankS() const { return Threshold(MusicMissionTypes::Combo, MusicRanks::S); }
  int ClearCountRankC() const { return Threshold(MusicMissionTypes::Clear, MusicRanks::C); }
  int ClearCountRankB() const { return Threshold(MusicMissionTypes::Clear, MusicRanks::B); }
  int ClearCountRankA() const { return Threshold(MusicMissionTypes::Clear, MusicRanks::A); }
  int ClearCountRankS() const { return Threshold(MusicMissionTypes::Clear, MusicRanks::S); }
  /// The best rank whose threshold the value reaches.
  MusicRanks RankOf(MusicMissionTypes missionType, int value) const;
  Shared<MusicPlayRewardMasterDTO> GetRewardMaster(MusicMissionTypes missionType, MusicRanks rank) const;

  /// "music_0012" for the sound "song_0012".
  const std::string& MusicalBaseCode() const { return m_musicalBaseCode; }
  /// "music_0012_hard".
  const std::string& MusicalCodeLower() const { return m_musicalCodeLower; }
  std::string MusicalBasePath() const;
  std::string MusicalAssetBundle() const;
  /// The chart.
  std::string MusicalBmFile() const;
  /// The script of the background.
  std::string MusicalBgFile() const;
  std::string MusicalMainstoryBgFile() const;

  static std::string MusicalSpecialBlowPath() { return "contents/musical/special"; }
  static std::string GetSpecialBlowAssetBundle(const std::string& fileName);
  static std::string GetSpecialBlowFile(const std::string& fileName);
  /// An attachment lies in the pack of its special blow, whose name is its own less the last five characters.
  static std::string GetAttachAssetBundle(const std::string& fileName);
  static std::string GetAttachFile(const std::string& fileName);
  static std::string MusicalEffectPath() { return "contents/musical/effect"; }
  static std::string GetNormalEffectAssetBundle(const std::string& fileName);
  static std::string GetNormalEffectFile(const std::string& fileName);
  static std::string MusicalNormalBgPath() { return "contents/musical/normalbg"; }
  static std::string GetNormalBGAssetBundle(const std::string& fileName);
  static std::string GetNormalBGFile(const std::string& fileName);

  static std::string StavioBGPath() { return "contents/musical/stavio"; }
  std::string StavioBGAssetBundle() const;
  std::string GetStavioBGFile(const std::string& fileName) const;
  /// "" unless the profile's code is like "music_profile_x_y_z".
  std::string GetStavioOtherFile(const std::string& type, const std::string& index) const;

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  Shared<MusicProfileMasterDTO> m_musicProfileMaster;
  std::vector<Shared<MusicPlayRewardMasterDTO>> m_rewardMasters;
  std::string m_musicalBaseCode;
  std::string m_musicalCodeLower;
};

}  // namespace tunora
