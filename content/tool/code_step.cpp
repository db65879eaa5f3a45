// The text codes and layout paths that the game's C++ names are checked as those of the layouts are: a code in
// `GetText("feature/key")`, or in a constant that GetText is handed (`constexpr char TITLE[] = "feature/key"`, or a
// table of codes `constexpr std::array TITLES{"feature/a", "feature/b"}`, of the same file or of a header that it
// includes), or returned by a function of the file that GetText is handed (`GetText(TitleOf(kind))`), or in a field of
// text of the file's table of records that GetText is handed (`GetText(tip->titleCode)`), or in a field that GetText is
// handed (`GetText(m_titleWord)`) as a layout sets it for a component that the file describes, must be in a
// *.texts.yaml; and a "....prefab" must be a layout of some pack. A part that the code adds at run time
// ("music_dto/term_name_" + n, "{0}/{1}.prefab", a folder + "/effect.prefab") stands for anything, and then at least
// one code or layout must fit. A comment "// Content to come: ..." leaves out what the lines after it name, up to the
// next empty line: the content of a screen that is yet to be built.
#include <algorithm>
#include <map>
#include <mutex>
#include <regex>
#include <set>

#include "content/tool/build.h"
#include "content/tool/catalog.h"
#include "content/tool/texts.h"
#include "engine/assets/pack_format.h"

namespace tunora::content {
namespace {

constexpr std::string_view PREFAB_ENDING = ".prefab";
constexpr std::string_view UNBUILT = "// Content to come:";

/// A string literal of a source, with its place in the source's code.
struct Literal {
  std::string text;
  int line = 0;
  /// Of the opening and just past the closing quote.
  size_t begin = 0;
  size_t end = 0;
};

/// A source with its comments blanked out and its literals taken out, so that neither can be mistaken for code.
struct Code {
  std::string text;
  /// Without those of the content to come.
  std::vector<Literal> literals;
  /// What its `#include "..."` lines name, as written.
  std::vector<std::string> includes;
};

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string EscapeRegex(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (std::string_view(R"(\^$.|?*+()[]{})").find(c) != std::string_view::npos) escaped += '\\';
    escaped += c;
  }
  return escaped;
}

int LinesIn(std::string_view text, size_t from, size_t to) {
  return static_cast<int>(
      std::count(text.begin() + static_cast<ptrdiff_t>(from), text.begin() + static_cast<ptrdiff_t>(to), '\n'));
}

Code Parse(std::string_view source) {
  Code code{std::string(source), {}};
  std::string& text = code.text;
  int line = 1;
  bool isUnbuilt = false;
  const auto blank = [&](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
      if (text[i] != '\n') text[i] = ' ';
    }
  };
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      ++i;
      const size_t next = text.find_first_not_of(" \t", i);
      if (next == std::string::npos || text[next] == '\n') isUnbuilt = false;
    } else if (text.compare(i, 2, "//") == 0) {
      const size_t end = std::min(text.find('\n', i), text.size());
      isUnbuilt |= text.compare(i, UNBUILT.size(), UNBUILT) == 0;
      blank(i, end);
      i = end;
    } else if (text.compare(i, 2, "/*") == 0) {
      const size_t end = std::min(text.find("*/", i + 2), text.size() - 2) + 2;
      line += LinesIn(text, i, end);
      blank(i, end);
      i = end;
    } else if (c == 'R' && text.compare(i + 1, 1, "\"") == 0 && (i == 0 || !IsWordCharacter(text[i - 1]))) {
      // R"tag( ... )tag": no codes are written so, but one may hold anything.
      const size_t open = text.find('(', i);
      const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
      const size_t end = std::min(text.find(close, open), text.size() - close.size()) + close.size();
      line += LinesIn(text, i, end);
      blank(i + 1, end);
      i = end;
    } else if (c == '"' || (c == '\'' && (i == 0 || !IsWordCharacter(text[i - 1])))) {
      // A quote after a digit separates digits (1'000).
      Literal literal{"", line, i, i};
      size_t j = i + 1;
      for (; j < text.size() && text[j] != c && text[j] != '\n'; ++j) {
        if (text[j] == '\\' && j + 1 < text.size()) ++j;
        literal.text += text[j];
      }
      literal.end = std::min(j + 1, text.size());
      blank(i + 1, literal.end - 1);
      const size_t hash = text.rfind('#', i);
      const bool isInclude = hash != std::string::npos && text.compare(hash, 8, "#include") == 0 &&
                             text.find_first_not_of(" \t", hash + 8) == i;
      i = literal.end;
      if (c != '"') continue;
      if (isInclude) {
        code.includes.push_back(std::move(literal.text));
      } else if (!isUnbuilt) {
        code.literals.push_back(std::move(literal));
      }
    } else {
      ++i;
    }
  }
  return code;
}

