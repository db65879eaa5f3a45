/*
 * Stages the gacha's draw show and its term pick-up page with made-up data, so that journeys can
 * look at them without a real draw. One pair of methods builds the records and another opens a
 * fresh copy of a template with them, destroying the copy before it. While a show runs, callbacks,
 * a view event and the update of each frame record what it did in counters and a list of reveals.
 * OpenShow clears these records, so they must be read before the next show is opened.
 */
#include "tests/journeys/gacha/gacha_show_gallery.h"

#include "proxies/gacha/gacha_proxy.h"
#include "proxies/root/root_proxy.h"
#include "records/card/card_master_dto.h"
#include "records/gacha/gacha_dto.h"
#include "records/gacha/gacha_info_dto.h"
#include "records/gacha/gacha_result_dto.h"
#include "records/item/item_dto.h"
#include "scenes/root/root.h"
#include "screens/cards/info/card_loading_records.h"
#include "screens/gacha/gacha_event.h"
#include "screens/gacha/gacha_term_pick_up_content.h"
#include "server/vo/item_vo.h"

namespace tunora::journey {

DESCRIBE(GachaShowGallery) { REQUIRED_FIELDS(m_showTemplate, m_termTemplate); }

// Each pair is a card's code and its view index. The cards are looked up through the game's own
// master data, so the codes must exist there, while the gacha and its term are invented.
Shared<GachaDTO> GachaShowGallery::TermGacha(const std::vector<std::pair<std::string, int>>& cards) {
  const auto vo = MakeShared<GachaVO>();
  vo->gacha = MakeShared<GachaInfoVO>(
      GachaInfoVO{.code = "GACHA_90", .pick_up_type = 2, .file_name_chara = "festival", .file_name_text = "festival"});
  vo->term_pick_up = MakeShared<GachaTermPickUpVO>(GachaTermPickUpVO{.code = "TERM_90"});
  for (const auto& [code, index] : cards) {
    vo->term_pick_up->term_pick_up_gacha_cards_info.push_back(
        MakeShared<GachaTermPickUpCardVO>(GachaTermPickUpCardVO{.card_master_code = code, .view_index = index}));
  }
  IMasterFinder& finder = Root::Get().Proxy().GetProxy<GachaProxy>().MasterFinder();
  // The list of held items is empty, so the gacha is built for a player who owns none.
  return MakeShared<GachaDTO>(vo, MakeShared<ItemsDTO>(std::vector<Shared<ItemVO>>{}, finder), finder);
}

Ref<GachaTermPickUpContent> GachaShowGallery::OpenTermPage(Player& player, const Shared<GachaDTO>& gacha) {
  if (m_termPage) m_termPage->Owner().Destroy();
  PackPaths packs{GachaInfoDTO::COMMON_ASSET_BUNDLE_NAME};
  for (const auto& card : gacha->TermPickUp()->TermPickUpCards())
    packs.push_back(card->CardMaster()->AssetBundleNormalName());
  // The common pack and each card's own pack are loaded before the page is set up, as Setup is
  // handed the binder to take its pictures from.
  const TaskHandle loading = StartTask(RequestPreload(packs));
  player.WaitUntil("the packs", [&] { return !loading.IsRunning(); });
  m_termPage = Clone(m_termTemplate, GetObject());
  m_termPage->Setup(gacha, IconBuilder(), AssetsBinder());
  return m_termPage;
}

// Builds the answer of a draw from plain cards, kept in the order given; whether the show is
// skipped is set on the record afterwards, as it is no part of the answer.
Shared<GachaResultDTO> GachaShowGallery::Result(const std::vector<Card>& cards, bool isSkip) {
  const auto vo = MakeShared<GachaResultVO>();
  vo->result = MakeShared<GachaResultCardsVO>();
  for (const Card& card : cards) {
    vo->result->cards.push_back(MakeShared<GachaResultCardVO>(
        GachaResultCardVO{.card_master_code = card.code, .is_new = card.isNew ? 1 : 0, .gacha_pattern = card.pattern}));
  }
  auto result = MakeShared<GachaResultDTO>(vo, Root::Get().Proxy().GetProxy<GachaProxy>().MasterFinder());
  result->SetIsSkipAnimation(isSkip);
  return result;
}

void GachaShowGallery::OnCreate() {
  Super::OnCreate();
  AddViewEventHandler(GachaEvent::PlayVoice, [this](const Shared<CardVoiceDataContainer>& voice) {
    ++m_voicesPlayed;
    PlayVoice(voice->VoiceCode, voice->VoiceCue, voice->EndPlayVoice);
  });
}

void GachaShowGallery::OnUpdate() {
  Super::OnUpdate();
  if (!m_show || !m_show->AnimationParams()) return;
  const GachaAnimState state = m_show->CurrentState();
  const bool isReveal = state == GachaAnimState::CARD || state == GachaAnimState::VOICE;
  // CARD_SSR counts only as a state before, so coming back from it is no new reveal: STOP, CARD,
  // CARD_SSR, VOICE adds one entry, made at CARD.
  const bool wasReveal = m_lastState == GachaAnimState::CARD || m_lastState == GachaAnimState::VOICE ||
                         m_lastState == GachaAnimState::CARD_SSR;
  if (isReveal && !wasReveal) m_revealed.push_back(m_show->AnimationParams()->CanLoopIndex);
  m_lastState = state;
}

Task GachaShowGallery::LoadCards(std::vector<std::string> packs) { co_await RequestPreload(std::move(packs)); }

// The voice is counted even when it names no pack and nothing is loaded. It is taken by value, so
// the coroutine keeps it alive while it waits.
Task GachaShowGallery::LoadVoice(Shared<CardVoiceDataContainer> voice) {
  ++m_voicesLoaded;
  if (!voice->CpkName().empty()) co_await RequestPreload({voice->CpkName()});
}

Ref<GachaAnimationManager> GachaShowGallery::OpenShow(const Shared<GachaResultDTO>& result) {
  if (m_show) m_show->Owner().Destroy();
  // The records are cleared before Setup, so that anything the new show reports from there on is
  // kept.
  m_ended = 0;
  m_shown = 0;
  m_voicesPlayed = 0;
  m_voicesLoaded = 0;
  m_revealed.clear();
  m_lastState = GachaAnimState::STOP;
  m_show = Clone(m_showTemplate, GetObject());
  m_show->Setup(
      nullptr, AssetsBinder(), AssetsBinder(), result, [this] { ++m_shown; }, [this] { ++m_ended; },
      [this](Shared<CardVoiceDataContainer> voice) { return LoadVoice(std::move(voice)); },
      [this](std::vector<std::string> packs) { return LoadCards(std::move(packs)); });
  return m_show;
}

}  // namespace tunora::journey
