/*
 * Links a character to its school, figure and voices, builds asset names from its file name, and
 * draws voice cues. The voice list is filled when the codes are resolved, and UpdateVoiceMasters
 * can fill it again. The getter for a situation passes its flags to DrawVoiceCue, which gathers
 * the matching voices and leaves the pick to GetRandomVoiceCue. Until the list is filled, these
 * getters give "".
 */
#include "records/character/character_master_dto.h"

#include "engine/core/random.h"
#include "records/costume/chibi_chara_master_dto.h"
#include "records/profile/school_master_dto.h"
#include "records/system/voice_master_dto.h"

namespace tunora {
namespace {

constexpr const char* CHARACTER_CARD_ASSET_PATH = "contents/character/character_card/";
constexpr const char* CHARA_SCRIPT_ASSET_PATH = "contents/charascript/";
/// Where the character's number stands in a file name.
constexpr size_t NUMBER_START = 3;
constexpr size_t NUMBER_LENGTH = 4;

}  // namespace

void CharacterMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_schoolMaster = finder.FindMaster<SchoolMasterDTO>(m_vo->school_master_code);
  m_chibicharaMaster = finder.FindMaster<ChibiCharaMasterDTO>(m_vo->chibi_chara_master_code);
  // A character whose code finds no figure still resolves; only this hand-over of its code is
  // skipped.
  if (m_chibicharaMaster) m_chibicharaMaster->SetCharacterCode(Code(), finder);
  UpdateVoiceMasters(finder);
}

std::string CharacterMasterDTO::CharacterCardAssetBundleName() const {
  return CHARACTER_CARD_ASSET_PATH + FileName() + ".orvex3d";
}

std::string CharacterMasterDTO::TexturePath(const std::string& prefix) const {
  // The file name serves as both folder and suffix: chr0012 with the prefix chara_s_ ends in
  // chr0012/chara_s_chr0012.png.
  return CHARACTER_CARD_ASSET_PATH + FileName() + "/" + prefix + FileName() + ".png";
}

// Takes everything from index 3 on, so chr0012_a gives charascript_34_0012_a. A file name shorter
// than 3 characters makes substr throw std::out_of_range.
std::string CharacterMasterDTO::CharaScriptName() const { return "charascript_34_" + FileName().substr(NUMBER_START); }

std::string CharacterMasterDTO::CharaScriptAssetBundeName() const {
  return CHARA_SCRIPT_ASSET_PATH + CharaScriptName() + ".orvex3d";
}

std::string CharacterMasterDTO::CharaScriptAssetName() const {
  return CHARA_SCRIPT_ASSET_PATH + CharaScriptName() + ".txt";
}

std::string CharacterMasterDTO::VoiceCode() const {
  // Unlike the script name, this takes at most four characters: chr0012_a gives c0012_common.
  return "c" + FileName().substr(NUMBER_START, NUMBER_LENGTH) + "_common";
}

void CharacterMasterDTO::UpdateVoiceMasters(IMasterFinder& finder) {
  m_voiceMasters = finder.FindMasters<VoiceMasterDTO>("character_master_code", Code());
}

std::string CharacterMasterDTO::GetRandomVoiceCue(const std::vector<Shared<VoiceMasterDTO>>& voices) {
  // The empty check comes first because there would be no index to draw. Range must leave out its
  // upper bound, which is the size.
  return voices.empty() ? "" : voices[Random::Range(0, static_cast<int>(voices.size()))]->Code();
}

// A voice with two of the flags is listed twice, and so is twice as likely.
std::string CharacterMasterDTO::DrawVoiceCue(std::initializer_list<VoiceFlag> flags) const {
  std::vector<Shared<VoiceMasterDTO>> candidates;
  for (const VoiceFlag hasFlag : flags) {
    for (const Shared<VoiceMasterDTO>& voice : m_voiceMasters) {
      // The flag is a pointer to a member function, called on each voice in turn. If A has the
      // first flag and B has both, the candidates are A, B, B.
      if (((*voice).*hasFlag)()) candidates.push_back(voice);
    }
  }
  return GetRandomVoiceCue(candidates);
}

std::string CharacterMasterDTO::GetTrainingVoiceCue() const {
  return DrawVoiceCue({&VoiceMasterDTO::IsLevelUp1, &VoiceMasterDTO::IsLevelUp2});
}

std::string CharacterMasterDTO::GetResultRankSVoiceCue() const {
  return DrawVoiceCue(
      {&VoiceMasterDTO::IsMusicResultS1, &VoiceMasterDTO::IsMusicResultS2, &VoiceMasterDTO::IsMusicResultS3});
}

std::string CharacterMasterDTO::GetResultRankAVoiceCue() const {
  return DrawVoiceCue({&VoiceMasterDTO::IsMusicResultA1, &VoiceMasterDTO::IsMusicResultA2});
}

std::string CharacterMasterDTO::GetResultRankBVoiceCue() const {
  return DrawVoiceCue({&VoiceMasterDTO::IsMusicResultB1});
}

std::string CharacterMasterDTO::GetResultRankCVoiceCue() const {
  return DrawVoiceCue({&VoiceMasterDTO::IsMusicResultC1, &VoiceMasterDTO::IsMusicResultC2});
}

std::string CharacterMasterDTO::GetOrderPlayerVoiceCue() const {
  return DrawVoiceCue({&VoiceMasterDTO::IsDeckLeader1});
}

std::string CharacterMasterDTO::GetOrderSupporterVoiceCue() const {
  return DrawVoiceCue({&VoiceMasterDTO::IsDeckMember1, &VoiceMasterDTO::IsDeckMember2, &VoiceMasterDTO::IsDeckMember3});
}

std::string CharacterMasterDTO::PlayerVoiceName() const { return DrawVoiceCue({&VoiceMasterDTO::IsPlayer}); }

std::string CharacterMasterDTO::EnemyVoiceName() const { return DrawVoiceCue({&VoiceMasterDTO::IsEnemy}); }

std::string CharacterMasterDTO::GetVoiceCueWords(const std::string& index) const {
  for (const Shared<VoiceMasterDTO>& voice : m_voiceMasters) {
    // Only the end is compared, so "01" also matches a code that ends in "101", and the first in
    // list order wins. An empty index matches the first voice.
    if (voice->Code().ends_with(index)) return voice->Words();
  }
  return "";
}

}  // namespace tunora