/// The literals that the file's constants hold, by name: a `constexpr char NAME[] = "..."`, or each of a table of codes
/// (`constexpr std::array NAMES{"...", "..."}`, `constexpr const char* NAMES[] = {...}`).
std::map<std::string, std::vector<const Literal*>> ConstantsOf(const Code& code) {
  static const std::regex CONSTANT(R"(\bconstexpr\s+char\s+(\w+)\s*\[\s*\]\s*=\s*")");
  static const std::regex TABLE(R"(\bconstexpr\s+(?:std::array\s*(?:<[^>]*>)?|const\s+char\s*\*\s*(?:const\s+)?))"
                                R"(\s*(\w+)\s*(?:\[\s*\d*\s*\])?\s*=?\s*\{)");
  std::map<std::string, std::vector<const Literal*>> constants;
  for (std::sregex_iterator found(code.text.begin(), code.text.end(), CONSTANT), end; found != end; ++found) {
    const size_t quote = found->position() + found->length() - 1;
    const auto literal = std::ranges::find(code.literals, quote, &Literal::begin);
    if (literal != code.literals.end()) constants[(*found)[1]] = {&*literal};
  }
  for (std::sregex_iterator found(code.text.begin(), code.text.end(), TABLE), end; found != end; ++found) {
    const size_t open = found->position() + found->length() - 1;
    size_t close = open + 1;
    for (int depth = 1; close < code.text.size() && depth > 0; ++close) {
      if (code.text[close] == '{') ++depth;
      if (code.text[close] == '}') --depth;
    }
    std::vector<const Literal*> texts;
    for (const Literal& literal : code.literals) {
      if (literal.begin > open && literal.begin < close) texts.push_back(&literal);
    }
    if (!texts.empty()) constants[(*found)[1]] = std::move(texts);
  }
  return constants;
}

/// Where the braces that open there close, just past the closing one.
size_t PastClosingBrace(const std::string& code, size_t open) {
  size_t close = open + 1;
  for (int depth = 1; close < code.size() && depth > 0; ++close) {
    if (code[close] == '{') ++depth;
    if (code[close] == '}') --depth;
  }
  return close;
}

