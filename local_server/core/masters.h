#pragma once

#include "engine/core/json.h"
#include "local_server/core/refusal.h"
#include "server/master/master_tables.h"

namespace tunora::local {

/// The master tables, as typed rows. A row type names its table: CardLevelMasterVO is "card_level_masters".
/// A table that does not exist is empty. Release windows are the caller's business (see IsReleased).
class Masters {
 public:
  struct Table {
    /// {"<name>": [rows]}
    std::string json;
    std::string version;
  };

  /// Reads every <name>.json of the folder.
  explicit Masters(const std::filesystem::path& folder);

  template <class Row>
  const std::vector<Row>& All() const {
    return *static_cast<const std::vector<Row>*>(Parsed(RecordTypeOf<Row>(), &ParseRows<Row>).rows.get());
  }

  template <class Row>
  const Row* Find(const std::string& code) const {
    const auto& indexByCode = Parsed(RecordTypeOf<Row>(), &ParseRows<Row>).indexByCode;
    const auto found = indexByCode.find(code);
    return found == indexByCode.end() ? nullptr : &All<Row>()[found->second];
  }

  /// Refuses the call when there is no such row.
  template <class Row>
  const Row& Get(const std::string& code) const {
    const Row* row = Find<Row>(code);
    if (!row) RefuseUnknown(RecordTypeOf<Row>(), code);
    return *row;
  }

  /// Where(&CardMasterVO::rarity, 4)
  template <class Row, class Column>
  std::vector<const Row*> Where(Column Row::* column, const std::type_identity_t<Column>& value) const {
    std::vector<const Row*> rows;
    for (const Row& row : All<Row>()) {
      if (row.*column == value) rows.push_back(&row);
    }
    return rows;
  }

  const std::map<std::string, Table>& Tables() const { return m_tables; }
  void SetTable(const std::string& name, std::string json);

  /// Both follow from the tables' contents.
  const std::string& MasterVersion() const { return m_masterVersion; }
  const std::string& AssetVersion() const { return m_tables.at(ASSETS_TABLE).version; }

 private:
  struct ParsedTable {
    std::shared_ptr<void> rows;
    std::unordered_map<std::string, size_t> indexByCode;
  };
  using RowParser = std::shared_ptr<void> (*)(const Json& rows);

  template <class Row>
  static std::shared_ptr<void> ParseRows(const Json& rows) {
    return std::make_shared<std::vector<Row>>(FromJson<std::vector<Row>>(rows));
  }

  const ParsedTable& Parsed(const RecordType& rowType, RowParser parse) const;
  void UpdateMasterVersion();
  [[noreturn]] static void RefuseUnknown(const RecordType& rowType, const std::string& code);

  std::map<std::string, Table> m_tables;
  std::string m_masterVersion;
  mutable std::unordered_map<const RecordType*, ParsedTable> m_parsed;
};

/// Both ends count, and an end of 0 is no end.
inline bool IsWithin(int64_t time, int64_t start, int64_t end) { return start <= time && (end == 0 || time <= end); }

template <class Row>
bool IsReleased(const Row& row, int64_t time) {
  return IsWithin(time, row.release_start_at, row.release_end_at);
}

}  // namespace tunora::local
