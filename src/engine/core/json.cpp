/*
 * Reads JSON into C++ values and writes such values as JSON, guided by type descriptions at run
 * time. ReadValue and WriteValue switch on the kind of a type; lists, maps, records and optionals
 * come back to them for what they hold, one level at a time. Input that does not fit throws a
 * JsonError, to which each level adds its key, and whatever was read before the throw stays
 * written. References and assets need a resolver from the caller to be read, and are written as
 * null.
 */
#include "engine/core/json.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <charconv>

namespace engine {
namespace {

using detail::Cast;

// Text nested deeper than this fails to parse, which also bounds how deep the reading functions
// recurse through a parsed value.
constexpr size_t MAX_DEPTH = 256;

[[noreturn]] void Expected(std::string_view what, const Json& found) {
  // Only the kind of what was found: the value may be a secret, and this message is logged.
  throw JsonError(fmt::format("expected {}, found {}", what, std::string_view(to_string(found.kind()))));
}

template <class Number>
Number ReadNumber(const Json& json) {
  boost::json::error_code error;
  // For integers the conversion must be exact: 3.0 reads as 3, while 3.5 fails, and so does
  // 3000000000 for an int.
  const auto number = json.to_number<Number>(error);
  if (error) Expected(std::is_integral_v<Number> ? "an integer in range" : "a number", json);
  return number;
}

bool ReadBool(const Json& json) {
  if (!json.is_bool()) Expected("true or false", json);
  return json.get_bool();
}

std::string ReadText(const Json& json) {
  // Whole numbers are accepted as text, so 42 becomes "42". A fraction such as 4.2 is refused.
  if (json.is_int64()) return std::to_string(json.get_int64());
  if (!json.is_string()) Expected("a text", json);
  return std::string(json.get_string());
}

void ReadFloats(std::span<float> components, const Json& json) {
  // One number fills all components: 2 read into a Vec3 gives 2, 2, 2.
  if (json.is_number()) return std::fill(components.begin(), components.end(), ReadNumber<float>(json));
  const JsonArray* items = json.if_array();
  if (!items || items->size() > components.size()) Expected(fmt::format("up to {} numbers", components.size()), json);
  // A shorter array leaves the remaining components as they were: [5, 6] changes the first two of
  // a Vec3 and keeps the third.
  for (size_t i = 0; i < items->size(); ++i) components[i] = ReadNumber<float>((*items)[i]);
}

Color ReadColor(const Json& json) {
  if (json.is_string()) {
    const std::optional<Color> color = Color::Parse(json.get_string());
    if (!color) Expected("a colour such as #ff8800", json);
    return *color;
  }
  // Channels that an array leaves out stay 1, so [1, 0.5, 0] is opaque. A single number sets alpha
  // as well.
  std::array<float, 4> channels{1, 1, 1, 1};
  ReadFloats(channels, json);
  return {channels[0], channels[1], channels[2], channels[3]};
}

int ReadEnum(const EnumType& type, const Json& json) {
  // A number is taken as the member's value itself; a text has to be a name in the table.
  if (!json.is_string()) return ReadNumber<int>(json);
  const std::optional<int> value = type.table.ValueOf(json.get_string());
  if (!value) throw JsonError(fmt::format("no member is named {}", std::string_view(json.get_string())));
  return *value;
}

template <class Key>
void ReadMember(const Key& key, const ValueType& type, void* value, const Json& json, ValueResolver* resolver) {
  try {
    ReadValue(type, value, json, resolver);
  } catch (const JsonError& error) {
    // Each level puts its key in front as the error passes through, so the message reads as a path
    // from the outside in: "items: 2: x: expected a number, found string".
    throw JsonError(fmt::format("{}: {}", key, error.what()));
  }
}

void ReadList(const ListType& type, void* list, const Json& json, ValueResolver* resolver) {
  // Null is passed on as no size at all, apart from an empty array, which has size 0. WriteList
  // keeps the same difference.
  if (json.is_null()) return type.reset(list, std::nullopt);
  if (!json.is_array()) Expected("an array", json);
  const JsonArray& items = json.get_array();
  // The list gets its full size first, because the elements are then read in place. Earlier
  // contents are not merged with the new ones.
  type.reset(list, items.size());
  for (size_t i = 0; i < items.size(); ++i) ReadMember(i, type.element(), type.at(list, i), items[i], resolver);
}

void ReadMap(const MapType& type, void* map, const Json& json, ValueResolver* resolver) {
  if (!json.is_object()) Expected("an object", json);
  // The new members replace the old ones, whereas a record keeps the fields that the JSON does not
  // name.
  type.clear(map);
  for (const auto& member : json.get_object()) {
    const std::string key(member.key());
    ReadMember(key, type.element(), type.at(map, key), member.value(), resolver);
  }
}

void ReadRecord(const RecordType& type, void* record, const Json& json, ValueResolver* resolver) {
  if (!json.is_object()) Expected("an object", json);
  // Goes by the fields and not by the JSON's members, so a missing key leaves its field unchanged
  // and an unknown key is ignored.
  for (const RecordField& field : type.fields) {
    if (const Json* member = json.get_object().if_contains(field.name)) {
      ReadMember(field.name, field.type(), field.In(record), *member, resolver);
    }
  }
}

// Callers test for null first, so a reference or an asset can be cleared without a resolver.
ValueResolver& Require(ValueResolver* resolver) {
  if (!resolver) throw JsonError("only a layout can set a reference or an asset");
  return *resolver;
}

// The kinds for which null is a value of its own. Maps and records are not among them.
bool CanBeNull(ValueKind kind) {
  using enum ValueKind;
  return kind == Json || kind == List || kind == Signal || kind == Optional || kind == Reference || kind == Asset;
}

/// The double with the float's own shortest digits: 0.1f is written as 0.1, not as 0.10000000149.
double Widen(float value) {
  std::array<char, 32> digits;
  // Stays 0 for infinity and NaN, which JSON has no number for.
  double widened = 0;
  if (std::isfinite(value))
    std::from_chars(digits.begin(), std::to_chars(digits.begin(), digits.end(), value).ptr, widened);
  return widened;
}

Json WriteFloats(const void* first, size_t count) {
  JsonArray items;
  for (const float component : std::span(static_cast<const float*>(first), count)) items.push_back(Widen(component));
  return items;
}

Json WriteList(const ListType& type, const void* list) {
  const std::optional<size_t> size = type.size(list);
  // No size means a null list, which is written as null and not as an empty array.
  if (!size) return nullptr;
  JsonArray items;
  items.reserve(*size);
  for (size_t i = 0; i < *size; ++i) items.push_back(WriteValue(type.element(), type.at(list, i)));
  return items;
}

Json WriteMap(const MapType& type, const void* map) {
  JsonObject members;
  for (const std::string& key : type.keys(map)) members[key] = WriteValue(type.element(), type.at(map, key));
  return members;
}

Json WriteRecord(const RecordType& type, const void* record) {
  JsonObject members(type.fields.size());
  for (const RecordField& field : type.fields) members[field.name] = WriteValue(field.type(), field.In(record));
  return members;
}

}  // namespace

Json ParseJson(std::string_view text) {
  boost::json::error_code error;
  // The whole text must be one value: anything but white space after it is an error too.
  Json json = boost::json::parse(text, error, {}, {.max_depth = MAX_DEPTH});
  if (error) throw JsonError("not JSON: " + error.message());
  return json;
}

std::string SerializeJson(const Json& json) { return boost::json::serialize(json); }

void ReadValue(const ValueType& type, void* value, const Json& json, ValueResolver* resolver) {
  // Null leaves such a value as it was: an int that holds 5 still holds 5.
  if (json.is_null() && !CanBeNull(type.kind)) return;
  switch (type.kind) {
    case ValueKind::Bool: Cast<bool>(value) = ReadBool(json); break;
    case ValueKind::Int32: Cast<int>(value) = ReadNumber<int>(json); break;
    case ValueKind::Int64: Cast<int64_t>(value) = ReadNumber<int64_t>(json); break;
    case ValueKind::Float: Cast<float>(value) = ReadNumber<float>(json); break;
    case ValueKind::Double: Cast<double>(value) = ReadNumber<double>(json); break;
    case ValueKind::Text: Cast<std::string>(value) = ReadText(json); break;
    // Vectors are read as a run of floats from their address, so their components must lie next to
    // each other and in order.
    case ValueKind::Vec2: ReadFloats({static_cast<float*>(value), 2}, json); break;
    case ValueKind::Vec3: ReadFloats({static_cast<float*>(value), 3}, json); break;
    case ValueKind::Vec4: ReadFloats({static_cast<float*>(value), 4}, json); break;
    case ValueKind::Color: Cast<Color>(value) = ReadColor(json); break;
    case ValueKind::Json: Cast<Json>(value) = json; break;
    case ValueKind::Enum: Cast<int>(value) = ReadEnum(type.As<EnumType>(), json); break;
    case ValueKind::List:
    case ValueKind::Signal: ReadList(type.As<ListType>(), value, json, resolver); break;
    case ValueKind::Map: ReadMap(type.As<MapType>(), value, json, resolver); break;
    case ValueKind::Record: ReadRecord(type.As<RecordType>(), value, json, resolver); break;
    case ValueKind::Optional: {
      const auto& optional = type.As<OptionalType>();
      // Null asks for an empty optional, and then there is no element to read into.
      if (void* element = optional.reset(value, !json.is_null()))
        ReadValue(optional.element(), element, json, resolver);
      break;
    }
    case ValueKind::Reference: {
      const auto& reference = type.As<ReferenceType>();
      reference.set(value, json.is_null() ? nullptr : Require(resolver).ResolveReference(json, reference));
      break;
    }
    case ValueKind::Asset: {
      const auto& asset = type.As<AssetType>();
      asset.set(value, json.is_null() ? nullptr : Require(resolver).ResolveAsset(json, asset));
      break;
    }
  }
}

Json WriteValue(const ValueType& type, const void* value) {
  switch (type.kind) {
    case ValueKind::Bool: return Cast<bool>(value);
    case ValueKind::Int32: return Cast<int>(value);
    case ValueKind::Int64: return Cast<int64_t>(value);
    case ValueKind::Float: return Widen(Cast<float>(value));
    case ValueKind::Double: return Cast<double>(value);
    case ValueKind::Text: return Json(Cast<std::string>(value));
    case ValueKind::Vec2: return WriteFloats(value, 2);
    case ValueKind::Vec3: return WriteFloats(value, 3);
    case ValueKind::Vec4:
    case ValueKind::Color: return WriteFloats(value, 4);
    case ValueKind::Json: return Cast<Json>(value);
    case ValueKind::Enum: return Json(type.As<EnumType>().table.NameOf(Cast<int>(value)));
    case ValueKind::List:
    case ValueKind::Signal: return WriteList(type.As<ListType>(), value);
    case ValueKind::Map: return WriteMap(type.As<MapType>(), value);
    case ValueKind::Record: return WriteRecord(type.As<RecordType>(), value);
    case ValueKind::Optional: {
      const void* element = type.As<OptionalType>().get(value);
      return element ? WriteValue(type.As<OptionalType>().element(), element) : nullptr;
    }
    // A reference is not kept by writing and reading back: it is written as null, and reading null
    // clears it.
    case ValueKind::Reference:
    case ValueKind::Asset: return nullptr;
  }
  return nullptr;
}

}  // namespace engine
