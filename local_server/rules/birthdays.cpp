/*
 * Finds whose birthday it is by matching the month and day of each profile against the game day,
 * which may differ from the calendar date.
 */
#include "local_server/rules/birthdays.h"

#include "engine/format/date_time.h"
#include "local_server/core/masters.h"
#include "local_server/rules/calendar.h"
#include "server/vo/card_master_vo.h"

namespace tunora::local {

std::vector<std::string> BirthdayCharacters(const Masters& masters, int64_t now) {
  // At 03:00 on 5 May the game day is still 4 May, so the birthdays of the 4th count.
  const DateTime today = DateTime::LocalFromUnix(Calendar::DayStart(now));
  std::vector<std::string> characters;
  for (const auto& profile : masters.All<CharacterProfileMasterVO>()) {
    if (profile.birth_month == today.Month() && profile.birth_day == today.Day())
      characters.push_back(profile.character_master_code);
  }
  return characters;
}

bool IsBirthday(const Masters& masters, const std::string& characterCode, int64_t now) {
  return std::ranges::count(BirthdayCharacters(masters, now), characterCode) > 0;
}

}  // namespace tunora::local
