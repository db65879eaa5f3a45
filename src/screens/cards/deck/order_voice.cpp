#include "screens/cards/deck/order_voice.h"

#include "presentation/audio/sound_names.h"
#include "records/card/card_dto.h"
#include "records/character/character_master_dto.h"
#include "scenes/view/base_page.h"

namespace tunora {

DESCRIBE(OrderVoice) {}

void OrderVoice::RequestVoice(Shared<CardDTO> card, DeckDTO::CardIndex cardIndex, const LoadVoiceFunc& load,
                              PlayVoiceFunc play) {
  m_voiceParam = MakeShared<VoiceParam>(cardIndex, card);
  m_playVoiceFunc = std::move(play);
  load(std::move(card), [request = m_voiceParam] { request->isLoaded = true; });
}

Task OrderVoice::Load(BasePage& scene, Shared<CardDTO> card, DeckDTO::CardIndex cardIndex) {
  const auto load = [&scene](const Shared<CardDTO>& speaker, Action<> onLoaded) {
    const Action<> loaded = scene.HoldLoadingView().AsCallback();
    const PackPaths packs{Voice::GetCpkName(speaker->CharacterMaster()->VoiceCode())};
    scene.PreloadWithNewBinder(packs, Bind(&scene, [&scene, loaded, onLoaded](Shared<IAssetsBindable> binder) {
                                 scene.AddAssetsBinderWait(scene.Owner().Name(), std::move(binder), [loaded, onLoaded] {
                                   loaded();
                                   onLoaded();
                                 });
                               }));
  };
  RequestVoice(std::move(card), cardIndex, load,
               Bind(&scene, [&scene](std::string sheet, std::string cue, Action<> played) {
                 scene.PlayVoice(sheet, cue, std::move(played));
               }));
  const Shared<VoiceParam> request = m_voiceParam;
  co_await Until{[request] { return request->isLoaded; }};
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
