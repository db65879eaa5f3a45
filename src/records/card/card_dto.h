/*
 * Declares an owned card as three layers: the server's record, the master rows looked up from it,
 * and the client's own state in NotVoParams. Most getters read the record directly, so a card must
 * have been given one through SetVO before use. Refreshing replaces the record and the rows but
 * leaves the object itself, so its holders see the new values. Bonus calculations take rates in
 * ten-thousandths and work on one parameter at a time.
 */
#pragma once

#include <functional>

#include "records/card/card_master_dto.h"
#include "server/vo/card_vo.h"

namespace tunora {

class CardLevelMasterDTO;
class CardStoryDTO;
class CharacterDTO;
class ChibiCharaMasterDTO;
class CostumeDetailMasterDTO;
class CostumeMasterDTO;

/// A card that the player owns. The login record keeps one for each id and refreshes it in place.
class CardDTO : public HashHoldableDTO<CardVO> {
 public:
  // Values run from 1 to 13 in this order; a new key also needs a case in SortedCardParam.
  enum class Sort {
    Reality = 1,
    Level,
    Proficiency,
    Total,
    Spirit,
    Technique,
    Physical,
    Tension,
    Luck,
    Training,
    LimitBreak,
    Obtain,
    Alphabetical
  };
  // The number in a bonus row is cast straight to this type, so the order must match the table:
  // PtUp is 1 and SpecialEvent is 5.
  enum class EEventBonusType { None, PtUp, ItemAUp, ItemBUp, ItemCUp, SpecialEvent };

  /// What the client knows of a card besides the server's record.
  struct NotVoParams {
    // Set only through SetCardStory or CopyNotVoParams, so it outlives a refresh of the card.
    Shared<CardStoryDTO> m_CardStoryDTO;
    bool m_isNew = false;
    bool m_isAwakeIllust = false;
  };

  // Both values stay 0 when no bonus is in force.
  struct EncounterEventBonus {
    float CurrentValue = 0;
    float AwakeBonusValue = 0;
  };

  using CharacterFinder = std::function<Shared<CharacterDTO>(int64_t characterId)>;

  /// The bonus of a card whose feel type is the song's, in ten-thousandths.
  static constexpr int TypeMatchEffectRate = 3000;
  static constexpr int SeriesTypeMatchEffectRate = 3000;

  // Leaves m_character as it was: none on a new card, the earlier one on a refresh.
  void SetVO(Shared<CardVO> vo, IMasterFinder& finder);
  void SetVO(Shared<CardVO> vo, IMasterFinder& finder, const CharacterFinder& findCharacter);
  Shared<CardVO> CloneVO() const;
  // The copy gets its own record but shares the card story. Its character is whatever
  // findCharacter returns, which need not be this card's.
  Shared<CardDTO> CloneDTO(IMasterFinder& finder, const CharacterFinder& findCharacter) const;
  NotVoParams CloneNotVoParams() const { return m_notVoParams; }
  // Replaces all three values, the story included.
  void CopyNotVoParams(const CardDTO& source) { m_notVoParams = source.m_notVoParams; }

  int64_t ID() const { return m_vo->id; }
  int Level() const { return m_vo->level; }
  int LevelCap() const;
  std::string LevelText() const;
  /// Within the current level.
  int Exp() const { return m_vo->level_exp; }
  int NextExp() const;
  int ProfessionalPoint() const { return m_vo->professional_point; }
  int ParameterA() const { return m_vo->parameter_a; }
  int ParameterB() const { return m_vo->parameter_b; }
  int ParameterC() const { return m_vo->parameter_c; }
  int Spirit() const { return ParameterA(); }
  int Aura() const { return ParameterB(); }
  int Passion() const { return ParameterC(); }
  // Tension and luck are not part of the total, and the gains below are not added to it here.
  int Total() const { return ParameterA() + ParameterB() + ParameterC(); }
  int Tension() const { return m_vo->tension; }
  int Luck() const { return m_vo->luck; }
  /// What the card has gained on top of its level.
  int ParameterGainA() const { return m_vo->parameter_a_gain; }
  int ParameterGainB() const { return m_vo->parameter_b_gain; }
  int ParameterGainC() const { return m_vo->parameter_c_gain; }
  int LimitBreak() const { return m_vo->limit_break; }
  bool IsLock() const { return m_vo->is_lock > 0; }
  bool IsAwake() const { return m_vo->is_awake > 0; }
  bool IsALbum() const { return m_vo->is_album > 0; }
  int AcquiredAt() const { return m_vo->acquired_at; }
  int SkillLevel() const { return m_vo->skill_level; }
  /// How much of the training board is released, in percent.
  int Rate() const { return m_vo->card_node_open_rate; }

