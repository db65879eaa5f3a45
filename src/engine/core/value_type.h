/*
 * Builds static tables that give a C++ type's kind and, for composite types, the functions or
 * offsets that reach the parts through untyped pointers. ValueTypeOf picks the table at compile
 * time: enumerations, signals and records have their own branches, and other types go to a
 * Describer specialisation. A record's table is made on first use by running its VisitFields over
 * a sample with a FieldCollector. Code that walks a value switches on the kind, calls As for the
 * matching table and follows `element` or `type` to the next one.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/array.h"
#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/core/object.h"

// The run-time description of a field's type. JSON, SQL, layouts, clips and cloning all walk these tables with
// ordinary code, so a described type costs a handful of tiny functions and no serialiser of its own.

namespace engine {

class SignalBase;

// The kind alone tells which struct As may cast to; the kinds with no struct named beside them are
// described by a bare ValueType.
enum class ValueKind {
  Bool,
  Int32,
  Int64,
  Float,
  Double,
  Text,
  Vec2,
  Vec3,
  Vec4,
  Color,
  Json,
  Enum,       // EnumType
  List,       // ListType: std::vector, Array
  Signal,     // ListType of BoundAction
  Map,        // MapType: std::map with text keys
  Optional,   // OptionalType: std::optional, Shared record
  Record,     // RecordType
  Reference,  // ReferenceType: Ref
  Asset,      // AssetType: Shared asset
};

struct ValueType {
  ValueKind kind;

  /// The description that goes with the kind.
  template <class Detailed>
  const Detailed& As() const {
    // Unchecked, so look at the kind first: casting a table to the wrong struct is undefined
    // behaviour.
    return static_cast<const Detailed&>(*this);
  }
};

/// Looked up on use, because a record may contain itself.
using LazyValueType = const ValueType& (*)();

/// Stored as an int.
struct EnumType : ValueType {
  const EnumTable& table;
};

struct ListType : ValueType {
  LazyValueType element;
  /// None for an absent Array.
  std::optional<size_t> (*size)(const void* list);
  /// Replaces the contents by that many default elements.
  void (*reset)(void* list, std::optional<size_t> size);
  // Takes a const list but gives a writable element, so one function serves both source and
  // target. The index must be below the size.
  void* (*at)(const void* list, size_t index);
};

struct MapType : ValueType {
  LazyValueType element;
  // A copy of the keys, so the map may change while they are walked.
  std::vector<std::string> (*keys)(const void* map);
  void (*clear)(void* map);
  /// Adds the key when it is missing.
  void* (*at)(const void* map, const std::string& key);
};

struct OptionalType : ValueType {
  LazyValueType element;
  const void* (*get)(const void* optional);
  /// Leaves it empty, or holding a new default element, which is returned.
  void* (*reset)(void* optional, bool hasValue);
};

struct RecordField {
  std::string name;
  // In bytes from the start of the whole record, so In needs a pointer to exactly the type that
  // was described.
  size_t offset;
  LazyValueType type;

  void* In(void* record) const { return static_cast<char*>(record) + offset; }
  const void* In(const void* record) const { return static_cast<const char*>(record) + offset; }
};

struct RecordType : ValueType {
  std::string name;
  /// A base's fields come first.
  std::vector<RecordField> fields;

  // Null when there is no such field. The first match wins, and the pointer lasts only as long as
  // `fields` is unchanged.
  const RecordField* Find(std::string_view fieldName) const;
};

struct ReferenceType : ValueType {
  const std::type_info& target;
  Object* (*get)(const void* reference);
  // False for null as well as for an object of another type.
  bool (*accepts)(Object* candidate);
  // Leaves the reference empty when the object is not a `target`; ask `accepts` first to notice
  // that.
  void (*set)(void* reference, Object* object);
};

struct AssetType : ValueType {
  const std::type_info& target;
  Shared<Asset> (*get)(const void* field);
  void (*set)(void* field, const Shared<Asset>& asset);
};

// Declared early because the tables below take its address before its body can be given.
template <class T>
const ValueType& ValueTypeOf();

/// Turns the members that RECORD_FIELDS lists into offsets within a sample record.
class FieldCollector {
 public:
  FieldCollector(RecordType& type, const void* sample) : m_type(type), m_sample(static_cast<const char*>(sample)) {}

  // The arguments must be the sample's own members, not copies, because their addresses become
  // offsets. ValueTypeOf is passed on uncalled, so a record that contains itself does not recurse
  // while its table is being built.
  template <class... Fields>
  void operator()(std::string_view names, const Fields&... fields) {
    Add(names, {{&fields, &ValueTypeOf<Fields>}...});
  }

 private:
  void Add(std::string_view names, std::initializer_list<std::pair<const void*, LazyValueType>> fields);

  RecordType& m_type;
  const char* m_sample;
};

template <class T>
concept DescribedRecord = requires(const T& record, FieldCollector& collector) { record.VisitFields(collector); };

template <DescribedRecord T>
const RecordType& RecordTypeOf() {
  // Built once, at the first call, and then shared; C++ makes other threads wait for a static that
  // is being initialised.
  static const RecordType type = [] {
    RecordType described{{ValueKind::Record}, TypeName(typeid(T)), {}};
    // T needs a default value. The sample dies with this lambda, and the table keeps no pointer
    // into it.
    const T sample{};
    FieldCollector collector(described, &sample);
    sample.VisitFields(collector);
    return described;
  }();
  return type;
}

namespace detail {

// Drops const because the tables use the same functions for reading and writing; write only where
// the value itself is not const.
template <class T>
T& Cast(const void* value) {
  return *static_cast<T*>(const_cast<void*>(value));
}

// Left undefined, so a type with no specialisation below fails to compile rather than getting a
// wrong table.
template <class T>
struct Describer;

template <ValueKind KIND>
struct PlainDescriber {
  static constexpr ValueType TYPE{KIND};
};

// clang-format off
template <> struct Describer<bool> : PlainDescriber<ValueKind::Bool> {};
template <> struct Describer<int> : PlainDescriber<ValueKind::Int32> {};
template <> struct Describer<int64_t> : PlainDescriber<ValueKind::Int64> {};
template <> struct Describer<float> : PlainDescriber<ValueKind::Float> {};
template <> struct Describer<double> : PlainDescriber<ValueKind::Double> {};
template <> struct Describer<std::string> : PlainDescriber<ValueKind::Text> {};
template <> struct Describer<Vec2> : PlainDescriber<ValueKind::Vec2> {};
template <> struct Describer<Vec3> : PlainDescriber<ValueKind::Vec3> {};
template <> struct Describer<Vec4> : PlainDescriber<ValueKind::Vec4> {};
template <> struct Describer<Color> : PlainDescriber<ValueKind::Color> {};
template <> struct Describer<Json> : PlainDescriber<ValueKind::Json> {};
// clang-format on

template <class T>
struct Describer<std::vector<T>> {
  static_assert(!std::is_same_v<T, bool>, "the elements of a vector<bool> have no address: use int");
  using List = std::vector<T>;
  // A vector cannot be absent, so a missing size becomes 0. The old elements are replaced, not
  // reused.
  static constexpr ListType TYPE{
      {ValueKind::List},
      &ValueTypeOf<T>,
      [](const void* list) { return std::optional(Cast<List>(list).size()); },
      [](void* list, std::optional<size_t> size) { Cast<List>(list) = List(size.value_or(0)); },
      [](const void* list, size_t index) -> void* { return &Cast<List>(list)[index]; }};
};

template <class T>
struct Describer<Array<T>> {
  using List = Array<T>;
  static constexpr ListType TYPE{
      {ValueKind::List},
      &ValueTypeOf<T>,
      [](const void* list) {
        // Absent and empty stay apart: no size stands for an absent Array, and 0 for one that is
        // present with no elements.
        return Cast<List>(list).IsPresent() ? std::optional(Cast<List>(list).size()) : std::nullopt;
      },
      [](void* list, std::optional<size_t> size) { Cast<List>(list) = size ? List(std::vector<T>(*size)) : List(); },
      [](const void* list, size_t index) -> void* { return &Cast<List>(list)[index]; }};
};

// Compare is left open so that maps with another ordering, such as std::less<>, match too.
template <class T, class Compare>
struct Describer<std::map<std::string, T, Compare>> {
  using Map = std::map<std::string, T, Compare>;
  static constexpr MapType TYPE{{ValueKind::Map},
                                &ValueTypeOf<T>,
                                [](const void* map) {
                                  std::vector<std::string> keys;
                                  for (const auto& entry : Cast<Map>(map)) keys.push_back(entry.first);
                                  return keys;
                                },
                                [](void* map) { Cast<Map>(map).clear(); },
                                [](const void* map, const std::string& key) -> void* { return &Cast<Map>(map)[key]; }};
};

template <class T>
struct Describer<std::optional<T>> {
  using Optional = std::optional<T>;
  static constexpr OptionalType TYPE{{ValueKind::Optional},
                                     &ValueTypeOf<T>,
                                     [](const void* optional) -> const void* {
                                       return Cast<Optional>(optional) ? &*Cast<Optional>(optional) : nullptr;
                                     },
                                     [](void* optional, bool hasValue) -> void* {
                                       Cast<Optional>(optional).reset();
                                       return hasValue ? &Cast<Optional>(optional).emplace() : nullptr;
                                     }};
};

template <class T>
struct Describer<Shared<T>> {
  static constexpr OptionalType TYPE{{ValueKind::Optional},
                                     &ValueTypeOf<T>,
                                     [](const void* shared) -> const void* { return Cast<Shared<T>>(shared).Get(); },
                                     [](void* shared, bool hasValue) -> void* {
                                       // Points the field at a new record instead of clearing the
                                       // old one, which other holders may still use.
                                       return (Cast<Shared<T>>(shared) = hasValue ? MakeShared<T>() : nullptr).Get();
                                     }};
};

// For an asset both Shared specialisations match and the constrained one wins, so the field is
// copied as a handle and not as a record.
template <class T>
  requires std::is_base_of_v<Asset, T>
struct Describer<Shared<T>> {
  static constexpr AssetType TYPE{
      {ValueKind::Asset},
      typeid(T),
      [](const void* field) -> Shared<Asset> { return Cast<Shared<T>>(field); },
      [](void* field, const Shared<Asset>& asset) { Cast<Shared<T>>(field) = asset.As<T>(); }};
};

template <class T>
struct Describer<Ref<T>> {
  static constexpr ReferenceType TYPE{
      {ValueKind::Reference},
      typeid(T),
      [](const void* reference) { return Cast<Ref<T>>(reference).GetObject(); },
      [](Object* candidate) { return dynamic_cast<T*>(candidate) != nullptr; },
      [](void* reference, Object* object) { Cast<Ref<T>>(reference) = dynamic_cast<T*>(object); }};
};

// Not a template: all signals share one table.
const ValueType& SignalValueType();

}  // namespace detail

template <class T>
const ValueType& ValueTypeOf() {
  if constexpr (std::is_enum_v<T>) {
    static_assert(NamedEnum<T>, "declare the enumeration with NAMED_ENUM");
    static const EnumType type{{ValueKind::Enum}, EnumTableOf<T>()};
    return type;
  } else if constexpr (std::is_base_of_v<SignalBase, T>) {
    return detail::SignalValueType();
  } else if constexpr (DescribedRecord<T>) {
    return RecordTypeOf<T>();
  } else {
    return detail::Describer<T>::TYPE;
  }
}

/// Copies deeply: nested shared records are duplicated; assets are shared; references pass through `remap`, if given.
void CopyValue(const ValueType& type, const void* from, void* to, const std::function<Object*(Object*)>& remap = {});

}  // namespace engine
