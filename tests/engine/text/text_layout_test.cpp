#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace engine {
namespace {

// At this size a full-width letter is 20 wide and a line 25 high.
constexpr TextSettings PLAIN{.fontSize = 20, .alignment = TextAnchor::UpperLeft};

TextLayout Set(std::string_view text, Vec2 box, const TextSettings& settings = PLAIN) {
  return TextLayout::Build(text, settings, {{0, 0}, box});
}

std::string WithBarsAtBreaks(std::string text, float width) {
  const TextLayout layout = Set(text, {width, 500});
  for (size_t line = layout.lines.size() - 1; line > 0; --line) {
    text.insert(layout.letters.at(layout.lines[line].firstLetter).offset, "|");
  }
  return text;
}

TEST(RichTextTest, TagsNestAndAnythingElseIsText) {
  // The bold tag closes while the size tag inside it is still open, and both still end. Closing
  // the blue colour brings back the red one around it, alpha 128 included, for the last letter.
  const StyledText text = ParseRichText("a<b>あ<color=#ff000080><size=30>c</b></size><color=\"blue\">d</color>e");
  ASSERT_EQ(text.letters, U"aあcde");
  EXPECT_FALSE(text.styles[0].bold);
  EXPECT_TRUE(text.styles[2].bold);
  EXPECT_EQ(text.styles[2].size, 30);
  EXPECT_EQ(text.styles[3].size, std::nullopt);
  EXPECT_EQ(text.styles[3].color, (Color{0, 0, 1}));
  EXPECT_EQ(text.styles[4].color, Color::FromBytes(255, 0, 0, 128));

  for (std::string_view literal : {"1 < 2 > 0", "</b>", "<color=#12>", "<size=x>", "<size=>", "<u>", "<>", "<b"}) {
    // These are plain ASCII, so letters equal bytes exactly when nothing was swallowed as a tag.
    EXPECT_EQ(ParseRichText(literal).letters.size(), literal.size()) << literal;
  }
  EXPECT_EQ(ParseRichText("<b>", false).letters, U"<b>");
  // A three-byte UTF-8 letter cut off after two bytes becomes a single replacement character.
  EXPECT_EQ(ParseRichText("a\xE3\x81").letters, U"a\uFFFD");
}

TEST(TextLayoutTest, BreaksLinesWhereEachLanguageAllows) {
  EXPECT_EQ(WithBarsAtBreaks("one two three", 85), "one two |three");
  EXPECT_EQ(WithBarsAtBreaks("one\ntwo", 500), "one\n|two");
  EXPECT_EQ(WithBarsAtBreaks("あいうえお", 60), "あいう|えお");
  // Three letters would fit, but the full stop may not begin a line, so the letter before it moves
  // down as well.
  EXPECT_EQ(WithBarsAtBreaks("あいう。え", 60), "あい|う。え");
  // A line takes at least one letter however narrow the box is, while a width of 0 turns wrapping
  // off.
  EXPECT_EQ(WithBarsAtBreaks("word", 1), "w|o|r|d");
  EXPECT_EQ(WithBarsAtBreaks("no box", 0), "no box");
}

TEST(TextLayoutTest, PlacesTheBlockAtEachAnchor) {
  TextSettings settings = PLAIN;
  for (int anchor = 0; anchor < 9; ++anchor) {
    settings.alignment = static_cast<TextAnchor>(anchor);
    // The text is 40x25 in a box of 100x75, which leaves 60 across and 50 down, so each column
    // moves it by 30 and each row by 25. Anchor 5 gives (60, 50).
    EXPECT_EQ(Set("あい", {100, 75}, settings).letters[0].position, Vec2(anchor % 3 * 30, 75 - anchor / 3 * 25));
  }
}

TEST(TextLayoutTest, MeasuresLettersSizesAndLineSpacing) {
  TextSettings settings = PLAIN;
  settings.lineSpacing = 2;
  const TextLayout layout = Set("あ<size=40>い</size>う\nえ\n", {500, 500}, settings);
  // The first line is 50 high for its largest letter, the others 25. Spacing doubles the step to
  // the next line but not the last line itself: 100 + 50 + 25 = 175. The final line break opens an
  // empty third line, where caret 6 stands.
  EXPECT_EQ(layout.size, Vec2(80, 175));
  EXPECT_EQ(layout.letters[1].width, 40);
  EXPECT_EQ(layout.letters[2].position, Vec2(60, 500));
  EXPECT_EQ(layout.CaretPosition(4), Vec2(0, 400));
  EXPECT_EQ(layout.CaretPosition(6), Vec2(0, 350));
  EXPECT_EQ(Set("", {50, 50}).CaretPosition(0), Vec2(0, 50));
}

TEST(TextLayoutTest, CountsWhatFitsAndTruncatesOrShrinksOnRequest) {
  const std::string_view text = "あいうえおかきくけこ";
  // Three letters to a line and two lines of 25 in 60 make 6; without truncation the other four
  // still get glyphs.
  EXPECT_EQ(Set(text, {60, 60}).fittingLetters, 6);
  EXPECT_EQ(Set(text, {60, 60}).glyphs.size(), 10u);

  TextSettings settings = PLAIN;
  settings.truncate = true;
  EXPECT_EQ(Set(text, {60, 60}, settings).glyphs.size(), 6u);
  settings.wrap = false;
  EXPECT_EQ(Set(text, {90, 60}, settings).fittingLetters, 4);

  settings.shrinkToFit = true;
  EXPECT_EQ(Set(text, {500, 60}, settings).fontSize, 20);
  // Ten letters on one line in 150 leave 15 for each.
  EXPECT_EQ(Set(text, {150, 60}, settings).fontSize, 15);
  EXPECT_EQ(Set(text, {5, 60}, settings).fontSize, settings.minFontSize);
  settings.wrap = true;
  EXPECT_EQ(Set(text, {60, 60}, settings).fittingLetters, 10);
  // With shrinking on, a long word gets smaller before it is split.
  EXPECT_EQ(Set("Unbreakable", {90, 60}, settings).lines.size(), 1u);
}

TEST(TextLayoutTest, HasAGlyphForEverySymbolThatTheGameUses) {
  const TextLayout layout = Set("Aé響★☆♪♥→×…・", {500, 50});
  EXPECT_THAT(layout.glyphs, testing::SizeIs(11));
  // Glyph 0 is what a font gives for a character it lacks.
  EXPECT_THAT(layout.glyphs, testing::Each(testing::Field(&TextLayout::Glyph::id, testing::Ne(0u))));
}

TEST(FontTest, RefusesWhatIsNoFont) { EXPECT_THROW(Font(std::vector<uint8_t>(100, 7)), std::runtime_error); }

}  // namespace
}  // namespace engine
