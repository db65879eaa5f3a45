/*
 * Parses key and value pairs from text into a map and looks values up in it.
 */
#include "server/load/pick_master.h"

#include "engine/format/strings.h"

namespace tunora {

PickMaster PickMaster::Parse(const std::string& text) {
  PickMaster picked;
  for (const auto& item : Split(text, ",")) {
    // Skips an item without a colon; a repeated key keeps its last value.
    if (const auto parts = Split(item, ":"); parts.size() >= 2) picked.ParamDic[parts[0]] = parts[1];
  }
  return picked;
}

std::string PickMaster::GetValue(const std::string& key) const {
  const auto entry = ParamDic.find(key);
  return entry == ParamDic.end() ? "" : entry->second;
}

}  // namespace tunora
