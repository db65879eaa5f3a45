#pragma once

#include "engine/core/value_type.h"
#include "server/vo/base_master_vo.h"

namespace tunora {

inline constexpr char ASSETS_TABLE[] = "assets_masters";

/// A table that the client downloads.
struct MasterTable {
  /// The last part of its path, and the key of its rows in the answer.
  std::string name;
  const RecordType& row;
  Shared<BaseMasterVO> (*createRow)();
};

/// In the order in which they are asked for: the asset list first, then by name. Complete once main() has begun.
const std::vector<MasterTable>& MasterTables();

/// CardLevelMasterVO gives "card_level_masters".
std::string MasterTableName(const RecordType& row);

void AddMasterTable(const RecordType& row, Shared<BaseMasterVO> (*createRow)());

/// Registers the tables of a header's row types, from the source beside it:
///   const bool REGISTERED = RegisterMasterTables<TipsMasterVO, HelpMasterVO>();
template <class... Rows>
bool RegisterMasterTables() {
  (AddMasterTable(RecordTypeOf<Rows>(), []() -> Shared<BaseMasterVO> { return MakeShared<Rows>(); }), ...);
  return true;
}

}  // namespace tunora
