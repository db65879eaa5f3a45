#pragma once

#include <map>

namespace tunora::EventSpecialSaveMap {

/// A list's order of recent choice as stored text: the Base64 of a tag, the count of entries and each entry's key
/// (length first) and position, all numbers four bytes, least significant first.
std::string Serialize(const std::map<std::string, int>& map);
/// Reads what Serialize wrote; bytes after it are ignored. Throws CodecError for text that holds no such map.
std::map<std::string, int> Deserialize(std::string_view text);

}  // namespace tunora::EventSpecialSaveMap
