/*
 * Rebuilds an enum's names and values from the text of its declaration, following the compiler's
 * numbering, and looks them up by linear search.
 */
#include "engine/core/named_enum.h"

namespace engine {
namespace {

std::string_view TrimSpaces(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

}  // namespace

// The items are views into the list, so its text must outlive them. Empty items are dropped, so a
// trailing comma adds no member.
std::vector<std::string_view> SplitMacroArguments(std::string_view list) {
  std::vector<std::string_view> items;
  while (!list.empty()) {
    const size_t comma = std::min(list.find(','), list.size());
    if (const std::string_view item = TrimSpaces(list.substr(0, comma)); !item.empty()) items.push_back(item);
    list.remove_prefix(std::min(comma + 1, list.size()));
  }
  return items;
}

EnumTable::EnumTable(std::string_view declaration) {
  // One below the first implicit value: "Invalid = -1, Start, GameBoot" gives -1, 0 and 1.
  int value = -1;
  for (const std::string_view item : SplitMacroArguments(declaration)) {
    const size_t equals = item.find('=');
    if (equals == std::string_view::npos) {
      ++value;
    } else {
      const std::string initializer(TrimSpaces(item.substr(equals + 1)));
      const std::optional<int> earlier = ValueOf(initializer);
      // An earlier member's name wins; other text goes to std::stoi, which throws when it does not
      // begin with a number.
      value = earlier ? *earlier : std::stoi(initializer, nullptr, 0);
    }
    m_members.push_back({std::string(TrimSpaces(item.substr(0, equals))), value});
  }
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  const auto member = std::ranges::find(m_members, name, &Member::name);
  return member == m_members.end() ? std::nullopt : std::optional(member->value);
}

std::string EnumTable::NameOf(int value) const {
  const auto member = std::ranges::find(m_members, value, &Member::value);
  return member == m_members.end() ? std::to_string(value) : member->name;
}

}  // namespace engine
