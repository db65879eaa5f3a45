#include "screens/cards/deck/order_voice.h"

#include "records/card/card_dto.h"
#include "records/character/character_master_dto.h"

namespace tunora {

DESCRIBE(OrderVoice) {}

void OrderVoice::RequestVoice(Shared<CardDTO> card, DeckDTO::CardIndex cardIndex, const LoadVoiceFunc& load,
                              PlayVoiceFunc play) {
  m_voiceParam = MakeShared<VoiceParam>(cardIndex, card);
  m_playVoiceFunc = std::move(play);
  load(std::move(card), [request = m_voiceParam] { request->isLoaded = true; });
}

void OrderVoice::PlayVoice() {
  if (m_voiceParam) StartTask(PlayWhenLoaded());
}

Task OrderVoice::PlayWhenLoaded() {
  while (m_voiceParam && !m_voiceParam->isLoaded) co_await NextFrame{};
  const Shared<VoiceParam> request = std::exchange(m_voiceParam, nullptr);
  if (!request) co_return;

  const Shared<CharacterMasterDTO> character = request->card->CharacterMaster();
  const bool isLeader = request->cardIndex == DeckDTO::CardIndex::Leader;
  const std::string cue = isLeader ? character->GetOrderPlayerVoiceCue() : character->GetOrderSupporterVoiceCue();
  if (!cue.empty()) m_playVoiceFunc(character->VoiceCode(), cue, {});
}

}  // namespace tunora
