/*
 * Copies out of the master records the few strings needed to find a voice or the packs of a draw.
 */
#include "screens/cards/info/card_loading_records.h"

#include "presentation/audio/sound_names.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/gacha/gacha_result_dto.h"
#include "records/system/voice_master_dto.h"
#include "server/load/assets_binder.h"

namespace tunora {

// Either record may be null: its string then stays empty, and the callback is kept all the same.
CardVoiceDataContainer::CardVoiceDataContainer(const Shared<CardVoiceMasterDTO>& voiceMaster,
                                               const Shared<CharacterMasterDTO>& charaMaster, Action<> endPlayVoice)
    : EndPlayVoice(std::move(endPlayVoice)) {
  if (charaMaster) VoiceCode = charaMaster->VoiceCode();
  if (voiceMaster && voiceMaster->VoiceMaster()) VoiceCue = voiceMaster->VoiceMaster()->FileName();
}

std::string CardVoiceDataContainer::CpkName() const { return VoiceCode.empty() ? "" : Voice::GetCpkName(VoiceCode); }

// Takes one name for each entry, so a card drawn twice lists its pack twice. The entries and their
// master records must not be null.
CardAnimationContentsDataContainer::CardAnimationContentsDataContainer(
    const std::vector<Shared<GachaResultCardDTO>>& dtos) {
  for (const auto& card : dtos) TargetAssetBundleNames.push_back(card->cardMasterDTO()->AssetBundleNormalName());
}

}  // namespace tunora
