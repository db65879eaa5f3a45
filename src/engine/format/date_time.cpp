/*
 * Converts between Unix seconds and calendar fields, in UTC or the system's local zone, and builds
 * date arithmetic, parsing and printing on that. A DateTime holds a moment and the offset that
 * applies at it; their sum, the wall seconds, yields the calendar fields. The way back runs
 * through ToWallSeconds, which checks and counts the fields, and FromWallSeconds, which looks for
 * the moment. Results come from UtcFromUnix or LocalFromUnix, which keep them within the supported
 * years.
 */
#include "engine/format/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/format/parse.h"
#include "engine/format/strings.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int64_t FIRST_SECOND = -62135596800;  // 0001-01-01 00:00:00
constexpr int64_t LAST_SECOND = 253402300799;   // 9999-12-31 23:59:59
constexpr std::array<std::string_view, 7> DAY_NAMES = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> MONTH_NAMES = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

chrono::sys_days DayOf(int64_t wallSeconds) {
  // Rounds down rather than towards zero, so that second -1 falls on 1969-12-31 and not on
  // 1970-01-01.
  return chrono::floor<chrono::days>(chrono::sys_seconds(chrono::seconds(wallSeconds)));
}

chrono::year_month_day CalendarOf(int64_t wallSeconds) { return DayOf(wallSeconds); }

bool IsValidTime(int hour, int minute, int second) {
  return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

int64_t ToWallSeconds(int year, int month, int day, int hour, int minute, int second) {
  // The check has to come first, because chrono does not refuse a day such as 31 February but
  // carries it over into March.
  if (!DateTime::IsValidDate(year, month, day) || !IsValidTime(hour, minute, second)) {
    throw std::out_of_range(fmt::format("No such date: {}/{}/{} {}:{}:{}", year, month, day, hour, minute, second));
  }
  const chrono::sys_days date = chrono::year(year) / month / day;
  // For 1970-01-02 03:04:05 this is 86400 + 10800 + 240 + 5 = 97445.
  return date.time_since_epoch().count() * TimeSpan::DAY + hour * TimeSpan::HOUR + minute * TimeSpan::MINUTE + second;
}

// The offset includes daylight saving time where it applies at that moment. If the system cannot
// convert the moment, it counts as UTC.
int LocalOffsetAt(int64_t unixSeconds) {
  const std::time_t time = unixSeconds;
  std::tm fields{};
  return localtime_r(&time, &fields) ? static_cast<int>(fields.tm_gmtoff) : 0;
}

// A run sets the least number of digits, two at most: 9 gives "9" for a run of one and "09" for
// two or more.
std::string NumberField(int value, size_t run) { return fmt::format("{:0{}}", value, std::min<size_t>(run, 2)); }

std::string NameField(std::string_view name, size_t run) { return std::string(run == 3 ? name.substr(0, 3) : name); }

std::string FormatField(const DateTime& time, char letter, size_t run) {
  switch (letter) {
    case 'y': return run <= 2 ? NumberField(time.Year() % 100, run) : fmt::format("{:0{}}", time.Year(), run);
    case 'M': return run <= 2 ? NumberField(time.Month(), run) : NameField(MONTH_NAMES[time.Month() - 1], run);
    case 'd': return run <= 2 ? NumberField(time.Day(), run) : NameField(DAY_NAMES[time.DayOfWeek()], run);
    case 'H': return NumberField(time.Hour(), run);
    // Maps 0 to 12, 12 to 12 and 13 to 1, as a 12-hour clock has no hour 0.
    case 'h': return NumberField((time.Hour() + 11) % 12 + 1, run);
    case 'm': return NumberField(time.Minute(), run);
    case 's': return NumberField(time.Second(), run);
    case 't': return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, run);
    default: return std::string(run, letter);
  }
}

}  // namespace

DateTime DateTime::UtcFromUnix(int64_t unixSeconds) {
  DateTime time;
  time.m_unixSeconds = std::clamp(unixSeconds, FIRST_SECOND, LAST_SECOND);
  return time;
}

DateTime DateTime::LocalFromUnix(int64_t unixSeconds) {
  DateTime time = UtcFromUnix(unixSeconds);
  time.m_utcOffset = LocalOffsetAt(time.m_unixSeconds);
  // Clamps the wall time too, as the offset may carry it out of range: at LAST_SECOND with an
  // offset of 3600 it would be in year 10000, so the moment moves back by 3600.
  time.m_unixSeconds = std::clamp(time.WallSeconds(), FIRST_SECOND, LAST_SECOND) - time.m_utcOffset;
  time.m_isLocal = true;
  return time;
}