/// The literals that the file's tables of records hold in a field of text, by the field's name: of
/// `struct Tip { int scene; const char* titleCode; };` and `constexpr std::array<Tip, 2> TIPS{{{1, "a/b"}, {2,
/// "a/c"}}}`, "a/b" and "a/c" for titleCode.
std::map<std::string, std::vector<const Literal*>> TableFieldsOf(const Code& code) {
  static const std::regex STRUCT(R"(\bstruct\s+(\w+)\s*\{)");
  static const std::regex TEXT_FIELD(R"(^\s*(?:const\s+)?char\s*\*\s*(?:const\s+)?(\w+)\s*$)");
  static const std::regex TABLE(R"(\bconstexpr\s+std::array\s*<\s*(\w+)\s*,[^>]*>\s*\w+\s*\{)");
  std::map<std::string, std::map<size_t, std::string>> textFields;  // by the struct, by the field's place
  for (std::sregex_iterator found(code.text.begin(), code.text.end(), STRUCT), end; found != end; ++found) {
    const size_t open = found->position() + found->length() - 1;
    const std::string body = code.text.substr(open + 1, PastClosingBrace(code.text, open) - open - 2);
    size_t place = 0;
    for (size_t from = 0, semicolon; (semicolon = body.find(';', from)) != std::string::npos; from = semicolon + 1) {
      const std::string declaration = body.substr(from, semicolon - from);
      // A function is no field, but a pointer to one is.
      static const std::regex POINTER(R"(\(\s*[\w:]*\*\s*\w+\s*\))");
      if (declaration.find('(') != std::string::npos && !std::regex_search(declaration, POINTER)) continue;
      std::smatch field;
      if (std::regex_match(declaration, field, TEXT_FIELD)) textFields[(*found)[1]][place] = field[1];
      ++place;
    }
  }
  std::map<std::string, std::vector<const Literal*>> fields;
  for (std::sregex_iterator found(code.text.begin(), code.text.end(), TABLE), end; found != end; ++found) {
    const auto record = textFields.find((*found)[1]);
    if (record == textFields.end()) continue;
    const size_t open = found->position() + found->length() - 1;
    const size_t close = PastClosingBrace(code.text, open);
    // Each row is a brace with no brace inside; its places are parted by commas.
    for (size_t row = code.text.find('{', open + 1); row < close; row = code.text.find('{', row + 1)) {
      const size_t rowEnd = code.text.find_first_of("{}", row + 1);
      if (rowEnd >= close || code.text[rowEnd] != '}') continue;
      size_t place = 0;
      for (const Literal& literal : code.literals) {
        if (literal.begin <= row || literal.begin >= rowEnd) continue;
        place = static_cast<size_t>(std::count(code.text.begin() + static_cast<ptrdiff_t>(row),
                                               code.text.begin() + static_cast<ptrdiff_t>(literal.begin), ','));
        if (const auto field = record->second.find(place); field != record->second.end())
          fields[field->second].push_back(&literal);
      }
    }
  }
  return fields;
}

/// The literals that a function of the file returns (`return "feature/key";`, `return a ? "x" : "y";`), by the
/// function's name.
std::map<std::string, std::vector<const Literal*>> ReturnsOf(const Code& code) {
  static const std::regex DEFINITION(R"(\b(\w+)\s*\([^;{}()]*(?:\([^()]*\)[^;{}()]*)*\)\s*(?:const\s*)?\{)");
  static const std::set<std::string> STATEMENTS{"if", "for", "while", "switch", "catch"};
  std::map<std::string, std::vector<const Literal*>> returns;
  for (std::sregex_iterator found(code.text.begin(), code.text.end(), DEFINITION), end; found != end; ++found) {
    if (STATEMENTS.contains((*found)[1])) continue;
    const size_t open = found->position() + found->length() - 1;
    size_t close = open + 1;
    for (int depth = 1; close < code.text.size() && depth > 0; ++close) {
      if (code.text[close] == '{') ++depth;
      if (code.text[close] == '}') --depth;
    }
    for (const Literal& literal : code.literals) {
      if (literal.begin <= open || literal.begin >= close) continue;
      const size_t statement = code.text.find_last_of(";{}", literal.begin) + 1;
      static const std::regex RETURN(R"(\breturn\b)");
      const auto from = code.text.cbegin() + static_cast<ptrdiff_t>(statement);
      const auto to = code.text.cbegin() + static_cast<ptrdiff_t>(literal.begin);
      if (!literal.text.empty() && std::regex_search(from, to, RETURN)) returns[(*found)[1]].push_back(&literal);
    }
  }
  return returns;
}

/// Whether the code may add to a literal before it and after it.
struct Surroundings {
  bool isAfterMore = false;
  bool isBeforeMore = false;
};

