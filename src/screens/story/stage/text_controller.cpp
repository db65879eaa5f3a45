/*
 * Shows tagged text letter by letter, with small ruby labels above it and pictures in place of
 * certain characters. Prepare splits the text into letters that each carry their own style tags,
 * notes rubies and pictures by letter index, and makes their child objects hidden. Reveal, run
 * from OnUpdate while taskActive is set, turns elapsed game time into a number of visible letters
 * and switches on the children they reach. Each child list runs parallel to its position list, so
 * entries must be added and cleared in step. TextEndArrow polls the controllers under its parent
 * and blinks its picture once they have finished and the script wants input.
 */
#include "screens/story/stage/text_controller.h"

#include <charconv>

#include "engine/animation/tweens.h"
#include "engine/assets/prefab.h"
#include "engine/core/time.h"
#include "engine/format/strings.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "screens/story/script/common_def.h"
#include "screens/story/script/script_vm.h"
#include "screens/story/stage/vazararov_manager.h"

namespace tunora {
namespace {

constexpr char GLYPH_FOLDER[] = "Story/MissedSymbols/";

// Maps a code point to the suffix of its picture's name; the font's name goes in front of it.
const std::map<char32_t, std::string>& CharaReplaceDict() {
  static const std::map<char32_t, std::string> dict{{U'\U00020BB7', "glyph1"}, {U'\u699C', "glyph2"}};
  return dict;
}

// The font and suffix pairs that have a picture. A pair outside this list leaves the character as
// ordinary text.
const std::vector<std::string>& CharaReplaceResourceList() {
  static const std::vector<std::string> list{"scenefont-db_glyph2", "scenefont-eb_glyph2", "scenefont-db_glyph1",
                                             "scenefont-eb_glyph1"};
  return list;
}

/// The byte length of the UTF-8 sequence that starts with this byte; a stray byte counts as one.
size_t SequenceLength(unsigned char lead) {
  // Tested from the largest down, since a four-byte lead would also pass the lower tests. For
  // example 0xE3 gives 3, while a continuation byte such as 0x81 falls through to 1.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Needs a non-empty unit, already cut to the length of one sequence.
char32_t Decode(std::string_view unit) {
  const auto lead = static_cast<unsigned char>(unit[0]);
  if (unit.size() == 1) return lead;
  // The mask keeps the lead byte's payload, and each further byte adds six bits. For E3 81 82 the
  // mask is 0x0F, so the code goes 0x3, 0xC1, 0x3042.
  char32_t code = lead & (0x7F >> unit.size());
  for (size_t i = 1; i < unit.size(); ++i) code = (code << 6) | (static_cast<unsigned char>(unit[i]) & 0x3F);
  return code;
}

// Only the text is lowered, so the prefix has to be given in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// Takes a '#' value or a colour name in any case. An empty result tells Prepare to leave the
// current colour alone.
std::optional<engine::Color> ParseTagColor(std::string_view value) {
  if (value.starts_with('#')) return engine::Color::Parse(value);
  static const std::map<std::string, engine::Color, std::less<>> named{
      {"black", engine::Color::BLACK},   {"white", engine::Color::WHITE}, {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5f, 0, 1}},        {"lime", {0, 1, 0, 1}},          {"blue", {0, 0, 1, 1}},
      {"yellow", {1, 0.92f, 0.016f, 1}}, {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},
      {"orange", {1, 0.65f, 0, 1}},      {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}};
  std::string lower(value);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (const auto found = named.find(lower); found != named.end()) return found->second;
  return std::nullopt;
}

// Clamping keeps the result within 0 to 255, which fits the two hex digits per channel written
// into the colour tag. A channel of 0.5 becomes 127.5 and rounds to 128, written as 80.
int ToByte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255)); }

std::string TrimText(std::string_view value) {
  while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.remove_suffix(1);
  // Only ASCII blanks count, so an ideographic space used as an indent at the start of the text
  // survives.
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!value.empty() && isBlank(value.front())) value.remove_prefix(1);
  while (!value.empty() && isBlank(value.back())) value.remove_suffix(1);
  return std::string(value);
}

}  // namespace

DESCRIBE(TextController) {}

