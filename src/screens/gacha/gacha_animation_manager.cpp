#include "screens/gacha/gacha_animation_manager.h"

#include "engine/core/time.h"
#include "engine/graphics/image.h"
#include "engine/widgets/button.h"
#include "presentation/audio/game_audio_manager.h"
#include "records/gacha/gacha_result_dto.h"
#include "screens/cards/info/card_loading_records.h"
#include "screens/gacha/gacha_event.h"

namespace tunora {

using Rarity = CardMasterDTO::RarityEnum;

DESCRIBE(GachaAnimationManager) {
  REQUIRED_FIELDS(m_allSkipButton, m_cardBG, m_ballAnimation, m_cardAnimation);
  ACTIONS(TrySkip, AnimationSkipToResult, GotoResultPage, OnPartChanged, OnPermissioningToSkip, OnBlockingToSkip);
}

void GachaAnimationManager::OnCreate() {
  Super::OnCreate();
  m_currentAnimState = AnimState::STOP;
  m_isFirstAllSkipCheckCycle = true;
}

void GachaAnimationManager::Setup(const Shared<SystemSettingDTO>& /*setting*/, Shared<IAssetsBinder> cardTexBinder,
                                  Shared<IAssetsBinder> quoteTexBinder, const Shared<GachaResultDTO>& result,
                                  Action<> onShow, Action<> onEnd, GachaCardAnimation::VoiceLoader loadVoice,
                                  PicturesLoad loadPictures) {
  m_ballAnimation->Hide();
  m_cardAnimation->Hide();
  m_onEndCallback = std::move(onEnd);
  // A draw without cards has nothing to show: the show ends before it begins, and the result follows.
  if (result->CardCount() == 0) {
    Hide();
    return EndShow();
  }
  m_cardTexBinder = std::move(cardTexBinder);
  m_quoteTexBinder = std::move(quoteTexBinder);
  m_loadVoice = std::move(loadVoice);
  m_isSkipAnimation = result->IsSkipAnimation();
  if (!m_soundPlayer) m_soundPlayer = GameAudioManager::InstanceIfAny();
  m_onEndPlayVoice = Bind(this, [this] { m_delayedSkipTask = StartTask(DelayedSkip(VOICE_SKIP_DELAY)); });
  m_playVoiceCallback = Bind(
      this, [this](const Shared<CardVoiceDataContainer>& voice) { DispatchViewEvent(GachaEvent::PlayVoice, voice); });
  m_isCanSkip = false;
  m_isPartChanged = false;
  m_isSkipping = false;
  m_onShowCallback = std::move(onShow);

  StartTask(LoadPicturesThenShow(std::move(loadPictures), result));
}

Task GachaAnimationManager::LoadPicturesThenShow(PicturesLoad loadPictures, Shared<GachaResultDTO> result) {
  co_await loadPictures(CardAnimationContentsDataContainer(result->result()->cards()).TargetAssetBundleNames);
  OnPicturesLoaded(result);
}

void GachaAnimationManager::OnPicturesLoaded(const Shared<GachaResultDTO>& result) {
  m_animationParams = std::make_unique<GachaAnimParams>(result->result()->cards());
  Show();
  if (m_isSkipAnimation) {
    m_ballAnimation->HideTapImage();
    StartTask(SkipAtEndOfFrame());
    return;
  }
  SetupBall();
  m_ballAnimation->Play(0);
  m_cardAnimation->Hide();
  ChangeAnimationState(AnimState::WAIT);
  SetSkipAllShown(false);
}

Task GachaAnimationManager::SkipAtEndOfFrame() {
  co_await EndOfFrame{};
  m_isSkipping = true;
  NextAnimation();
}

void GachaAnimationManager::SetupBall() {
  m_ballAnimation->Setup(
      m_animationParams.get(),
      Bind(this,
           [this] {
             // A skip in the can has started the reveal already.
             if (m_currentAnimState == AnimState::CAN) m_cardStartTask = StartTask(StartCardAnimation());
           }),
      Bind(this, [this] { m_isCanSkip = true; }), [] {}, Bind(this, &GachaAnimationManager::PlaySE),
      Bind(this, &GachaAnimationManager::PlayBGM), Bind(this, &GachaAnimationManager::ChangeAnimationState),
      Bind(this, [this] { m_isPartChanged = true; }));
}

void GachaAnimationManager::Show() {
  SetActive(true);
  if (m_onShowCallback) m_onShowCallback();
}

void GachaAnimationManager::Hide() { SetActive(false); }

void GachaAnimationManager::GotoResultPage() { EndShow(); }

void GachaAnimationManager::EndShow() {
  // A tap and the end of the last clip may both close the show in one frame: the result is opened once.
  if (std::exchange(m_isEnded, true)) return;
  if (m_onEndCallback) m_onEndCallback();
}

void GachaAnimationManager::ChangeAnimationState(AnimState state) {
  m_currentAnimState = state;
  ApplyState(state);
}

void GachaAnimationManager::ApplyState(AnimState state) {
  switch (state) {
    case AnimState::CAN:
      m_cardAnimation->InitAllCardSprites();
      SetSkipAllShown(true);
      break;
    case AnimState::TOSS:
    case AnimState::NET: SetSkipAllShown(true); break;
    case AnimState::CARD_SSR:
      m_isPartChanged = true;
      SetSkipAllShown(false);
      break;
    case AnimState::WAIT:
    case AnimState::VOICE:
    case AnimState::CARD: SetSkipAllShown(false); break;
    case AnimState::STOP: break;
  }
}

void GachaAnimationManager::SetSkipAllShown(bool isShown) { m_allSkipButton->SetActive(isShown && !m_isSkipping); }

void GachaAnimationManager::PlaySE(SE se) { PlaySe(se); }

void GachaAnimationManager::PlayBGM(const std::string& name) {
  if (m_soundPlayer) m_soundPlayer->PlayBgm(name, 0.5f, true);
}

bool GachaAnimationManager::IsCurrentSSR() const {
  const GachaAnimParam* card = m_animationParams ? m_animationParams->GetCurrentCardParam() : nullptr;
  return card && card->Rarity() == Rarity::SSR;
}

void GachaAnimationManager::OnUpdate() {
  if (m_skipIntervalTimer <= 0) return;
  m_skipIntervalTimer -= Time::Delta();
  if (m_skipIntervalTimer < 0) m_isCanSkip = true;
}

void GachaAnimationManager::TrySkip() {
  if (m_isEnded || !m_animationParams) return;
  if (m_ballAnimation->IsWaitTapLoop() && m_ballAnimation->Owner().IsActiveSelf()) {
    m_ballAnimation->Tap();
    return;
  }
  if (!m_isPartChanged || !m_isCanSkip || m_cardAnimation->IsPausing() || IsPlayingVoice()) return;
  AnimationSkip();
}

void GachaAnimationManager::AnimationSkip() {
  m_skipIntervalTimer = SKIP_INTERVAL;
  m_isCanSkip = false;
  m_isPartChanged = false;
  switch (m_currentAnimState) {
    case AnimState::WAIT:
      m_currentAnimState = AnimState::TOSS;
      SetSkipAllShown(true);
      break;
    case AnimState::TOSS:
      m_currentAnimState = AnimState::NET;
      SetSkipAllShown(true);
      m_ballAnimation->Play(ANIMATION_NET_FRAME);
      m_ballAnimation->SkipAnimation(AnimState::NET);
      break;
    case AnimState::NET:
      ChangeAnimationState(AnimState::CAN);
      m_ballAnimation->Play(ANIMATION_CAN_FRAME);
      m_ballAnimation->SkipAnimation(AnimState::CAN);
      break;
    case AnimState::CAN:
      m_currentAnimState = IsCurrentSSR() ? AnimState::VOICE : AnimState::CARD;
      SetSkipAllShown(false);
      m_cardStartTask = StartTask(StartCardAnimation());
      break;
    case AnimState::VOICE:
      m_currentAnimState = AnimState::CARD_SSR;
      m_isPartChanged = true;
      SetSkipAllShown(false);
      m_cardAnimation->Play(ANIMATION_SSR_CARD_FRAME);
      break;
    case AnimState::CARD:
    case AnimState::CARD_SSR: NextAnimation(); break;
    case AnimState::STOP: break;
  }
}

void GachaAnimationManager::AnimationSkipToResult() {
  m_isSkipping = true;
  NextAnimation();
}

void GachaAnimationManager::NextAnimation() {
  if (m_isEnded || !m_animationParams) return;
  GachaAnimParams& params = *m_animationParams;
  const AnimState state = m_currentAnimState;
  if (params.IsEnd && (state == AnimState::VOICE || state == AnimState::CARD || state == AnimState::CARD_SSR)) {
    EndShow();
    return;
  }
  if (m_isSkipping) {
    if (std::exchange(m_isFirstAllSkipCheckCycle, false) && params.IsCurrentNewSRorSSR() && state == AnimState::CAN) {
      SetSkipAllShown(false);
      return;
    }
    const bool isBeforeFirst =
        state == AnimState::STOP || state == AnimState::WAIT || state == AnimState::TOSS || state == AnimState::NET;
    if (!params.FindNextNewSRorSSR(isBeforeFirst)) {
      EndShow();
      return;
    }
    params.OnNextNewSRorSSR(isBeforeFirst);
  } else {
    params.OnNext();
  }
  // A reveal still being set up, and the wait after a voice, belong to the card that the cursor has left.
  m_cardStartTask.Stop();
  m_delayedSkipTask.Stop();
  ChangeAnimationState(AnimState::CAN);
  if (m_isSkipAnimation) {
    AnimationSkip();
    return;
  }
  m_ballAnimation->Play(ANIMATION_CAN_FRAME);
  m_ballAnimation->SkipAnimation(AnimState::CAN);
}

Task GachaAnimationManager::StartCardAnimation() {
  co_await RequestUnloadUnusedAssets();
  m_ballAnimation->Hide();
  m_cardAnimation->Show();
  m_cardAnimation->SetPlayVoiceCallback(m_playVoiceCallback);
  m_cardAnimation->SetVoiceLoader(m_loadVoice);
  co_await m_cardAnimation->Setup(
      m_cardTexBinder, m_quoteTexBinder, m_animationParams.get(),
      Bind(this,
           [this] {
             // A tap may have moved the show on in the frame in which the clip ended.
             const AnimState state = m_currentAnimState;
             if (state == AnimState::VOICE || state == AnimState::CARD || state == AnimState::CARD_SSR) NextAnimation();
           }),
      Bind(this,
           [this] {
             m_cardAnimation->Show();
             m_cardAnimation->Play(0);
             m_ballAnimation->Hide();
           }),
      [] {}, [] {}, Bind(this, &GachaAnimationManager::PlaySE), m_onEndPlayVoice,
      Bind(this, &GachaAnimationManager::ChangeAnimationState), Bind(this, [this] { m_isPartChanged = true; }));
}

Task GachaAnimationManager::DelayedSkip(float seconds) {
  m_isCanSkip = false;
  co_await Seconds{seconds};
  m_cardAnimation->DisableQuoteImage();
  m_isCanSkip = true;
  m_cardAnimation->Play(ANIMATION_SSR_CARD_FRAME);
}

}  // namespace tunora