/// Whether a + joins more to the literal, looking no further than [from, to) of the code.
Surroundings SurroundingsOf(const Code& code, const Literal& literal, size_t from, size_t to) {
  Surroundings surroundings;
  size_t i = literal.begin;
  while (i > from && std::isspace(static_cast<unsigned char>(code.text[i - 1]))) --i;
  surroundings.isAfterMore = i > from && code.text[i - 1] == '+';
  size_t j = literal.end;
  while (j < to && (std::isspace(static_cast<unsigned char>(code.text[j])) || code.text[j] == ')')) ++j;
  surroundings.isBeforeMore = j < to && code.text[j] == '+';
  return surroundings;
}

/// The literal as a pattern: a placeholder of a format ({0}, {}) and a part that the code adds stand for anything.
std::optional<std::regex> PatternOf(const Literal& literal, Surroundings surroundings) {
  static const std::regex PLACEHOLDER(R"(\{[^}]*\})");
  if (!surroundings.isAfterMore && !surroundings.isBeforeMore && !std::regex_search(literal.text, PLACEHOLDER)) {
    return std::nullopt;
  }
  std::string pattern;
  const std::string text = literal.text;
  auto rest = text.cbegin();
  for (std::sregex_iterator part(text.begin(), text.end(), PLACEHOLDER), end; part != end; ++part) {
    pattern += EscapeRegex(std::string(rest, (*part)[0].first)) + ".*";
    rest = (*part)[0].second;
  }
  pattern += EscapeRegex(std::string(rest, text.cend()));
  return std::regex((surroundings.isAfterMore ? ".*" : "") + pattern + (surroundings.isBeforeMore ? ".*" : ""));
}

/// Where the use of a name that ends there ends, past what picks from it (`[i]`, `.at(i)`), up to `to`.
size_t EndOfUse(const std::string& code, size_t end, size_t to) {
  while (end < to) {
    if (code[end] == '.' || code.compare(end, 2, "->") == 0) {
      end += code[end] == '.' ? 1 : 2;
      while (end < to && (std::isalnum(static_cast<unsigned char>(code[end])) || code[end] == '_')) ++end;
    } else if (code[end] == '[' || code[end] == '(') {
      int depth = 0;
      for (; end < to; ++end) {
        if (code[end] == '[' || code[end] == '(') ++depth;
        if ((code[end] == ']' || code[end] == ')') && --depth == 0) break;
      }
      ++end;
    } else {
      break;
    }
  }
  return std::min(end, to);
}

/// The end of the first argument of the call whose parenthesis opens there.
size_t EndOfFirstArgument(const std::string& code, size_t open) {
  int depth = 0;
  for (size_t i = open; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '(' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == ']' || c == '}') --depth;
    if (depth == 0 || (depth == 1 && c == ',')) return i;
  }
  return code.size();
}

/// Each plain text that a layout sets in a field of a component, by the component's class and the field's name.
using LayoutFields = std::map<std::pair<std::string, std::string>, std::vector<Value>>;

void CollectFields(const Value& value, LayoutFields& fields) {
  if (value.IsList()) {
    for (const Value& item : value.Items()) CollectFields(item, fields);
  } else if (value.IsMap()) {
    for (const auto& [key, member] : value.Members()) {
      if (member.IsMap()) {
        for (const auto& [field, setting] : member.Members()) {
          if (setting.IsText() && setting.style == Value::Style::Plain) fields[{key, field}].push_back(setting);
        }
      }
      CollectFields(member, fields);
    }
  }
}

/// Whether a layout's text reads as a text code rather than as words or a template's argument.
bool LooksLikeTextCode(const std::string& text) {
  const auto isCodeLetter = [](unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '/'; };
  return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) && text.find('/') != std::string::npos &&
         std::ranges::all_of(text, isCodeLetter);
}

