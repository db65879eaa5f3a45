/*
 * Fills the marks that lie on a card's icon: an event bonus badge at the top or bottom, and a
 * limit break mark with its number. The badge takes its words from GetSpText, and only when it
 * stands at the bottom. The limit break mark sorts the number into a range and keeps it in
 * m_range, which then picks the image and decides on the effect.
 */
#include "scenes/icons/card_marks.h"

#include "engine/format/format.h"

namespace tunora {
namespace {

constexpr int LOWEST_HIGH_LIMIT_BREAK = 6;
constexpr int SSR_MAX_LIMIT_BREAK = 10;

}  // namespace

DESCRIBE(SceneCardIconSp) { REQUIRED_FIELDS(m_spTop, m_spBottom, m_spText, m_spImageTop, m_spImageBottom); }

void SceneCardIconSp::Setup(const Shared<Sprite>& sprite, const Shared<CardDTO>& card, Mode mode, int64_t serverTime) {
  if (mode == Mode::NONE) return;
  const bool isBottom = mode == Mode::BOTTOM;
  (isBottom ? m_spImageBottom : m_spImageTop)->SetSprite(sprite);
  m_spTop->SetActive(!isBottom);
  m_spBottom->SetActive(isBottom);
  m_spText->SetActive(isBottom);
  m_spText->SetText(isBottom ? GetSpText(card->EventBonusType(serverTime), card->EventBonusValue(serverTime)) : "");
}

std::string SceneCardIconSp::GetSpText(CardDTO::EEventBonusType type, float value) {
  using enum CardDTO::EEventBonusType;
  return type == PtUp || type == SpecialEvent ? Format("{0:+#0.##;-#0.##}%", value) : Format("{0:+##;-##;0}", value);
}

DESCRIBE(SceneCardLimitBreak) {
  REQUIRED_FIELDS(m_limitBreakText, m_limitBreakImages, m_ssrMaxEffectPrefab, m_ssrMaxEffectMask);
  FIELDS(m_ssrMaxEffectScale);
}

// Gives LOW for 5, HIGH for 6 to 9 and SSR_MAX from 10 on.
SceneCardLimitBreak::LimitBreakRange SceneCardLimitBreak::GetLimitBreakRange(int limitBreak) {
  if (limitBreak == 0) return LimitBreakRange::NONE;
  if (limitBreak < LOWEST_HIGH_LIMIT_BREAK) return LimitBreakRange::LOW;
  return limitBreak < SSR_MAX_LIMIT_BREAK ? LimitBreakRange::HIGH : LimitBreakRange::SSR_MAX;
}

void SceneCardLimitBreak::SetLimitBreakIcon(int limitBreak) {
  m_range = GetLimitBreakRange(limitBreak);
  // NONE is 99 and has no image, so it must leave before the value serves as an index below.
  if (m_range == LimitBreakRange::NONE) return;
  m_limitBreakText->SetText(std::to_string(limitBreak));
  m_limitBreakText->SetActive(true);
  // LOW, HIGH and SSR_MAX are 0, 1 and 2, so the list needs its images in that order; at() throws
  // if one is missing.
  m_limitBreakImages.at(static_cast<size_t>(m_range))->SetActive(true);
  ShowSSRMaxEffect(true);
}

void SceneCardLimitBreak::ShowSSRMaxEffect(bool isShown) {
  if (m_range != LimitBreakRange::SSR_MAX) return;
  if (!m_ssrMaxEffect) CreateSSRMaxEffect();
  m_ssrMaxEffect->SetActive(isShown);
}

void SceneCardLimitBreak::CreateSSRMaxEffect() {
  m_ssrMaxEffect = CopyObject(m_ssrMaxEffectPrefab, m_ssrMaxEffectMask);
  m_ssrMaxEffect->GetTransform().SetLocalScale(m_ssrMaxEffectScale);
}

}  // namespace tunora
