/*
 * Turns the gains of a play into three filling bars per card. SetData builds the curves for level
 * and rank and shows the state before the play; SetStart then runs one CountBar per bar, which
 * passes a growing share of the gain to its Show method. Each Show method works from the total
 * added so far, so counting, skipping and NotAnimeSetting share the same code. The last shown
 * level and rank are kept to notice a rise.
 */
#include "screens/result/cards/result_card.h"

#include "engine/core/time.h"
#include "engine/format/format.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/audio/se_manager.h"
#include "records/card/card_dto.h"
#include "records/card/card_level_master_dto.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/character/character_rank_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/indicators/number_font.h"
#include "screens/result/common/result_page.h"

namespace tunora {
namespace {

/// In pixels.
constexpr float BAR_WIDTH = 138;
constexpr float DURATION = 2;
constexpr float ICON_SCALE = 1.3f;
constexpr int GAIN_DIGITS = 4;
constexpr int DIGIT_SPACE = -3;

std::string LevelText(const GrowthCurve::Standing& standing) {
  return Format(standing.isLimit ? "<color=#c42b5f>{0}</color>" : "{0}", standing.level);
}

/// The mark takes the place of the number at the maximum.
void ShowGain(NumberFont& font, GameObject& maxMark, float added, bool isMax) {
  font.SetNumber(static_cast<int>(added), DIGIT_SPACE, 0);
  font.SetActive(!isMax);
  maxMark.SetActive(isMax);
}

}  // namespace

// Walks up the steps until the total falls inside one. With steps of level 3 (total 100, next 50)
// and level 4 (total 150, next 80), 20 in the level and 45 gained, the total is 165: 65 passes
// level 3, and 15 of 80 leaves level 4 with 65 remaining. With no steps the cap itself is shown as
// reached.
GrowthCurve::Standing GrowthCurve::After(float gainedExp) const {
  if (steps.empty()) return {cap, true, 1, 0};
  const double total = steps.front().totalExp + expInLevel + double{gainedExp};
  for (const Step& step : steps) {
    // The cap ends the walk however much experience is left, and a nextExp of 0 must not reach the
    // division below.
    if (step.nextExp == 0 || step.level >= cap) return {step.level, true, 1, 0};
    const double inLevel = total - step.totalExp;
    if (inLevel >= step.nextExp) continue;
    return {step.level, false, static_cast<float>(inLevel / step.nextExp), step.nextExp - static_cast<int>(inLevel)};
  }
  // Reached when the steps run out before the experience does: the last level with a full bar, but
  // not marked as the limit.
  return {steps.back().level, false, 1, 0};
}

DESCRIBE(ResultCard) {
  REQUIRED_FIELDS(m_ExpFont, m_SkillFont, m_RankFont, m_Lv, m_Exp, m_Skill, m_Rank, m_CharaName);
  REQUIRED_FIELDS(m_ExpBar, m_SkillBar, m_RankBar, m_LvUpArrow, m_RankUpArrow, m_LevelUp);
  REQUIRED_FIELDS(m_ExpMax, m_SkillMax, m_RankMax, m_SceneCardIcon, m_CardEmpty);
}

void ResultCard::SetData(Shared<ResultDTO::ResultCardDTO> card, const Ref<UIIconBuilder>& iconBuilder) {
  m_Card = std::move(card);
  m_CardEmpty->SetActive(!m_Card);
  if (!m_Card) {
    for (const auto& text : {m_Lv, m_Exp, m_Skill, m_Rank}) text->SetText("");
    for (const auto& bar : {m_ExpBar, m_SkillBar, m_RankBar}) SetBarWidth(*bar, 0);
    m_CharaName->SetText("---");
    return;
  }

  const auto& character = m_Card->Character();
  // After adds this experience to the first step's total, so it counts from the start of the
  // present level, and the rows must begin with that level.
  m_levels = {{}, m_Card->Card()->Exp(), m_Card->Card()->LevelCap()};
  for (const auto& row : m_Card->CardLevelMasters())
    m_levels.steps.push_back({row->Level(), row->TotalExp(), row->NextExp()});
  m_ranks = {{}, character->Character()->RankExp(), character->Character()->RankCap()};
  for (const auto& row : character->CharacterRankMasters())
    m_ranks.steps.push_back({row->Rank(), row->TotalExp(), row->NextExp()});
  // Set before the first Show: starting from 0, ShowCardExp would light the arrow and ShowCharaExp
  // would raise a rank-up for ranks already held.
  m_shownLevel = m_levels.After(0).level;
  m_shownRank = m_ranks.After(0).level;

  for (const auto& font : {m_ExpFont, m_SkillFont, m_RankFont}) {
    font->SetData(GAIN_DIGITS, Color(1, 1, 1, 1), false, 0, true, false, NumberFont::Align::Right);
  }
  ShowCardExp(0);
  ShowSkill(0);
  ShowCharaExp(0);
  m_CharaName->SetText(character->CharacterMaster()->Name());
  iconBuilder->CreateCardM(m_SceneCardIcon, m_Card->Card(), false, false);
  m_SceneCardIcon->GetTransform().SetLocalScale(ICON_SCALE);
}

void ResultCard::SetStart() {
  if (!m_Card) return;
  // Lets ShowCardExp play its level-up sound; NotAnimeSetting doesn't set it and so stays silent.
  m_isCounting = true;
  StartTask(CountBar(&ResultCard::ShowCardExp, m_Card->GainExp()));
  StartTask(CountBar(&ResultCard::ShowSkill, m_Card->GainProfessionalPoint()));
  StartTask(CountBar(&ResultCard::ShowCharaExp, m_Card->Character()->GainCharacterRankExp()));
}

void ResultCard::SetSkip() {
  SeManager()->StopSe(SE::MUSICAL_RESULT_GAUGE_UP);
  // Outranks a pause, so even a bar held by a dialog jumps to its full gain.
  m_isSkip = true;
}

void ResultCard::NotAnimeSetting() {
  if (!m_Card) return;
  ShowCardExp(static_cast<float>(m_Card->GainExp()));
  ShowSkill(static_cast<float>(m_Card->GainProfessionalPoint()));
  // Still raises rank-ups, so a deck that isn't animated reports them too.
  ShowCharaExp(static_cast<float>(m_Card->Character()->GainCharacterRankExp()));
}

Task ResultCard::CountBar(ShowBar show, int gain) {
  bool isMax = (this->*show)(0);
  // Leaves before PlaySeCount, so that each counted start of the sound meets its StopSeCount
  // below.
  if (isMax || gain <= 0) co_return;
  SeManager()->PlaySeCount(SE::MUSICAL_RESULT_GAUGE_UP);
  for (float elapsed = 0; elapsed < DURATION && !isMax;) {
    co_await NextFrame{};
    if (m_isPaused && !m_isSkip) continue;
    // A gain of 300 shows 75 after 0.5 s. The clamp to DURATION makes the last share the whole
    // gain.
    elapsed = m_isSkip ? DURATION : std::min(elapsed + Time::Delta(), DURATION);
    isMax = (this->*show)(static_cast<float>(gain) * (elapsed / DURATION));
  }
  // A bar that was full from the start has left above, so this sounds only when the count itself
  // fills the skill bar.
  if (isMax && show == &ResultCard::ShowSkill) PlaySe(SE::MUSICAL_RESULT_GAUGE_MAX);
  SeManager()->StopSeCount(SE::MUSICAL_RESULT_GAUGE_UP);
}

bool ResultCard::ShowCardExp(float added) {
  const GrowthCurve::Standing now = m_levels.After(added);
  ShowGain(*m_ExpFont, *m_ExpMax, added, now.isLimit);
  m_Lv->SetText(LevelText(now));
  m_Exp->SetText(now.isLimit ? "" : LocalizationManager::GetText("common/time_remaining", now.remainingExp));
  SetBarWidth(*m_ExpBar, BAR_WIDTH * now.rate);
  if (now.level > std::exchange(m_shownLevel, now.level)) {
    if (m_isCounting) SeManager()->StopAndPlaySe(SE::MUSICAL_RESULT_USER_RANKUP);
    m_LvUpArrow->SetActive(true);
    m_LevelUp->SetActive(true);
  }
  return now.isLimit;
}

bool ResultCard::ShowSkill(float added) {
  const int max = m_Card->CardMaster()->ProfessionalPointMax();
  const float points = static_cast<float>(m_Card->Card()->ProfessionalPoint()) + added;
  // Points may pass the maximum: 90 of 100 with 25 added shows "100/100" and a full bar. A maximum
  // of 0 counts as reached, which avoids the division below.
  const bool isMax = points >= static_cast<float>(max);
  ShowGain(*m_SkillFont, *m_SkillMax, added, isMax);
  m_Skill->SetText(Format("{0}/{1}", std::min(static_cast<int>(points), max), max));
  SetBarWidth(*m_SkillBar, isMax ? BAR_WIDTH : BAR_WIDTH * points / static_cast<float>(max));
  return isMax;
}

bool ResultCard::ShowCharaExp(float added) {
  const GrowthCurve::Standing now = m_ranks.After(added);
  ShowGain(*m_RankFont, *m_RankMax, added, now.isLimit);
  m_Rank->SetText(LevelText(now));
  SetBarWidth(*m_RankBar, BAR_WIDTH * now.rate);
  // One event per rank, even when a skip passes several at once: going from 4 to 6 raises 5 and
  // then 6, as each has its own rewards.
  while (m_shownRank < now.level) {
    m_RankUpArrow->SetActive(true);
    DispatchViewEvent(ResultCardEvent::EVENT_CHARACTER_RANKUP,
                      MakeShared<ResultCardEvent::CharacterRankupParam>(m_Card->Card(), ++m_shownRank));
  }
  return now.isLimit;
}

}  // namespace tunora