class CodeCheck {
 public:
  explicit CodeCheck(Build& build) : m_build(build), m_texts(ReadTexts(build.GetSources())) {
    for (const auto& [pack, contents] : build.GetCatalog().Packs()) {
      for (const auto& [key, item] : contents.items) {
        const std::string name = Catalog::ShortName(pack, item.asset.name);
        if (name.ends_with(PREFAB_ENDING)) m_prefabs.insert(PackFormat::Key(name));
      }
    }
    const std::vector<std::string>& files = build.GetSources().CodeFiles();
    m_codes.resize(files.size());
    m_constants.resize(files.size());
    m_returns.resize(files.size());
    m_tableFields.resize(files.size());
    build.ForEach(files.size(), [&](size_t i) {
      m_codes[i] = Parse(build.GetSources().Read(files[i]));
      m_constants[i] = ConstantsOf(m_codes[i]);
      m_returns[i] = ReturnsOf(m_codes[i]);
      m_tableFields[i] = TableFieldsOf(m_codes[i]);
    });
    for (size_t i = 0; i < files.size(); ++i) m_indexOf[files[i]] = i;
    build.ForEachFile(".layout.yaml", [this](const std::string& path) {
      LayoutFields fields;
      CollectFields(m_build.GetSources().ReadYaml(path), fields);
      const std::scoped_lock lock(m_mutex);
      for (auto& [key, values] : fields) {
        std::vector<Value>& all = m_layoutFields[key];
        all.insert(all.end(), values.begin(), values.end());
      }
    });
  }

  void Check(size_t index) {
    const std::string& path = m_build.GetSources().CodeFiles()[index];
    const Code& code = m_codes[index];
    const auto fail = [&](const Literal& literal, const std::string& message) {
      m_build.Report(SourceError({InternPath(path), literal.line}, message));
    };

    const auto checkText = [&](const Literal& literal, Surroundings surroundings, const auto& report) {
      if (const auto pattern = PatternOf(literal, surroundings)) {
        if (std::ranges::none_of(m_texts, [&](const auto& text) { return std::regex_match(text.first, *pattern); }))
          report(literal, fmt::format("no text code fits '{}'", literal.text));
      } else if (!m_texts.contains(literal.text)) {
        report(literal, fmt::format("unknown text code '{}'", literal.text));
      }
    };
    const auto& constants = m_constants[index];
    std::set<const Literal*> checkedConstants;
    // A constant's texts are codes, or parts of one where the code adds to them.
    const auto checkName = [&](const std::string& name, Surroundings surroundings) {
      if (const auto constant = constants.find(name); constant != constants.end()) {
        for (const Literal* literal : constant->second) {
          if (checkedConstants.insert(literal).second) checkText(*literal, surroundings, fail);
        }
        return;
      }
      // A constant of a header is checked once, where it stands.
      for (const size_t header : IncludedBy(code)) {
        const auto constant = m_constants[header].find(name);
        if (constant == m_constants[header].end()) continue;
        const std::string& headerPath = m_build.GetSources().CodeFiles()[header];
        for (const Literal* literal : constant->second) {
          if (!FirstToCheck(literal)) continue;
          checkText(*literal, surroundings, [&](const Literal& text, const std::string& message) {
            m_build.Report(SourceError({InternPath(headerPath), text.line}, message));
          });
        }
      }
      if (const auto field = m_tableFields[index].find(name); field != m_tableFields[index].end()) {
        for (const Literal* literal : field->second) {
          if (checkedConstants.insert(literal).second) checkText(*literal, surroundings, fail);
        }
      }
      if (const auto function = m_returns[index].find(name); function != m_returns[index].end()) {
        for (const Literal* literal : function->second) {
          if (checkedConstants.insert(literal).second) checkText(*literal, surroundings, fail);
        }
      }
      if (name.starts_with("m_")) CheckLayoutFields(code, name);
    };
    static const std::regex GET_TEXT(R"(\bGetText\s*\()");
    static const std::regex NAME(R"(\b[A-Za-z_]\w*\b)");
    for (std::sregex_iterator call(code.text.begin(), code.text.end(), GET_TEXT), end; call != end; ++call) {
      const size_t open = call->position() + call->length() - 1;
      const size_t close = EndOfFirstArgument(code.text, open);
      for (const Literal& literal : code.literals) {
        if (literal.begin < open || literal.begin >= close) continue;
        checkText(literal, SurroundingsOf(code, literal, open + 1, close), fail);
      }
      const auto first = code.text.cbegin() + static_cast<ptrdiff_t>(open);
      const auto last = code.text.cbegin() + static_cast<ptrdiff_t>(close);
      for (std::sregex_iterator name(first, last, NAME), none; name != none; ++name) {
        const size_t begin = open + name->position();
        const Literal use{"", 0, begin, EndOfUse(code.text, begin + name->length(), close)};
        checkName(name->str(), SurroundingsOf(code, use, open + 1, close));
      }
    }

    // Packs find their assets whatever the case of the letters.
    for (Literal literal : code.literals) {
      const std::string written = std::exchange(literal.text, PackFormat::Key(literal.text));
      if (!literal.text.ends_with(PREFAB_ENDING)) continue;
      Surroundings surroundings = SurroundingsOf(code, literal, 0, code.text.size());
      // A bare file name goes after a folder that the code names apart.
      surroundings.isAfterMore |= literal.text.find('/') == std::string::npos;
      if (const auto pattern = PatternOf(literal, surroundings)) {
        if (std::ranges::none_of(m_prefabs, [&](const std::string& name) { return std::regex_match(name, *pattern); }))
          fail(literal, fmt::format("no layout of any pack fits '{}'", written));
      } else if (!m_prefabs.contains(literal.text)) {
        fail(literal, fmt::format("no pack has the layout '{}'", written));
      }
    }
  }

