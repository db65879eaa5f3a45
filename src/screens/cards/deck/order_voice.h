#pragma once

#include "engine/core/component.h"
#include "foundation/async/answer.h"
#include "records/deck/deck_dto.h"

namespace tunora {

class BasePage;

/// Lets the character whose card has just joined a deck speak, once the deck is back on the screen.
class OrderVoice : public Component {
  COMPONENT(OrderVoice, Component);

 public:
  /// Starts loading the card's voice pack, answered once it is in.
  using LoadVoiceFunc = std::function<Answer<>(Shared<CardDTO>)>;
  using PlayVoiceFunc = Action<std::string /*sheet*/, std::string /*cue*/, Action<> /*onPlayed*/>;

  /// Replaces any request that has not been played. Bind `play`.
  void RequestVoice(Shared<CardDTO> card, DeckDTO::CardIndex cardIndex, const LoadVoiceFunc& load, PlayVoiceFunc play);
  /// The same for a card picked in the scene: its voice pack is loaded into the scene under the loading view, and
  /// the scene plays the voice. Ends once the pack is in.
  Task Load(BasePage& scene, Shared<CardDTO> card, DeckDTO::CardIndex cardIndex);
  /// Waits for the voice pack if it must. Does nothing without a request.
  void PlayVoice();

 private:
  struct VoiceParam {
    DeckDTO::CardIndex cardIndex;
    Shared<CardDTO> card;
    Answer<> loaded;
  };

  Task PlayWhenLoaded();

  Shared<VoiceParam> m_voiceParam;
  PlayVoiceFunc m_playVoiceFunc;
};

}  // namespace tunora
