/*
 * Fills the tables that split a deck's three parameters by source and add them up. Both panels
 * gather a Sources value and pass it to ShowSources, which shows the rows for the mode and returns
 * their sum, then fill the totals row through ShowTotals. The deck panel takes its totals from the
 * deck itself, while the card panel uses the returned sum. The card panel also starts a task that
 * scrolls a skill name too wide for its mask.
 */
#include "screens/cards/status/order_status_panels.h"

#include "engine/animation/tween.h"
#include "engine/format/format.h"
#include "records/series/series_deck_dto.h"
#include "records/skill/leader_skill_master_dto.h"
#include "records/skill/skill_master_dto.h"
#include "records/skill/special_skill_master_dto.h"

namespace tunora {
namespace {

using OrderStatusParam::EnumMode;
using Values = OrderStatusTable::Values;

// OnlyMinus leaves positive numbers bare, for amounts; Always puts a plus before them, for
// bonuses. Zero gets no sign in either.
enum class Sign { OnlyMinus, Always };

/// In pixels a second.
constexpr float NAME_SCROLL_SPEED = 60;

// Values {120, 0, -5} give "+120", "0", "-5" and the sum "+115" with Always, but "120", "0", "-5"
// and "115" with OnlyMinus. A row that lacks a cell, such as "Value4", just goes without that
// number.
void SetValues(const GameObject& row, const Values& values, Sign sign) {
  const std::array numbers = {values.spirit, values.technique, values.physical,
                              values.spirit + values.technique + values.physical};
  for (size_t column = 0; column < numbers.size(); ++column) {
    const Ref<GameObject> cell = row.Find("Value" + std::to_string(column + 1));
    const int number = numbers[column];
    if (cell)
      cell->GetComponent<Text>()->SetText((sign == Sign::Always && number > 0 ? "+" : "") + std::to_string(number));
  }
}

}  // namespace

DESCRIBE(OrderStatusTable) {
  REQUIRED_FIELDS(m_card, m_hakoniwa, m_playerSkill, m_bonuses, m_battle, m_event, m_totals);
}

// OrderEdit adds only the first three rows: with card 100, hakoniwa 10 and playerSkill 5 in one
// parameter, it returns 115 there.
Values OrderStatusTable::ShowSources(EnumMode mode, const Sources& sources) {
  m_bonuses->SetActive(mode == EnumMode::OrderSelect);
  m_battle->SetActive(mode == EnumMode::OrderSeriesBattle);
  m_event->SetActive(mode == EnumMode::OrderSeriesBattle);

  Values sum;
  const auto add = [&sum](const Ref<GameObject>& row, const Values& values, Sign sign) {
    SetValues(*row, values, sign);
    sum = {sum.spirit + values.spirit, sum.technique + values.technique, sum.physical + values.physical};
  };
  add(m_card, sources.card, Sign::OnlyMinus);
  add(m_hakoniwa, sources.hakoniwa, Sign::Always);
  add(m_playerSkill, sources.playerSkill, Sign::Always);
  if (mode == EnumMode::OrderSelect) add(m_bonuses, sources.typeBonus, Sign::Always);
  if (mode == EnumMode::OrderSeriesBattle && sources.event) {
    add(m_battle, sources.typeBonus, Sign::Always);
    add(m_event, *sources.event, Sign::Always);
  }
  return sum;
}

void OrderStatusTable::ShowTotals(const Values& totals) { SetValues(*m_totals, totals, Sign::OnlyMinus); }

DESCRIBE(OrderStatusTotal) {}

void OrderStatusTotal::Setup(EnumMode mode, const DeckDTO& deck) {
  using enum DeckDTO::TotalParamsTypes;
  const auto total = [&deck](DeckDTO::TotalParamsTypes type) {
    return Values{deck.GetTotalParamA(type), deck.GetTotalParamB(type), deck.GetTotalParamC(type)};
  };
  // The order must match the fields of Sources: card, hakoniwa, playerSkill, typeBonus. The event
  // stays unset unless the deck is a SeriesDeckDTO.
  Sources sources{total(Card), total(Camp), total(PlayerSkill), total(TypeBonus)};
  if (dynamic_cast<const SeriesDeckDTO*>(&deck)) sources.event = total(Event);
  ShowSources(mode, sources);
  ShowTotals({deck.TotalA(), deck.TotalB(), deck.TotalC()});
}

DESCRIBE(OrderStatusPlayer) {
  REQUIRED_FIELDS(m_table, m_plyayerTag, m_supportTag, m_characterName, m_icon, m_type, m_tension, m_luck, m_Ability,
                  m_PlayerSkillName, m_PlayerSkillDescription, m_SupporterSkillName, m_SupporterSkillDescription,
                  m_PlayerSkillMask, m_types);
  FIELDS(m_PlayrtSkillWaitTime);
}

// The deck must have a card at this position; the dialog skips the empty ones.
void OrderStatusPlayer::Setup(EnumMode mode, const Ref<UIIconBuilder>& iconBuilder, const DeckDTO& deck,
                              DeckDTO::CardIndex position, MusicFeelTypes feelType) {
  const Shared<CardDTO> card = deck.GetCard(position);
  iconBuilder->CreateCardM(m_icon, card, false, false);
  m_characterName->SetText(card->CardMaster()->Title());
  m_plyayerTag->SetActive(position == DeckDTO::CardIndex::Leader);
  m_supportTag->SetActive(position != DeckDTO::CardIndex::Leader);
  // Feel types count from 1 and the sprites from 0, so type 1 takes m_types[0]. A type of 0 would
  // wrap to a huge index, and at() throws for it as for a type past the list.
  m_type->SetSprite(m_types.at(static_cast<size_t>(card->CardMaster()->FeelType()) - 1));
  m_tension->SetText(std::to_string(deck.GetCardTension(position)));
  m_luck->SetText(std::to_string(deck.GetCardLuck(position)));
  ShowSkills(*card);

  OrderStatusTable::Sources sources{
      .card = {card->ParameterA(), card->ParameterB(), card->ParameterC()},
      .hakoniwa = {deck.GetCampBonusA(position), deck.GetCampBonusB(position), deck.GetCampBonusC(position)},
      .playerSkill = {deck.GetPlayerSkillBonusA(position), deck.GetPlayerSkillBonusB(position),
                      deck.GetPlayerSkillBonusC(position)},
      .typeBonus = {deck.GetTypeBonusA(position, feelType), deck.GetTypeBonusB(position, feelType),
                    deck.GetTypeBonusC(position, feelType)},
  };
  if (const auto* series = dynamic_cast<const SeriesDeckDTO*>(&deck)) {
    sources.event = {series->GetEventBonusA(position), series->GetEventBonusB(position),
                     series->GetEventBonusC(position)};
  }
  m_table->ShowTotals(m_table->ShowSources(mode, sources));
  StartTask(ScrollPlayerSkillName());
}

void OrderStatusPlayer::ShowSkills(const CardDTO& card) {
  // A null skill gives an empty text, which also clears what the label held before.
  const auto name = [](const auto& skill) { return skill ? std::string(skill->Name()) : ""; };
  const auto description = [](const auto& skill) { return skill ? std::string(skill->Description()) : ""; };
  m_Ability->SetText(description(card.LeaderSkillMaster()));
  m_PlayerSkillName->SetText(name(card.SpecialSkillMaster()));
  m_PlayerSkillDescription->SetText(description(card.SpecialSkillMaster()));
  m_SupporterSkillName->SetText(name(card.SkillMaster()));
  m_SupporterSkillDescription->SetText(description(card.SkillMaster()));
}

// The overhang is measured once, after the first pause. A name 300 wide in a mask of 180 hides
// 120, so it slides to x = -120 in 120 / 60 = 2 seconds, waits, jumps back to 0 and waits again. A
// name that fits ends the task; otherwise the loop has no end of its own.
Task OrderStatusPlayer::ScrollPlayerSkillName() {
  const Seconds pause{m_PlayrtSkillWaitTime / 1000};
  const Ref<Transform> name = &m_PlayerSkillName->GetTransform();
  co_await pause;
  const float hidden = m_PlayerSkillName->PreferredWidth() - m_PlayerSkillMask->Size().x;
  while (hidden > 0) {
    const auto move = [name](float x) { name->SetAnchoredPosition({x, 0}); };
    co_await Tweens::Run(name, 0, -hidden, hidden / NAME_SCROLL_SPEED, move).SetEase(Ease::Linear);
    co_await Seconds{pause};
    move(0);
    co_await Seconds{pause};
  }
}

}  // namespace tunora
