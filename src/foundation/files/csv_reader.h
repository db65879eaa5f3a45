#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/value_type.h"

namespace tunora {

/// A table ends at its first empty line. Quotes only let a record span lines: a delimiter inside them still splits.
struct CsvFormat {
  /// Records to skip before the header, and after it.
  int skipLine1 = 0;
  int skipLine2 = 0;
  char delimiter = ',';
  /// A record whose first cell contains this is skipped.
  std::string commentMark = "#";
};

/// Fills one record, which `addRow` provides, for each row. A number or flag that does not parse is 0 or false.
/// Throws std::invalid_argument when a column's field is not a number, flag or text.
void ReadCsvRows(std::string_view text, const CsvFormat& format, const RecordType& type,
                 const std::function<void*()>& addRow);

}  // namespace tunora
