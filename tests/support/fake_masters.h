/*
 * Answers master lookups from rows held in memory. Add() stores each row as JSON under its row
 * type's name; a lookup filters those rows and turns the matches into records, which are built
 * once and then shared by later lookups.
 */
#pragma once

#include <map>
#include <typeindex>

#include "engine/core/json.h"
#include "server/master/master_dto.h"

namespace tunora {

struct BaseMasterVO;

/// Master tables in memory, for testing records without a database:
///   masters.Add(SchoolMasterVO{.code = "SCHOOL_1", .name = "Seaside"});
class FakeMasters : public IMasterFinder {
 public:
  template <class Row>
  void Add(const Row& row) {
    m_rows[RecordTypeOf<Row>().name].push_back(ToJson(row));
  }

  /// What release windows are compared with, in Unix seconds.
  int64_t now = 1'800'000'000;

 private:
  Shared<BaseMasterDTO> FindRecord(const MasterKind& kind, const std::string& code) override {
    // Passes no time limit, so a code is found outside its release window too. Of duplicate codes
    // the row added first wins, and an unknown code gives null.
    const auto found = FindRecords(kind, Column{"code", code}, false);
    return found.empty() ? nullptr : found.front();
  }

  std::vector<Shared<BaseMasterDTO>> FindRecords(const MasterKind& kind, const std::optional<Column>& column,
                                                 bool hasTimeLimit) override {
    std::vector<Shared<BaseMasterDTO>> found;
    const std::vector<Json>& rows = m_rows[kind.row.name];
    for (size_t i = 0; i < rows.size(); ++i) {
      if (column && FromJson<std::string>(rows[i].at(column->name)) != column->value) continue;
      const Shared<BaseMasterDTO> record = RecordOf(kind, i);
      if (!hasTimeLimit || record->IsAppeared(now)) found.push_back(record);
    }
    return found;
  }

  int CountRecords(const MasterKind& kind) override { return static_cast<int>(m_rows[kind.row.name].size()); }

  Shared<BaseMasterDTO> RecordOf(const MasterKind& kind, size_t index) {
    // The reference stays valid if SetVO looks up other records through this finder, because a
    // std::map does not move its entries. The record is also stored before SetVO runs, so a lookup
    // that leads back to it finds it instead of building it again.
    Shared<BaseMasterDTO>& record = m_records[{kind.type, index}];
    if (record) return record;
    const Shared<BaseMasterVO> row = kind.createRow();
    ReadValue(kind.row, row.Get(), m_rows[kind.row.name][index]);
    record = kind.createRecord();
    record->SetVO(row, *this);
    return record;
  }

  std::map<std::string, std::vector<Json>> m_rows;
  // Keyed by record type and row index. Rows are only ever appended, so an index keeps meaning the
  // same row.
  std::map<std::pair<std::type_index, size_t>, Shared<BaseMasterDTO>> m_records;
};

}  // namespace tunora
