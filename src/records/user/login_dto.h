#pragma once

#include <set>

#include "records/user/parameters.h"

namespace tunora {

struct CardLevelUpVO;
struct CardProfesslonalLvUpVO;
struct CardVO;
struct CharacterVO;
struct DeckVO;
struct GachaResultCardsVO;
struct LoginVO;
struct SkillLevelUpVO;
struct UserParamVO;
struct UserVO;
class CardDTO;
class CharacterDTO;
class DeckDTO;
class EventInfoDTO;
class IMasterFinder;
class UserDTO;

/// All that the player owns. Its records are refilled in place, by every login and by the proxies' answers, so those
/// that a screen holds stay current. Lists are in the order in which the server first named their members.
class LoginDTO {
 public:
  LoginDTO();

  void SetVO(const Shared<LoginVO>& vo, IMasterFinder& finder);

  const Shared<UserDTO>& User() const { return m_user; }
  // None when there is no such one.
  Shared<CardDTO> GetCard(int64_t id) const { return m_cards.Find(id); }
  Shared<CharacterDTO> GetCharacter(int64_t id) const { return m_characters.Find(id); }
  Shared<CharacterDTO> GetCharacter(const std::string& characterMasterCode) const;
  Shared<DeckDTO> GetDeck(int index) const { return m_decks.Find(index); }
  Shared<DeckDTO> MainDeck() const;

  std::vector<Shared<CardDTO>> Cards() const { return m_cards.Values(); }
  std::vector<Shared<CharacterDTO>> Characters() const { return m_characters.Values(); }
  std::vector<Shared<DeckDTO>> Decks() const { return m_decks.Values(); }
  int CardsCount() const { return m_cards.Count(); }
  int CharactersCount() const { return m_characters.Count(); }
  int DecksCount() const { return m_decks.Count(); }

  /// One object, which every deck shares.
  const Shared<Parameters>& RoomObjectRates() const { return m_roomObjectRates; }
  const Shared<EventInfoDTO>& EventInfo() const { return m_eventInfo; }
  bool FanClub() const { return m_fanClub; }
  std::set<std::string> PossessedCardDefaultCostumeCodes() const;

  void UpdateUser(const Shared<UserVO>& vo, IMasterFinder& finder);
  void UpdateUser(const Shared<UserParamVO>& vo, IMasterFinder& finder);
  // Each refills the record of that id, or adds one.
  Shared<CardDTO> UpdateCard(const Shared<CardVO>& vo, IMasterFinder& finder);
  void UpdateCharacter(const Shared<CharacterVO>& vo, IMasterFinder& finder);
  void UpdateDeck(const Shared<DeckVO>& vo, IMasterFinder& finder);
  void UpdateCards(const std::vector<Shared<CardVO>>& vos, IMasterFinder& finder);
  void UpdateCharacters(const std::vector<Shared<CharacterVO>>& vos, IMasterFinder& finder);
  void Update(const Shared<GachaResultCardsVO>& vo, IMasterFinder& finder);
  /// Also drops the decks that are not among these.
  void CreateDecks(const std::vector<Shared<DeckVO>>& vos, IMasterFinder& finder);

  Shared<CardDTO> UpdateCardLevelUp(const Shared<CardLevelUpVO>& vo, IMasterFinder& finder);
  Shared<CardDTO> UpdateSkillLevelUp(const Shared<SkillLevelUpVO>& vo, IMasterFinder& finder);
  Shared<CardDTO> UpdateCardProfesslonalLevelUp(const Shared<CardProfesslonalLvUpVO>& vo, IMasterFinder& finder);
  void UpdateRoomObjects(const std::vector<std::string>& statusUpCodes, IMasterFinder& finder);
  /// None, and no change, when the player lacks the character.
  Shared<CharacterDTO> UpdateCostume(const std::string& characterMasterCode, const std::string& costumeMasterCode,
                                     IMasterFinder& finder);
  void UpdateCharacterNewRemove(const std::string& characterMasterCode);
  void UpdateFanClub(bool isMember) { m_fanClub = isMember; }

  // Copies for showing before and after, which later updates do not reach.
  Shared<UserDTO> CopyUserDTO(IMasterFinder& finder) const;
  /// None for an id that is no card of the player's, such as 0. Cards of one character share its copy.
  std::vector<Shared<CardDTO>> CopyCards(const std::vector<int64_t>& cardIds, IMasterFinder& finder) const;

 private:
  /// Records by id, in the order of their arrival.
  template <class T>
  class Table {
   public:
    Shared<T> Find(int64_t id) const { return m_records.contains(id) ? m_records.at(id) : nullptr; }
    int Count() const { return static_cast<int>(m_ids.size()); }
    std::vector<Shared<T>> Values() const {
      std::vector<Shared<T>> values;
      for (const int64_t id : m_ids) values.push_back(m_records.at(id));
      return values;
    }
    Shared<T> FindOrAdd(int64_t id);
    template <class VO, class Id>
    void KeepOnly(const std::vector<Shared<VO>>& vos, Id VO::* id);

   private:
    std::map<int64_t, Shared<T>> m_records;
    std::vector<int64_t> m_ids;
  };

  void CreateRoomObjectRates(const std::vector<std::string>& statusUpCodes, IMasterFinder& finder);

  Shared<UserDTO> m_user;
  Table<CardDTO> m_cards;
  Table<CharacterDTO> m_characters;
  Table<DeckDTO> m_decks;
  Shared<Parameters> m_roomObjectRates = MakeShared<Parameters>();
  Shared<EventInfoDTO> m_eventInfo;
  bool m_fanClub = false;
};

}  // namespace tunora
