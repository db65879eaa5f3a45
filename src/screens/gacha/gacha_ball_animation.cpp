#include "screens/gacha/gacha_ball_animation.h"

#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/graphics/image.h"

namespace tunora {

using Rarity = CardMasterDTO::RarityEnum;

DESCRIBE(GachaBallAnimation) {
  REQUIRED_FIELDS(m_animator, m_singleMainBall, m_decupleMainBall, m_decupleNetBalls, m_decupleBallEffects,
                  m_single1stNormalEffect, m_single1stNormalBallEffect, m_single1stSilverEffect,
                  m_single1stSilverBallEffect, m_single1stGoldEffect, m_single1stGoldBallEffect,
                  m_decuple1stNormalEffect, m_decuple1stNormalBallEffect, m_decuple1stSilverEffect,
                  m_decuple1stSilverBallEffect, m_decuple1stGoldEffect, m_decuple1stGoldBallEffect,
                  m_singleNormalNetEffect, m_singleSilverNetEffect, m_singleGoldNetEffect, m_decupleNormalNetEffect,
                  m_decupleSilverNetEffect, m_decupleGoldNetEffect, m_single3rdNormalEffect, m_single3rdSilverEffect,
                  m_single3rdGoldEffect, m_decuple3rdNormalEffect, m_decuple3rdSilverEffect, m_decuple3rdGoldEffect,
                  m_singleNormalCan, m_singleGoldCan, m_decupleNormalCan, m_decupleGoldCan, m_tapmeImage);
  ACTIONS(InitializeDecupleAnimation, ShowTapImage, HideTapImage, OnCheckTapped, On1stEffect, On2ndEffect,
          OnChangeNetBallsColor, ShowDecupleAnimationBalls, HideDecupleAnimationBalls, HideDecupleAnimationBallEffects,
          On3rdEffect, PlayOnCanFrame, PlaySE, OnPartChanged, OnCompleteBallAnimation, CompleteBallAnimation,
          OnPermissionToSkip, OnBlockToSkip, Skip);
}

GachaBallAnimation::BALL_COLOR GachaBallAnimation::ColorOf(const GachaAnimParam& card) {
  if (card.HasGyakuten()) return BALL_COLOR::NORMAL;
  switch (card.Rarity()) {
    case Rarity::SR: return BALL_COLOR::SILVER;
    case Rarity::SSR: return BALL_COLOR::GOLD;
    default: return BALL_COLOR::NORMAL;
  }
}

void GachaBallAnimation::Setup(GachaAnimParams* params, Action<> onComplete, Action<> permissionToSkip,
                               Action<> /*blockToSkip*/, Action<SE> playSE, Action<std::string> playBGM,
                               Action<GachaAnimState> changeState, Action<> onPartChanged) {
  m_changeStateCallback = std::move(changeState);
  m_onPartChanged = std::move(onPartChanged);
  if (!params) return;
  m_gachaAnimParams = params;
  m_isWaitTapLoop = true;
  m_tapmeImage->SetEnabled(false);
  m_isTapImageFading = false;
  m_completeBallAnimCallback = std::move(onComplete);
  m_playSECallback = std::move(playSE);
  m_playBGMCallback = std::move(playBGM);
  m_permissionToSkipCallback = std::move(permissionToSkip);
  m_singleMainBall->ResetColor();
  m_decupleMainBall->ResetColor();
  for (const auto& ball : m_decupleNetBalls) ball->ResetColor();
}

void GachaBallAnimation::Play(float normalizedTime) {
  if (!Owner().IsActiveSelf()) SetActive(true);
  m_animator->PlayFrom(IsSingle() ? SINGLE_ANIM_NAME : DECUPLE_ANIM_NAME, normalizedTime);
}

void GachaBallAnimation::Tap() {
  if (!m_isWaitTapLoop || !m_isTapImageFading) return;
  m_isWaitTapLoop = false;
  m_tapmeImage->SetEnabled(false);
}

void GachaBallAnimation::HideTapImage() { m_tapmeImage->SetEnabled(false); }

bool GachaBallAnimation::IsTapImageShown() const { return m_tapmeImage->IsEnabled(); }

void GachaBallAnimation::SetNetBallsActive(bool isActive) {
  for (int i = 1; i < Count() && i < std::ssize(m_decupleNetBalls); ++i) m_decupleNetBalls[i]->SetActive(isActive);
}

void GachaBallAnimation::SetNetBallEffectsActive(bool isActive) {
  for (int i = 1; i < Count() && i < std::ssize(m_decupleBallEffects); ++i)
    m_decupleBallEffects[i]->SetActive(isActive);
}

void GachaBallAnimation::SkipAnimation(GachaAnimState state) {
  if (state == GachaAnimState::CAN) {
    if (!IsSingle()) {
      SetNetBallsActive(false);
      SetNetBallEffectsActive(false);
    }
    On3rdEffect();
  } else if (state == GachaAnimState::NET && !IsSingle()) {
    SetNetBallsActive(true);
  }
}

void GachaBallAnimation::InitializeDecupleAnimation() {
  for (int i = 1; i < std::ssize(m_decupleNetBalls); ++i) m_decupleNetBalls[i]->SetActive(false);
  for (int i = std::max(0, Count()); i < std::ssize(m_decupleBallEffects); ++i)
    m_decupleBallEffects[i]->SetActive(false);
}

void GachaBallAnimation::ShowTapImage() {
  if (m_isTapImageFading) return;
  m_tapmeImage->SetEnabled(true);
  m_isTapImageFading = true;
  Transform& prompt = m_tapmeImage->GetTransform();
  Sequence(m_tapmeImage)
      .AppendCallback([&prompt] { prompt.SetLocalScale({1, 1, 1}); })
      .Append(Tweens::Scale(prompt, 1.4f, 0.45f).SetEase(Ease::Linear))
      .Append(Tweens::Scale(prompt, 1.0f, 0.55f).SetEase(Ease::OutBounce))
      .SetDelay(0.5f)
      .SetLoops(Tween::ENDLESS, LoopType::Restart);
}

void GachaBallAnimation::OnCheckTapped() {
  if (m_isWaitTapLoop) {
    Play(TAP_LOOP_FRAME);
    return;
  }
  if (m_playBGMCallback) m_playBGMCallback(DRAW_BGM);
}

void GachaBallAnimation::ReportState(GachaAnimState state) {
  if (m_changeStateCallback) m_changeStateCallback(state);
}

void GachaBallAnimation::On1stEffect() {
  ReportState(GachaAnimState::TOSS);
  if (m_permissionToSkipCallback) m_permissionToSkipCallback();
  if (m_onPartChanged) m_onPartChanged();
  if (!m_gachaAnimParams) return;
  const Rarity highest = m_gachaAnimParams->HighestRarity;
  BALL_COLOR flash;
  switch (highest) {
    case Rarity::N:
    case Rarity::R: flash = BALL_COLOR::NORMAL; break;
    case Rarity::SR: flash = BALL_COLOR::SILVER; break;
    case Rarity::SSR: flash = BALL_COLOR::GOLD; break;
    default: return;
  }
  const auto set = [flash](BALL_COLOR color, const Ref<GameObject>& effect, const Ref<GameObject>& ballEffect) {
    effect->SetActive(flash == color);
    ballEffect->SetActive(flash == color);
  };
  set(BALL_COLOR::NORMAL, m_single1stNormalEffect, m_single1stNormalBallEffect);
  set(BALL_COLOR::SILVER, m_single1stSilverEffect, m_single1stSilverBallEffect);
  set(BALL_COLOR::GOLD, m_single1stGoldEffect, m_single1stGoldBallEffect);
  set(BALL_COLOR::NORMAL, m_decuple1stNormalEffect, m_decuple1stNormalBallEffect);
  set(BALL_COLOR::SILVER, m_decuple1stSilverEffect, m_decuple1stSilverBallEffect);
  set(BALL_COLOR::GOLD, m_decuple1stGoldEffect, m_decuple1stGoldBallEffect);
  if (!m_playSECallback) return;
  if (flash == BALL_COLOR::SILVER) m_playSECallback(SE::GACHA_BALL_FLASH_SR);
  if (flash == BALL_COLOR::GOLD) m_playSECallback(SE::GACHA_BALL_FLASH_SSR);
}

void GachaBallAnimation::On2ndEffect() {
  ReportState(GachaAnimState::NET);
  if (m_onPartChanged) m_onPartChanged();
  if (!m_gachaAnimParams) return;
  const Rarity highest = m_gachaAnimParams->HighestRarity;
  if (highest < Rarity::N || highest > Rarity::SSR) return;
  for (const auto& effect : {m_singleNormalNetEffect, m_decupleNormalNetEffect}) effect->SetActive(true);
  for (const auto& effect :
       {m_singleSilverNetEffect, m_singleGoldNetEffect, m_decupleSilverNetEffect, m_decupleGoldNetEffect})
    effect->SetActive(false);
}

void GachaBallAnimation::OnChangeNetBallsColor() {
  if (m_gachaAnimParams) StartTask(ChangeNetBallsColor());
}

Task GachaBallAnimation::ChangeNetBallsColor() {
  std::vector<BALL_COLOR> colors;
  for (const GachaAnimParam& card : m_gachaAnimParams->AnimationParamList) colors.push_back(ColorOf(card));
  if (colors.empty()) co_return;
  if (colors.size() == 1) {
    m_singleMainBall->ChangeColor(true, colors[0], SoundById());
    co_return;
  }
  for (size_t i = 0; i < colors.size(); ++i) {
    if (i < m_decupleNetBalls.size()) m_decupleNetBalls[i]->ChangeColor(true, colors[i], SoundById());
    co_await Seconds{0.05};
  }
}

Action<int> GachaBallAnimation::SoundById() const {
  return [play = m_playSECallback](int id) {
    if (play) play(static_cast<SE>(id));
  };
}

void GachaBallAnimation::HideDecupleAnimationBallEffects() { SetNetBallEffectsActive(false); }

void GachaBallAnimation::On3rdEffect() {
  ReportState(GachaAnimState::CAN);
  if (m_onPartChanged) m_onPartChanged();
  const GachaAnimParam* card = m_gachaAnimParams ? m_gachaAnimParams->GetCurrentCardParam() : nullptr;
  if (!card) return;
  (IsSingle() ? m_singleMainBall : m_decupleMainBall)->ChangeColor(false, ColorOf(*card), {});
  const bool isGold = card->HasGyakuten();
  for (const auto& effect : {m_single3rdGoldEffect, m_decuple3rdGoldEffect}) effect->SetActive(isGold);
  for (const auto& effect : {m_single3rdNormalEffect, m_decuple3rdNormalEffect}) effect->SetActive(!isGold);
  for (const auto& effect : {m_single3rdSilverEffect, m_decuple3rdSilverEffect}) effect->SetActive(false);
  for (const auto& can : {m_singleGoldCan, m_decupleGoldCan}) can->SetActive(isGold);
  for (const auto& can : {m_singleNormalCan, m_decupleNormalCan}) can->SetActive(!isGold);
}

void GachaBallAnimation::PlaySE(std::string name) {
  const std::optional<SE> se = ParseEnum<SE>(name);
  if (!se) {
    Log::Error("GachaBallAnimation: no sound named \"{}\"", name);
    return;
  }
  if (m_playSECallback) m_playSECallback(*se);
}

void GachaBallAnimation::OnPartChanged() {
  if (m_onPartChanged) m_onPartChanged();
}

void GachaBallAnimation::OnCompleteBallAnimation() {
  if (m_completeBallAnimCallback) m_completeBallAnimCallback();
}

}  // namespace tunora
