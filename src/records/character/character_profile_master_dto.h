/*
 * Gives read access to the columns of a character's profile record, with no conversion and no
 * default for an empty text. The texts are returned as references into the record, so a caller
 * that needs one for longer than the record lives must copy it.
 */
#pragma once

#include "server/master/master_dto.h"
#include "server/vo/card_master_vo.h"

namespace tunora {

/// The texts of a character's profile page.
class CharacterProfileMasterDTO : public MasterDTO<CharacterProfileMasterVO> {
 public:
  // Stays a code: this class does not resolve it, so a caller that needs the character's master
  // has to look it up.
  const std::string& CharacterMasterCode() const { return m_vo->character_master_code; }
  const std::string& SchoolClass() const { return m_vo->school_class; }
  const std::string& Committee() const { return m_vo->committee; }
  const std::string& ElementarySchoolName() const { return m_vo->elementary_school_name; }
  const std::string& FavoriteSchoolSpot() const { return m_vo->favorite_school_spot; }
  // The measurements are texts, not numbers, so they can be shown as they are but have to be
  // parsed before they are compared or sorted by size.
  const std::string& Height() const { return m_vo->height; }
  const std::string& Weight() const { return m_vo->weight; }
  const std::string& FootSize() const { return m_vo->foot_size; }
  const std::string& DominantHand() const { return m_vo->dominant_hand; }
  const std::string& Eyesight() const { return m_vo->eyesight; }
  // Month and day are separate numbers and are passed on with no range check; a caller that builds
  // a date from them has to combine them itself.
  int BirthMonth() const { return m_vo->birth_month; }
  int BirthDay() const { return m_vo->birth_day; }
  const std::string& Constellation() const { return m_vo->constellation; }
  const std::string& BloodType() const { return m_vo->blood_type; }
  const std::string& Family() const { return m_vo->family; }
  const std::string& UsagePocketMoney() const { return m_vo->usage_pocket_money; }
  const std::string& Motto() const { return m_vo->motto; }
  const std::string& DailyRoutine() const { return m_vo->daily_routine; }
  const std::string& Hobby() const { return m_vo->hobby; }
  const std::string& SkillExceptTennis() const { return m_vo->skill_except_tennis; }
  const std::string& FavoriteFood() const { return m_vo->favorite_food; }
  const std::string& FavoriteColor() const { return m_vo->favorite_color; }
  const std::string& FavoriteBook() const { return m_vo->favorite_book; }
  const std::string& FavoriteMusic() const { return m_vo->favorite_music; }
  const std::string& WeakPoint() const { return m_vo->weak_point; }
  const std::string& PlayingStyle() const { return m_vo->playing_style; }
  const std::string& Specialty() const { return m_vo->specialty; }
  /// The coach's note.
  const std::string& MirdalMemo() const { return m_vo->mirdal_memo; }
};

}  // namespace tunora
