/*
 * Resolves a song's profile and rewards, and derives the names of the files its play loads.
 * ResolveCodes prepares the base code and the lower-case code with its difficulty, and the chart
 * and background paths are built from these two. Goals and ranks are left to the shared functions
 * on the raw row. The static path functions depend only on the name they are given.
 */
#include "records/music/music_master_dto.h"

#include "engine/format/format.h"
#include "engine/format/strings.h"
#include "records/music/music_goals.h"
#include "records/music/music_profile_master_dto.h"
#include "records/reward/reward_dto.h"

namespace tunora {
namespace {

std::string DifficultyName(MusicDifficulties difficulty) {
  static constexpr std::array NAMES{"invalid", "easy", "normal", "hard", "expert"};
  const auto index = static_cast<size_t>(difficulty);
  // A negative difficulty turns into a huge index in the cast, so this one test catches both ends
  // and falls back to "invalid".
  return index < NAMES.size() ? NAMES[index] : NAMES[0];
}

std::string BlowOfAttachment(const std::string& fileName) {
  constexpr size_t SUFFIX_LENGTH = 5;
  // The minimum keeps the subtraction from wrapping round on short names: "sp001_atta" gives
  // "sp001", and a name of five characters or fewer gives "".
  return fileName.substr(0, fileName.size() - std::min(fileName.size(), SUFFIX_LENGTH));
}

std::string PackIn(const std::string& folder, const std::string& name) { return folder + "/" + name + ".orvex3d"; }

}  // namespace

void MusicPlayRewardMasterDTO::ResolveCodes(IMasterFinder& finder) { m_reward = RewardOfRow(*m_vo, finder); }

void MusicMasterDTO::ResolveCodes(IMasterFinder& finder) {
  // Fetched before the profile check, so the rewards are set even for a song whose profile is not
  // found.
  m_rewardMasters = finder.FindMasters<MusicPlayRewardMasterDTO>("group_code", m_vo->music_play_reward_group_code);
  m_musicProfileMaster = finder.FindMaster<MusicProfileMasterDTO>(m_vo->music_profile_master_code);
  // Without a profile the two codes below are not derived, and a fresh record keeps them empty.
  if (!m_musicProfileMaster) return;

  m_musicalBaseCode = ReplaceAll(m_musicProfileMaster->FileName(), "song", "music");
  // A song numbered 0000 has no charts of its own, and borrows those of number 0001.
  if (m_musicalBaseCode.ends_with('0')) m_musicalBaseCode = ReplaceAll(m_musicalBaseCode, "0000", "0001");
  // Built last, so that a borrowed number shows here too: "song_0000" on hard gives
  // "music_0001_hard". "song_0010" also ends in 0 but holds no "0000", so it keeps its number.
  m_musicalCodeLower = ToLower(m_musicalBaseCode) + "_" + DifficultyName(Difficulty());
}

MusicDifficulties MusicMasterDTO::GetMusicDifficulty(int difficultyLevel) {
  // Levels 0 and 28 are Invalid. Each later test relies on the ones before it: 7 is Easy, 8 is
  // Normal, 13 is Hard and 18 is Expert.
  if (difficultyLevel < EASY_MIN || difficultyLevel > EXPERT_MAX) return MusicDifficulties::Invalid;
  if (difficultyLevel <= EASY_MAX) return MusicDifficulties::Easy;
  if (difficultyLevel <= NORMAL_MAX) return MusicDifficulties::Normal;
  return difficultyLevel <= HARD_MAX ? MusicDifficulties::Hard : MusicDifficulties::Expert;
}

// The rank must be one from C to S; GoalThreshold picks from a table of four with at(), which
// throws for any other. A combo goal stored as -1 becomes 200 per step, so 600 for A.
int MusicMasterDTO::Threshold(MusicMissionTypes missionType, MusicRanks rank) const {
  return GoalThreshold(*m_vo, missionType, rank);
}

MusicRanks MusicMasterDTO::RankOf(MusicMissionTypes missionType, int value) const {
  return GoalRank(*m_vo, missionType, value);
}

Shared<MusicPlayRewardMasterDTO> MusicMasterDTO::GetRewardMaster(MusicMissionTypes missionType, MusicRanks rank) const {
  // The first match in the group wins, and a goal without a reward gives null.
  for (const auto& master : m_rewardMasters) {
    if (master->MusicRank() == rank && master->MusicMissionType() == missionType) return master;
  }
  return nullptr;
}

std::string MusicMasterDTO::MusicalBasePath() const { return "contents/musical/music/" + m_musicalBaseCode; }

std::string MusicMasterDTO::MusicalAssetBundle() const { return MusicalBasePath() + ".orvex3d"; }

// For "music_0012" on hard this is "contents/musical/music/music_0012/bm/bm_music_0012_hard.txt";
// the two background scripts add their suffix before ".txt".
std::string MusicMasterDTO::MusicalBmFile() const {
  return Format("{0}/bm/bm_{1}.txt", MusicalBasePath(), m_musicalCodeLower);
}

std::string MusicMasterDTO::MusicalBgFile() const {
  return Format("{0}/bm/bm_{1}_bg.txt", MusicalBasePath(), m_musicalCodeLower);
}

std::string MusicMasterDTO::MusicalMainstoryBgFile() const {
  return Format("{0}/bm/bm_{1}_bg_mainstory.txt", MusicalBasePath(), m_musicalCodeLower);
}

std::string MusicMasterDTO::GetSpecialBlowAssetBundle(const std::string& fileName) {
  return PackIn(MusicalSpecialBlowPath(), fileName);
}

// The name is used twice, as folder and as prefab: "contents/musical/special/sp001/sp001.prefab".
std::string MusicMasterDTO::GetSpecialBlowFile(const std::string& fileName) {
  return Format("{0}/{1}/{1}.prefab", MusicalSpecialBlowPath(), fileName);
}

std::string MusicMasterDTO::GetAttachAssetBundle(const std::string& fileName) {
  return GetSpecialBlowAssetBundle(BlowOfAttachment(fileName));
}

// Folder and file differ here: "sp001_atta" lies at "sp001/sp001_atta.prefab", inside the pack
// that GetAttachAssetBundle names.
std::string MusicMasterDTO::GetAttachFile(const std::string& fileName) {
  return Format("{0}/{1}/{2}.prefab", MusicalSpecialBlowPath(), BlowOfAttachment(fileName), fileName);
}

std::string MusicMasterDTO::GetNormalEffectAssetBundle(const std::string& fileName) {
  return PackIn(MusicalEffectPath(), fileName);
}

std::string MusicMasterDTO::GetNormalEffectFile(const std::string& fileName) {
  return Format("{0}/{1}/{1}.prefab", MusicalEffectPath(), fileName);
}

std::string MusicMasterDTO::GetNormalBGAssetBundle(const std::string& fileName) {
  return PackIn(MusicalNormalBgPath(), fileName);
}

// Normal backgrounds are images directly in their folder, with no subfolder of their own as the
// effects have.
std::string MusicMasterDTO::GetNormalBGFile(const std::string& fileName) {
  return Format("{0}/{1}.png", MusicalNormalBgPath(), fileName);
}

// Pack and folder are named after the profile's parade file, so the profile must be resolved
// before this or GetStavioBGFile is called.
std::string MusicMasterDTO::StavioBGAssetBundle() const {
  return PackIn(StavioBGPath(), m_musicProfileMaster->ParadeFileName());
}

std::string MusicMasterDTO::GetStavioBGFile(const std::string& fileName) const {
  return Format("{0}/{1}/{2}.png", StavioBGPath(), m_musicProfileMaster->ParadeFileName(), fileName);
}

std::string MusicMasterDTO::GetStavioOtherFile(const std::string& type, const std::string& index) const {
  const std::vector<std::string> parts = Split(m_musicProfileMaster->Code(), '_');
  // Parts 2 to 4 are read below, so five are needed; further ones are ignored. For
  // "music_profile_x_y_z", type "t" and index "1" the file is "x_y_z/t_29_y_1.png" under
  // StavioBGPath.
  if (parts.size() < 5) return "";
  return Format("{0}/{1}_{2}_{3}/{4}_29_{2}_{5}.png", StavioBGPath(), parts[2], parts[3], parts[4], type, index);
}

}  // namespace tunora
