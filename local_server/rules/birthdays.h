#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tunora::local {

class Masters;

/// The characters whose birthday the game day of `now` is, by their profiles, in the profiles' order.
std::vector<std::string> BirthdayCharacters(const Masters& masters, int64_t now);
bool IsBirthday(const Masters& masters, const std::string& characterCode, int64_t now);

}  // namespace tunora::local
