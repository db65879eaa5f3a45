/*
 * Fills a card from the server's record and answers questions that need its master rows or its
 * character. SetVO comes first, since the other methods read what it stored; those that go through
 * the character also need the overload that takes a finder. Bonus questions share one path:
 * GetEventBonusCardMaster picks the row for the given time, and the others read values from it.
 * Picture names all depend on IsAwakeIllust.
 */
#include "records/card/card_dto.h"

#include <cmath>

#include "engine/format/format.h"
#include "foundation/utils/utils.h"
#include "records/card/card_level_master_dto.h"
#include "records/character/character_dto.h"
#include "records/costume/chibi_chara_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/event/event_bonus_card_master_dto.h"
#include "records/skill/skill_master_dto.h"
#include "server/vo/card_vo.h"

namespace tunora {

void CardDTO::SetVO(Shared<CardVO> vo, IMasterFinder& finder) {
  // After the move vo is empty, so everything below reads m_vo.
  m_vo = std::move(vo);
  m_master = finder.FindMaster<CardMasterDTO>(m_vo->card_master_code);
  // Level rows are keyed by the level written as text, so level 12 looks up "12".
  m_cardLevelMaster = finder.FindMaster<CardLevelMasterDTO>(std::to_string(m_vo->level));
  m_skillMaster = finder.FindMaster<SkillMasterDTO>(m_vo->skill_master_code);
  m_defaultCostumeMaster = finder.FindMaster<CostumeMasterDTO>(m_vo->default_deck_costume_master_code);
  // Each refresh takes both flags from the record again, replacing what SetNew and
  // SetIsAwakeIllust had set. The card story is not touched.
  m_notVoParams.m_isNew = m_vo->is_new != 0;
  m_notVoParams.m_isAwakeIllust = m_vo->is_awake_illust > 0;
}

void CardDTO::SetVO(Shared<CardVO> vo, IMasterFinder& finder, const CharacterFinder& findCharacter) {
  SetVO(std::move(vo), finder);
  // Has to follow the call above, because the id is read from the stored record.
  m_character = findCharacter(m_vo->character_id);
}

Shared<CardVO> CardDTO::CloneVO() const { return Utils::CloneObject(m_vo); }

Shared<CardDTO> CardDTO::CloneDTO(IMasterFinder& finder, const CharacterFinder& findCharacter) const {
  auto clone = MakeShared<CardDTO>();
  clone->SetVO(CloneVO(), finder, findCharacter);
  // Must come after SetVO, which would overwrite the flags with the record's. The story is copied
  // as a pointer, so both cards share it.
  clone->CopyNotVoParams(*this);
  return clone;
}

// Awakening switches the card to another cap, so LevelText can change with no change of level.
int CardDTO::LevelCap() const { return IsAwake() ? m_master->AwakeLeveLCap() : m_master->LeveLCap(); }

std::string CardDTO::LevelText() const { return Format("{0}/{1}", Level(), LevelCap()); }

int CardDTO::NextExp() const { return m_cardLevelMaster->NextExp(); }

Shared<CharacterMasterDTO> CardDTO::CharacterMaster() const { return m_character->CharacterMaster(); }

Shared<ChibiCharaMasterDTO> CardDTO::ChibiCharaMaster() const { return m_character->ChibiCharaMaster(); }

Shared<CostumeMasterDTO> CardDTO::CostumeMaster() const { return m_character->CostumeMaster(); }

Shared<CostumeDetailMasterDTO> CardDTO::CostumeDetailMaster() const { return m_character->CostumeDetailMaster(); }

// Goes through the chibi character's costume, which is looked up apart from the one CostumeMaster
// gives.
Shared<CostumeMasterDTO> CardDTO::ChibiCostumeMaster() const { return ChibiCharaMaster()->CostumeMaster(); }

Shared<CostumeDetailMasterDTO> CardDTO::ChibiCostumeDetailMaster() const {
  return ChibiCharaMaster()->CostumeDetailMaster();
}

int CardDTO::GetRatio(int permyriad, int param) {
  // A 32-bit product and single precision, so that the totals agree with the server's to the point.
  const auto product = static_cast<int32_t>(int64_t{permyriad} * param);
  // With 3000 and 1001 the product is 3003000, which gives 300.3 and so 301; with 3000 and 1000 it
  // is exactly 300.
  return static_cast<int>(std::ceil(static_cast<float>(product) / 10000.0f));
}

int CardDTO::GetEffectRate(MusicFeelTypes feelType, int effectRate) const {
  return m_master->IsFeelTypeMatched(feelType) ? effectRate : 0;
}

Shared<EventBonusCardMasterDTO> CardDTO::GetEventBonusCardMaster(int64_t serverTime) const {
  // The rows in force are one for each limit break, in order.
  auto rows = m_master->EventBonusCardMasters();
  std::erase_if(rows, [&](const auto& row) {
    // Both ends count as in force: a period from 100 to 200 holds at 100 and at 200. An end of 0
    // means no end.
    return serverTime < row->PeriodStartAt() || (row->PeriodEndAt() != 0 && serverTime > row->PeriodEndAt());
  });
  // Also keeps size() - 1 below from wrapping round at zero.
  if (rows.empty()) return nullptr;
  // With five rows, limit break 2 takes the third, and anything above 4 takes the last.
  return rows[std::min<size_t>(LimitBreak(), rows.size() - 1)];
}

CardDTO::EEventBonusType CardDTO::EventBonusType(int64_t serverTime) const {
  const auto bonus = GetEventBonusCardMaster(serverTime);
  return bonus ? static_cast<EEventBonusType>(bonus->BonusType()) : EEventBonusType::None;
}

float CardDTO::EventBonusValue(int64_t serverTime) const {
  const auto bonus = GetEventBonusCardMaster(serverTime);
  return bonus ? static_cast<float>(bonus->BonusValue()) : 0;
}

int CardDTO::EventBonusOrderIndex(int64_t serverTime) const {
  const auto bonus = GetEventBonusCardMaster(serverTime);
  // 0 also stands for having no bonus row in force.
  return bonus ? bonus->OrderIndex() : 0;
}

CardDTO::EncounterEventBonus CardDTO::GetEncounterEventBonus(int64_t serverTime) const {
  const auto bonus = GetEventBonusCardMaster(serverTime);
  if (!bonus) return {};
  const auto awakeBonus = static_cast<float>(bonus->AwakeAdditionalValue());
  // The awake part is reported even when the card is not awake. A bonus of 20 with 10 more for
  // awakening gives 20 and 10 before it, 30 and 10 after.
  return {static_cast<float>(bonus->BonusValue()) + (IsAwake() ? awakeBonus : 0), awakeBonus};
}

std::string CardDTO::AssetBundleName() const {
  return IsAwakeIllust() ? m_master->AssetBundleAwakeName() : m_master->AssetBundleNormalName();
}

std::string CardDTO::SmallTextureName() const {
  return IsAwakeIllust() ? m_master->SmallTextureAwakeName() : m_master->SmallTextureNormalName();
}

std::string CardDTO::MiddleTextureName() const {
  return IsAwakeIllust() ? m_master->MiddleTextureAwakeName() : m_master->MiddleTextureNormalName();
}

std::string CardDTO::FaceTextureName() const {
  return IsAwakeIllust() ? m_master->FaceTextureAwakeName() : m_master->FaceTextureNormalName();
}

std::string CardDTO::NameMTextureName() const {
  return IsAwakeIllust() ? m_master->NameMTextureAwakeName() : m_master->NameMTextureNormalName();
}

std::string CardDTO::NameSTextureName() const {
  return IsAwakeIllust() ? m_master->NameSTextureAwakeName() : m_master->NameSTextureNormalName();
}

std::string CardDTO::SkillTextureName() const {
  return IsAwakeIllust() ? m_master->SkillTextureAwakeName() : m_master->SkillTextureNormalName();
}

std::string CardDTO::SpCutinName() const {
  return IsAwakeIllust() ? m_master->SpCutinAwakeName() : m_master->SpCutinNormalName();
}

std::string CardDTO::SortedCardParam(Sort sort) const {
  switch (sort) {
    case Sort::Reality:
    case Sort::Level:
    case Sort::LimitBreak:
    case Sort::Obtain:
    // These five keys share the level text, having no number of their own here.
    case Sort::Alphabetical: return Format("Lv.{0}", Level());
    case Sort::Proficiency: return std::to_string(ProfessionalPoint());
    case Sort::Total: return std::to_string(Total());
    // Spirit, Technique and Physical show parameters A, B and C.
    case Sort::Spirit: return std::to_string(ParameterA());
    case Sort::Technique: return std::to_string(ParameterB());
    case Sort::Physical: return std::to_string(ParameterC());
    case Sort::Tension: return std::to_string(Tension());
    case Sort::Luck: return std::to_string(Luck());
    case Sort::Training: return Format("{0}%", Rate());
  }
  // Reached only by a value outside the enum, such as 0, since Sort starts at 1.
  return "";
}

}  // namespace tunora
