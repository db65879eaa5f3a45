#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "records/music/music_types.h"
#include "records/user/parameters.h"
#include "server/master/master_dto.h"
#include "server/vo/deck_vo.h"

namespace tunora {

class CardDTO;
class CostumeMasterDTO;
class LeaderSkillMasterDTO;
class SpecialSkillMasterDTO;

/// The five cards that go into a song, and what their parameters add up to.
class DeckDTO : public HashHoldableDTO<DeckVO> {
 public:
  enum class CardIndex { None = -1, Leader, Support1, Support2, Support3, Support4, Max };
  enum class TotalParamsTypes { Card, Character, TypeBonus, PlayerSkill, Camp, Event, Max };
  using CardFinder = std::function<Shared<CardDTO>(int64_t cardId)>;

  static constexpr int DECK_LIMIT = 10;
  static constexpr std::array CardIndexes = {CardIndex::Leader, CardIndex::Support1, CardIndex::Support2,
                                             CardIndex::Support3, CardIndex::Support4};

  virtual ~DeckDTO() = default;

  static Shared<DeckDTO> CreateEmptyDeck(int deckIndex, bool isMain, Shared<Parameters> roomObjectRates);
  virtual void SetVO(Shared<DeckVO> vo, IMasterFinder& finder, const CardFinder& findCard,
                     Shared<Parameters> roomObjectRates);
  Shared<DeckVO> CloneVO() const;

  int DeckIndex() const { return m_vo->deck_index; }
  const std::string& Name() const { return m_vo->name; }
  void UpdateName(std::string name) { m_vo->name = std::move(name); }
  bool IsMain() const { return m_vo->is_main != 0; }

  Shared<CardDTO> GetCard(CardIndex index) const;
  Shared<CostumeMasterDTO> GetCostume(CardIndex index) const;
  Shared<CardDTO> LeaderCard() const { return GetCard(CardIndex::Leader); }
  Shared<LeaderSkillMasterDTO> LeaderSkillMaster() const;
  Shared<SpecialSkillMasterDTO> SpecialSkillMaster() const;
  /// One for each position; none, or 0, for an empty one.
  std::vector<Shared<CardDTO>> Cards() const;
  std::vector<Shared<CostumeMasterDTO>> Costumes() const;
  std::vector<int64_t> CardIds() const;
  /// A card that the record places here but that the deck leaves out, as it does one whose master is unknown: its id
  /// and costume code as recorded, so that a save keeps them in their place. None where the deck shows its card, and
  /// where the record has none.
  std::optional<std::pair<int64_t, std::string>> LeftOutCard(CardIndex index) const;
  std::vector<Shared<CardDTO>> ValidCards() const;
  /// May hold empty entries.
  std::vector<Shared<CostumeMasterDTO>> ValidCostumes() const;
  /// Whether the deck has all three feel types.
  bool IsVariety() const;

  /// A card that is elsewhere in the deck swaps places with the one here. None empties the position.
  void SetCard(CardIndex index, const Shared<CardDTO>& card);
  /// Changes the JSON record only: GetCostume follows when the deck is next built from a record.
  void SetCostume(CardIndex index, const Shared<CostumeMasterDTO>& costume);
  void UpdateVO(CardIndex index, const std::string& costumeCode);

  virtual void UpdateParams();
  virtual void UpdateParams(MusicFeelTypes feelType);
  void SetFeelType(MusicFeelTypes feelType) { UpdateParams(feelType); }
  void ResetFeelType() { UpdateParams(MusicFeelTypes::Invalid); }
  void SetRoomObjectRates(Shared<Parameters> rates);

  int TotalA() const { return m_allParams.A; }
  int TotalB() const { return m_allParams.B; }
  int TotalC() const { return m_allParams.C; }
  int TotalTension() const { return m_allParams.Tension; }
  int TotalLuck() const { return m_allParams.Luck; }
  int TotalSpirit() const { return TotalA(); }
  int TotalAura() const { return TotalB(); }
  int TotalPassion() const { return TotalC(); }
  /// The team's power.
  int TotalOrderValue() const { return TotalA() + TotalB() + TotalC(); }