// Empties all four lists together, because entry i of a position list belongs to entry i of its
// child list. A child can be empty where its template or its letter's place was not found.
void TextController::ClearChildren() {
  for (const Ref<engine::GameObject>& child : _spriteChildren) {
    if (child) child->DestroyImmediate();
  }
  for (const Ref<engine::GameObject>& child : _rubyChildren) {
    if (child) child->DestroyImmediate();
  }
  _spriteChildren.clear();
  _rubyChildren.clear();
  _rubyPosList.clear();
  _spritePosList.clear();
}

void TextController::OnDestroy() { ClearChildren(); }

// Replaces whatever was shown before. Old children go first, even when no text component is found;
// then the tags are parsed, the children placed against the finished text, and the reveal started.
void TextController::Prepare(const std::string& value, bool isTypeWriter) {
  ClearChildren();
  RubyPos currentRuby{0, 0, ""};
  bool isRubyOpen = false;

  if (!_uiText) _uiText = GetComponent<engine::Text>();
  if (!_uiText) return;
  _uiText->SetText("");
  // The font's name decides which characters become pictures, so it has to be known before
  // parsing.
  m_fontName = _uiText->GetFont() ? _uiText->GetFont()->Name() : "Arial";

  const std::string text = TrimText(value);
  // Holds the game time at which typing began, not a duration. With the typewriter off it is 0, as
  // is the display time, so the text counts as complete at once.
  timeElapsed = isTypeWriter ? engine::Time::Game() : 0;
  bool isBold = false, isItalic = false, isColor = false, isSize = false;
  engine::Color color = engine::Color::WHITE;
  int size = 0;
  // No letter count equals -1, so the first timed Reveal always writes the label, even for zero
  // letters.
  lastUpdateCharacter = -1;
  taskActive = true;
  letters.clear();
  letters.reserve(text.size());

  size_t at = 0;
  while (at < text.size()) {
    const std::string_view rest = std::string_view(text).substr(at);
    // Returns what stands between the key and '>' and moves past the tag. For "<size=24>" the key
    // length is 6, the result is "24" and the position advances by 9. Without a '>' the tag takes
    // the rest of the text.
    const auto tagValue = [&](size_t keyLength) {
      const size_t close = rest.find('>');
      const size_t end = close == std::string_view::npos ? rest.size() : close;
      at += close == std::string_view::npos ? rest.size() : close + 1;
      return std::string(rest.substr(keyLength, end > keyLength ? end - keyLength : 0));
    };
    const auto dropTag = [&] {
      const size_t close = rest.find('>');
      at += close == std::string_view::npos ? rest.size() : close + 1;
    };
    // Styles are flags, not a stack: one closing tag ends the style however often it was opened.
    // Tags add no entry to letters, so indices count visible characters only.
    if (StartsWithIgnoringCase(rest, "<b>")) {
      isBold = true, dropTag();
    } else if (StartsWithIgnoringCase(rest, "</b>")) {
      isBold = false, dropTag();
    } else if (StartsWithIgnoringCase(rest, "<i>")) {
      isItalic = true, dropTag();
    } else if (StartsWithIgnoringCase(rest, "</i>")) {
      isItalic = false, dropTag();
    } else if (StartsWithIgnoringCase(rest, "<size=")) {
      // A size that does not read keeps the one before.
      const std::string number = tagValue(6);
      int parsed = 0;
      // The whole value must be a number: "24px" stops before its end and is refused.
      if (const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
          error == std::errc() && end == number.data() + number.size()) {
        size = parsed;
        isSize = true;
      }
    } else if (StartsWithIgnoringCase(rest, "</size>")) {
      isSize = false, dropTag();
    } else if (StartsWithIgnoringCase(rest, "<color=")) {
      // A colour that does not read keeps the one before.
      if (const std::optional<engine::Color> parsed = ParseTagColor(tagValue(7))) {
        color = *parsed;
        isColor = true;
      }
    } else if (StartsWithIgnoringCase(rest, "</color>")) {
      isColor = false, dropTag();
    } else if (StartsWithIgnoringCase(rest, "<ruby=")) {
      // The run starts at the next letter to be added; -1 stands in until its end is known. With
      // three letters before it, "<ruby=x>AB</ruby>" covers indices 3 to 4, both included.
      currentRuby = {static_cast<int>(letters.size()), -1, tagValue(6)};
      isRubyOpen = true;
    } else if (StartsWithIgnoringCase(rest, "</ruby>")) {
      dropTag();
      if (isRubyOpen) {
        currentRuby.end = static_cast<int>(letters.size()) - 1;
        _rubyPosList.push_back(currentRuby);
        isRubyOpen = false;
      }
    } else {
      // A letter is one code point, however many bytes it takes.
      const size_t length = std::min(SequenceLength(static_cast<unsigned char>(rest[0])), rest.size());
      const std::string_view unit = rest.substr(0, length);
      at += length;
      if (const std::string picture = GetCharaReplaceResourceName(unit, m_fontName); !picture.empty()) {
        // The picture takes the letter's place: a bare ideographic space, with no style of its own, holds it.
        const int index = static_cast<int>(letters.size());
        _spritePosList.push_back({index, index, picture});
        letters.emplace_back("\u3000");
        continue;
      }
      std::string letter;
      // Each letter opens and closes its own tags in mirrored order, so any number of leading
      // letters joined together is balanced markup. A bold red A becomes
      // "<color=#FF0000FF><b>A</b></color>".
      if (isColor) {
        letter += fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                              ToByte(color.a));
      }
      if (isSize) letter += fmt::format("<size={}>", size);
      if (isItalic) letter += "<i>";
      if (isBold) letter += "<b>";
      letter += unit;
      if (isBold) letter += "</b>";
      if (isItalic) letter += "</i>";
      if (isSize) letter += "</size>";
      if (isColor) letter += "</color>";
      letters.push_back(std::move(letter));
    }
  }

  // Joined before the children are placed, since their layout is measured on this string.
  finishText.clear();
  for (const std::string& letter : letters) finishText += letter;
  // With the typewriter off the whole text shows at once.
  timeUntilDisplay = isTypeWriter ? intervalForCharacterDisplay * static_cast<float>(letters.size()) : 0;
  // A ruby that was never closed runs to the last letter.
  if (isRubyOpen) {
    currentRuby.end = static_cast<int>(letters.size()) - 1;
    _rubyPosList.push_back(currentRuby);
  }
  // The children must exist before the first Reveal, which only switches them on.
  PlaceRubiesAndGlyphs();
  if (!isTypeWriter) Reveal();
}

