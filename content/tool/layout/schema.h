#pragma once

#include <filesystem>

#include "content/tool/value.h"
#include "engine/assets/schema_format.h"

namespace tunora::content {

/// What a program knows: its components, records, enumerations and classes of asset.
class Schema {
 public:
  explicit Schema(const std::filesystem::path& file);

  /// Fails when there is no such component.
  const SchemaFormat::ComponentClass& ComponentNamed(const std::string& name, const Location& where) const;
  const std::vector<SchemaFormat::Field>& FieldsOf(const std::string& record) const;
  const std::vector<std::string>& MembersOf(const std::string& enumeration) const;

  /// Whether a pack entry of that type can be loaded as that class.
  bool CanLoad(std::string_view type, const std::string& assetClass) const;
  /// Both give null unless the asset is one that is written as a record.
  const SchemaFormat::Decoder* RecordDecoderOf(const std::string& assetClass) const;
  const SchemaFormat::Decoder* RecordDecoderOfFile(std::string_view path) const;
  /// The tables of records that the program reads from the content, by name.
  const std::map<std::string, SchemaFormat::Type>& Tables() const { return m_document.tables; }

 private:
  SchemaFormat::Document m_document;
};

bool IsKindOf(const SchemaFormat::ComponentClass& component, std::string_view className);

/// Equal but for "m_", underscores and case.
bool IsSpeltAlike(std::string_view a, std::string_view b);
/// An exact name wins over one spelt alike, and a class's own field over its base's. Null when there is none.
const SchemaFormat::Field* FindField(const std::vector<SchemaFormat::Field>& fields, std::string_view name);
/// The same, but fails with a list of the owner's fields.
const SchemaFormat::Field& FieldNamed(const std::vector<SchemaFormat::Field>& fields, std::string_view name,
                                      std::string_view owner, const Location& where);
const SchemaFormat::Operation* FindAction(const SchemaFormat::ComponentClass& component, std::string_view name);

}  // namespace tunora::content