  const Parameters& GetTotalParams(TotalParamsTypes type) const { return m_totalParams.at(static_cast<size_t>(type)); }
  int GetTotalParamA(TotalParamsTypes type) const { return GetTotalParams(type).A; }
  int GetTotalParamB(TotalParamsTypes type) const { return GetTotalParams(type).B; }
  int GetTotalParamC(TotalParamsTypes type) const { return GetTotalParams(type).C; }
  int TotalCardA() const { return GetTotalParamA(TotalParamsTypes::Card); }
  int TotalCardB() const { return GetTotalParamB(TotalParamsTypes::Card); }
  int TotalCardC() const { return GetTotalParamC(TotalParamsTypes::Card); }
  int TotalCharacterA() const { return GetTotalParamA(TotalParamsTypes::Character); }
  int TotalCharacterB() const { return GetTotalParamB(TotalParamsTypes::Character); }
  int TotalCharacterC() const { return GetTotalParamC(TotalParamsTypes::Character); }
  int TotalTypeBonusA() const { return GetTotalParamA(TotalParamsTypes::TypeBonus); }
  int TotalTypeBonusB() const { return GetTotalParamB(TotalParamsTypes::TypeBonus); }
  int TotalTypeBonusC() const { return GetTotalParamC(TotalParamsTypes::TypeBonus); }
  int TotalSkillA() const { return GetTotalParamA(TotalParamsTypes::PlayerSkill); }
  int TotalSkillB() const { return GetTotalParamB(TotalParamsTypes::PlayerSkill); }
  int TotalSkillC() const { return GetTotalParamC(TotalParamsTypes::PlayerSkill); }
  int TotalCampA() const { return GetTotalParamA(TotalParamsTypes::Camp); }
  int TotalCampB() const { return GetTotalParamB(TotalParamsTypes::Camp); }
  int TotalCampC() const { return GetTotalParamC(TotalParamsTypes::Camp); }

  // What one position adds; 0 for an empty one.
  virtual int GetTypeBonusA(CardIndex index, MusicFeelTypes feelType) const;
  virtual int GetTypeBonusB(CardIndex index, MusicFeelTypes feelType) const;
  virtual int GetTypeBonusC(CardIndex index, MusicFeelTypes feelType) const;
  int GetPlayerSkillBonusA(CardIndex index) const { return PlayerSkillBonus(index).A; }
  int GetPlayerSkillBonusB(CardIndex index) const { return PlayerSkillBonus(index).B; }
  int GetPlayerSkillBonusC(CardIndex index) const { return PlayerSkillBonus(index).C; }
  int GetPlayerSkillBonusTension(CardIndex index) const { return PlayerSkillBonus(index).Tension; }
  int GetPlayerSkillBonusLuck(CardIndex index) const { return PlayerSkillBonus(index).Luck; }
  int GetCampBonusA(CardIndex index) const { return CampBonus(index).A; }
  int GetCampBonusB(CardIndex index) const { return CampBonus(index).B; }
  int GetCampBonusC(CardIndex index) const { return CampBonus(index).C; }
  /// With the leader skill's bonus.
  int GetCardTension(CardIndex index) const;
  int GetCardLuck(CardIndex index) const;

 protected:
  virtual void UpdateParamsCore(MusicFeelTypes feelType, int effectRate);
  Parameters TypeBonus(CardIndex index, MusicFeelTypes feelType, int effectRate) const;
  /// The position's parameters at those rates.
  Parameters BonusAt(CardIndex index, const Parameters& rates) const;

  /// In ten-thousandths. Only an event's deck has any.
  Parameters m_EventRates;

 private:
  Parameters PlayerSkillBonus(CardIndex index) const;
  Parameters CampBonus(CardIndex index) const;

  std::map<CardIndex, Shared<CardDTO>> m_cards;
  std::map<CardIndex, Shared<CostumeMasterDTO>> m_costumeMasters;
  std::array<Parameters, static_cast<size_t>(TotalParamsTypes::Max)> m_totalParams;
  Parameters m_allParams;
  Shared<Parameters> m_roomObjectRates;
};

}  // namespace tunora
