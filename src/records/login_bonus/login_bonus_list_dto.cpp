/*
 * Picks from a login answer the bonuses that were really earned and wraps them for display. SetVO
 * expects a fresh object, since it appends to its lists and leaves a bonus untouched when the
 * answer has no valid one.
 */
#include "records/login_bonus/login_bonus_list_dto.h"

#include "records/birthday/birthday_character_dto.h"
#include "server/vo/home_vo.h"

namespace tunora {
namespace {

// Panels count from 1, so 0 means that no panel was reached.
bool IsValid(const Shared<LoginBonusVO>& sheet) { return sheet && sheet->panel_number > 0; }
bool IsValid(const Shared<LoginBonusWithStoryVO>& story) { return story && story->start_at > 0 && story->end_at > 0; }

}  // namespace

void LoginBonusListDTO::SetVO(const Shared<LoginBonusListVO>& vo, IMasterFinder& finder) {
  if (IsValid(vo->start_dash)) m_startDash = MakeShared<LoginBonusDTO>(vo->start_dash, finder);
  if (IsValid(vo->normal)) m_normal = MakeShared<LoginBonusDTO>(vo->normal, finder);
  // Set from the list as sent, before the filter below, so IsExist can be true though no sheet
  // passes.
  m_special.SetPresent(!vo->special.empty());
  for (const auto& sheet : vo->special) {
    if (IsValid(sheet)) m_special.push_back(MakeShared<LoginBonusDTO>(sheet, finder));
  }
  if (IsValid(vo->comeback)) m_comeback = MakeShared<LoginBonusDTO>(vo->comeback, finder);
  if (IsValid(vo->with_story)) m_story = MakeShared<LoginBonusWithStoryDTO>(vo->with_story, finder);
  if (vo->total_login) {
    for (const auto& reward : vo->total_login->rewards) {
      m_totalLoginBonus.push_back(MakeShared<TotalLoginBonusDTO>(reward, finder));
    }
  }
  if (!vo->birthday_characters.empty()) m_birthday = MakeShared<BirthdayLoginBonusDTO>(vo->birthday_characters, finder);
  m_totalLoginDays = vo->total_login_days;
}

bool LoginBonusListDTO::IsExist() const {
  // The day total is left out: a count of days alone is no bonus.
  return m_normal || m_startDash || m_comeback || m_special.IsPresent() || !m_totalLoginBonus.empty() || m_birthday ||
         m_story;
}

}  // namespace tunora