 private:
  /// The code files that the code includes.
  std::vector<size_t> IncludedBy(const Code& code) const {
    std::vector<size_t> included;
    for (const std::string& name : code.includes) {
      for (const std::string& path : {"src/" + name, name}) {
        if (const auto found = m_indexOf.find(path); found != m_indexOf.end()) {
          included.push_back(found->second);
          break;
        }
      }
    }
    return included;
  }

  /// Whether nobody has checked it yet.
  bool FirstToCheck(const void* place) {
    const std::scoped_lock lock(m_mutex);
    return m_checked.insert(place).second;
  }

  /// The texts that layouts set in the field for the components that the code describes: each must be a text code.
  void CheckLayoutFields(const Code& code, const std::string& field) {
    static const std::regex DESCRIBED(R"(\bDESCRIBE\s*\(\s*(\w+)\s*\))");
    std::vector<std::string> classes;
    for (std::sregex_iterator found(code.text.begin(), code.text.end(), DESCRIBED), end; found != end; ++found)
      classes.push_back((*found)[1]);
    for (const auto& [key, values] : m_layoutFields) {
      if (key.second != field) continue;
      // A base that describes no component serves the components that set the field.
      if (!classes.empty() && std::ranges::find(classes, key.first) == classes.end()) continue;
      for (const Value& value : values) {
        const std::string text = value.Text();
        if (!LooksLikeTextCode(text) || m_texts.contains(text) || !FirstToCheck(&value)) continue;
        m_build.Report(SourceError(value.where, fmt::format("unknown text code '{}' (handed to GetText as {} of {})",
                                                            text, field, key.first)));
      }
    }
  }

  Build& m_build;
  TextTable m_texts;
  std::set<std::string> m_prefabs;
  /// By the index of the code file.
  std::vector<Code> m_codes;
  std::vector<std::map<std::string, std::vector<const Literal*>>> m_constants;
  /// What the file's functions return, by the index of the code file.
  std::vector<std::map<std::string, std::vector<const Literal*>>> m_returns;
  /// What the file's tables of records hold in their fields of text.
  std::vector<std::map<std::string, std::vector<const Literal*>>> m_tableFields;
  std::map<std::string, size_t> m_indexOf;
  LayoutFields m_layoutFields;
  std::mutex m_mutex;
  std::set<const void*> m_checked;
};

void CheckCode(Build& build) {
  const std::vector<std::string>& files = build.GetSources().CodeFiles();
  if (files.empty()) return;
  CodeCheck check(build);
  build.ForEach(files.size(), [&](size_t i) { check.Check(i); });
}

const bool REGISTERED = RegisterStep("code", &CheckCode, Stage::Checks);

}  // namespace
}  // namespace tunora::content
