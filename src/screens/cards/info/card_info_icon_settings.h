#pragma once

#include <vector>

#include "engine/core/fwd.h"
#include "engine/core/shared.h"

namespace tunora {

class CardNodeMasterDTO;

/// What a card's training board gives besides parameters: the marks that card screens show beside it.
class CardInfoIconSettings {
 public:
  using Nodes = std::vector<Shared<CardNodeMasterDTO>>;

  /// Without nodes every flag is false. `onComplete` is called in any case.
  void Setup(const Nodes* nodes, const Action<>& onComplete);
  void SetupDummy();

  static bool GetCardNodeIsCharaCostume(const Nodes* nodes);
  static bool GetCardNodeIsChibiCharaCostume(const Nodes* nodes);
  static bool GetCardNodeIsStory(const Nodes* nodes);
  static bool GetCardNodeIsVoice(const Nodes* nodes);

  bool IsGainLive2DCostume = false;
  bool IsGainChibiCostume = false;
  bool IsGainStory = false;
  bool IsGainVoice = false;
};

}  // namespace tunora
