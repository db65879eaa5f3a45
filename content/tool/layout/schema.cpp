/*
 * Loads the program's description of its components, records and asset classes from JSON, and
 * answers lookups in it. The lookups return references and pointers into the loaded document, and
 * layout nodes keep such pointers, so the Schema must outlive whatever is built from it. Names
 * that come from content fail with a source location or give null, while the free functions below
 * match class, field and action names within one component or record.
 */
#include "content/tool/layout/schema.h"

#include "engine/device/file_io.h"

namespace tunora::content {

using namespace SchemaFormat;

Schema::Schema(const std::filesystem::path& file) : m_document(FromJsonText<Document>(ReadFileText(file))) {}

const ComponentClass& Schema::ComponentNamed(const std::string& name, const Location& where) const {
  const auto component = m_document.components.find(name);
  if (component == m_document.components.end()) throw SourceError(where, fmt::format("unknown component '{}'", name));
  return component->second;
}

// The name must come from the schema itself: an unknown one throws std::out_of_range, which
// carries no place in the sources. The same goes for MembersOf.
const std::vector<Field>& Schema::FieldsOf(const std::string& record) const { return m_document.records.at(record); }

const std::vector<std::string>& Schema::MembersOf(const std::string& enumeration) const {
  return m_document.enumerations.at(enumeration);
}

bool Schema::CanLoad(std::string_view type, const std::string& assetClass) const {
  return std::ranges::any_of(m_document.decoders, [&](const Decoder& decoder) {
    return decoder.type == type && std::ranges::count(decoder.classes, assetClass) > 0;
  });
}

const Decoder* Schema::RecordDecoderOf(const std::string& assetClass) const {
  for (const Decoder& decoder : m_document.decoders) {
    // Only the first class of a decoder counts here, whereas CanLoad accepts each of its classes.
    if (decoder.record && decoder.classes.front() == assetClass) return &decoder;
  }
  return nullptr;
}

const Decoder* Schema::RecordDecoderOfFile(std::string_view path) const {
  for (const Decoder& decoder : m_document.decoders) {
    // For the type "item", "sword.item.yaml" matches but a plain "item.yaml" does not, because of
    // the leading dot.
    if (decoder.record && path.ends_with("." + decoder.type + ".yaml")) return &decoder;
  }
  return nullptr;
}

bool IsKindOf(const ComponentClass& component, std::string_view className) {
  return std::ranges::count(component.classes, className) > 0;
}

// Walks both names together and skips underscores before each comparison, so "m_fontSize" and
// "font_size" are alike. The prefix has to go first, or its "m" would be compared as a letter.
bool IsSpeltAlike(std::string_view a, std::string_view b) {
  if (a.starts_with("m_")) a.remove_prefix(2);
  if (b.starts_with("m_")) b.remove_prefix(2);
  while (true) {
    while (a.starts_with('_')) a.remove_prefix(1);
    while (b.starts_with('_')) b.remove_prefix(1);
    // Reached after trailing underscores are skipped too; if just one name has run out, the other
    // has letters left and they differ.
    if (a.empty() || b.empty()) return a.empty() && b.empty();
    if (std::tolower(static_cast<unsigned char>(a[0])) != std::tolower(static_cast<unsigned char>(b[0]))) return false;
    a.remove_prefix(1);
    b.remove_prefix(1);
  }
}

const Field* FindField(const std::vector<Field>& fields, std::string_view name) {
  // The search runs backwards because a class's own fields come after those of its base. All
  // fields are tried for the exact name before any is accepted for a similar one.
  auto field = std::find_if(fields.rbegin(), fields.rend(), [name](const Field& f) { return f.name == name; });
  if (field == fields.rend()) {
    field = std::find_if(fields.rbegin(), fields.rend(), [name](const Field& f) { return IsSpeltAlike(f.name, name); });
  }
  return field == fields.rend() ? nullptr : &*field;
}

const Field& FieldNamed(const std::vector<Field>& fields, std::string_view name, std::string_view owner,
                        const Location& where) {
  if (const Field* field = FindField(fields, name)) return *field;
  std::vector<std::string> names;
  for (const Field& field : fields) names.push_back(field.name);
  throw SourceError(where, fmt::format("{} has no field '{}' (it has {})", owner, name, fmt::join(names, ", ")));
}

const Operation* FindAction(const ComponentClass& component, std::string_view name) {
  const auto& actions = component.actions;
  // As with fields, the last one of that name wins, but here the spelling must be exact.
  const auto action = std::find_if(actions.rbegin(), actions.rend(), [name](const auto& a) { return a.name == name; });
  return action == actions.rend() ? nullptr : &*action;
}

}  // namespace tunora::content
