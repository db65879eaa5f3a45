/*
 * Holds the latest voice request of a deck and plays it once its voice pack is in. RequestVoice
 * starts the load and stores the request with its play function; Load does the same through a
 * scene and waits for the pack. PlayVoice then starts PlayWhenLoaded, which takes the request out,
 * so that it speaks once.
 */
#include "screens/cards/deck/order_voice.h"

#include "presentation/audio/sound_names.h"
#include "records/card/card_dto.h"
#include "records/character/character_master_dto.h"
#include "scenes/view/base_page.h"

namespace tunora {

DESCRIBE(OrderVoice) {}

void OrderVoice::RequestVoice(Shared<CardDTO> card, DeckDTO::CardIndex cardIndex, const LoadVoiceFunc& load,
                              PlayVoiceFunc play) {
  // The load starts here, before anyone asks for the voice, and its answer is kept for
  // PlayWhenLoaded to wait on.
  m_voiceParam = MakeShared<VoiceParam>(cardIndex, card, load(card));
  m_playVoiceFunc = std::move(play);
}

Task OrderVoice::Load(BasePage& scene, Shared<CardDTO> card, DeckDTO::CardIndex cardIndex) {
  const LoadingViewHold loading = scene.HoldLoadingView();
  const auto load = [&scene](const Shared<CardDTO>& speaker) {
    return scene.RequestKeptBinder(scene.Owner().Name(), {Voice::GetCpkName(speaker->CharacterMaster()->VoiceCode())});
  };
  RequestVoice(std::move(card), cardIndex, load,
               Bind(&scene, [&scene](std::string sheet, std::string cue, Action<> played) {
                 scene.PlayVoice(sheet, cue, std::move(played));
               }));
  // The request stays stored after this wait; it takes a later PlayVoice to make it heard.
  co_await m_voiceParam->loaded;
}

void OrderVoice::PlayVoice() {
  if (m_voiceParam) StartTask(PlayWhenLoaded());
}

Task OrderVoice::PlayWhenLoaded() {
  // The latest request speaks: one that comes while an earlier one loads is waited for in its place.
  Shared<VoiceParam> request;
  while (m_voiceParam && request != m_voiceParam) {
    request = m_voiceParam;
    // A failed load ends the task only if its request is still the latest; otherwise the loop goes
    // on to the newer one.
    if (!co_await request->loaded && request == m_voiceParam) co_return;
  }
  // Two PlayVoice calls may wait for the same pack: the first to get here empties the field, and
  // the second finds null and stays silent.
  if (!std::exchange(m_voiceParam, nullptr)) co_return;

  const Shared<CharacterMasterDTO> character = request->card->CharacterMaster();
  const bool isLeader = request->cardIndex == DeckDTO::CardIndex::Leader;
  const std::string cue = isLeader ? character->GetOrderPlayerVoiceCue() : character->GetOrderSupporterVoiceCue();
  if (!cue.empty()) m_playVoiceFunc(character->VoiceCode(), cue, {});
}

}  // namespace tunora
