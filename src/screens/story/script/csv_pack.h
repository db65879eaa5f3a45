#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tunora {

/// One cell of a speech table: its column's name and its value.
struct csvCell {
  std::string fieldName;
  std::string value;

  std::string ToString() const { return fieldName + "," + value + "\n"; }
};

/// One row of a speech table, its cells in column order.
class csvRow {
 public:
  /// An empty list is logged and leaves the row without cells.
  explicit csvRow(std::vector<csvCell> cells);

  /// The first cell of the column, or null after logging.
  const csvCell* GetCell(std::string_view fieldName) const;
  std::string ToString(bool isExtended) const;

  std::vector<csvCell> csvCellList;
};

/// Raised by `csvPack::Load` for data that is not a whole table; the text begins
/// "[csvPack] error during load from csv: ".
class CsvPackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A comma-separated table whose header names the columns. Every value but the last of a row runs to the next comma
/// and may span lines; the last runs to the line feed and holds no comma. There is no quoting, and the data ends with
/// the line feed of its last row.
class csvPack {
 public:
  /// Throws CsvPackError for data that ends inside the header or a row, or a row with too many commas.
  static csvPack Load(std::span<const uint8_t> pData);
  static csvPack Load(std::string_view text);
  static void Unload(csvPack* dataToUnload);

  /// Every row whose cell of the column equals the value, in table order; logged when there is none.
  std::vector<const csvRow*> GetRows(std::string_view fieldName, std::string_view value) const;
  const csvRow* GetRow(int index) const;
  std::string ToString() const;

  std::vector<csvRow> csvRows;
};

/// Csv codes: table "@" key column "::" key value "@" column to use, such as "C_text@id::1@text".
class csvFunc {
 public:
  static bool ParseCode(std::string_view code, std::string& csvfilename, std::string& fieldname,
                        std::string& fieldvalue, std::string& fieldnameToUse, bool allowErrorCheck);
  /// The rows of a table that the running scene registered; empty, with an error, when it registered none.
  static std::vector<const csvRow*> InternalGetRowFromCode(const std::string& csvfilename, const std::string& fieldname,
                                                           const std::string& fieldvalue);
  /// Null for an invalid code.
  static std::unique_ptr<std::vector<const csvRow*>> GetRowFromCode(std::string_view code);
  /// The named cell of the first matching row, or null after logging.
  static const csvCell* GetCellFromCode(std::string_view code);
};

}  // namespace tunora
