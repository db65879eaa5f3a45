/*
 * Collects the row types that sources register and hands them out as one ordered list.
 * AddMasterTable derives a name, adds the type to the schema and files it in a shared map. The
 * first call to MasterTables copies that map and closes it, so every registration must come
 * before.
 */
#include "server/master/master_tables.h"

#include "engine/assets/schema.h"

namespace tunora {
namespace {

/// The asset list first, then by name.
using Order = std::pair<bool, std::string>;

struct Registry {
  std::map<Order, MasterTable> tables;
  bool isClosed = false;
};

Registry& Registered() {
  // Built on first use, so a registration during static initialisation finds it ready in whatever
  // order the sources are initialised.
  static Registry registry;
  return registry;
}

}  // namespace

const std::vector<MasterTable>& MasterTables() {
  static const std::vector<MasterTable> tables = [] {
    Registered().isClosed = true;
    std::vector<MasterTable> inOrder;
    for (const auto& [order, table] : Registered().tables) inOrder.push_back(table);
    return inOrder;
  }();
  return tables;
}

void AddMasterTable(const RecordType& row, Shared<BaseMasterVO> (*createRow)()) {
  std::string name = MasterTableName(row);
  if (Registered().isClosed) throw std::logic_error("The table " + name + " is registered too late.");
  SchemaTables::Add(name, row);
  // False sorts before true, so the asset list leads.
  Order order{name != ASSETS_TABLE, name};
  // `name` is moved from here, so the message derives it again.
  if (!Registered().tables.try_emplace(std::move(order), MasterTable{std::move(name), row, createRow}).second)
    throw std::logic_error("The table " + MasterTableName(row) + " is registered twice.");
}

std::string MasterTableName(const RecordType& row) {
  std::string_view typeName = row.name;
  // Without a colon, rfind gives npos, and adding 1 wraps to 0: nothing is cut.
  typeName.remove_prefix(typeName.rfind(':') + 1);
  if (typeName.ends_with("VO")) typeName.remove_suffix(2);

  std::string name;
  for (const unsigned char letter : typeName) {
    if (std::isupper(letter) && !name.empty()) name += '_';
    name += static_cast<char>(std::tolower(letter));
  }
  return name + 's';
}

}  // namespace tunora
