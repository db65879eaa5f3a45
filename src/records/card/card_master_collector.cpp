/*
 * Turns card records into flat lists of the files to load: packs for a batch of cards, single
 * assets for one card. Both methods gather names from the card and from its character record, if
 * it has one, and pass them through AddNames. No state is kept between calls, so a result depends
 * on nothing but the records given.
 */
#include "records/card/card_master_collector.h"

#include "records/card/card_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/skill/skill_master_dto.h"
#include "records/skill/special_skill_master_dto.h"

namespace tunora {
namespace {

// Callers can pass optional names unchecked, since the blanks that a card without an awakened
// picture yields are dropped here.
void AddNames(std::vector<std::string>& names, std::initializer_list<std::string> more) {
  for (const std::string& name : more) {
    if (!name.empty()) names.push_back(name);
  }
}

}  // namespace

// Null cards are skipped, but duplicates are kept: two cards of one character list that
// character's packs twice.
std::vector<std::string> CardMasterCollector::CollectAssetBundleNames(
    const std::vector<Shared<CardMasterDTO>>& cards) const {
  std::vector<std::string> names;
  for (const Shared<CardMasterDTO>& card : cards) {
    if (!card) continue;
    AddNames(names, {card->AssetBundleNormalName(), card->AssetBundleAwakeName()});
    if (const Shared<CharacterMasterDTO>& character = card->CharacterMaster())
      AddNames(names, {character->CharacterCardAssetBundleName(), character->CharaScriptAssetBundeName()});
  }
  return names;
}

std::vector<std::string> CardMasterCollector::CollectAssetNames(const CardMasterDTO& card) const {
  std::vector<std::string> names;
  AddNames(names, {card.FaceTextureAwakeName(), card.FaceTextureNormalName(), card.FullTextureAwakeName(),
                   card.FullTextureNormalName(), card.NameFullTextureAwakeName(), card.NameFullTextureNormalName(),
                   card.NameMTextureAwakeName(), card.NameMTextureNormalName(), card.NameSTextureAwakeName(),
                   card.NameSTextureNormalName(), card.SmallTextureAwakeName(), card.SmallTextureNormalName()});
  if (const Shared<CharacterMasterDTO>& character = card.CharacterMaster()) {
    AddNames(names, {character->CharacterCardFaceListTextureName(), character->CharacterCardNameTextureName(),
                     character->CharacterCardSmallTextureName(), character->CharacterVoiceBgTextureName(),
                     character->CharaScriptAssetName()});
  }
  // The quote path is built from the normal file name and is never empty, so AddNames would not
  // filter it out for the other rarities.
  if (card.Rarity() == CardMasterDTO::RarityEnum::SSR) AddNames(names, {card.QuoteTextureName()});
  // The texture paths can be formed whether or not the card has a skill, so the skill record has
  // to decide whether they are listed.
  if (card.SkillMaster() && card.SkillMaster()->IsValid())
    AddNames(names, {card.SkillTextureAwakeName(), card.SkillTextureNormalName()});
  if (card.SpecialSkillMaster() && card.SpecialSkillMaster()->IsValid())
    AddNames(names, {card.SpCutinAwakeName(), card.SpCutinNormalName()});
  return names;
}

}  // namespace tunora
