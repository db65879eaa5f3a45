/*
 * Shows the running combo in the colour of its tier, with a burst at regular counts. Outside a
 * lesson, ComboView subscribes to the play's combo, hides itself below 2 and otherwise passes the
 * number on to EffectColorNumbers. That one restarts the number's animation, picks the tier's
 * colour and digits, and sets off an announcement when a tier begins.
 */
#include "rhythm/hud/combo_view.h"

#include "engine/animation/tweens.h"
#include "engine/core/transform.h"
#include "rhythm/play/musical.h"

namespace tunora {
namespace {

// The searches below need ascending order, and m_tiers needs one entry more than there are starts.
constexpr std::array TIER_STARTS{RhythmComboParam::COLOR_CHANGE, 2 * RhythmComboParam::COLOR_CHANGE,
                                 4 * RhythmComboParam::COLOR_CHANGE};
constexpr Vec2 DIGIT_SIZE{50, 70};
constexpr float BURST_SECONDS = 1;
constexpr float BURST_SCALE = 2;  // a factor

}  // namespace

DESCRIBE(EffectColorNumbers) {
  REQUIRED_FIELDS(m_tiers, m_grayZero, m_numbers, m_effectNumSprites, m_effectObject, m_numAnimation);
  FIELDS(m_baseImage, m_effectTime);
}

// Counts the starts at or below the combo: 0 under COLOR_CHANGE, 1 from exactly that value, and 3
// from four times it.
int EffectColorNumbers::TierOf(int combo) {
  return static_cast<int>(std::ranges::upper_bound(TIER_STARTS, combo) - TIER_STARTS.begin());
}

void EffectColorNumbers::Set(int combo) {
  SetActive(true);
  m_numAnimation->PlayFrom(m_numAnimation->StateName(), 0);
  const Color color = m_tiers.at(TierOf(combo)).color;
  // Only a combo equal to a start is announced.
  if (std::ranges::binary_search(TIER_STARTS, combo)) StartTask(AnnounceTier(color));
  if (m_baseImage) m_baseImage->SetColor(color);
  ShowDigits(m_numbers, combo);
  // Only the last image can be hidden, so the width covers all places or one fewer: with three
  // images, 150 or 100.
  const size_t places = m_numbers.size() - (m_numbers.back()->IsActiveSelf() ? 0 : 1);
  GetTransform().SetSize({DIGIT_SIZE.x * static_cast<float>(places), DIGIT_SIZE.y});
}

void EffectColorNumbers::ShowDigits(const std::vector<Ref<Image>>& images, int combo) const {
  for (size_t place = 0; place < images.size(); ++place) {
    const std::optional<int> digit = DigitAt(combo, place);
    images[place]->SetActive(digit || place + 1 < images.size());
    // A place without a digit gets the grey zero, except that the last one is hidden instead.
    images[place]->SetSprite(digit ? m_tiers.at(TierOf(combo)).digits.at(*digit) : m_grayZero);
  }
}

Task EffectColorNumbers::AnnounceTier(Color color) {
  // The object is normally inactive while it is being coloured, so the search has to include
  // inactive parts.
  for (const Ref<Drawable>& part : m_effectObject->GetComponentsInChildren<Drawable>(Search::IncludeInactive)) {
    part->GetMaterial().color = color;
  }
  m_effectObject->SetActive(true);
  co_await Seconds{m_effectTime};
  m_effectObject->SetActive(false);
}

void EffectColorNumbers::SetVisible(bool isVisible) {
  SetActive(isVisible);
  if (!isVisible) m_effectObject->SetActive(false);
}

DESCRIBE(ComboView) { REQUIRED_FIELDS(m_numbers, m_effectObj); }

void ComboView::OnStart() {
  if (Musical::SI()->IsLesson()) return SetActive(false);
  Musical::SI()->GameData()->SubscribeToCombo(this);
}

void ComboView::OnValueChanged(int combo) {
  const bool isShown = combo > 1;
  SetActive(isShown);
  m_numbers->SetVisible(isShown);
  if (!isShown) return;
  m_numbers->Set(combo);
  if (combo % RhythmComboParam::COUNT_EFFECT != 0) return;
  m_numbers->SetEffectNum(combo);
  Burst();
}

void ComboView::Burst() {
  // A burst still running would work against the values reset below and hide the object in the
  // middle of the new one.
  m_burst.Kill();
  m_effectObj->SetActive(true);
  m_effectObj->SetAlpha(1);
  m_effectObj->GetTransform().SetLocalScale(1);
  m_burst = Sequence(this)
                .Append(Tweens::Fade(m_effectObj, 0, BURST_SECONDS))
                .Join(Tweens::Scale(m_effectObj->GetTransform(), BURST_SCALE, BURST_SECONDS))
                .OnComplete(Bind(this, [this] { m_effectObj->SetActive(false); }));
}

}  // namespace tunora
