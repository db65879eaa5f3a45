/*
 * Reads YAML into Values that know their line and style. Annotator turns the yaml-cpp tree into
 * JSON, and FromAnnotated with FromContents turns that JSON into Values. Both ParseYaml functions
 * take this path, so a cached document gives the same result as a fresh one. The file name is left
 * out of the JSON and added on the way back.
 */
#include "content/tool/language/yaml.h"

#include <yaml-cpp/yaml.h>

#include <charconv>

#include "engine/format/strings.h"

// Parsing YAML is slow, so a document is cached as JSON in which every value is [line, style, contents].

namespace tunora::content {
namespace {

// Accepts "-2", "0.5" and ".5". "0101" and "1e5" stay texts, and so does "1..4": its characters
// pass the checks, but from_chars stops at the second point, short of the end. Ranges depend on
// that.
std::optional<double> ReadNumber(std::string_view text) {
  const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
  if (digits.empty() || !(std::isdigit(digits[0]) || digits[0] == '.')) return std::nullopt;
  if (digits.size() > 1 && digits[0] == '0' && digits[1] != '.') return std::nullopt;
  if (digits.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
  double number = 0;
  const auto result = std::from_chars(text.begin(), text.end(), number);
  return result.ec == std::errc() && result.ptr == text.end() ? std::optional(number) : std::nullopt;
}

class Annotator {
 public:
  Annotator(const std::string& text, std::string_view file) : m_lines(Split(text, '\n')), m_file(file) {}

  Json Annotate(const YAML::Node& node, int line) const {
    // yaml-cpp gives a quoted scalar the tag "!", which is how "5" in quotes stays a text.
    const Value::Style style = node.Tag() == "!t"  ? Value::Style::TextKey
                               : node.Tag() == "!" ? Value::Style::Quoted
                                                   : Value::Style::Plain;
    return JsonArray{line, static_cast<int>(style), Contents(node, style, line)};
  }

 private:
  Json Contents(const YAML::Node& node, Value::Style style, int line) const {
    if (node.IsMap()) return Members(node);
    if (node.IsSequence()) {
      JsonArray items;
      // Marks count lines from zero, hence the + 1. A null item takes the line of its list
      // instead.
      for (const YAML::Node& item : node) items.push_back(Annotate(item, item.IsNull() ? line : item.Mark().line + 1));
      return items;
    }
    if (!node.IsScalar()) return nullptr;
    const std::string& text = node.Scalar();
    if (style != Value::Style::Plain) return Json(text);
    if (text == "true" || text == "false") return text == "true";
    const std::optional<double> number = ReadNumber(text);
    return number ? Json(*number) : Json(text);
  }

  JsonObject Members(const YAML::Node& map) const {
    JsonObject members;
    for (const auto& member : map) {
      const Location where{m_file, member.first.Mark().line + 1};
      // An unquoted {{ x }} is a map in YAML, so as a key it arrives here as something other than
      // a scalar.
      if (!member.first.IsScalar()) throw SourceError(where, "a key must be a text: put quotes round a {{ }}");
      const std::string& key = member.first.Scalar();
      // Without this check the assignment below would silently replace the first value.
      if (members.contains(key)) throw SourceError(where, fmt::format("'{}' is given twice", key));
      // In "fill: #a0b0c0" YAML takes the colour for a comment and leaves the value null. Only the
      // source line still shows it.
      if (member.second.IsNull() && IsFollowedByColor(key, where.line)) {
        throw SourceError(where, "a colour needs quotes, or it is a comment");
      }
      members[key] = Annotate(member.second, where.line);
    }
    return members;
  }

  bool IsFollowedByColor(const std::string& key, int line) const {
    const std::string& text = m_lines.at(line - 1);
    const size_t at = text.find(key + ": #");
    // For "fill: #a0" the index is at + 4 + 3, the "a". If the line ends at the "#", this reads
    // the string's closing null character, which is no hex digit. "fill: # note" passes as a
    // comment because a space follows.
    return at != std::string::npos && std::isxdigit(static_cast<unsigned char>(text[at + key.size() + 3]));
  }

  std::vector<std::string> m_lines;
  std::string_view m_file;
};

Json ParseAnnotated(const std::string& text, std::string_view file) {
  try {
    const YAML::Node document = YAML::Load(text);
    // An empty document may have no mark, so the line is held at 1 or more.
    return Annotator(text, file).Annotate(document, std::max(document.Mark().line + 1, 1));
  } catch (const YAML::Exception& error) {
    throw SourceError({file, error.mark.line + 1}, error.msg);
  }
}

Value FromAnnotated(const Json& annotated, std::string_view file);

Value FromContents(const Json& contents, std::string_view file) {
  if (contents.is_bool()) return contents.get_bool();
  if (contents.is_number()) return contents.to_number<double>();
  if (contents.is_string()) return std::string(contents.get_string());
  if (contents.is_array()) {
    Value::List items;
    for (const Json& item : contents.get_array()) items.push_back(FromAnnotated(item, file));
    return items;
  }
  if (!contents.is_object()) return {};
  Value::Map members;
  for (const auto& [key, member] : contents.get_object()) members.push_back({key, FromAnnotated(member, file)});
  return members;
}

Value FromAnnotated(const Json& annotated, std::string_view file) {
  // The indexes must match the order in which Annotate writes the array.
  Value value = FromContents(annotated.at(2), file);
  value.where = {file, annotated.at(0).to_number<int>()};
  value.style = static_cast<Value::Style>(annotated.at(1).to_number<int>());
  return value;
}

}  // namespace

Value ParseYaml(const std::string& text, const std::string& path) {
  const std::string_view file = InternPath(path);
  return FromAnnotated(ParseAnnotated(text, file), file);
}

Value ParseYaml(const std::string& text, const std::string& path, const Cache& cache) {
  const std::string_view file = InternPath(path);
  // The key holds the text but not the path, so equal files share an entry. The prefix must change
  // whenever the JSON layout, the numbers of Value::Style or the reading rules do, or old entries
  // would be read by the new rules.
  const Blob parsed = cache.Lookup("yaml/1\n" + text, [&] { return SerializeJson(ParseAnnotated(text, file)); });
  return FromAnnotated(ParseJson(parsed.Bytes()), file);
}

}  // namespace tunora::content
