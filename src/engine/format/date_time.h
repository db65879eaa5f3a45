#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A length of time in whole seconds. Days() to Seconds() are its clock fields: 25 hours is 1 day and 1 hour.
class TimeSpan {
 public:
  static constexpr int64_t MINUTE = 60;
  static constexpr int64_t HOUR = 60 * MINUTE;
  static constexpr int64_t DAY = 24 * HOUR;

  static constexpr TimeSpan FromSeconds(int64_t seconds) {
    TimeSpan span;
    span.m_seconds = seconds;
    return span;
  }

  int Days() const { return static_cast<int>(m_seconds / DAY); }
  int Hours() const { return static_cast<int>(m_seconds % DAY / HOUR); }
  int Minutes() const { return static_cast<int>(m_seconds % HOUR / MINUTE); }
  int Seconds() const { return static_cast<int>(m_seconds % MINUTE); }
  double TotalDays() const { return static_cast<double>(m_seconds) / DAY; }
  double TotalHours() const { return static_cast<double>(m_seconds) / HOUR; }
  double TotalMinutes() const { return static_cast<double>(m_seconds) / MINUTE; }
  int64_t TotalSeconds() const { return m_seconds; }

  auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t m_seconds = 0;
};

// A moment, read on the calendar of one time zone. Comparison and subtraction go by the moment.
class DateTime {
 public:
  // Moments outside the years 1 to 9999 are brought to the nearest end of that range.
  static DateTime LocalFromUnix(int64_t unixSeconds);
  static DateTime UtcFromUnix(int64_t unixSeconds);
  // These two throw std::out_of_range for a day or time that does not exist.
  static DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // Local time from "2024/3/15" or "2024-03-15", with an optional " 9:05" or " 09:05:30".
  static std::optional<DateTime> Parse(std::string_view text);

  static bool IsValidDate(int year, int month, int day);
  static int DaysInMonth(int year, int month);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int DayOfWeek() const;  // Sunday is 0.
  TimeSpan TimeOfDay() const;
  DateTime Date() const;  // The start of this day.
  int64_t UnixSeconds() const { return m_unixSeconds; }

  DateTime AddSeconds(int64_t seconds) const;
  DateTime AddMinutes(int minutes) const { return AddSeconds(minutes * TimeSpan::MINUTE); }
  DateTime AddHours(int hours) const { return AddSeconds(hours * TimeSpan::HOUR); }
  // These keep the time of day. A month that is too short gives its last day.
  DateTime AddDays(int days) const;
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }

  // Runs of y, M, d, H, h, m, s and t stand for fields ("yyyy/MM/dd HH:mm", "ddd d MMM"); the rest is copied.
  std::string ToString(std::string_view pattern = "yyyy/MM/dd HH:mm:ss") const;

  bool operator==(const DateTime& other) const { return m_unixSeconds == other.m_unixSeconds; }
  auto operator<=>(const DateTime& other) const { return m_unixSeconds <=> other.m_unixSeconds; }
  TimeSpan operator-(const DateTime& other) const { return TimeSpan::FromSeconds(m_unixSeconds - other.m_unixSeconds); }
  DateTime operator+(TimeSpan span) const { return AddSeconds(span.TotalSeconds()); }

 private:
  // Wall seconds count from 1970-01-01 00:00 on this zone's own calendar.
  static DateTime FromWallSeconds(int64_t wallSeconds, bool isLocal);
  int64_t WallSeconds() const { return m_unixSeconds + m_utcOffset; }

  int64_t m_unixSeconds = 0;
  int m_utcOffset = 0;
  bool m_isLocal = false;
};

}  // namespace engine
