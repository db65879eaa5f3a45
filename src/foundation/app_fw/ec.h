#pragma once

#include <source_location>
#include <string>

/// Counts how often something has happened, so that a repeated error is logged only the first few times.
namespace tunora::AppFw::EC {

/// Counts one more for the key. True while the count is at most `max`, and always when `max` is negative.
bool Check(const std::string& key, int max);
/// The same, with the place of the call as the key.
bool Count(int count, std::source_location site = std::source_location::current());
bool Once(std::source_location site = std::source_location::current());
void Clear();

}  // namespace tunora::AppFw::EC
