/*
 * Keeps the player's records and applies the server's answers to them. Every update finds the
 * record by id and refills it, or adds a new one, so pointers already handed out show the new
 * values. Cards look up their characters here, and decks their cards and the shared room rates, so
 * those have to be updated first. A login and a full deck list also drop the records that the
 * server no longer names; the other updates only add or refill. The copy methods make separate
 * objects for comparing before and after.
 */
#include "records/user/login_dto.h"

#include "records/card/card_dto.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/deck/deck_dto.h"
#include "records/event/event_info_dto.h"
#include "records/room/room_object_level_master_dto.h"
#include "records/user/user_dto.h"
#include "server/vo/card_vo.h"
#include "server/vo/character_vo.h"
#include "server/vo/deck_vo.h"
#include "server/vo/gacha_vo.h"
#include "server/vo/user_vo.h"

namespace tunora {

template <class T>
Shared<T> LoginDTO::Table<T>::FindOrAdd(int64_t id) {
  // The index operator inserts a null entry for a new id, and that null is what tells a new record
  // from a known one.
  Shared<T>& record = m_records[id];
  if (!record) {
    record = MakeShared<T>();
    // The id goes into both containers together. Values reads the map with at() for each id listed
    // here, so an id without a record would throw.
    m_ids.push_back(id);
  }
  return record;
}

template <class T>
template <class VO, class Id>
void LoginDTO::Table<T>::KeepOnly(const std::vector<Shared<VO>>& vos, Id VO::* id) {
  // Ids are widened to int64_t, so the same code serves keys of different integer types, such as a
  // deck's index. An empty list empties the table.
  std::set<int64_t> listed;
  for (const Shared<VO>& vo : vos) listed.insert((*vo).*id);
  std::erase_if(m_records, [&listed](const auto& entry) { return !listed.contains(entry.first); });
  // Drops the same ids as the line above, which keeps the count and the order in step with the
  // map.
  std::erase_if(m_ids, [&listed](int64_t known) { return !listed.contains(known); });
}

// Created once and then only refilled, so that User never returns null and its holders stay
// current.
LoginDTO::LoginDTO() : m_user(MakeShared<UserDTO>()) {}

void LoginDTO::UpdateUser(const Shared<UserVO>& vo, IMasterFinder& finder) { m_user->SetVO(vo, finder); }

void LoginDTO::UpdateUser(const Shared<UserParamVO>& vo, IMasterFinder& finder) { m_user->SetVO(vo, finder); }

void LoginDTO::SetVO(const Shared<LoginVO>& vo, IMasterFinder& finder) {
  // A card needs its character, and a deck its cards and the rates.
  m_user->SetVO(vo->user, finder);
  CreateRoomObjectRates(vo->user_room_status_up_master_codes, finder);
  UpdateCharacters(vo->characters, finder);
  // Runs after the update, so surviving characters keep their objects and only the unlisted ones
  // go.
  m_characters.KeepOnly(vo->characters, &CharacterVO::id);
  // A card whose master is not among the tables can be neither shown nor counted, so it is left out; a deck holding
  // it has that place empty.
  std::vector<Shared<CardVO>> cards = vo->cards;
  // Works on a copy, which leaves the server's answer as it was.
  std::erase_if(cards, [&finder](const Shared<CardVO>& card) {
    if (finder.FindMaster<CardMasterDTO>(card->card_master_code)) return false;
    Log::Warning("Card {} is left out: its master {} is unknown.", card->id, card->card_master_code);
    return true;
  });
  UpdateCards(cards, finder);
  // Given the filtered list, so a card that was held before is dropped too once its master is
  // unknown.
  m_cards.KeepOnly(cards, &CardVO::id);
  CreateDecks(vo->decks, finder);
  // Replaced at each login and not refilled, so a holder of the old object keeps the old data. An
  // answer without event info gives an empty one; before the first login the pointer is null.
  m_eventInfo = MakeShared<EventInfoDTO>(vo->event_info ? vo->event_info : MakeShared<EventInfoVO>());
  m_fanClub = vo->fanclub;
}

Shared<CharacterDTO> LoginDTO::GetCharacter(const std::string& characterMasterCode) const {
  for (const Shared<CharacterDTO>& character : Characters()) {
    // A character whose master is unknown can't be matched by code and is passed over.
    if (character->CharacterMaster() && character->CharacterMaster()->Code() == characterMasterCode) return character;
  }
  return nullptr;
}

// The first in order of arrival if several are marked, or null if none is.
Shared<DeckDTO> LoginDTO::MainDeck() const {
  for (const Shared<DeckDTO>& deck : Decks()) {
    if (deck->IsMain()) return deck;
  }
  return nullptr;
}

// Cards with the same default costume add its code once, and cards without one add nothing.
std::set<std::string> LoginDTO::PossessedCardDefaultCostumeCodes() const {
  std::set<std::string> codes;
  for (const Shared<CardDTO>& card : Cards()) {
    if (card->DefaultChibiCostumeMaster()) codes.insert(card->DefaultChibiCostumeMaster()->Code());
  }
  return codes;
}

Shared<CardDTO> LoginDTO::UpdateCard(const Shared<CardVO>& vo, IMasterFinder& finder) {
  const Shared<CardDTO> card = m_cards.FindOrAdd(vo->id);
  // The character is looked up by id while the card is filled, and is null if the player's
  // characters do not include it.
  card->SetVO(vo, finder, [this](int64_t id) { return GetCharacter(id); });
  return card;
}

void LoginDTO::UpdateCharacter(const Shared<CharacterVO>& vo, IMasterFinder& finder) {
  m_characters.FindOrAdd(vo->id)->SetVO(vo, finder);
}

void LoginDTO::UpdateDeck(const Shared<DeckVO>& vo, IMasterFinder& finder) {
  // Decks are filed under their index. Each is handed the one shared rates object, not rates of
  // its own.
  m_decks.FindOrAdd(vo->deck_index)->SetVO(vo, finder, [this](int64_t id) { return GetCard(id); }, m_roomObjectRates);
}

void LoginDTO::UpdateCards(const std::vector<Shared<CardVO>>& vos, IMasterFinder& finder) {
  for (const Shared<CardVO>& vo : vos) UpdateCard(vo, finder);
}

void LoginDTO::UpdateCharacters(const std::vector<Shared<CharacterVO>>& vos, IMasterFinder& finder) {
  for (const Shared<CharacterVO>& vo : vos) UpdateCharacter(vo, finder);
}

void LoginDTO::Update(const Shared<GachaResultCardsVO>& vo, IMasterFinder& finder) {
  // Characters come first, because a new card may belong to a character gained in the same draw.
  UpdateCharacters(vo->add_characters, finder);
  UpdateCards(vo->add_cards, finder);
}

void LoginDTO::CreateDecks(const std::vector<Shared<DeckVO>>& vos, IMasterFinder& finder) {
  for (const Shared<DeckVO>& vo : vos) UpdateDeck(vo, finder);
  // With decks 1, 2 and 3 held and a list of 1 and 3, deck 2 goes while the other two keep their
  // objects.
  m_decks.KeepOnly(vos, &DeckVO::deck_index);
}

Shared<CardDTO> LoginDTO::UpdateCardLevelUp(const Shared<CardLevelUpVO>& vo, IMasterFinder& finder) {
  UpdateUser(vo->user, finder);
  // Returns the table's own record, not a copy. To show the values from before, call CopyCards
  // ahead of this.
  return UpdateCard(vo->card, finder);
}

Shared<CardDTO> LoginDTO::UpdateSkillLevelUp(const Shared<SkillLevelUpVO>& vo, IMasterFinder& finder) {
  UpdateUser(vo->user, finder);
  return UpdateCard(vo->card, finder);
}

Shared<CardDTO> LoginDTO::UpdateCardProfesslonalLevelUp(const Shared<CardProfesslonalLvUpVO>& vo,
                                                        IMasterFinder& finder) {
  // Only the card is refilled here; the user record is left as it is.
  return UpdateCard(vo->card, finder);
}

void LoginDTO::CreateRoomObjectRates(const std::vector<std::string>& statusUpCodes, IMasterFinder& finder) {
  // Emptied in place, because decks hold this same object. Without the clearing, every call would
  // add the boosts on top of the old ones.
  m_roomObjectRates->Clear();
  for (const std::string& code : statusUpCodes) {
    // Unknown codes are skipped. A code listed twice is added twice.
    if (const auto boost = finder.FindMaster<RoomStatusUpMasterDTO>(code)) boost->AddTo(*m_roomObjectRates);
  }
}

void LoginDTO::UpdateRoomObjects(const std::vector<std::string>& statusUpCodes, IMasterFinder& finder) {
  CreateRoomObjectRates(statusUpCodes, finder);
  // The decks receive the rates again only after these have been fully refilled.
  for (const Shared<DeckDTO>& deck : Decks()) deck->SetRoomObjectRates(m_roomObjectRates);
}

Shared<CharacterDTO> LoginDTO::UpdateCostume(const std::string& characterMasterCode,
                                             const std::string& costumeMasterCode, IMasterFinder& finder) {
  const Shared<CharacterDTO> character = GetCharacter(characterMasterCode);
  if (character) character->UpdateCostume(finder.FindMaster<CostumeMasterDTO>(costumeMasterCode));
  return character;
}

// Does nothing when the player lacks the character.
void LoginDTO::UpdateCharacterNewRemove(const std::string& characterMasterCode) {
  if (const Shared<CharacterDTO> character = GetCharacter(characterMasterCode)) character->RemoveNew();
}

Shared<UserDTO> LoginDTO::CopyUserDTO(IMasterFinder& finder) const {
  const auto copy = MakeShared<UserDTO>();
  // The copy gets its own clone of the data, so refilling the original does not change it.
  copy->SetVO(m_user->CloneVO(), finder);
  return copy;
}

std::vector<Shared<CardDTO>> LoginDTO::CopyCards(const std::vector<int64_t>& cardIds, IMasterFinder& finder) const {
  std::map<int64_t, Shared<CharacterDTO>> characters;
  const auto copyOfCharacter = [&](int64_t id) {
    // Remembers each copied character by id, so that a second card of that character gets the same
    // copy. An unknown id stays null.
    Shared<CharacterDTO>& copy = characters[id];
    if (!copy && GetCharacter(id)) {
      copy = MakeShared<CharacterDTO>();
      copy->SetVO(GetCharacter(id)->CloneVO(), finder);
    }
    return copy;
  };

  std::vector<Shared<CardDTO>> copies;
  // The result matches cardIds in length and order. For ids 11, 12 and 0, where the first two
  // cards share a character, it holds two card copies and a null, and the character is copied
  // once.
  for (const int64_t id : cardIds)
    copies.push_back(GetCard(id) ? GetCard(id)->CloneDTO(finder, copyOfCharacter) : nullptr);
  return copies;
}

}  // namespace tunora
