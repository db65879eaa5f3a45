/*
 * Holds the functions that expressions can call, and reads numbers and colours that may be given
 * as constants of the theme. FindFunction hands out an entry of a constant table, whose body gets
 * the evaluated arguments and the Sources for tables, files and theme. Colours travel between
 * calls as text: ReadColor parses them and ColorText writes them back, so each step rounds to
 * whole bytes.
 */
#include "content/tool/language/functions.h"

#include <charconv>

#include "content/tool/sources.h"
#include "engine/format/strings.h"

namespace tunora::content {
namespace {

using Arguments = const Value::List&;

double ToNumber(const Value& value) {
  const std::string text = value.Text();
  double number = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number, so '12px' fails. At the end of the text, `ptr` rests on the
  // terminator of the string, which may be read.
  if (result.ec != std::errc() || *result.ptr != '\0') value.Fail(fmt::format("'{}' is no number", text));
  return number;
}

float Fraction(const Value& value) { return static_cast<float>(value.Number()); }

// Hashes the JSON of all arguments instead of drawing from a generator. The first eight hex
// digits, divided by 2^32, give a number from 0 up to but not including 1: 80000000 becomes 0.5.
Value RandomOf(Arguments seeds, Sources&) {
  const std::string digest = Digest(SerializeJson(Value(seeds).ToJson()));
  return static_cast<double>(std::stoul(digest.substr(0, 8), nullptr, 16)) / 0x1p32;
}

// Text is measured in bytes, not characters.
int LengthOf(const Value& value) {
  return static_cast<int>(value.IsText() ? value.Text().size() : value.Items().size());
}

/// A negative index counts from the end.
Value Slice(Arguments a, Sources&) {
  const int length = LengthOf(a[0]);
  const auto place = [length](int index) { return std::clamp(index < 0 ? length + index : index, 0, length); };
  const int from = place(a[1].Int());
  // The end is exclusive and never lies before the start, so reversed bounds give an empty result.
  // With length 5, the bounds 1 and -1 become 1 and 4.
  const int to = std::max(from, a.size() > 2 ? place(a[2].Int()) : length);
  if (a[0].IsText()) return a[0].Text().substr(from, to - from);
  return Value::List(a[0].Items().begin() + from, a[0].Items().begin() + to);
}

Value Pick(Arguments a, Sources&) {
  const int length = LengthOf(a[0]);
  if (length == 0) a[0].Fail("there is nothing to pick from");
  const int index = Value(std::floor(a[1].Number())).At(a[1].where).Int();
  // Wraps around at both ends: with three items, index 4 picks item 1 and index -1 picks item 2.
  // The check for an empty list must come first, as the remainder by 0 is undefined.
  return a[0].Items()[(index % length + length) % length];
}

Value SplitText(Arguments a, Sources&) {
  const std::vector<std::string> parts = Split(a[0].Text(), a[1].Text());
  return Value::List(parts.begin(), parts.end());
}

Value Contains(Arguments a, Sources&) {
  if (a[0].IsText()) return a[0].Text().find(a[1].Text()) != std::string::npos;
  return std::ranges::count(a[0].Items(), a[1]) > 0;
}

Value EscapeXml(Arguments a, Sources&) {
  // The innermost call replaces "&" first; later it would also hit the ampersands of the other
  // escapes.
  return ReplaceAll(ReplaceAll(ReplaceAll(a[0].Text(), "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

Value Mix(Color from, Color to, const Value& amount) { return ColorText(Lerp(from, to, Fraction(amount))); }

// Takes the hue in degrees, saturation and lightness from 0 to 1. For 0, 1, 0.5 `reach` is 0.5;
// red has k = 0, clamped to -1, and gets 1, while green (k = 8) and blue (k = 4) clamp to 1 and
// get 0.
Value FromHsl(Arguments a, Sources&) {
  const double lightness = a[2].Number();
  const double reach = a[1].Number() * std::min(lightness, 1 - lightness);
  const auto channel = [&](double offset) {
    const double turn = offset + a[0].Number() / 30;
    // Wraps the hue into one turn of 12 steps, so -120 degrees equals 240.
    const double k = turn - 12 * std::floor(turn / 12);
    return static_cast<float>(lightness - reach * std::clamp(std::min(k - 3, 9 - k), -1.0, 1.0));
  };
  return ColorText({channel(0), channel(8), channel(4), 1});
}

Value Where(Arguments a, Sources& sources) {
  // With two arguments, as FindRow allows, the last one is matched against "code"; with three, the
  // middle one names the field.
  const std::string field = a.size() > 2 ? a[1].Text() : "code";
  const Value& rows = a[0].IsText() ? sources.Table(a[0].Text()) : a[0];
  Value::List found;
  for (const Value& row : rows.Items()) {
    // Cells are compared as text, and rows without the field are left out.
    if (const Value* cell = row.Find(field); cell && cell->Text() == a.back().Text()) found.push_back(row);
  }
  return found;
}

Value FindRow(Arguments a, Sources& sources) {
  const Value rows = Where(a, sources);
  // Yields the first match, or null when no row fits.
  return rows.IsTruthy() ? rows.Items().front() : Value();
}

// The number in an entry is the least count of arguments. ReadCall checks it while parsing, so a
// body may index that far freely but must test the size before reading an optional one, as Slice
// does.
const std::map<std::string_view, Function> FUNCTIONS = {
    {"min", {1, [](Arguments a, Sources&) { return std::ranges::min(a, {}, &Value::Number); }}},
    {"max", {1, [](Arguments a, Sources&) { return std::ranges::max(a, {}, &Value::Number); }}},
    {"abs", {1, [](Arguments a, Sources&) { return Value(std::abs(a[0].Number())); }}},
    {"floor", {1, [](Arguments a, Sources&) { return Value(std::floor(a[0].Number())); }}},
    {"round", {1, [](Arguments a, Sources&) { return Value(std::round(a[0].Number())); }}},
    {"sqrt", {1, [](Arguments a, Sources&) { return Value(std::sqrt(a[0].Number())); }}},
    {"sin", {1, [](Arguments a, Sources&) { return Value(std::sin(glm::radians(a[0].Number()))); }}},
    {"cos", {1, [](Arguments a, Sources&) { return Value(std::cos(glm::radians(a[0].Number()))); }}},
    {"number", {1, [](Arguments a, Sources&) { return Value(ToNumber(a[0])); }}},
    {"random", {1, &RandomOf}},
    {"pad", {2, [](Arguments a, Sources&) { return Value(fmt::format("{:0>{}}", a[0].Text(), a[1].Int())); }}},
    {"len", {1, [](Arguments a, Sources&) { return Value(LengthOf(a[0])); }}},
    {"lower", {1, [](Arguments a, Sources&) { return Value(ToLower(a[0].Text())); }}},
    {"upper", {1, [](Arguments a, Sources&) { return Value(ToUpper(a[0].Text())); }}},
    {"slice", {2, &Slice}},
    {"replace", {3, [](Arguments a, Sources&) { return Value(ReplaceAll(a[0].Text(), a[1].Text(), a[2].Text())); }}},
    {"split", {2, &SplitText}},
    {"contains", {2, &Contains}},
    {"pick", {2, &Pick}},
    {"xml", {1, &EscapeXml}},
    {"mix", {3, [](Arguments a, Sources& s) { return Mix(ReadColor(a[0], s), ReadColor(a[1], s), a[2]); }}},
    {"lighten", {2, [](Arguments a, Sources& s) { return Mix(ReadColor(a[0], s), Color::WHITE, a[1]); }}},
    {"darken", {2, [](Arguments a, Sources& s) { return Mix(ReadColor(a[0], s), Color::BLACK, a[1]); }}},
    {"alpha",
     {2, [](Arguments a, Sources& s) { return Value(ColorText(ReadColor(a[0], s).WithAlpha(Fraction(a[1])))); }}},
    {"hsl", {3, &FromHsl}},
    {"table", {1, [](Arguments a, Sources& s) { return s.Table(a[0].Text()); }}},
    {"data", {1, [](Arguments a, Sources& s) { return s.ReadYaml(s.Locate(a[0].Text(), a[0].where)); }}},
    {"find", {2, &FindRow}},
    {"where", {3, &Where}},
};

}  // namespace

const Function* FindFunction(std::string_view name) {
  const auto entry = FUNCTIONS.find(name);
  return entry == FUNCTIONS.end() ? nullptr : &entry->second;
}

// Follows one step only: a constant that names another constant comes back as that name.
Value ReadConstant(const Value& value, Sources& sources) {
  const Value* constant = value.IsText() ? sources.Theme().Find(value.Text()) : nullptr;
  return constant ? constant->At(value.where) : value;
}

double ReadNumber(const Value& value, Sources& sources) {
  const Value number = ReadConstant(value, sources);
  return number.IsText() ? ToNumber(number) : number.Number();
}

Color ReadColor(const Value& value, Sources& sources) {
  const std::string text = value.Text();
  // Splits at the last space, so "accent 50%" is the colour "accent" with its alpha halved. The
  // base is read recursively, and percentages multiply: "accent 50% 50%" keeps a quarter.
  if (const size_t space = text.rfind(' '); space != std::string::npos && text.ends_with('%')) {
    const Color base = ReadColor(Value(text.substr(0, space)).At(value.where), sources);
    const double percent = ToNumber(Value(text.substr(space + 1, text.size() - space - 2)).At(value.where));
    return base.WithAlpha(base.a * static_cast<float>(percent / 100));
  }
  if (const std::optional<Color> color = Color::Parse(text)) return *color;
  const Value* constant = sources.Theme().Find(text);
  // The theme comes before the built-in names and can redefine them. A constant "white" whose text
  // is "white" falls through to the built-in instead of recursing on itself.
  if (constant && constant->Text() != text) return ReadColor(constant->At(value.where), sources);
  if (text == "white") return Color::WHITE;
  if (text == "black") return Color::BLACK;
  if (text == "clear") return Color::CLEAR;
  value.Fail(fmt::format("'{}' is no colour and no constant of the theme", text));
}

std::string ColorText(Color color) {
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  const std::string opaque = fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
  // Alpha is written only when it isn't full: white at 0.5 rounds 127.5 up to 128 and gives
  // #ffffff80.
  return byte(color.a) == 255 ? opaque : fmt::format("{}{:02x}", opaque, byte(color.a));
}

}  // namespace tunora::content
