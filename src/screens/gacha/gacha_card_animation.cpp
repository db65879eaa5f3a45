/*
 * Reveals one drawn card per run. Setup takes the mode from the card's rarity, Play starts the
 * clip of that mode, and the clip then calls back into the operations here at its own points.
 * WaitLoadComplete freezes the clip and the effects, while LoadCard fills in the pictures and lets
 * them run again. Setup must finish before Play, because the mode and the asset binders are put in
 * place only after its wait. Progress goes out through the callbacks given to Setup; each is
 * tested before its call, so it may be empty.
 */
#include "screens/gacha/gacha_card_animation.h"

#include "engine/core/log.h"
#include "engine/graphics/image.h"
#include "engine/graphics/particle_system.h"
#include "records/card/card_master_dto.h"
#include "scenes/view/asset_answer.h"
#include "screens/cards/info/card_loading_records.h"

namespace tunora {

using Rarity = CardMasterDTO::RarityEnum;

DESCRIBE(GachaCardAnimation) {
  // The methods below use these widgets without a null test, so they have to be set before Setup
  // runs.
  REQUIRED_FIELDS(m_animator, m_cardImages, m_cardNameImages, m_cardBGSprite, m_newMarkParent, m_frames, m_frameImages,
                  m_quoteImage, m_quoteBlurR, m_quoteBlurB, m_quoteBlurG, m_quoteFogR, m_quoteFogB, m_quoteFogG);
  ACTIONS(WaitLoadComplete, SSRShowFrameTiming, OnShowQuotePart, OnPlayVoiceTiming, SSRPause, OnQuoteParticlesOffTiming,
          OnShowCardPart, OnShowSSRCardPart, ShowNameImage, ShowNewMark, HideNewMark, PlayGetSE, PlaySE,
          OnCompleteCardAnimation, OnPermissioningToSkip, OnBlockingToSkip, OnPartChanged);
}

Task GachaCardAnimation::ReleaseUnusedAssets() { co_await RequestUnloadUnusedAssets(); }

Task GachaCardAnimation::Setup(Shared<IAssetsBinder> cardBinder, Shared<IAssetsBinder> quoteBinder,
                               GachaAnimParams* params, Action<> onComplete, Action<> onSetupComplete,
                               Action<> permissionToSkip, Action<> blockToSkip, Action<SE> playSE,
                               Action<> onEndPlayVoice, Action<GachaAnimState> changeState, Action<> onPartChanged) {
  // The new values wait in a local container while Setup is suspended, so until the release ends
  // CurrentCard still answers from the previous run's parameters.
  SetupDataContainer container{.CardTexBinder = std::move(cardBinder), .QuoteTexBinder = std::move(quoteBinder)};
  if (params) {
    container.GachaAnimParams = params;
    if (const GachaAnimParam* card = params->GetCurrentCardParam()) {
      container.Rarity = card->Rarity();
      container.IsNew = card->IsNew();
    }
  }
  m_playSECallback = std::move(playSE);
  m_onEndPlayVoice = std::move(onEndPlayVoice);
  m_changeStateCallback = std::move(changeState);
  m_onPartChanged = std::move(onPartChanged);
  // The last run may have left the clip at speed 0, through Pause or SSRPause, and the next clip
  // would then not move.
  m_isPausing = false;
  m_animator->SetSpeed(1);
  m_newMarkParent->SetActive(false);
  // The images let go of the last card's sprites before the unload is requested, since a sprite
  // they still hold is in use.
  InitAllCardSprites();

  co_await ReleaseUnusedAssets();

  m_setupContainer = std::move(container);
  m_cardBGSprite->SetTint(m_setupContainer.Rarity == Rarity::SSR ? Color::BLACK : Color::WHITE);
  for (const auto& effect : {m_quoteBlurR, m_quoteBlurB, m_quoteBlurG, m_quoteFogR, m_quoteFogB, m_quoteFogG})
    effect->SetActive(false);
  m_mode = m_setupContainer.Rarity;
  m_completeCardAnimation = std::move(onComplete);
  m_permissionToSkipCallback = std::move(permissionToSkip);
  m_blockToSkipCallback = std::move(blockToSkip);
  // Called last, so that a handler can start Play at once with the mode and the callbacks already
  // in place.
  if (onSetupComplete) onSetupComplete();
}

// The clip follows m_mode, fixed by Setup, and not the card that is current at the time of the
// call.
void GachaCardAnimation::Play(float normalizedTime) {
  if (!Owner().IsActiveSelf()) SetActive(true);
  switch (m_mode) {
    case Rarity::N: m_animator->PlayFrom(N_ANIM_NAME, normalizedTime); break;
    case Rarity::R: m_animator->PlayFrom(R_ANIM_NAME, normalizedTime); break;
    case Rarity::SR: m_animator->PlayFrom(SR_ANIM_NAME, normalizedTime); break;
    case Rarity::SSR: m_animator->PlayFrom(SSR_ANIM_NAME, normalizedTime); break;
  }
}

void GachaCardAnimation::Pause(bool isPause) {
  m_isPausing = isPause;
  m_animator->SetSpeed(isPause ? 0 : 1);
  // The list is gathered on the first call, from the effects active at that moment, and used again
  // afterwards; an entry that has become null is passed over below.
  if (!m_isParticleListCollected) {
    m_isParticleListCollected = true;
    // The effects of the whole show: the ball player's stand still too.
    const Ref<GameObject> show = Owner().Parent() ? Owner().Parent() : GetObject();
    m_particleSystems = show->GetComponentsInChildren<ParticleSystem>(Search::ActiveOnly);
  }
  for (const auto& particles : m_particleSystems) {
    if (!particles) continue;
    isPause ? particles->Pause() : particles->Play();
  }
}

void GachaCardAnimation::InitAllCardSprites() {
  for (const auto& frame : m_frameImages) frame->SetSprite(nullptr);
  for (const auto& name : m_cardNameImages) name->SetSprite(nullptr);
  m_cardImages->SetSprite(nullptr);
}

void GachaCardAnimation::DisableQuoteImage() { m_quoteImage->SetActive(false); }

void GachaCardAnimation::Show() {
  if (!Owner().IsActiveSelf()) SetActive(true);
}

void GachaCardAnimation::Hide() {
  if (Owner().IsActiveSelf()) SetActive(false);
}

bool GachaCardAnimation::IsNewMarkShown() const { return m_newMarkParent->IsActiveInHierarchy(); }

// Asks the parameters anew each time, whereas Rarity and IsNew in the container stay as Setup read
// them. The result can be null, so callers test it.
const GachaAnimParam* GachaCardAnimation::CurrentCard() const {
  return m_setupContainer.GachaAnimParams ? m_setupContainer.GachaAnimParams->GetCurrentCardParam() : nullptr;
}

void GachaCardAnimation::ReportState(GachaAnimState state) {
  if (m_changeStateCallback) m_changeStateCallback(state);
}

void GachaCardAnimation::PlaySound(SE se) {
  if (m_playSECallback) m_playSECallback(se);
}

void GachaCardAnimation::WaitLoadComplete() {
  // The pause has to come before the task starts: LoadCard lifts it at its end, and a pause set
  // after a load that finished at once would stay.
  Pause(true);
  StartTask(LoadCard());
}

Task GachaCardAnimation::LoadCard() {
  const GachaAnimParam* card = CurrentCard();
  // With no card there is nothing to load, but the pause from WaitLoadComplete must still be
  // lifted or the clip would stand still.
  if (!card) {
    Pause(false);
    co_return;
  }
  const bool isSSR = card->Rarity() == Rarity::SSR;
  ReportState(isSSR ? GachaAnimState::VOICE : GachaAnimState::CARD);
  // An SSR card's frame stays empty for now; SSRShowFrameTiming sets it at a later point of the
  // clip.
  if (!isSSR) SetFrame();
  co_await ReleaseUnusedAssets();

  if (isSSR) {
    const auto quote = co_await AssetAnswer<Sprite>(*m_setupContainer.QuoteTexBinder, card->QuoteTextureName());
    // Without the sprite the task waits here, ahead of the dereference, and the clip stays paused
    // because the resume is the last step. The name and the picture below follow the same rule.
    if (!quote) co_await UntilLedAway{};
    ShowByFeel(m_quoteFogR, m_quoteFogB, m_quoteFogG);
    m_quoteImage->SetSprite(*quote);
    m_quoteImage->SetActive(true);

    // A voice that ends after this view has been hidden is not reported.
    const Action<> voiceEnded = Bind(this, [this] {
      if (Owner().IsActiveSelf() && m_onEndPlayVoice) m_onEndPlayVoice();
    });
    m_voiceContainer =
        MakeShared<CardVoiceDataContainer>(card->GachaCardVoiceMaster(), card->CharacterMaster(), voiceEnded);
    // The clip is still paused during this wait, so OnPlayVoiceTiming comes only after the loader
    // has finished.
    if (m_loadVoice) co_await m_loadVoice(m_voiceContainer);
  }

  const auto name = co_await AssetAnswer<Sprite>(*m_setupContainer.CardTexBinder, card->NameFullTextureNormalName());
  if (!name) co_await UntilLedAway{};
  for (const auto& image : m_cardNameImages) image->SetSprite(*name);

  const auto picture = co_await AssetAnswer<Sprite>(*m_setupContainer.CardTexBinder, card->FullTextureNormalName());
  if (!picture) co_await UntilLedAway{};
  m_cardImages->SetSprite(*picture);

  // The change is reported with the new sprites in place and before the clip moves on.
  if (m_onPartChanged) m_onPartChanged();
  Pause(false);
}

void GachaCardAnimation::SetFrame() {
  constexpr int FEELS = 3;
  const GachaAnimParam* card = CurrentCard();
  Shared<Sprite> frame;
  if (card) {
    const int rarity = static_cast<int>(card->Rarity()) - static_cast<int>(Rarity::N);
    const int feel = static_cast<int>(card->CardMaster()->FeelType()) - static_cast<int>(CardFeelTypes::Red);
    // Frames lie in rows of three feels per rarity: SR is 2 steps above N, so a feel one step
    // after red gives 2 * 3 + 1 = 7. Anything outside the table leaves the frame null, which
    // clears the images.
    const int index = rarity * FEELS + feel;
    if (rarity >= 0 && feel >= 0 && feel < FEELS && index < static_cast<int>(m_frames.size())) frame = m_frames[index];
  }
  for (const auto& image : m_frameImages) image->SetSprite(frame);
}

void GachaCardAnimation::ShowByFeel(const Ref<GameObject>& red, const Ref<GameObject>& blue,
                                    const Ref<GameObject>& green) {
  const GachaAnimParam* card = CurrentCard();
  const CardFeelTypes feel = card ? card->CardMaster()->FeelType() : CardFeelTypes{};
  red->SetActive(feel == CardFeelTypes::Red);
  blue->SetActive(feel == CardFeelTypes::Blue);
  green->SetActive(feel == CardFeelTypes::Green);
}

void GachaCardAnimation::OnShowQuotePart() { ShowByFeel(m_quoteBlurR, m_quoteBlurB, m_quoteBlurG); }

void GachaCardAnimation::OnPlayVoiceTiming() {
  if (m_playVoiceCallback && m_voiceContainer) m_playVoiceCallback(m_voiceContainer);
}

// Stops only the clip, for a new SSR card. The particles keep running and IsPausing does not
// change, unlike with Pause.
void GachaCardAnimation::SSRPause() {
  if (m_setupContainer.IsNew && m_setupContainer.Rarity == Rarity::SSR) m_animator->SetSpeed(0);
}

void GachaCardAnimation::OnQuoteParticlesOffTiming() {
  for (const auto& effect : {m_quoteBlurR, m_quoteBlurB, m_quoteBlurG, m_quoteFogR, m_quoteFogB, m_quoteFogG})
    effect->SetActive(false);
}

void GachaCardAnimation::ShowNameImage() {
  if (m_mode == Rarity::SR) PlaySound(SE::GACHA_CARD_CHARA_NAME_SR);
  if (m_mode == Rarity::SSR) PlaySound(SE::GACHA_CARD_CHARA_NAME_SSR);
}

void GachaCardAnimation::ShowNewMark() {
  // The badge goes by the current card, not by the IsNew kept in the container, and a card that is
  // not new switches it off without a sound.
  const GachaAnimParam* card = CurrentCard();
  const bool isNew = card && card->IsNew();
  m_newMarkParent->SetActive(isNew);
  if (isNew) PlaySound(SE::GACHA_CARD_NEW);
}

void GachaCardAnimation::HideNewMark() { m_newMarkParent->SetActive(false); }

void GachaCardAnimation::PlayGetSE() {
  switch (m_mode) {
    case Rarity::N: PlaySound(SE::GACHA_GET_N); break;
    case Rarity::R: PlaySound(SE::GACHA_GET_R); break;
    case Rarity::SR: PlaySound(SE::GACHA_GET_SR); break;
    case Rarity::SSR: PlaySound(SE::GACHA_GET_SSR); break;
  }
}

void GachaCardAnimation::PlaySE(std::string name) {
  // The clip gives the sound as text; a name that matches no SE value is logged and skipped, and
  // the reveal goes on.
  const std::optional<SE> se = ParseEnum<SE>(name);
  if (!se) {
    Log::Error("GachaCardAnimation: no sound named \"{}\"", name);
    return;
  }
  PlaySound(*se);
}

void GachaCardAnimation::OnCompleteCardAnimation() {
  // Skipping is blocked first, so the completion handler already runs with the block reported.
  if (m_blockToSkipCallback) m_blockToSkipCallback();
  if (m_completeCardAnimation) m_completeCardAnimation();
}

void GachaCardAnimation::OnPermissioningToSkip() {
  if (m_permissionToSkipCallback) m_permissionToSkipCallback();
}

void GachaCardAnimation::OnPartChanged() {
  if (m_onPartChanged) m_onPartChanged();
}

}  // namespace tunora
