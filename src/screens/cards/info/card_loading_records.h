#pragma once

#include <string>
#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/shared.h"

namespace tunora {

class CardVoiceMasterDTO;
class CharacterMasterDTO;
class GachaResultCardDTO;

/// A card's voice line, and what to tell the player of it when it has been played.
class CardVoiceDataContainer {
 public:
  CardVoiceDataContainer(const Shared<CardVoiceMasterDTO>& voiceMaster, const Shared<CharacterMasterDTO>& charaMaster,
                         Action<> endPlayVoice);

  /// The pack that holds the voice's sheet; empty without a character.
  std::string CpkName() const;

  /// The character's voice sheet.
  std::string VoiceCode;
  std::string VoiceCue;
  Action<> EndPlayVoice;
};

/// The packs of the cards that a draw gave, which the draw's show opens before it begins.
class CardAnimationContentsDataContainer {
 public:
  explicit CardAnimationContentsDataContainer(const std::vector<Shared<GachaResultCardDTO>>& dtos);

  /// In the order of the draw.
  std::vector<std::string> TargetAssetBundleNames;
};

}  // namespace tunora