// Uses the same test as Reveal, so a tap that zeroes the display time makes this true at once,
// before ShowAll has run.
bool TextController::IsCompleteDisplayText() const { return engine::Time::Game() >= timeElapsed + timeUntilDisplay; }

void TextController::OnUpdate() {
  if (taskActive) Reveal();
}

void TextController::Reveal() {
  if (!_uiText) return;
  // Checked before touches, so a tap that arrives once the time is up is not taken from the
  // script.
  if (engine::Time::Game() >= timeElapsed + timeUntilDisplay) {
    taskActive = false;
    ShowAll();
    return;
  }
  const bool tapped = std::ranges::any_of(
      engine::Input::Touches(), [](const engine::Touch& touch) { return touch.phase == engine::TouchPhase::Began; });
  if (tapped) {
    // The tap completes the text; the script's input wait does not count it as its own.
    timeUntilDisplay = 0;
    ScriptVM::GetInstance().SetSkippingFrame(true);
  }
  // Forty letters over 2 s show ten after 0.5 s: share 0.25. After a tap the display time is 0, so
  // the share is 1 without a division and all letters appear this frame; the next update finishes
  // through ShowAll.
  const float share =
      timeUntilDisplay > 0
          ? std::clamp(static_cast<float>((engine::Time::Game() - timeElapsed) / timeUntilDisplay), 0.f, 1.f)
          : 1.f;
  const int count = std::max(0, static_cast<int>(static_cast<float>(letters.size()) * share));
  // Frames that add no letter leave the label and the children untouched.
  if (count == lastUpdateCharacter) return;
  std::string shown;
  for (int i = 0; i < count; ++i) shown += letters[i];
  _uiText->SetText(std::move(shown));
  lastUpdateCharacter = count;
  // A ruby appears whole with the first letter of its run: one that starts at index 3 shows once
  // four letters are visible.
  for (size_t i = 0; i < _rubyPosList.size() && i < _rubyChildren.size(); ++i) {
    if (_rubyPosList[i].start < count && _rubyChildren[i]) _rubyChildren[i]->SetActive(true);
  }
  for (size_t i = 0; i < _spritePosList.size() && i < _spriteChildren.size(); ++i) {
    if (_spritePosList[i].start < count && _spriteChildren[i]) _spriteChildren[i]->SetActive(true);
  }
  // Copied again with each new count and in ShowAll, so a label colour changed during typing
  // reaches the pictures. Ruby labels keep the colour they were made with.
  for (const Ref<engine::GameObject>& child : _spriteChildren) {
    if (child)
      if (const Ref<engine::Image> image = child->GetComponent<engine::Image>()) image->SetColor(_uiText->Color());
  }
}

