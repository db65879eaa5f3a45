/*
 * Cuts comma-separated text into rows of fields and tests the case of a text's letters, both
 * through the engine's string helpers.
 */
#include "foundation/app_fw/util.h"

#include "engine/format/strings.h"

namespace tunora::AppFw::Util {

std::vector<std::vector<std::string>> CreateCsvTable(std::string_view csv) {
  std::vector<std::vector<std::string>> rows;
  if (csv.empty()) return rows;
  for (const std::string& line : SplitLines(csv)) rows.push_back(Split(line, ','));
  return rows;
}

bool CheckUpperString(std::string_view str) { return str == ToLower(str); }

}  // namespace tunora::AppFw::Util
