/*
 * Keeps a deck in two forms, the DeckVO record and maps of cards and costumes by slot, and works
 * out its parameter totals. SetVO fills the maps from the record; SetCard changes the maps first
 * and then has UpdateVO copy the slots back. New cards or room rates lead to UpdateParams, which
 * rebuilds the totals from the cards present. The bonuses come down to BonusAt, with rates from
 * the song's type, the leader's skill, the room or the event.
 */
#include "records/deck/deck_dto.h"

#include <set>

#include "foundation/utils/utils.h"
#include "records/card/card_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/skill/leader_skill_master_dto.h"
#include "server/vo/deck_vo.h"

namespace tunora {
namespace {

constexpr size_t FEEL_TYPE_COUNT = 3;

struct Slot {
  int64_t DeckVO::* cardId;
  std::string DeckVO::* costumeCode;
};

// The record has numbered fields instead of an array, and these member pointers let the code reach
// them by slot. SlotOf uses the CardIndex value as the position, so the rows must keep the enum's
// order.
constexpr Slot SLOTS[] = {{&DeckVO::card_id1, &DeckVO::costume_master_code1},
                          {&DeckVO::card_id2, &DeckVO::costume_master_code2},
                          {&DeckVO::card_id3, &DeckVO::costume_master_code3},
                          {&DeckVO::card_id4, &DeckVO::costume_master_code4},
                          {&DeckVO::card_id5, &DeckVO::costume_master_code5}};

const Slot& SlotOf(DeckDTO::CardIndex index) { return SLOTS[static_cast<int>(index)]; }

void AddTo(Parameters& sum, const Parameters& term) { sum.Add(term.A, term.B, term.C, term.Tension, term.Luck); }

template <class T>
std::vector<T> ValuesOf(const std::map<DeckDTO::CardIndex, T>& table) {
  std::vector<T> values;
  for (const auto& [index, value] : table) values.push_back(value);
  return values;
}

}  // namespace

Shared<DeckDTO> DeckDTO::CreateEmptyDeck(int deckIndex, bool isMain, Shared<Parameters> roomObjectRates) {
  auto deck = MakeShared<DeckDTO>();
  deck->m_vo = MakeShared<DeckVO>();
  deck->m_vo->deck_index = deckIndex;
  deck->m_vo->is_main = isMain;
  deck->SetRoomObjectRates(std::move(roomObjectRates));
  return deck;
}

void DeckDTO::SetVO(Shared<DeckVO> vo, IMasterFinder& finder, const CardFinder& findCard,
                    Shared<Parameters> roomObjectRates) {
  m_vo = std::move(vo);
  m_cards.clear();
  for (const CardIndex index : CardIndexes) {
    const Shared<CardDTO> card = findCard((*m_vo).*SlotOf(index).cardId);
    auto costume = finder.FindMaster<CostumeMasterDTO>((*m_vo).*SlotOf(index).costumeCode);
    // Only cards that were found get an entry, so the keys of m_cards are the filled slots. The
    // getters and the totals rely on that.
    if (card) m_cards[index] = card;
    // A card whose costume code finds no row wears its default chibi costume.
    m_costumeMasters[index] = !costume && card ? card->DefaultChibiCostumeMaster() : costume;
  }
  // Comes last because it recomputes the totals from the cards just placed.
  SetRoomObjectRates(std::move(roomObjectRates));
}

Shared<DeckVO> DeckDTO::CloneVO() const { return Utils::CloneObject(m_vo); }

Shared<CardDTO> DeckDTO::GetCard(CardIndex index) const {
  return m_cards.contains(index) ? m_cards.at(index) : nullptr;
}

Shared<CostumeMasterDTO> DeckDTO::GetCostume(CardIndex index) const {
  return m_cards.contains(index) ? m_costumeMasters.at(index) : nullptr;
}

Shared<LeaderSkillMasterDTO> DeckDTO::LeaderSkillMaster() const {
  return LeaderCard() ? LeaderCard()->LeaderSkillMaster() : nullptr;
}

Shared<SpecialSkillMasterDTO> DeckDTO::SpecialSkillMaster() const {
  return LeaderCard() ? LeaderCard()->SpecialSkillMaster() : nullptr;
}

std::vector<Shared<CardDTO>> DeckDTO::Cards() const {
  std::vector<Shared<CardDTO>> cards;
  // Empty slots stay in the list as null, so a position still tells the slot. ValidCards leaves
  // them out.
  for (const CardIndex index : CardIndexes) cards.push_back(GetCard(index));
  return cards;
}

std::vector<Shared<CostumeMasterDTO>> DeckDTO::Costumes() const {
  std::vector<Shared<CostumeMasterDTO>> costumes;
  for (const CardIndex index : CardIndexes) costumes.push_back(GetCostume(index));
  return costumes;
}

std::vector<int64_t> DeckDTO::CardIds() const {
  std::vector<int64_t> ids;
  for (const Shared<CardDTO>& card : Cards()) ids.push_back(card ? card->ID() : 0);
  return ids;
}

std::optional<std::pair<int64_t, std::string>> DeckDTO::LeftOutCard(CardIndex index) const {
  const Slot& slot = SlotOf(index);
  // Reports a card that the record names but the card finder did not return: an id of 57 without a
  // card gives 57 and its costume code. An id of 0 is simply an empty slot.
  if (GetCard(index) || (*m_vo).*slot.cardId == 0) return std::nullopt;
  return std::pair{(*m_vo).*slot.cardId, (*m_vo).*slot.costumeCode};
}

std::vector<Shared<CardDTO>> DeckDTO::ValidCards() const { return ValuesOf(m_cards); }

std::vector<Shared<CostumeMasterDTO>> DeckDTO::ValidCostumes() const { return ValuesOf(m_costumeMasters); }

bool DeckDTO::IsVariety() const {
  std::set<CardFeelTypes> feelTypes;
  for (const auto& [index, card] : m_cards) feelTypes.insert(card->CardMaster()->FeelType());
  // Counts distinct types, not cards: five cards of types X, X, Y, Z, Z make 3 and qualify, while
  // X, X, X, Y, Y make 2 and do not.
  return feelTypes.size() == FEEL_TYPE_COUNT;
}

// Puts a card in a slot, or empties the slot when card is null. A card already in the deck trades
// places: with X in the first slot and Y in the third, setting Y in the first moves X to the third
// in its present costume, and Y wears its default one. If the first slot was empty, the third
// becomes empty.
void DeckDTO::SetCard(CardIndex index, const Shared<CardDTO>& card) {
  const auto place = [this](CardIndex at, Shared<CardDTO> placed, Shared<CostumeMasterDTO> costume) {
    // Both maps gain or lose the slot together, because GetCostume uses at() on the costumes once
    // it has seen a card.
    if (placed) {
      m_cards[at] = std::move(placed);
      m_costumeMasters[at] = std::move(costume);
    } else {
      m_cards.erase(at);
      m_costumeMasters.erase(at);
    }
  };
  for (const CardIndex other : CardIndexes) {
    if (!card || !GetCard(other) || GetCard(other)->ID() != card->ID()) continue;
    // Has to run before the target slot is overwritten below, since the card and costume still
    // there are the ones that move.
    place(other, GetCard(index), GetCostume(index));
    // Otherwise the JSON record would name the moved card twice.
    UpdateVO(other, GetCostume(other) ? GetCostume(other)->Code() : "");
    break;
  }
  place(index, card, card ? card->DefaultChibiCostumeMaster() : nullptr);
  // Follows place, because UpdateVO takes the card's id from the map.
  UpdateVO(index, "");
  UpdateParams();
}

void DeckDTO::SetCostume(CardIndex index, const Shared<CostumeMasterDTO>& costume) { UpdateVO(index, costume->Code()); }

void DeckDTO::UpdateVO(CardIndex index, const std::string& costumeCode) {
  // Keeps SlotOf within its table, as Max has no row there.
  if (index < CardIndex::Leader || index >= CardIndex::Max) return;
  (*m_vo).*SlotOf(index).cardId = GetCard(index) ? GetCard(index)->ID() : 0;
  (*m_vo).*SlotOf(index).costumeCode = costumeCode;
}

// Counts without a song's type. SetCard and SetRoomObjectRates end here, so totals made for a song
// have to be requested again after either of them.
void DeckDTO::UpdateParams() { UpdateParamsCore(MusicFeelTypes::Invalid, CardDTO::TypeMatchEffectRate); }

void DeckDTO::UpdateParams(MusicFeelTypes feelType) { UpdateParamsCore(feelType, CardDTO::TypeMatchEffectRate); }

void DeckDTO::SetRoomObjectRates(Shared<Parameters> rates) {
  m_roomObjectRates = std::move(rates);
  UpdateParams();
}

void DeckDTO::UpdateParamsCore(MusicFeelTypes feelType, int effectRate) {
  // Both sums start from zero, so repeated updates do not pile up. Each term is then added once
  // under its kind and once to the overall sum.
  m_totalParams = {};
  m_allParams.Clear();
  const auto add = [this](TotalParamsTypes type, const Parameters& term) {
    AddTo(m_totalParams[static_cast<size_t>(type)], term);
    AddTo(m_allParams, term);
  };
  for (const auto& [index, card] : m_cards) {
    add(TotalParamsTypes::Card,
        {card->ParameterA(), card->ParameterB(), card->ParameterC(), card->Tension(), card->Luck()});
    add(TotalParamsTypes::TypeBonus, TypeBonus(index, feelType, effectRate));
    add(TotalParamsTypes::PlayerSkill, PlayerSkillBonus(index));
    add(TotalParamsTypes::Camp, CampBonus(index));
    // The event rates are read at this point, so a change to them shows in the totals only after
    // the next update.
    add(TotalParamsTypes::Event, BonusAt(index, m_EventRates));
  }
}

int DeckDTO::GetTypeBonusA(CardIndex index, MusicFeelTypes feelType) const {
  return TypeBonus(index, feelType, CardDTO::TypeMatchEffectRate).A;
}

int DeckDTO::GetTypeBonusB(CardIndex index, MusicFeelTypes feelType) const {
  return TypeBonus(index, feelType, CardDTO::TypeMatchEffectRate).B;
}

int DeckDTO::GetTypeBonusC(CardIndex index, MusicFeelTypes feelType) const {
  return TypeBonus(index, feelType, CardDTO::TypeMatchEffectRate).C;
}

int DeckDTO::GetCardTension(CardIndex index) const {
  // The room and event bonuses go into the deck's totals but not into this figure.
  return GetCard(index) ? GetCard(index)->Tension() + GetPlayerSkillBonusTension(index) : 0;
}

int DeckDTO::GetCardLuck(CardIndex index) const {
  return GetCard(index) ? GetCard(index)->Luck() + GetPlayerSkillBonusLuck(index) : 0;
}

Parameters DeckDTO::BonusAt(CardIndex index, const Parameters& rates) const {
  const Shared<CardDTO> card = GetCard(index);
  if (!card) return {};
  return {card->GetBonusA(rates.A), card->GetBonusB(rates.B), card->GetBonusC(rates.C),
          card->GetBonusTension(rates.Tension), card->GetBonusLuck(rates.Luck)};
}

Parameters DeckDTO::TypeBonus(CardIndex index, MusicFeelTypes feelType, int effectRate) const {
  // The same rate serves A, B and C, and an empty slot gets 0. Tension and Luck are given no rate,
  // as a matching type does not raise them.
  const int rate = GetCard(index) ? GetCard(index)->GetEffectRate(feelType, effectRate) : 0;
  return BonusAt(index, {.A = rate, .B = rate, .C = rate});
}

Parameters DeckDTO::CampBonus(CardIndex index) const {
  return m_roomObjectRates ? BonusAt(index, *m_roomObjectRates) : Parameters{};
}

Parameters DeckDTO::PlayerSkillBonus(CardIndex index) const {
  const Shared<LeaderSkillMasterDTO> skill = LeaderSkillMaster();
  if (!skill || !GetCard(index)) return {};
  const CardFeelTypes feelType = GetCard(index)->CardMaster()->FeelType();
  // The skill is the leader's, but its effect depends on this card's own type and on the variety
  // of the whole deck. The rates give a bonus worked out from the card; the fixed values are added
  // afterwards, so the rates do not act on them.
  Parameters bonus = BonusAt(index, skill->GetEffectRates(feelType, IsVariety()));
  AddTo(bonus, skill->GetEffectValues(feelType, IsVariety()));
  return bonus;
}

}  // namespace tunora
