/*
 * Compares a record type with a JSON object and logs the differences as errors, going on after
 * each. Validate starts at the outermost record; from there CheckRecord and CheckValue call each
 * other down through nested records, lists and optionals.
 */
#include "foundation/utils/json_object_validator.h"

#include "engine/core/json.h"
#include "foundation/logging/debug.h"

namespace tunora::JsonObjectValidator {
namespace {

void CheckRecord(const RecordType& type, const Json& json);

// Cuts the namespaces off: "tunora::Card" gives "Card", and a name without a colon stays whole.
std::string SimpleName(const RecordType& type) { return type.name.substr(type.name.rfind(':') + 1); }

void Report(const RecordType& owner, std::string_view field, std::string_view finding) {
  Debug::LogErrorFormat("{0}:{1} {2}.", SimpleName(owner), field, finding);
}

void CheckValue(const RecordType& owner, std::string_view field, const ValueType& type, const Json& value) {
  // Tested before the kind, so a null is reported for an optional field too.
  if (value.is_null()) return Report(owner, field, "is null");
  switch (type.kind) {
    case ValueKind::Bool:
    case ValueKind::Int32:
    case ValueKind::Int64:
    case ValueKind::Float:
    case ValueKind::Double:
    // For these kinds the field's presence is enough; the JSON value's own type is not compared.
    case ValueKind::Text: return;
    case ValueKind::List:
      if (!value.is_array() || value.get_array().empty()) return;
      // The first element stands for the whole list, so differences in later ones go unreported.
      return CheckValue(owner, field, type.As<ListType>().element(), value.get_array().front());
    case ValueKind::Optional: return CheckValue(owner, field, type.As<OptionalType>().element(), value);
    case ValueKind::Record: return CheckRecord(type.As<RecordType>(), value);
    default: return Report(owner, field, "is Unknown Type");
  }
}

void CheckRecord(const RecordType& type, const Json& json) {
  if (!json.is_object()) return Debug::LogError(SimpleName(type) + " is Null.");
  // First the entries that the type lacks, then the fields that the JSON lacks.
  for (const auto& entry : json.get_object()) {
    if (!type.Find(entry.key())) Report(type, entry.key(), "should be added");
  }
  for (const RecordField& field : type.fields) {
    if (const Json* value = json.get_object().if_contains(field.name)) {
      CheckValue(type, field.name, field.type(), *value);
    } else {
      Report(type, field.name, "should be removed");
    }
  }
}

}  // namespace

void Validate(const ValueType& type, std::string_view jsonStr) {
  if (type.kind == ValueKind::Record) CheckRecord(type.As<RecordType>(), ParseJson(jsonStr));
}

}  // namespace tunora::JsonObjectValidator
