/*
 * Gives typed, read-only access to a card's catalogue record and to the records that its codes
 * point to. Plain getters read the record in m_vo, while the links are filled by ResolveCodes,
 * which has to run before they or the voice getters are of use. The texture getters add a fixed
 * prefix and go through NormalTexturePath or AwakeTexturePath, which keeps the path layout in one
 * place. CardVoiceMasterDTO joins a card, a voice and a category, and the card picks among its
 * voices by that category.
 */
#pragma once

#include "engine/format/date_time.h"
#include "records/card/card_types.h"
#include "records/reward/reward.h"
#include "server/master/master_dto.h"
#include "server/vo/card_master_vo.h"

namespace tunora {

// Forward declarations are enough because this header only stores and hands out shared pointers to
// these types. Code that calls their methods must include their own headers.
class CharacterMasterDTO;
class EventBonusCardMasterDTO;
class LeaderSkillMasterDTO;
class SkillMasterDTO;
class SpecialSkillMasterDTO;
class VoiceMasterDTO;

/// Ties a voice to a card and an occasion.
class CardVoiceMasterDTO : public MasterDTO<CardVoiceMasterVO> {
 public:
  const std::string& CardMasterCode() const { return m_vo->card_master_code; }
  // The raw number of a CardMasterDTO::PlayCategory, an enum declared further down; VoicesOf
  // compares the two as integers.
  int PlayCategory() const { return m_vo->play_category; }
  const std::string& VoiceMasterCode() const { return m_vo->voice_master_code; }
  const Shared<VoiceMasterDTO>& VoiceMaster() const { return m_voiceMaster; }

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  Shared<VoiceMasterDTO> m_voiceMaster;
};

/// A kind of card, as the catalogue has it.
class CardMasterDTO : public RewardMasterDTO<CardMasterVO> {
 public:
  // Converted straight from the number in the record, so a new rarity must not shift the existing
  // values.
  enum class RarityEnum { N = 1, R, SR, SSR };
  // These numbers are compared with the play category of each voice record, so reordering them
  // would pick voices of the wrong occasion.
  enum class PlayCategory { Skill = 1, Special, Gacha };

  static constexpr const char* MASTER_NAME = "CardMaster";

  std::string Name() const override { return Title(); }
  const std::string& Title() const { return m_vo->title; }
  int Tension() const { return m_vo->tension; }
  int Luck() const { return m_vo->luck; }
  const std::string& CardNodeCode() const { return m_vo->card_node_code; }
  const std::string& CardNodeKind() const { return m_vo->card_node_kind; }
  RarityEnum Rarity() const { return ToEnum<RarityEnum>(m_vo->rarity); }
  CardFeelTypes FeelType() const { return ToEnum<CardFeelTypes>(m_vo->feel_type); }
  int LimitBreakMax() const { return m_vo->limit_break_max; }
  int ProfessionalPointMax() const { return m_vo->professional_point_max; }
  const std::string& FileName() const { return m_vo->file_name; }
  const std::string& AwakeFileName() const { return m_vo->awake_file_name; }
  bool HasAwakeFileName() const { return !AwakeFileName().empty(); }
  // Growth is not measured against this cap but against the awakened one, so a card whose awakened
  // cap is higher still has growth left here.
  int LeveLCap() const { return m_vo->level_cap; }
  // The divisor of the growth is this cap less one, so changing it alters the parameters at every
  // level between the first and the last.
  int AwakeLeveLCap() const { return m_vo->awake_level_cap; }
  // A time of zero or less counts as not set; both dates then come back as a default DateTime.
  DateTime ReleaseStartAtDateTime() const;
  DateTime ReleaseEndAtDateTime() const;

  // The link getters return references to the card's own members, so a caller that needs a link
  // for longer than the card lives must copy the Shared.
  const Shared<CharacterMasterDTO>& CharacterMaster() const { return m_characterMaster; }
  const Shared<SkillMasterDTO>& SkillMaster() const { return m_skillMaster; }
  const Shared<LeaderSkillMasterDTO>& LeaderSkillMaster() const { return m_leaderSkillMaster; }
  const Shared<SpecialSkillMasterDTO>& SpecialSkillMaster() const { return m_specialSkillMaster; }
  const std::vector<Shared<EventBonusCardMasterDTO>>& EventBonusCardMasters() const { return m_eventBonusCardMasters; }

