#pragma once

#include <boost/json/value.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/value_type.h"

namespace engine {

using JsonObject = boost::json::object;
using JsonArray = boost::json::array;

/// A text that is no JSON, or a value of the wrong kind for its field. The message names the field's path.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Json ParseJson(std::string_view text);
std::string SerializeJson(const Json& json);

/// Gives meaning to the values that only a layout has.
class ValueResolver {
 public:
  virtual ~ValueResolver() = default;
  virtual Object* ResolveReference(const Json& json, const ReferenceType& type) = 0;
  virtual Shared<Asset> ResolveAsset(const Json& json, const AssetType& type) = 0;
};

/// Sets a value from JSON. A record keeps the fields whose keys are absent and ignores unknown keys. Null empties a
/// list, an optional, a reference or an asset, and leaves anything else as it is. An enumeration is a name or a
/// number; a colour is "#rrggbb[aa]" or its channels; a vector is its leading components, or one number for all.
void ReadValue(const ValueType& type, void* value, const Json& json, ValueResolver* resolver = nullptr);

/// Writes every field; an absent array or record, a reference and an asset are null.
Json WriteValue(const ValueType& type, const void* value);

template <class T>
T FromJson(const Json& json) {
  T value{};
  ReadValue(ValueTypeOf<T>(), &value, json);
  return value;
}

template <class T>
Json ToJson(const T& value) {
  return WriteValue(ValueTypeOf<T>(), &value);
}

template <class T>
T FromJsonText(std::string_view text) {
  return FromJson<T>(ParseJson(text));
}

template <class T>
std::string ToJsonText(const T& value) {
  return SerializeJson(ToJson(value));
}

}  // namespace engine
