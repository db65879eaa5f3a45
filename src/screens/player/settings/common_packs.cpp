/*
 * Turns master records into flat lists of asset pack names for preloading and download.
 * CommonPacks appends character voices, then cards above rarity R, then costumes to one list;
 * AddCard and AddCostume may add empty or repeated names to it, which the last loop drops.
 * SampleVoicePacks lists the voices of a fixed set of characters and does no such filtering.
 */
#include "screens/player/settings/common_packs.h"

#include <set>

#include "presentation/audio/sound_names.h"
#include "proxies/settings/system_setting_proxy.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/character/character_profile_master_dto.h"
#include "records/costume/costume_detail_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/music/music_master_dto.h"
#include "records/skill/special_skill_master_dto.h"

namespace tunora {
namespace {

using Packs = std::vector<std::string>;

/// The costumes of this school class are fetched without their icons and simple pictures.
constexpr char UNPICTURED_SCHOOL_CLASS[] = "1";

// Gives two to four names: a card without a special skill stops after its own two, and the
// attachment counts only when the skill has one.
void AddCard(Packs& packs, const CardMasterDTO& card) {
  packs.push_back(card.AssetBundleNormalName());
  packs.push_back(card.AssetBundleAwakeName());
  const auto& special = card.SpecialSkillMaster();
  if (!special) return;
  packs.push_back(MusicMasterDTO::GetSpecialBlowAssetBundle(special->FileName()));
  if (special->IsExistsAttachFile()) packs.push_back(MusicMasterDTO::GetAttachAssetBundle(special->AttachFileName()));
}

void AddCostume(Packs& packs, const CostumeMasterDTO& costume, bool isPictured) {
  // The simple picture stands in for a missing model. A pictured costume thus gives model and
  // icon, or picture and icon, while an unpictured one without a model gives just what its detail
  // record names.
  if (!costume.Live2dModelFile().empty()) {
    packs.push_back(costume.Live2dModelFile());
  } else if (isPictured) {
    packs.push_back(costume.SimpleCharaAssetBundlelName());
  }
  if (isPictured) packs.push_back(costume.IconAssetBundlelName());

  const auto& detail = costume.CostumeDetailMaster();
  if (!detail) return;
  packs.push_back(detail->DefaultHeadPath());
  packs.push_back(detail->DefaultBodyPath());
  if (detail->IsExistFaceAttach()) packs.push_back(detail->DefaultFaceAttachPath());
  if (detail->IsExistCap()) packs.push_back(detail->DefaultCapPath());
  if (detail->IsExistRacketL()) packs.push_back(detail->DefaultRacketLPath());
  if (detail->IsExistRacketR()) packs.push_back(detail->DefaultRacketRPath());
}

}  // namespace

Packs SampleVoicePacks(IMasterFinder& finder) {
  Packs packs;
  for (const std::string& code : SystemSettingProxy::CHARACTER_MASTER_CODES) {
    // The listed codes must exist among the masters, as the record found is read at once.
    packs.push_back(Voice::GetCpkName(finder.FindMaster<CharacterMasterDTO>(code)->VoiceCode()));
  }
  return packs;
}

Packs CommonPacks(IMasterFinder& finder) {
  Packs packs;
  for (const auto& character : finder.FindAllMasters<CharacterMasterDTO>()) {
    packs.push_back(Voice::GetCpkName(character->VoiceCode()));
  }
  for (const auto& card : finder.FindAllMasters<CardMasterDTO>()) {
    if (card->Rarity() > CardMasterDTO::RarityEnum::R) AddCard(packs, *card);
  }
  // A character without a profile is missing from this set too, so its costumes count as
  // unpictured.
  std::set<std::string> pictured;
  for (const auto& profile : finder.FindAllMasters<CharacterProfileMasterDTO>()) {
    if (profile->SchoolClass() != UNPICTURED_SCHOOL_CLASS) pictured.insert(profile->CharacterMasterCode());
  }
  for (const auto& costume : finder.FindAllMasters<CostumeMasterDTO>()) {
    AddCostume(packs, *costume, pictured.contains(costume->CharacterMasterCode()));
  }

  Packs distinct;
  std::set<std::string> seen;
  for (const std::string& pack : packs) {
    // The insert tells whether the name is new, so the first place of a name is kept: "a", "",
    // "b", "a" becomes "a", "b".
    if (!pack.empty() && seen.insert(pack).second) distinct.push_back(pack);
  }
  return distinct;
}

}  // namespace tunora
