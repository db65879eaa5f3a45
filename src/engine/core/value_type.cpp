/*
 * Copies any described value by recursion: CopyValue switches on the kind, assigns plain values
 * outright and hands containers to helpers that rebuild the target and call CopyValue again for
 * each element. `from` and `to` must be separate objects of the described type, since a
 * container's target is emptied before the elements are copied. FieldCollector::Add fills the
 * record tables that this walk follows.
 */
#include "engine/core/value_type.h"

namespace engine {
namespace {

using Remap = std::function<Object*(Object*)>;

template <class T>
void Assign(const void* from, void* to) {
  *static_cast<T*>(to) = *static_cast<const T*>(from);
}

void CopyList(const ListType& list, const void* from, void* to, const Remap& remap) {
  const std::optional<size_t> size = list.size(from);
  // An absent list stays absent: the missing size is passed on to reset, while the loop takes it
  // as 0.
  list.reset(to, size);
  for (size_t i = 0; i < size.value_or(0); ++i) CopyValue(list.element(), list.at(from, i), list.at(to, i), remap);
}

void CopyMap(const MapType& map, const void* from, void* to, const Remap& remap) {
  map.clear(to);
  // The keys come as a copy and exist in the source, so `at` adds entries to the target only.
  for (const std::string& key : map.keys(from)) CopyValue(map.element(), map.at(from, key), map.at(to, key), remap);
}

void CopyOptional(const OptionalType& optional, const void* from, void* to, const Remap& remap) {
  const void* value = optional.get(from);
  if (void* copy = optional.reset(to, value != nullptr)) CopyValue(optional.element(), value, copy, remap);
}

void CopyReference(const ReferenceType& reference, const void* from, void* to, const Remap& remap) {
  Object* target = reference.get(from);
  // An empty reference never reaches `remap`; without a `remap` the copy points at the same
  // object.
  reference.set(to, target && remap ? remap(target) : target);
}

}  // namespace

const RecordField* RecordType::Find(std::string_view fieldName) const {
  const auto field = std::ranges::find(fields, fieldName, &RecordField::name);
  return field == fields.end() ? nullptr : &*field;
}

void FieldCollector::Add(std::string_view names, std::initializer_list<std::pair<const void*, LazyValueType>> fields) {
  const auto* field = fields.begin();
  // Names and fields are walked in step, so there must be as many of one as of the other. A name
  // loses one trailing underscore: `size_` is stored as `size`.
  for (std::string_view name : SplitMacroArguments(names)) {
    if (name.ends_with('_')) name.remove_suffix(1);
    // The distance in bytes from the start of the sample: a member at 1016 in a sample at 1000
    // gets 16.
    const auto offset = static_cast<size_t>(static_cast<const char*>(field->first) - m_sample);
    m_type.fields.push_back({std::string(name), offset, field->second});
    ++field;
  }
}

void CopyValue(const ValueType& type, const void* from, void* to, const Remap& remap) {
  switch (type.kind) {
    case ValueKind::Bool: return Assign<bool>(from, to);
    case ValueKind::Int32:
    case ValueKind::Enum: return Assign<int>(from, to);
    case ValueKind::Int64: return Assign<int64_t>(from, to);
    case ValueKind::Float: return Assign<float>(from, to);
    case ValueKind::Double: return Assign<double>(from, to);
    case ValueKind::Text: return Assign<std::string>(from, to);
    case ValueKind::Vec2: return Assign<Vec2>(from, to);
    case ValueKind::Vec3: return Assign<Vec3>(from, to);
    case ValueKind::Vec4: return Assign<Vec4>(from, to);
    case ValueKind::Color: return Assign<Color>(from, to);
    case ValueKind::Json: return Assign<Json>(from, to);
    case ValueKind::List:
    case ValueKind::Signal: return CopyList(type.As<ListType>(), from, to, remap);
    case ValueKind::Map: return CopyMap(type.As<MapType>(), from, to, remap);
    case ValueKind::Optional: return CopyOptional(type.As<OptionalType>(), from, to, remap);
    case ValueKind::Reference: return CopyReference(type.As<ReferenceType>(), from, to, remap);
    case ValueKind::Asset: return type.As<AssetType>().set(to, type.As<AssetType>().get(from));
    case ValueKind::Record:
      for (const RecordField& field : type.As<RecordType>().fields) {
        CopyValue(field.type(), field.In(from), field.In(to), remap);
      }
      return;
  }
}

}  // namespace engine
