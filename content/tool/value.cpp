/*
 * Reads typed content out of a value, or throws a SourceError that names the value's own file and
 * line. Lists and maps sit behind shared pointers to const data, so copies share them and a change
 * means building a new value. The checked getters are the base: lookup goes through Members, and
 * ToJson serves both output and the wording of faults.
 */
#include "content/tool/value.h"

#include "engine/format/strings.h"

namespace tunora::content {
namespace {

// 9e15 lies just below 2^53, up to which a double holds every whole number exactly, so a cast to
// int64_t after this check loses nothing. NaN and the infinities fail the first comparison.
bool IsWhole(double number) { return std::abs(number) < 9e15 && number == std::floor(number); }

}  // namespace

std::string_view InternPath(const std::string& path) {
  static std::mutex mutex;
  static std::set<std::string> paths;
  const std::scoped_lock lock(mutex);
  // The nodes of a std::set do not move when others are inserted, so views handed out earlier stay
  // valid.
  return *paths.insert(path).first;
}

SourceError::SourceError(const Location& where, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: {}", where.file, where.line, message)) {}

Value::Value(List items) : m_data(std::make_shared<const List>(std::move(items))) {}

Value::Value(Map members) : m_data(std::make_shared<const Map>(std::move(members))) {}

bool Value::Bool() const {
  if (!IsBool()) Fail(fmt::format("expected true or false, not {}", SerializeJson(ToJson())));
  return std::get<bool>(m_data);
}

double Value::Number() const {
  if (!IsNumber()) Fail(fmt::format("expected a number, not {}", SerializeJson(ToJson())));
  return std::get<double>(m_data);
}

int Value::Int() const {
  const double number = Number();
  // Tested before the cast, because converting a double outside the range of int is undefined
  // behaviour. Both 2.5 and 3e9 fail here.
  if (!IsWhole(number) || std::abs(number) > std::numeric_limits<int>::max()) {
    Fail(fmt::format("expected a whole number of 32 bits, not {}", number));
  }
  return static_cast<int>(number);
}

std::string Value::Text() const {
  if (IsText()) return std::get<std::string>(m_data);
  if (IsNull()) return "";
  if (IsBool()) return Bool() ? "true" : "false";
  if (!IsNumber()) Fail(fmt::format("expected a text, not {}", SerializeJson(ToJson())));
  // Six decimals hide the noise of floating-point arithmetic: 0.1 + 0.2 gives "0.3", and
  // 2.9999999999 becomes 3 and is written "3", without a decimal point.
  const double rounded = std::round(Number() * 1e6) / 1e6;
  return IsWhole(rounded) ? std::to_string(static_cast<int64_t>(rounded)) : fmt::format("{}", rounded);
}

const Value::List& Value::Items() const {
  static const List NONE;
  if (IsNull()) return NONE;
  if (!IsList()) Fail(fmt::format("expected a list, not {}", SerializeJson(ToJson())));
  return *std::get<std::shared_ptr<const List>>(m_data);
}

const Value::Map& Value::Members() const {
  static const Map NONE;
  if (IsNull()) return NONE;
  if (!IsMap()) Fail(fmt::format("expected a map, not {}", SerializeJson(ToJson())));
  return *std::get<std::shared_ptr<const Map>>(m_data);
}

// Null gives no items rather than one null item; a single scalar or map becomes a list of one.
Value::List Value::AsList() const { return IsList() || IsNull() ? Items() : List{*this}; }

const Value* Value::Find(std::string_view key) const {
  // A linear search in which the first member of that name wins. Null has no members and finds
  // nothing, but a scalar or a list throws in Members.
  const auto member = std::ranges::find(Members(), key, &Member::key);
  return member == Members().end() ? nullptr : &member->value;
}

const Value& Value::operator[](std::string_view key) const {
  const Value* member = Find(key);
  if (!member) Fail(fmt::format("'{}' is missing", key));
  return *member;
}

Value Value::Get(std::string_view key, const Value& fallback) const {
  const Value* member = Find(key);
  // The fallback takes this map's place, so that a later fault in it points at a real line. A key
  // that is present with a null value yields that null, not the fallback.
  return member ? *member : fallback.At(where);
}

void Value::AllowKeys(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : Members()) {
    if (std::ranges::count(keys, key) > 0) continue;
    value.Fail(fmt::format("unknown key '{}' (known: {})", key, fmt::join(keys, ", ")));
  }
}

bool Value::IsTruthy() const {
  if (IsBool()) return Bool();
  if (IsNumber()) return Number() != 0;
  if (IsText()) return !std::get<std::string>(m_data).empty();
  return IsList() ? !Items().empty() : !Members().empty();
}

bool Value::operator==(const Value& other) const {
  const bool isCompound = IsList() || IsMap();
  // For lists and maps m_data holds pointers, whose comparison would only tell whether both share
  // one allocation, so their contents are compared as JSON. Place and style do not count.
  return isCompound ? ToJson() == other.ToJson() : m_data == other.m_data;
}

Json Value::ToJson() const {
  if (IsNull()) return nullptr;
  if (IsBool()) return Bool();
  if (IsText()) return Json(Text());
  if (IsNumber()) return IsWhole(Number()) ? Json(static_cast<int64_t>(Number())) : Json(Number());
  if (IsList()) {
    JsonArray items;
    for (const Value& item : Items()) items.push_back(item.ToJson());
    return items;
  }
  JsonObject members;
  for (const auto& [key, value] : Members()) members[key] = value.ToJson();
  return members;
}

Value Value::At(const Location& place) const {
  Value moved = *this;
  moved.where = place;
  return moved;
}

void Value::Fail(std::string_view message) const { throw SourceError(where, message); }

}  // namespace tunora::content
