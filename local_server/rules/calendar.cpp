/*
 * Maps a moment to the game day that holds it, from which the starts of weeks and months are
 * counted in whole days.
 */
#include "local_server/rules/calendar.h"

#include "engine/format/date_time.h"

namespace tunora::local::Calendar {
namespace {

using engine::DateTime;

DateTime DayOf(int64_t time) {
  const DateTime moment = DateTime::LocalFromUnix(time);
  const DateTime reset = DateTime::Local(moment.Year(), moment.Month(), moment.Day(), RESET_HOUR);
  // With the reset at 4, 03:59 on the 13th belongs to the 12th and 04:00 to the 13th.
  return moment < reset ? reset.AddDays(-1) : reset;
}

}  // namespace

int64_t DayStart(int64_t time) { return DayOf(time).UnixSeconds(); }

int64_t WeekStart(int64_t time) {
  const DateTime day = DayOf(time);
  // Days count from Sunday as 0, so Monday (1) gives 0 and Sunday gives 6.
  const int daysSinceMonday = (day.DayOfWeek() + 6) % 7;
  return day.AddDays(-daysSinceMonday).UnixSeconds();
}

int64_t MonthStart(int64_t time) {
  const DateTime day = DayOf(time);
  // From the 13th this goes back 12 days. Early on the 1st, before the reset, the day is still in
  // the previous month, and so is the result.
  return day.AddDays(1 - day.Day()).UnixSeconds();
}

int64_t NextDayStart(int64_t time) { return DayOf(time).AddDays(1).UnixSeconds(); }

std::string GameDate(int64_t time) { return DayOf(time).ToString("yyyy-MM-dd"); }

}  // namespace tunora::local::Calendar
