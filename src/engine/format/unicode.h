#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Texts are UTF-8. Bytes that are not valid UTF-8 read as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);

// Length limits are counted in UTF-16 code units: one for most letters, two for most emoji.
int Utf16Length(std::string_view text);
// The letters that lie wholly within `count` code units from `start`: one is never cut in half.
std::string Utf16Substring(std::string_view text, int start, int count);
inline std::string TruncateUtf16(std::string_view text, int limit) { return Utf16Substring(text, 0, limit); }

// What a reader sees as single characters: a letter with its accents, a flag, a joined emoji.
std::vector<std::string> Graphemes(std::string_view text);

// Dictionary order, with hiragana and katakana interleaved: below, at or above 0 as `a` sorts before, with or after
// `b`.
int CompareText(std::string_view a, std::string_view b);

}  // namespace engine
