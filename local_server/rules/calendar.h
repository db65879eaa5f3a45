#pragma once

#include <cstdint>
#include <string>

/// The game's days, which begin early in the local morning; its weeks begin on Monday. Times are Unix seconds.
namespace tunora::local::Calendar {

inline constexpr int RESET_HOUR = 4;

/// When the game day, week or month that holds the time began. Something is from today when it is not before that.
int64_t DayStart(int64_t time);
int64_t WeekStart(int64_t time);
int64_t MonthStart(int64_t time);
int64_t NextDayStart(int64_t time);

/// Such as "2027-01-13".
std::string GameDate(int64_t time);

}  // namespace tunora::local::Calendar
