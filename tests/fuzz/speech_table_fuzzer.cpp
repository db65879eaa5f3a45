#include "screens/story/script/csv_pack.h"

// A story's speech table, as a download may bring it after any damage: every row has the header's columns in order,
// and a look-up by a row's own first value, or by its place, finds it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tunora::csvPack pack;
  try {
    pack = tunora::csvPack::Load(std::span(data, size));
  } catch (const tunora::CsvPackError&) {
    return 0;
  }
  if (pack.csvRows.empty()) return 0;
  const std::vector<tunora::csvCell>& header = pack.csvRows.front().csvCellList;
  for (size_t i = 0; i < pack.csvRows.size(); ++i) {
    const tunora::csvRow& row = pack.csvRows[i];
    if (row.csvCellList.size() != header.size()) std::abort();
    for (size_t column = 0; column < header.size(); ++column) {
      if (row.csvCellList[column].fieldName != header[column].fieldName) std::abort();
    }
    const tunora::csvCell& first = row.csvCellList.front();
    if (std::ranges::count(pack.GetRows(first.fieldName, first.value), &row) != 1) std::abort();
    if (row.GetCell(first.fieldName) != &first) std::abort();
    if (pack.GetRow(static_cast<int>(i)) != &row) std::abort();
  }
  pack.ToString();
  return 0;
}
