/*
 * Gathers what the program registers about its components, asset decoders and record tables into
 * one document and saves it as JSON text. Describe turns each value type into its written form,
 * and files the records and enumerations it meets in the same document, so that fields refer to
 * them by name. Tables have to be registered before WriteSchema runs, because it reads the list as
 * it stands then.
 */
#include "engine/assets/schema.h"

#include <cxxabi.h>

#include "engine/assets/asset_decoder.h"
#include "engine/assets/schema_format.h"
#include "engine/core/component.h"
#include "engine/device/file_io.h"

namespace engine {
namespace {

using namespace SchemaFormat;

// Made on the first call, so that Add works from another file's static initializers, whatever
// order they run in.
std::map<std::string, const RecordType*>& Tables() {
  static std::map<std::string, const RecordType*> tables;
  return tables;
}

/// Interfaces are not described anywhere, so the bases come from the compiler's own type records.
void AddClassNames(const std::type_info& type, std::vector<std::string>& names) {
  names.push_back(TypeName(type));
  // A class without bases matches neither kind, which ends the recursion.
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
    AddClassNames(*single->__base_type, names);
  } else if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
    // The ABI declares the array with one element and keeps the real number beside it. The plus
    // turns the array into a pointer, so that the span takes its length from the count.
    const std::span bases(+several->__base_info, several->__base_count);
    for (const auto& base : bases) AddClassNames(*base.__base_type, names);
  }
}

class SchemaWriter {
 public:
  Document Write() {
    for (const ComponentType* component : ComponentType::All()) AddComponent(*component);
    for (const AssetDecoder& decoder : AssetDecoders::All()) {
      // The reference holds through the iteration, since Describe adds records and enumerations
      // but no decoders.
      Decoder& written = m_document.decoders.emplace_back(Decoder{decoder.type});
      AddClassNames(decoder.assetClass, written.classes);
      if (decoder.record) written.record = Describe(decoder.record());
    }
    // Unlike the maps, this list keeps the order of registration, so it is sorted to make the
    // written order independent of that.
    std::ranges::sort(m_document.decoders, {}, [](const Decoder& d) { return std::tie(d.type, d.classes); });
    for (const auto& [name, row] : Tables()) m_document.tables[name] = Describe(*row);
    return std::move(m_document);
  }

 private:
  void AddComponent(const ComponentType& component) {
    ComponentClass& written = m_document.components[component.Name()];
    written.abstract = component.IsAbstract();
    AddClassNames(component.CppType(), written.classes);
    for (const ComponentField& field : component.Fields()) {
      written.fields.push_back({field.name, Describe(field.type), field.isRequired});
    }
    for (const ComponentAction& action : component.Actions()) {
      written.actions.push_back({action.name});
      if (action.parameter) written.actions.back().parameter = Describe(*action.parameter);
    }
  }

  Type Describe(const ValueType& type) {
    const int kind = static_cast<int>(type.kind);
    switch (type.kind) {
      // The wrapper leaves no trace: a list of optional elements is written just like a list of
      // plain ones.
      case ValueKind::Optional: return Describe(type.As<OptionalType>().element());
      case ValueKind::List: return {kind, "", MakeShared<Type>(Describe(type.As<ListType>().element()))};
      case ValueKind::Map: return {kind, "", MakeShared<Type>(Describe(type.As<MapType>().element()))};
      case ValueKind::Reference: return {kind, TypeName(type.As<ReferenceType>().target)};
      case ValueKind::Asset: return {kind, TypeName(type.As<AssetType>().target)};
      case ValueKind::Enum: return {kind, AddEnumeration(type.As<EnumType>().table)};
      case ValueKind::Record: return {kind, AddRecord(type.As<RecordType>())};
      default: return {kind};
    }
  }

  /// An enumeration has no name at run time, so it gets a number.
  std::string AddEnumeration(const EnumTable& table) {
    // The size is taken before the insertion, so the first table becomes "0" and the next new one
    // "1". The key is the table's address, so fields that share a table share its number.
    const auto [entry, isNew] = m_enumerationNames.try_emplace(&table, std::to_string(m_enumerationNames.size()));
    if (!isNew) return entry->second;
    std::vector<std::string>& names = m_document.enumerations[entry->second];
    for (const EnumTable::Member& member : table.Members()) names.push_back(member.name);
    return entry->second;
  }

  std::string AddRecord(const RecordType& record) {
    // The name is entered before the fields are described. A record that holds a list of its own
    // kind then finds itself here and stops, instead of recursing without end. Nested records may
    // add entries meanwhile, as a map's iterators survive insertions.
    const auto [entry, isNew] = m_document.records.try_emplace(record.name);
    if (!isNew) return record.name;
    for (const RecordField& field : record.fields) entry->second.push_back({field.name, Describe(field.type())});
    return record.name;
  }

  Document m_document;
  std::map<const EnumTable*, std::string> m_enumerationNames;
};

}  // namespace

// Only the address is kept, so the row has to live until the schema is written. A second row of
// the same name replaces the first.
void SchemaTables::Add(std::string name, const RecordType& row) { Tables()[std::move(name)] = &row; }

void WriteSchema(const std::filesystem::path& file) {
  const std::string text = ToJsonText(SchemaWriter().Write());
  if (!std::filesystem::exists(file) || ReadFileText(file) != text) WriteFileAtomically(file, AsBytes(text));
}

bool WriteSchemaIfAsked(int argc, char** argv) {
  if (argc != 3 || std::string_view(argv[1]) != "--write-schema") return false;
  WriteSchema(argv[2]);
  return true;
}

}  // namespace engine