DateTime DateTime::FromWallSeconds(int64_t wallSeconds, bool isLocal) {
  if (!isLocal) return UtcFromUnix(wallSeconds);
  // The offset depends on the moment that is being sought; a second look settles it around a clock change.
  const int64_t estimate = wallSeconds - LocalOffsetAt(wallSeconds);
  // The first look treats wall time as a moment and may land on the wrong side of a change. Say
  // the offset goes from -18000 to -14400 at moment T. Wall time T - 12600 first finds -18000 and
  // estimates T + 5400; the second look there finds -14400 and gives T + 1800, whose wall time is
  // the one sought.
  const DateTime time = LocalFromUnix(wallSeconds - LocalOffsetAt(estimate));
  // A time that the change skips means the first moment after the gap, never one before it.
  return time.WallSeconds() < wallSeconds ? LocalFromUnix(estimate) : time;
}

DateTime DateTime::Local(int year, int month, int day, int hour, int minute, int second) {
  return FromWallSeconds(ToWallSeconds(year, month, day, hour, minute, second), true);
}

DateTime DateTime::Utc(int year, int month, int day, int hour, int minute, int second) {
  return FromWallSeconds(ToWallSeconds(year, month, day, hour, minute, second), false);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const std::vector<std::string> parts = SplitAny(Trim(text), "/-: T");
  // Four parts would be an hour without minutes, which is refused. Fields that are not given stay
  // 0, so a date alone means midnight.
  if (parts.size() != 3 && parts.size() != 5 && parts.size() != 6) return std::nullopt;
  std::array<int, 6> fields{};
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::optional<int> field = ParseInt(parts[i]);
    if (!field) return std::nullopt;
    fields[i] = *field;
  }
  const auto [year, month, day, hour, minute, second] = fields;
  // Tested here because Local would throw for such a date, while this method answers with nullopt.
  if (!IsValidDate(year, month, day) || !IsValidTime(hour, minute, second)) return std::nullopt;
  return Local(year, month, day, hour, minute, second);
}

bool DateTime::IsValidDate(int year, int month, int day) {
  // The month must be tested before DaysInMonth is reached, which throws for a month outside 1 to
  // 12.
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) throw std::out_of_range(fmt::format("No such month: {}", month));
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const { return static_cast<int>(CalendarOf(WallSeconds()).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(WallSeconds()).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(WallSeconds()).day())); }
int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(WallSeconds())).c_encoding()); }

TimeSpan DateTime::TimeOfDay() const {
  // As DayOf rounds down, this is never negative: second -1 gives -1 + 86400 = 86399, or 23:59:59.
  return TimeSpan::FromSeconds(WallSeconds() - DayOf(WallSeconds()).time_since_epoch().count() * TimeSpan::DAY);
}

// Looks the offset up again for midnight, which may differ from the present one on the day of a
// clock change.
DateTime DateTime::Date() const { return FromWallSeconds(WallSeconds() - TimeOfDay().TotalSeconds(), m_isLocal); }

DateTime DateTime::AddSeconds(int64_t seconds) const {
  constexpr int64_t WHOLE_RANGE = LAST_SECOND - FIRST_SECOND;
  // The step is limited before it is added so that the sum cannot overflow; a longer one would end
  // at the edge of the range anyway.
  const int64_t moment = m_unixSeconds + std::clamp(seconds, -WHOLE_RANGE, WHOLE_RANGE);
  return m_isLocal ? LocalFromUnix(moment) : UtcFromUnix(moment);
}

// Steps in wall time, so a local day may last 23 or 25 hours across a clock change, whereas
// AddSeconds counts elapsed time.
DateTime DateTime::AddDays(int days) const { return FromWallSeconds(WallSeconds() + days * TimeSpan::DAY, m_isLocal); }

DateTime DateTime::AddMonths(int months) const {
  // Counts months with January as 0. From 2024-01-31, one month on is 24288 + 0 + 1 = 24289, which
  // is year 2024, month 2, and the day drops from 31 to 29. A year past 9999 throws from
  // ToWallSeconds, where AddDays would clamp.
  const int index = Year() * 12 + Month() - 1 + months;
  const int year = index / 12;
  const int month = index % 12 + 1;
  const int day = std::min(Day(), DaysInMonth(year, month));
  return FromWallSeconds(ToWallSeconds(year, month, day, Hour(), Minute(), Second()), m_isLocal);
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    const char letter = pattern.front();
    size_t used = std::min(pattern.find_first_not_of(letter), pattern.size());
    if (letter == '\\') {
      text += pattern.substr(1, 1);
      // Takes the backslash and one character, however long the run of backslashes is.
      used = 2;
    } else if (letter == '\'' || letter == '"') {
      // Without a closing quote the rest of the pattern is copied; used then exceeds its length,
      // which the min below absorbs.
      const size_t close = std::min(pattern.find(letter, 1), pattern.size());
      text += pattern.substr(1, close - 1);
      used = close + 1;
    } else {
      text += FormatField(*this, letter, used);
    }
    pattern.remove_prefix(std::min(used, pattern.size()));
  }
  return text;
}

}  // namespace engine
