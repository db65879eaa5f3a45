/*
 * Resolves a card record's codes into links to other records, and derives from the record the
 * card's parameters at a level, its voices and its asset paths. The voice getters read the list
 * that ResolveCodes fills, so it has to run before them. Parameters and paths are computed anew on
 * each call from the stored numbers and file names.
 */
#include "records/card/card_master_dto.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/format/strings.h"
#include "foundation/utils/unix_time.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_bonus_card_master_dto.h"
#include "records/skill/leader_skill_master_dto.h"
#include "records/skill/skill_master_dto.h"
#include "records/skill/special_skill_master_dto.h"
#include "records/system/voice_master_dto.h"

namespace tunora {
namespace {

constexpr const char* ASSET_PATH = "contents/card/scene_card/";
constexpr const char* PREFAB_PATH = "out_game/training/";
/// A growth is cut to billionths of a point (nine decimals).
constexpr double FLOOR_DATA = 1e9;

// The empty check comes first because an empty list has no index to draw.
Shared<CardVoiceMasterDTO> DrawFrom(const std::vector<Shared<CardVoiceMasterDTO>>& voices) {
  return voices.empty() ? nullptr : voices[Random::Range(0, static_cast<int>(voices.size()))];
}

DateTime DateIfSet(int64_t time) { return time > 0 ? UnixTime::FromUnixTime(time) : DateTime(); }

// The file name serves as both folder and ending: "x1" with "/name_s_" gives
// "contents/card/scene_card/x1/name_s_x1.png".
std::string TexturePath(const std::string& fileName, const std::string& path) {
  return ASSET_PATH + fileName + path + fileName + ".png";
}

}  // namespace

void CardVoiceMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_voiceMaster = finder.FindMaster<VoiceMasterDTO>(VoiceMasterCode());
}

void CardMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_characterMaster = finder.FindMaster<CharacterMasterDTO>(m_vo->character_master_code);
  m_skillMaster = finder.FindMaster<SkillMasterDTO>(m_vo->skill_master_code);
  m_leaderSkillMaster = finder.FindMaster<LeaderSkillMasterDTO>(m_vo->leader_skill_master_code);
  m_specialSkillMaster = finder.FindMaster<SpecialSkillMasterDTO>(m_vo->special_skill_master_code);
  // The four links above follow codes that the card holds; these two search the other way, for
  // records that name this card's code.
  m_eventBonusCardMasters = finder.FindMasters<EventBonusCardMasterDTO>("card_master_code", Code());
  m_cardVoiceMasters = finder.FindMasters<CardVoiceMasterDTO>("card_master_code", Code());
}

DateTime CardMasterDTO::ReleaseStartAtDateTime() const { return DateIfSet(ReleaseStartAt()); }

DateTime CardMasterDTO::ReleaseEndAtDateTime() const { return DateIfSet(ReleaseEndAt()); }

// An awakened cap of 1 or less leaves no steps to spread the growth over, so the gain is 0 instead
// of a division by zero. From 100 to 200 with a cap of 41, the gain is 2.5.
double CardMasterDTO::GetGain(int min, int max) const {
  return AwakeLeveLCap() > 1 ? static_cast<double>(max - min) / (AwakeLeveLCap() - 1) : 0;
}

// Level 1 gives `min`, and a part of a point rounds up: from 100 to 200 with an awakened cap of
// 41, level 2 grows by 2.5 and gives 103, and level 41 gives 200. The level is not clamped, so
// growth goes on past the cap.
int CardMasterDTO::ParameterAt(int level, int min, int max) const {
  // Cutting at nine decimals drops the division's error, which rounding up would turn into a whole point.
  const double growth = std::floor((level - 1) * GetGain(min, max) * FLOOR_DATA) / FLOOR_DATA;
  return min + static_cast<int>(std::ceil(growth));
}

std::vector<Shared<CardVoiceMasterDTO>> CardMasterDTO::VoicesOf(PlayCategory category) const {
  // This is a copy, so the erasing below leaves the card's own list whole.
  std::vector<Shared<CardVoiceMasterDTO>> voices = m_cardVoiceMasters;
  std::erase_if(voices, [&](const auto& voice) { return voice->PlayCategory() != static_cast<int>(category); });
  return voices;
}

Shared<CardVoiceMasterDTO> CardMasterDTO::GetGachaCardVoiceMaster() const {
  return DrawFrom(VoicesOf(PlayCategory::Gacha));
}

Shared<CardVoiceMasterDTO> CardMasterDTO::GetCardVoiceMaster(PlayCategory category, int num) const {
  const auto voices = VoicesOf(category);
  // `num` counts from 0 within the category: if the card's voices are Skill, Special, Skill, then
  // Skill with 1 gives the third.
  return category != PlayCategory::Gacha && num >= 0 && num < std::ssize(voices) ? voices[num] : nullptr;
}

Shared<CardVoiceMasterDTO> CardMasterDTO::GetRandomCardVoiceMaster(PlayCategory category) const {
  return category == PlayCategory::Gacha ? nullptr : DrawFrom(VoicesOf(category));
}

std::string CardMasterDTO::AssetBundleNormalName() const { return ASSET_PATH + FileName() + ".orvex3d"; }

std::string CardMasterDTO::AssetBundleAwakeName() const {
  return HasAwakeFileName() ? ASSET_PATH + AwakeFileName() + ".orvex3d" : "";
}

std::string CardMasterDTO::NormalTexturePath(const std::string& path) const { return TexturePath(FileName(), path); }

std::string CardMasterDTO::AwakeTexturePath(const std::string& path) const {
  // Without the check, an empty file name would still give a path, such as
  // "contents/card/scene_card//name_s_.png".
  return HasAwakeFileName() ? TexturePath(AwakeFileName(), path) : "";
}

std::string CardMasterDTO::Chibichara2DPath(const std::string& path) const {
  // The folder keeps the whole file name, but in the picture's name 38 replaces its first two
  // characters: "120045" with "/gacha_chibichara_" ends in "120045/gacha_chibichara_380045.png".
  // The file name needs at least two characters, or substr throws.
  return ASSET_PATH + FileName() + path + "38" + FileName().substr(2) + ".png";
}

std::string CardMasterDTO::TrainingMapPath() const {
  for (const char* kind : {"map_general_N", "map_general_R", "map_general_SR", "map_general_SSR"}) {
    // The kind must match exactly, capitals included; lower case is for the file alone.
    // "map_general_SR" gives "out_game/training/map_general_sr.prefab", and a kind outside the
    // list gives the bare folder.
    if (CardNodeKind() == kind) return PREFAB_PATH + ToLower(kind) + ".prefab";
  }
  return PREFAB_PATH;
}

}  // namespace tunora