  bool IsNew() const { return m_notVoParams.m_isNew; }
  // Changes only the client's flag, not the record, and lasts until the next SetVO.
  void SetNew(bool isNew) { m_notVoParams.m_isNew = isNew; }
  // Both conditions are needed, so a card that is not awake shows the normal picture even if the
  // flag is set.
  bool IsAwakeIllust() const { return IsAwake() && m_notVoParams.m_isAwakeIllust; }
  void SetIsAwakeIllust(bool isAwakeIllust) { m_notVoParams.m_isAwakeIllust = isAwakeIllust; }
  const Shared<CardStoryDTO>& CardStory() const { return m_notVoParams.m_CardStoryDTO; }
  void SetCardStory(Shared<CardStoryDTO> story) { m_notVoParams.m_CardStoryDTO = std::move(story); }

  const Shared<CardMasterDTO>& CardMaster() const { return m_master; }
  const Shared<CharacterDTO>& Character() const { return m_character; }
  /// The skill at the level that this card has reached.
  const Shared<SkillMasterDTO>& SkillMaster() const { return m_skillMaster; }
  // Leader and special skills come from the card's master row, unlike the skill above, whose code
  // is in the player's record.
  const Shared<LeaderSkillMasterDTO>& LeaderSkillMaster() const { return m_master->LeaderSkillMaster(); }
  const Shared<SpecialSkillMasterDTO>& SpecialSkillMaster() const { return m_master->SpecialSkillMaster(); }
  Shared<CharacterMasterDTO> CharacterMaster() const;
  Shared<ChibiCharaMasterDTO> ChibiCharaMaster() const;
  Shared<CostumeMasterDTO> CostumeMaster() const;
  Shared<CostumeDetailMasterDTO> CostumeDetailMaster() const;
  // Comes from the card's own record, whereas ChibiCostumeMaster asks the character what its chibi
  // wears.
  const Shared<CostumeMasterDTO>& DefaultChibiCostumeMaster() const { return m_defaultCostumeMaster; }
  Shared<CostumeMasterDTO> ChibiCostumeMaster() const;
  Shared<CostumeDetailMasterDTO> ChibiCostumeDetailMaster() const;

  /// That many ten-thousandths of `param`, rounded up.
  static int GetRatio(int permyriad, int param);
  // Each parameter is rounded up by itself, so adding the three can exceed the ratio of the total:
  // at 3000, three parameters of 1001 give 301 each, 903 in all, while their total of 3003 gives
  // 901.
  int GetBonusA(int permyriad) const { return GetRatio(permyriad, ParameterA()); }
  int GetBonusB(int permyriad) const { return GetRatio(permyriad, ParameterB()); }
  int GetBonusC(int permyriad) const { return GetRatio(permyriad, ParameterC()); }
  int GetBonusTension(int permyriad) const { return GetRatio(permyriad, Tension()); }
  int GetBonusLuck(int permyriad) const { return GetRatio(permyriad, Luck()); }
  /// The rate if the card matches the song, else 0.
  int GetEffectRate(MusicFeelTypes feelType, int effectRate) const;
  // A card of another feel type gets rate 0 and therefore a bonus of 0. With a match, rate 3000 on
  // a parameter of 500 gives 150.
  int GetBonusA(MusicFeelTypes feelType, int effectRate) const {
    return GetBonusA(GetEffectRate(feelType, effectRate));
  }
  int GetBonusB(MusicFeelTypes feelType, int effectRate) const {
    return GetBonusB(GetEffectRate(feelType, effectRate));
  }
  int GetBonusC(MusicFeelTypes feelType, int effectRate) const {
    return GetBonusC(GetEffectRate(feelType, effectRate));
  }

  // None when no row is in force at that time. The time must be in the same unit as the rows'
  // periods, with which it is compared directly.
  Shared<EventBonusCardMasterDTO> GetEventBonusCardMaster(int64_t serverTime) const;
  EEventBonusType EventBonusType(int64_t serverTime) const;
  float EventBonusValue(int64_t serverTime) const;
  int EventBonusOrderIndex(int64_t serverTime) const;
  // CurrentValue already includes the awake part when the card is awake, so AwakeBonusValue must
  // not be added to it again.
  EncounterEventBonus GetEncounterEventBonus(int64_t serverTime) const;

  // The normal or the awakened picture, as the player chose.
  std::string AssetBundleName() const;
  std::string SmallTextureName() const;
  std::string MiddleTextureName() const;
  std::string FaceTextureName() const;
  std::string NameMTextureName() const;
  std::string NameSTextureName() const;
  std::string SkillTextureName() const;
  std::string SpCutinName() const;

  /// The text under the card's icon in a list sorted by that key.
  std::string SortedCardParam(Sort sort) const;

 private:
  NotVoParams m_notVoParams;
  Shared<CardMasterDTO> m_master;
  // Set only by the SetVO that takes a finder. The character and costume getters, apart from
  // DefaultChibiCostumeMaster, go through it and need it set.
  Shared<CharacterDTO> m_character;
  // Follows the card's level, as each SetVO looks it up again; NextExp reads it.
  Shared<CardLevelMasterDTO> m_cardLevelMaster;
  Shared<SkillMasterDTO> m_skillMaster;
  Shared<CostumeMasterDTO> m_defaultCostumeMaster;
};

}  // namespace tunora