// Relies on Reveal having checked the label. The children are switched on without regard to their
// positions, since every letter is now visible.
void TextController::ShowAll() {
  if (_uiText->GetText() != finishText) _uiText->SetText(finishText);
  lastUpdateCharacter = static_cast<int>(letters.size());
  for (const Ref<engine::GameObject>& child : _rubyChildren) {
    if (child) child->SetActive(true);
  }
  for (const Ref<engine::GameObject>& child : _spriteChildren) {
    if (!child) continue;
    child->SetActive(true);
    if (const Ref<engine::Image> image = child->GetComponent<engine::Image>()) image->SetColor(_uiText->Color());
  }
}

// Needs finishText complete and the label set. Plain text returns early and is spared the layout.
void TextController::PlaceRubiesAndGlyphs() {
  if (_rubyPosList.empty() && _spritePosList.empty()) return;
  // The layout counts letters as this controller does, tags left out, so a letter's index finds its place even in
  // styled text.
  const engine::TextLayout layout = _uiText->LayoutOf(finishText);
  const float fontSize = _uiText->FontSize();
  // Gives null for an index the layout does not hold, such as the -1 end of a ruby in a text
  // without letters.
  const auto letterAt = [&](int index) -> const engine::TextLayout::Letter* {
    return index >= 0 && index < static_cast<int>(layout.letters.size()) ? &layout.letters[index] : nullptr;
  };
  for (const RubyPos& run : _rubyPosList) {
    const engine::TextLayout::Letter* first = letterAt(run.start);
    const engine::TextLayout::Letter* last = letterAt(run.end);
    if (!first || !last) {
      // The empty entry keeps later rubies paired with their positions in Reveal.
      _rubyChildren.emplace_back();
      continue;
    }
    // With the first letter at 10 and the last at 50 and 20 wide, the run is 60 wide and centred
    // on 40. The label gets 120, twice the run, leaving room for a reading longer than its base.
    // At font size 30 it is raised by 6 and 15 high.
    const float x0 = first->position.x;
    const float width = last->position.x + last->width - x0;
    PlaceRuby(x0 + width / 2, first->position.y + 0.2f * fontSize, 2 * width,
              static_cast<float>(static_cast<int>(fontSize) / 2), run.ruby);
  }
  // Here start and end are the same letter, and the ruby field carries the picture's name.
  for (const RubyPos& glyph : _spritePosList) {
    const engine::TextLayout::Letter* letter = letterAt(glyph.start);
    if (!letter) {
      _spriteChildren.emplace_back();
      continue;
    }
    // The picture stands where the letter is: centred on its advance, a font size high from the top of its line.
    PlaceSprite(letter->position.x + letter->width / 2, letter->position.y - fontSize / 2, letter->width, fontSize,
                glyph.ruby);
  }
}

// Makes a hidden child of this object, or returns null when there is no manager or template.
// Callers store the result either way.
Ref<engine::GameObject> TextController::MakeChild(const char* templatePath, const std::string& name, float x, float y,
                                                  float w, float h) {
  VazararovManager* manager = VazararovManager::I();
  const Shared<engine::Prefab> prefab =
      manager ? manager->VazararovResourcesLoad<engine::Prefab>(templatePath) : nullptr;
  if (!prefab) return nullptr;
  const Ref<engine::GameObject> child = engine::Instantiate(prefab, GetObject());
  child->SetName(name);
  engine::Transform& transform = child->GetTransform();
  transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  transform.SetSizeDelta({w, h});
  transform.SetLocalScale(1);
  transform.SetLocalPosition(engine::Vec3(x, y, 0));
  child->SetLayerRecursively(engine::Layers::Index(CommonDef::layerName));
  // Stays hidden until Reveal or ShowAll reaches it, or it would show ahead of the typing.
  child->SetActive(false);
  return child;
}

