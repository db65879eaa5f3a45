#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tunora::AppFw::Util {

inline bool IsInside(float val, float min, float max) { return min <= val && val <= max; }

/// Splits at every line break and comma, with no quoting. A trailing break gives a last row of one empty field; an
/// empty text gives no rows.
std::vector<std::vector<std::string>> CreateCsvTable(std::string_view csv);

/// True when the text has no upper-case letter.
bool CheckUpperString(std::string_view str);

}  // namespace tunora::AppFw::Util
