/*
 * Small helpers without shared state for masking bytes, describing exceptions, converting names,
 * and reckoning ages and times.
 */
#include "foundation/utils/utils.h"

#include "engine/format/strings.h"

namespace tunora::Utils {

Bytes XorBytes(ByteView src, ByteView key) {
  Bytes masked(src.begin(), src.end());
  if (key.empty()) return masked;
  // The key index wraps: with a three-byte key, byte 4 meets key[1]. Masking twice with the same
  // key restores the input.
  for (size_t i = 0; i < masked.size(); ++i) masked[i] ^= key[i % key.size()];
  return masked;
}

// An exception carries only its message and its type, so the other lines stay empty.
std::string GetExceptionInfoString(const std::exception& exception) {
  return fmt::format("Message={}\nSource={}\nHelpLink=\nTargetSite=\nStackTrace=\n", exception.what(),
                     TypeName(typeid(exception)));
}

bool CompareNames(std::string_view self, const std::vector<std::string>& names) {
  return std::ranges::find(names, self) != names.end();
}

std::string SnakeToUpperCamel(std::string_view self) {
  std::string camel;
  for (const std::string& word : Split(self, '_')) {
    if (!word.empty()) camel += ToUpper(word.substr(0, 1)) + word.substr(1);
  }
  return camel;
}

std::string SnakeToLowerCamel(std::string_view self) {
  const std::string camel = SnakeToUpperCamel(self);
  // The empty case is split off because substr(1) throws on an empty string.
  return camel.empty() ? camel : ToLower(camel.substr(0, 1)) + camel.substr(1);
}

// Compares the dates as yyyymmdd numbers. Born 20000315, on 20240314 the difference is 239999,
// which gives 23; a day later it is 240000, which gives 24.
int GetAge(const DateTime& birthDate, const DateTime& today) {
  const auto asDigits = [](const DateTime& date) { return date.Year() * 10000 + date.Month() * 100 + date.Day(); };
  return (asDigits(today) - asDigits(birthDate)) / 10000;
}

// The cast drops the fraction towards zero.
int64_t ToMilliseconds(float seconds) { return static_cast<int64_t>(seconds * 1000.f); }
float ToSeconds(int64_t milliSeconds) { return static_cast<float>(milliSeconds) / 1000.f; }

}  // namespace tunora::Utils
