/*
 * Turns short codes in a text into UTF-8 emoji. Convert scans for runs of name letters between two
 * colons and asks Find for each, which reads the JSON table on its first call and keeps it for the
 * whole process. A failure while loading is logged, and codes that did not get into the table stay
 * as text.
 */
#include "foundation/localization/emoji.h"

#include "engine/core/json.h"
#include "engine/core/record.h"
#include "engine/device/file_io.h"
#include "engine/format/strings.h"
#include "engine/format/unicode.h"
#include "foundation/logging/debug.h"

namespace tunora::Emoji {
namespace {

constexpr std::string_view NAME_LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

struct Entry {
  /// Hexadecimal code points joined by "-".
  std::string unicode;
  std::vector<std::string> aliases;
  RECORD_FIELDS(unicode, aliases)
};

/// By short code, colons included.
using Table = std::map<std::string, std::string, std::less<>>;

Table LoadTable() {
  Table table;
  try {
    for (const auto& [name, entry] : FromJsonText<std::map<std::string, Entry>>(ReadFileText(EMOJI_TABLE_PATH))) {
      std::string& emoji = table[":" + name + ":"] = "";
      // "2764-fe0f" becomes U+2764 followed by U+FE0F, both appended to one string.
      for (const std::string& hex : Split(entry.unicode, '-')) emoji += EncodeUtf8(std::stoi(hex, nullptr, 16));
      // Aliases go in as written, without added colons, and emplace leaves a code that is already
      // there alone.
      for (const std::string& alias : entry.aliases) table.emplace(alias, emoji);
    }
  } catch (const std::exception& error) {
    Debug::LogException(error);
  }
  return table;
}

const std::string* Find(std::string_view code) {
  static const Table table = LoadTable();
  const auto entry = table.find(code);
  return entry == table.end() ? nullptr : &entry->second;
}

}  // namespace

std::string Convert(std::string_view text) {
  std::string converted(text);
  for (size_t open = text.find(':'); open != std::string_view::npos;) {
    const size_t close = text.find_first_not_of(NAME_LETTERS, open + 1);
    if (close == std::string_view::npos) break;
    const bool isCode = text[close] == ':' && close > open + 1;
    const std::string_view code = text.substr(open, close - open + 1);
    // Replacing in the copy keeps positions in `text` valid.
    if (const std::string* emoji = isCode ? Find(code) : nullptr) converted = ReplaceAll(converted, code, *emoji);
    // A colon that closed no code may open the next one: in "::smile:" the search resumes at the
    // second colon.
    open = text.find(':', isCode ? close + 1 : close);
  }
  return converted;
}

}  // namespace tunora::Emoji