void TextController::PlaceRuby(float x, float y, float w, float h, const std::string& text) {
  const Ref<engine::GameObject> child = MakeChild(CommonDef::textPath, text, x, y, w, h);
  // Stored before the null check so that the list stays parallel to the ruby positions.
  _rubyChildren.push_back(child);
  if (!child) return;
  if (const Ref<engine::Text> label = child->GetComponent<engine::Text>()) {
    label->SetText(text);
    label->SetFont(_uiText->GetFont());
    // Halved and cut to a whole number just like the label's height in PlaceRubiesAndGlyphs: 25
    // gives 12. Change both together.
    label->SetFontSize(static_cast<float>(static_cast<int>(_uiText->FontSize()) / 2));
    label->Settings().bold = _uiText->Settings().bold;
    label->Settings().italic = _uiText->Settings().italic;
    label->SetColor(_uiText->Color());
    label->SetLineSpacing(_uiText->LineSpacing());
    label->SetAlignment(engine::TextAnchor::LowerCenter);
  }
}

void TextController::PlaceSprite(float x, float y, float w, float h, const std::string& filename) {
  const Ref<engine::GameObject> child = MakeChild(CommonDef::spritePath, filename, x, y, w, h);
  // An empty child is stored too, keeping pictures and positions paired.
  _spriteChildren.push_back(child);
  if (!child) return;
  if (const Ref<engine::Image> image = child->GetComponent<engine::Image>()) {
    image->SetSprite(LocalizationManager::LoadResource<engine::Sprite>(GLYPH_FOLDER + filename));
    image->SetColor(_uiText->Color());
  }
}

// Measures the text from the last Prepare with the given label's layout. An index outside it gives
// the negated offset, as if the letter stood at zero.
engine::Vec2 TextController::GetSpriteStart(engine::Text& text, int index, engine::Vec2 offset) const {
  const engine::TextLayout layout = text.LayoutOf(finishText);
  if (index < 0 || index >= static_cast<int>(layout.letters.size())) return -offset;
  return layout.letters[index].position - offset;
}

// Looks only at the first code point. U+699C in "scenefont-db" gives the listed
// "scenefont-db_glyph2"; in "Arial" it gives "Arial_glyph2", which is not listed, so the result is
// empty and the letter stays text.
std::string TextController::GetCharaReplaceResourceName(std::string_view replaceChara,
                                                        const std::string& fontName) const {
  if (replaceChara.empty()) return "";
  const size_t length = std::min(SequenceLength(static_cast<unsigned char>(replaceChara[0])), replaceChara.size());
  const auto found = CharaReplaceDict().find(Decode(replaceChara.substr(0, length)));
  if (found == CharaReplaceDict().end()) return "";
  const std::string name = fontName + "_" + found->second;
  return std::ranges::find(CharaReplaceResourceList(), name) != CharaReplaceResourceList().end() ? name : "";
}

DESCRIBE(TextEndArrow) {}

void TextEndArrow::OnStart() {
  image = GetComponent<engine::Image>();
  // Hidden until OnUpdate sees the script asking for input.
  if (image) image->SetEnabled(false);
}

// True when there is no parent or no controller under it; a single unfinished text makes it false.
bool TextEndArrow::IsTextFullyShown() const {
  const Ref<engine::GameObject> parent = Owner().Parent();
  if (!parent) return true;
  for (const Ref<TextController>& controller : parent->GetComponentsInChildren<TextController>()) {
    if (!controller->IsCompleteDisplayText()) return false;
  }
  return true;
}

// Ends the previous blink and restores full opacity, so that the fade starts from 1. Each half
// takes 0.5 s, making a full blink one second.
void TextEndArrow::RestartImageTween() {
  if (!image) return;
  tween.Complete();
  image->SetColor(image->Color().WithAlpha(1));
  tween = engine::Tweens::Fade(Ref<engine::Drawable>(image), 0, 0.5f)
              .SetEase(engine::Ease::Linear)
              .SetLoops(engine::Tween::ENDLESS, engine::LoopType::Yoyo);
}

void TextEndArrow::OnUpdate() {
  VazararovManager* manager = VazararovManager::I();
  if (!manager || !manager->State() || !image) return;
  const bool input = manager->State()->Input;
  // The new state is recorded only after the text is complete. A change that comes during typing
  // therefore still differs on later frames and is acted on once the last letter shows.
  if (input == m_lastInputState || !IsTextFullyShown()) return;
  m_lastInputState = input;
  image->SetEnabled(input);
  if (input) {
    RestartImageTween();
  } else {
    // The picture is already disabled, so the opacity the blink stopped at does not show;
    // RestartImageTween resets it next time.
    tween.Kill();
  }
}

DESCRIBE(TextNarration) { FIELDS(isNarration); }

}  // namespace tunora
