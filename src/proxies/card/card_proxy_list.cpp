/*
 * Builds, filters, sorts and ranks the card list. CreateFilterCards has to run first: it stores
 * the cards, numbers the filter keys and creates the sort settings, which the filter lookups and
 * the setters then work on. Filtering starts from the full stored list and returns a new one, so
 * CurrentCards changes only when a caller passes the result to SetCurrentCards. The setters change
 * the settings in memory before a copy is saved in the background.
 */
#include <algorithm>

#include "engine/format/unicode.h"
#include "foundation/utils/orvex_utils.h"
#include "proxies/card/card_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/profile/school_master_dto.h"

namespace tunora {
namespace {

using Sort = CardDTO::Sort;
using ESortOrder = SortParamDTO::ESortOrder;

// CreateFilterKeys numbers the schools from here and IsTypeFilter splits on it, so the feel types'
// enum values must stay below it.
constexpr int FIRST_SCHOOL_KEY = 4;

// A value with neither part set, as GetFilterValue gives for an unknown key, fails the last line
// for lack of a school. Schools are compared by code, so two objects for the same school match,
// and a character without a school matches no school filter.
bool Matches(const CardDTO& card, const CardProxy::FilterValue& filter) {
  if (filter.m_cardFilterTypes) return card.CardMaster()->FeelType() == filter.m_cardFilterTypes;
  const Shared<SchoolMasterDTO> school = card.CharacterMaster()->SchoolMaster();
  return school && filter.m_schoolMasterDTO && school->Code() == filter.m_schoolMasterDTO->Code();
}

// Sorts without a case of their own fall back to the card's id. Compare takes Alphabetical out
// before it gets here.
int64_t NumberOf(const CardDTO& card, Sort sort) {
  switch (sort) {
    case Sort::Reality: return static_cast<int>(card.CardMaster()->Rarity());
    case Sort::Level: return card.Level();
    case Sort::Proficiency: return card.ProfessionalPoint();
    case Sort::Total: return card.Total();
    case Sort::Spirit: return card.ParameterA();
    case Sort::Technique: return card.ParameterB();
    case Sort::Physical: return card.ParameterC();
    case Sort::Tension: return card.Tension();
    case Sort::Luck: return card.Luck();
    case Sort::Training: return card.Rate();
    case Sort::LimitBreak: return card.LimitBreak();
    default: return card.ID();
  }
}

// Names have no number to compare, so the text comparison's result is set against 0 to give the
// same ordering type.
std::strong_ordering Compare(const CardDTO& a, const CardDTO& b, Sort sort) {
  if (sort != Sort::Alphabetical) return NumberOf(a, sort) <=> NumberOf(b, sort);
  return CompareText(a.CharacterMaster()->NameKana(), b.CharacterMaster()->NameKana()) <=> 0;
}

/// Breaks ties, the same way in either order.
bool SecondSort(const CardDTO& a, const CardDTO& b) {
  const auto key = [](const CardDTO& card) {
    // Tuples compare part by part from the left. Rarity is negated to put the rarer card first
    // while the other parts ascend: rarity 4 becomes -4 and comes before rarity 3 at -3.
    return std::tuple(card.CardMaster()->FeelType(), card.CharacterMaster()->OrderIndex(),
                      -NumberOf(card, Sort::Reality), card.ID(), card.Level());
  };
  return key(a) < key(b);
}

std::optional<Sort> SortOf(CardProxy::EStatus status) {
  switch (status) {
    case CardProxy::EStatus::TOTAL: return Sort::Total;
    case CardProxy::EStatus::A: return Sort::Spirit;
    case CardProxy::EStatus::B: return Sort::Technique;
    case CardProxy::EStatus::C: return Sort::Physical;
    case CardProxy::EStatus::TENSION: return Sort::Tension;
  }
  return std::nullopt;
}

}  // namespace

Shared<SortParamDTO> CardProxy::CreateFilterCards(Cards cards) {
  m_cards = std::move(cards);
  m_currentCards = m_cards;
  // The keys must exist before LoadSortParam, which hands all of them to the new settings.
  CreateFilterKeys(GetSchoolMasters());
  LoadSortParam();
  return m_sortParam;
}

std::vector<Shared<SchoolMasterDTO>> CardProxy::GetSchoolMasters() const {
  auto schools = MasterFinder().FindAllMasters<SchoolMasterDTO>();
  std::erase_if(schools, [](const auto& school) { return !school->IsGettable(); });
  // The order matters beyond display, as CreateFilterKeys numbers the schools by position. Schools
  // with equal order indexes stay as they were found.
  std::ranges::stable_sort(schools, {}, [](const auto& school) { return school->OrderIndex(); });
  return schools;
}

void CardProxy::CreateFilterKeys(const std::vector<Shared<SchoolMasterDTO>>& schools) {
  // Without this, a shorter school list would leave old keys behind. Two schools get the keys 4
  // and 5.
  m_filterDic.clear();
  for (const auto feelType : {CardFeelTypes::Red, CardFeelTypes::Blue, CardFeelTypes::Green})
    m_filterDic[static_cast<int>(feelType)].m_cardFilterTypes = feelType;
  int key = FIRST_SCHOOL_KEY;
  for (const auto& school : schools) m_filterDic[key++].m_schoolMasterDTO = school;
}

void CardProxy::LoadSortParam() {
  std::vector<int> keys;
  for (const auto& [key, value] : m_filterDic) keys.push_back(key);
  m_sortParam = MakeShared<SortParamDTO>(MasterFinder(), Sort::Reality, std::move(keys));
}

Answer<> CardProxy::SaveSortParam() {
  // The worker gets a copy, as the player may change the settings again meanwhile.
  return OrvexUtils::RequestOnBgThread([settings = *m_sortParam, &writer = MasterWriter()] { settings.Save(writer); });
}

// Choosing a sort also resets the order: names ascend, everything else descends. SetSortOrder
// comes last because it takes the copy that is saved, and later changes would miss it.
Answer<> CardProxy::SetSort(Sort sort, std::vector<int> filters) {
  m_sortParam->SetFilters(std::move(filters));
  m_sortParam->SetSort(sort);
  return SetSortOrder(sort == Sort::Alphabetical ? ESortOrder::Ascending : ESortOrder::Descending);
}

Answer<> CardProxy::SetSortOrder(ESortOrder order) {
  m_sortParam->SetSortOrder(order);
  return SaveSortParam();
}

CardProxy::FilterValue CardProxy::GetFilterValue(int key) const {
  return m_filterDic.contains(key) ? m_filterDic.at(key) : FilterValue{};
}

bool CardProxy::IsTypeFilter(int key) { return key >= 1 && key < FIRST_SCHOOL_KEY; }

CardProxy::Cards CardProxy::GetFilteredCard(const std::vector<int>& filters) const {
  // No chosen filter means an empty list, not the full one.
  if (filters.empty()) return {};
  Cards cards = m_cards;
  if (filters.size() > m_filterDic.size()) return cards;

  std::vector<FilterValue> types;
  std::vector<FilterValue> schools;
  // The keys 1, 2 and 4 give two types and one school, so a card passes with either feel type, but
  // only if it belongs to that school.
  for (const int key : filters) (IsTypeFilter(key) ? types : schools).push_back(GetFilterValue(key));
  std::erase_if(cards, [&](const Shared<CardDTO>& card) {
    const auto passes = [&](const std::vector<FilterValue>& group) {
      return group.empty() ||
             std::ranges::any_of(group, [&](const FilterValue& filter) { return Matches(*card, filter); });
    };
    return !passes(types) || !passes(schools);
  });
  return cards;
}

void CardProxy::SortCardList(Cards& cards, Sort sort, ESortOrder order) {
  // Relies on Reality and Alphabetical being the first and last sorts of the enum. A sort outside
  // them leaves the cards as they are.
  if (sort < Sort::Reality || sort > Sort::Alphabetical) return;
  std::ranges::sort(cards, [&](const Shared<CardDTO>& a, const Shared<CardDTO>& b) {
    const auto primary = order == ESortOrder::Ascending ? Compare(*a, *b, sort) : Compare(*b, *a, sort);
    return primary != 0 ? primary < 0 : SecondSort(*a, *b);
  });
}

CardProxy::Cards CardProxy::GetRecommendCards(Cards cards, ERecommendedFeelType feelType, EStatus status,
                                              float bonusRate) {
  const std::optional<Sort> sort = SortOf(status);
  if (!sort) return cards;
  const auto weight = [&](const CardDTO& card) {
    const bool isFavoured = static_cast<int>(card.CardMaster()->FeelType()) == static_cast<int>(feelType);
    return static_cast<float>(NumberOf(card, *sort)) * (isFavoured ? bonusRate : 1.0f);
  };
  const auto isBefore = [&](const Shared<CardDTO>& a, const Shared<CardDTO>& b) {
    // The cast drops the fraction, so weights of 100.5 and 100 tie and go to SecondSort. With a
    // bonus of 1.5, a favoured 100 weighs 150 and leads a plain 120 by 30.
    const int lead = static_cast<int>(weight(*a) - weight(*b));
    return lead != 0 ? lead > 0 : SecondSort(*a, *b);
  };
  // Weights less than a point apart tie, which is not transitive, so the library's sorts may not be given this order.
  for (auto card = cards.begin(); card != cards.end(); ++card) {
    // An insertion sort: the cards before this one are already placed, and it moves in front of
    // the first one that it beats. From 10, 30, 20 the steps give 30, 10, 20 and then 30, 20, 10.
    const auto place = std::find_if(cards.begin(), card, [&](const auto& other) { return isBefore(*card, other); });
    std::rotate(place, card, card + 1);
  }
  return cards;
}

}  // namespace tunora