  /// The growth for each level, which reaches `max` at the awakened cap.
  double GetGain(int min, int max) const;
  // The three parameters share one growth rule and differ only in their range.
  int GetParameterA(int level) const { return ParameterAt(level, m_vo->parameter_a_min, m_vo->parameter_a_max); }
  int GetParameterB(int level) const { return ParameterAt(level, m_vo->parameter_b_min, m_vo->parameter_b_max); }
  int GetParameterC(int level) const { return ParameterAt(level, m_vo->parameter_c_min, m_vo->parameter_c_max); }
  // A red card matches Red and All, but neither Blue nor Green.
  bool IsFeelTypeMatched(MusicFeelTypes feelType) const { return MatchesFeelType(FeelType(), feelType); }

  // All give none when the card has no such voice. The last two know only skills and specials.
  Shared<CardVoiceMasterDTO> GetGachaCardVoiceMaster() const;
  Shared<CardVoiceMasterDTO> GetCardVoiceMaster(PlayCategory category, int num) const;
  Shared<CardVoiceMasterDTO> GetRandomCardVoiceMaster(PlayCategory category) const;

  // Every awakened name is "" for a card without an awakened picture.
  std::string AssetBundleNormalName() const;
  std::string AssetBundleAwakeName() const;
  // `path` is the middle part, with its leading slash and trailing underscore, because the file
  // name is joined to both of its ends without a separator.
  std::string NormalTexturePath(const std::string& path) const;
  std::string AwakeTexturePath(const std::string& path) const;
  std::string SmallTextureNormalName() const { return NormalTexturePath("/scene_card_s_"); }
  std::string SmallTextureAwakeName() const { return AwakeTexturePath("/scene_card_s_"); }
  std::string MiddleTextureNormalName() const { return NormalTexturePath("/scene_card_m_"); }
  std::string MiddleTextureAwakeName() const { return AwakeTexturePath("/scene_card_m_"); }
  std::string FullTextureNormalName() const { return NormalTexturePath("/scene_card_full_"); }
  std::string FullTextureAwakeName() const { return AwakeTexturePath("/scene_card_full_"); }
  std::string FaceTextureNormalName() const { return NormalTexturePath("/scene_card_face_list_"); }
  std::string FaceTextureAwakeName() const { return AwakeTexturePath("/scene_card_face_list_"); }
  std::string SkillTextureNormalName() const { return NormalTexturePath("/scene_card_skill_"); }
  std::string SkillTextureAwakeName() const { return AwakeTexturePath("/scene_card_skill_"); }
  std::string SpCutinNormalName() const { return NormalTexturePath("/scene_card_sp_skill_"); }
  std::string SpCutinAwakeName() const { return AwakeTexturePath("/scene_card_sp_skill_"); }
  std::string NameFullTextureNormalName() const { return NormalTexturePath("/name_f_"); }
  std::string NameFullTextureAwakeName() const { return AwakeTexturePath("/name_f_"); }
  std::string NameMTextureNormalName() const { return NormalTexturePath("/name_m_"); }
  std::string NameMTextureAwakeName() const { return AwakeTexturePath("/name_m_"); }
  std::string NameSTextureNormalName() const { return NormalTexturePath("/name_s_"); }
  std::string NameSTextureAwakeName() const { return AwakeTexturePath("/name_s_"); }
  // Built from the normal picture's file name even for a card that has an awakened one.
  std::string QuoteTextureName() const { return NormalTexturePath("/gacha_quote_"); }
  std::string Chibichara2DPath(const std::string& path) const;
  std::string Chibichara2DTextureName() const { return Chibichara2DPath("/gacha_chibichara_"); }
  // Depends on the card's node kind and not on its file name, so cards of one kind share a map.
  std::string TrainingMapPath() const;

 private:
  void ResolveCodes(IMasterFinder& finder) override;
  int ParameterAt(int level, int min, int max) const;
  // Makes a new list on each call and keeps the order of m_cardVoiceMasters, on which the index
  // given to GetCardVoiceMaster relies.
  std::vector<Shared<CardVoiceMasterDTO>> VoicesOf(PlayCategory category) const;

  Shared<CharacterMasterDTO> m_characterMaster;
  Shared<SkillMasterDTO> m_skillMaster;
  Shared<LeaderSkillMasterDTO> m_leaderSkillMaster;
  Shared<SpecialSkillMasterDTO> m_specialSkillMaster;
  std::vector<Shared<EventBonusCardMasterDTO>> m_eventBonusCardMasters;
  // Holds the voices of all categories together. No getter exposes the list, so callers have to go
  // through a category.
  std::vector<Shared<CardVoiceMasterDTO>> m_cardVoiceMasters;
};

}  // namespace tunora
