/*
 * Parses comma-separated tables into rows of named cells and answers lookups on them. Loading goes
 * through the bytes once: the header fixes the number of columns, and every row must then supply
 * exactly that many values. A csv code is split into table, key and column, the table is fetched
 * from the running scene's external data, and matching rows are returned as pointers into it.
 * These pointers own nothing, so the table must outlive them. Bad table data throws, while a
 * failed lookup is logged and gives null or an empty list.
 */
#include "screens/story/script/csv_pack.h"

#include "engine/format/strings.h"
#include "foundation/logging/debug.h"
#include "screens/story/script/core_debug.h"
#include "screens/story/script/script_host.h"

namespace tunora {
namespace {

[[noreturn]] void Fail(const std::string& cause) {
  throw CsvPackError("[csvPack] error during load from csv: " + cause);
}

std::vector<std::string> NonEmptyParts(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  for (std::string& part : Split(text, separator)) {
    // Empty parts are dropped, so doubled or leading separators do not shift the others: "@a@@b"
    // gives "a" and "b".
    if (!part.empty()) parts.push_back(std::move(part));
  }
  return parts;
}

}  // namespace

csvRow::csvRow(std::vector<csvCell> cells) : csvCellList(std::move(cells)) {
  if (csvCellList.empty()) Debug::LogError("[csvRow] List without cell is passed to constructor");
}

const csvCell* csvRow::GetCell(std::string_view fieldName) const {
  for (const csvCell& cell : csvCellList) {
    if (cell.fieldName == fieldName) return &cell;
  }
  Debug::LogError("[csvRow] no field named " + std::string(fieldName) + ". null will be returned.");
  return nullptr;
}

std::string csvRow::ToString(bool isExtended) const {
  std::string text;
  if (isExtended) {
    std::vector<std::string> names;
    for (const csvCell& cell : csvCellList) names.push_back(cell.fieldName);
    text += Join(names, ",\t") + "\n---------------------------------\n";
  }
  std::vector<std::string> values;
  // Values may contain line feeds; replacing them keeps each row on one line of the printed table.
  for (const csvCell& cell : csvCellList) values.push_back(ReplaceAll(cell.value, "\n", "<br>"));
  return text + Join(values, ", ");
}

csvPack csvPack::Load(std::string_view text) {
  // The text is viewed as bytes without copying, so both overloads share one parser.
  return Load(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

csvPack csvPack::Load(std::span<const uint8_t> pData) {
  // Skips a UTF-8 byte order mark, which would otherwise become part of the first column's name
  // and make lookups by that name fail. The size is tested first so that shorter data is not read
  // past its end.
  size_t position = pData.size() >= 3 && pData[0] == 0xEF && pData[1] == 0xBB && pData[2] == 0xBF ? 3 : 0;
  // Starting with one empty name makes back() valid from the first byte and means there is at
  // least one column, so names.size() - 1 below cannot wrap around.
  std::vector<std::string> names(1);
  while (true) {
    if (position >= pData.size()) Fail("the data ends inside the header");
    const char c = static_cast<char>(pData[position++]);
    if (c == '\n') break;
    if (c == ',') {
      names.emplace_back();
    } else {
      names.back() += c;
    }
  }
  const size_t last = names.size() - 1;
  csvPack pack;
  // Data that ends right after the header gives a table without rows; data that ends right after a
  // row ends the loop normally.
  while (position < pData.size()) {
    std::vector<csvCell> cells;
    size_t begin = position;
    size_t column = 0;
    while (column <= last) {
      if (position >= pData.size()) Fail("the data ends inside row " + std::to_string(pack.csvRows.size() + 1));
      const uint8_t c = pData[position];
      // A comma closes a value, but a line feed does so only in the last column. With two columns,
      // "1,Hi" and a line feed give "1" and "Hi", while a line feed inside the first value is kept
      // as text.
      const bool ends = c == ',' || (c == '\n' && column == last);
      // A comma in the last column would mean one value too many. It is refused here, before
      // names[column] could be asked for a column that does not exist.
      if (c == ',' && column == last) {
        Fail("row " + std::to_string(pack.csvRows.size() + 1) + " has more values than the header has columns");
      }
      ++position;
      if (!ends) continue;
      // Position has already moved past the separator, hence the - 1. For "1," at the start of the
      // span, begin is 0 and position is 2, so the length is 2 - 1 - 0 = 1.
      cells.push_back(csvCell{names[column],
                              std::string(reinterpret_cast<const char*>(pData.data() + begin), position - 1 - begin)});
      begin = position;
      ++column;
    }
    pack.csvRows.emplace_back(std::move(cells));
  }
  return pack;
}

void csvPack::Unload(csvPack* dataToUnload) {
  // Clearing destroys the rows, so pointers obtained earlier from GetRows, GetRow or GetCell must
  // not be used afterwards. Null is ignored.
  if (dataToUnload) dataToUnload->csvRows.clear();
}

std::vector<const csvRow*> csvPack::GetRows(std::string_view fieldName, std::string_view value) const {
  std::vector<const csvRow*> rows;
  if (csvRows.empty()) {
    Debug::LogError("[csvPack] no row in this csvPack!");
    return rows;
  }
  for (const csvRow& row : csvRows) {
    for (const csvCell& cell : row.csvCellList) {
      if (cell.fieldName != fieldName) continue;
      if (cell.value == value) rows.push_back(&row);
      // The first cell with the column's name decides. If the header repeats a name, later cells
      // are not compared, and a row cannot be added twice.
      break;
    }
  }
  if (rows.empty()) {
    Debug::LogError("[csvPack] no row with fieldName:" + std::string(fieldName) + ",value:" + std::string(value));
  }
  return rows;
}

const csvRow* csvPack::GetRow(int index) const {
  if (index < 0 || index >= static_cast<int>(csvRows.size())) {
    // The message shows the index against the last valid one, so an empty table reads "0/-1" for
    // index 0.
    Debug::LogError("[csvPack] index is out of range:" + std::to_string(index) + "/" +
                    std::to_string(static_cast<int>(csvRows.size()) - 1));
    return nullptr;
  }
  return &csvRows[index];
}

std::string csvPack::ToString() const {
  if (csvRows.empty()) return "[csvPack] ToString: (Empty)";
  std::string text = "[csvPack] numRows: " + std::to_string(csvRows.size()) + "\n";
  // Only the first row is printed with the column names, which serve as the heading for the rows
  // below it.
  for (size_t i = 0; i < csvRows.size(); ++i) text += csvRows[i].ToString(i == 0) + "\n";
  return text;
}

bool csvFunc::ParseCode(std::string_view code, std::string& csvfilename, std::string& fieldname,
                        std::string& fieldvalue, std::string& fieldnameToUse, bool allowErrorCheck) {
  // The outputs are emptied before parsing, so an invalid code leaves all four empty.
  csvfilename.clear();
  fieldname.clear();
  fieldvalue.clear();
  fieldnameToUse.clear();
  const std::vector<std::string> parts = NonEmptyParts(code, "@");
  // For "C_text@id::1@text" the parts are "C_text", "id::1" and "text", and the key splits into
  // "id" and "1". Parts after the third are ignored, but the key must have exactly two.
  if (parts.size() >= 3) {
    const std::vector<std::string> key = NonEmptyParts(parts[1], "::");
    if (key.size() == 2) {
      csvfilename = parts[0];
      fieldname = key[0];
      fieldvalue = key[1];
      fieldnameToUse = parts[2];
      return true;
    }
  }
  if (allowErrorCheck) CoreDebug::LogError("[csvFunc] csv code is invalid!! " + std::string(code), "red");
  return false;
}

std::vector<const csvRow*> csvFunc::InternalGetRowFromCode(const std::string& csvfilename, const std::string& fieldname,
                                                           const std::string& fieldvalue) {
  const Shared<ExternalData> data = ScriptHost::GetExternalData(csvfilename);
  if (!data || data->dataType != ExternalData::eTYPE::CSVPACK) {
    CoreDebug::LogError("[csvFunc] CSV ExternalData Not registered! (" + csvfilename + ")", "red");
    return {};
  }
  // The rows lie inside the external data's table, so the pointers are good only while that table
  // exists unchanged.
  return data->dataCsv.GetRows(fieldname, fieldvalue);
}

std::unique_ptr<std::vector<const csvRow*>> csvFunc::GetRowFromCode(std::string_view code) {
  std::string table, field, value, use;
  if (!ParseCode(code, table, field, value, use, true)) return nullptr;
  // Null is kept for a code that cannot be parsed; an unregistered table or a key without a match
  // gives an empty vector instead.
  return std::make_unique<std::vector<const csvRow*>>(InternalGetRowFromCode(table, field, value));
}

const csvCell* csvFunc::GetCellFromCode(std::string_view code) {
  std::string table, field, value, use;
  if (!ParseCode(code, table, field, value, use, true)) return nullptr;
  const std::vector<const csvRow*> rows = InternalGetRowFromCode(table, field, value);
  if (rows.empty()) {
    CoreDebug::LogError("[csvFunc] No Cell found with the fieldname=" + use, "red");
    return nullptr;
  }
  if (rows.size() >= 2) {
    CoreDebug::LogWarning("[csvFunc] csvRows found=" + std::to_string(rows.size()) + "!!\n only Row[0] is used!!",
                          "yellow");
  }
  // Rows come in table order, so this is the topmost match. The result is still null if the table
  // has no column of that name.
  return rows[0]->GetCell(use);
}

}  // namespace tunora
