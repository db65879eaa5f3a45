/*
 * Feeds marked-up strings to a TextController that shares an object with an engine::Text, and
 * reads back the text shown, the split letters and the ruby and glyph runs. Prepare does the
 * splitting and starts the display; with its second argument true, stepping the clock then reveals
 * the letters. The script machine is a single shared instance, so the fixture clears its skipping
 * flag before a test and cleans the machine up afterwards.
 */
#include "screens/story/stage/text_controller.h"

#include <fstream>

#include "engine/core/game_object.h"
#include "engine/text/font.h"
#include "engine/text/text.h"
#include "screens/story/script/script_vm.h"
#include "tests/support/engine_test.h"
#include "tests/support/input_test.h"

namespace tunora {
namespace {

using testing::ElementsAre;

class TextControllerTest : public InputTest {
 protected:
  TextControllerTest() {
    m_box->AddComponent<engine::Text>()->GetTransform().SetSizeDelta({800, 200});
    m_controller = m_box->AddComponent<TextController>();
    ScriptVM::GetInstance().SetSkippingFrame(false);
  }
  ~TextControllerTest() override { ScriptVM::GetInstance().CleanUp(); }

  std::string Shown() const { return m_box->GetComponent<engine::Text>()->GetText(); }

  Ref<GameObject> m_box = GameObject::Create("Msg", m_canvas);
  Ref<TextController> m_controller;
};

TEST_F(TextControllerTest, TheTypewriterShowsALetterEvery50Milliseconds) {
  const std::string forty(40, 'a');
  m_controller->Prepare(forty, true);
  StepSeconds(1.0);
  EXPECT_EQ(Shown(), std::string(20, 'a'));
  EXPECT_FALSE(m_controller->IsCompleteDisplayText());
  // 40 letters at 0.05 s need 2.0 s. The two steps add up to 2.05 s, which leaves one letter's
  // time to spare for frame rounding.
  StepSeconds(1.05);
  EXPECT_EQ(Shown(), forty);
  EXPECT_TRUE(m_controller->IsCompleteDisplayText());
}

TEST_F(TextControllerTest, WithoutTheTypewriterTheWholeTextShowsAtOnce) {
  // On a clock that starts at 0 the text would otherwise type itself out over 0.05 s a letter.
  m_controller->Prepare("  Good morning!\n\n", false);
  EXPECT_EQ(Shown(), "Good morning!");
  EXPECT_TRUE(m_controller->IsCompleteDisplayText());
}

TEST_F(TextControllerTest, ATapWhileTypingCompletesTheTextAndKeepsTheTapFromTheScript) {
  m_controller->Prepare(std::string(40, 'b'), true);
  // Half a second reveals about 10 of the 40 letters, so the tap arrives while the text is still
  // typing.
  StepSeconds(0.5);
  Tap({640, 360});
  StepFrames(1);
  EXPECT_EQ(Shown(), std::string(40, 'b'));
  EXPECT_TRUE(m_controller->IsCompleteDisplayText());
  EXPECT_TRUE(ScriptVM::GetInstance().IsSkippingFrame());
}

TEST_F(TextControllerTest, EachLetterCarriesItsOwnStyleAndIsOneCodePoint) {
  struct Case {
    std::string text;
    std::vector<std::string> letters;
  };
  // Each letter gets its own complete set of tags, so the list can be cut after any letter without
  // leaving a tag open. Tags come out in a fixed form: colours as eight upper-case digits, size
  // outside bold even if the script nests them the other way. An unknown tag such as br is split
  // into plain letters.
  const std::vector<Case> cases{
      {"<color=#ff0000>hi</color>!", {"<color=#FF0000FF>h</color>", "<color=#FF0000FF>i</color>", "!"}},
      {"<b><size=30>A</size></b><i>B</i>", {"<size=30><b>A</b></size>", "<i>B</i>"}},
      {"<COLOR=red>x</COLOR>", {"<color=#FF0000FF>x</color>"}},
      // A character outside the basic plane is one letter of four bytes, kept whole.
      {"<b>\U00020BB7</b>\u3042", {"<b>\U00020BB7</b>", "\u3042"}},
      {"a<br>b", {"a", "<", "b", "r", ">", "b"}},
  };
  for (const Case& test : cases) {
    m_controller->Prepare(test.text, false);
    EXPECT_EQ(m_controller->Letters(), test.letters) << test.text;
  }
}

TEST_F(TextControllerTest, RubyRunsCoverTheirLettersAndCloseAtTheEndWhenLeftOpen) {
  m_controller->Prepare("<ruby=かん>漢字</ruby>です", false);
  ASSERT_EQ(m_controller->RubyRuns().size(), 1u);
  EXPECT_EQ(m_controller->RubyRuns()[0].start, 0);
  // The end index is inclusive: the two letters under the ruby are 0 and 1.
  EXPECT_EQ(m_controller->RubyRuns()[0].end, 1);
  EXPECT_EQ(m_controller->RubyRuns()[0].ruby, "かん");

  m_controller->Prepare("とき<ruby=とき>時", false);
  ASSERT_EQ(m_controller->RubyRuns().size(), 1u);
  EXPECT_EQ(m_controller->RubyRuns()[0].start, 2);
  EXPECT_EQ(m_controller->RubyRuns()[0].end, 2);
}

TEST_F(TextControllerTest, MissingGlyphsOfTheSceneFontsBecomeASpaceWithAPicture) {
  // The font name forms the prefix of the picture name, and the first character alone decides: the
  // x after the second one changes nothing.
  EXPECT_EQ(m_controller->GetCharaReplaceResourceName("\u699C", "scenefont-db"), "scenefont-db_glyph2");
  EXPECT_EQ(m_controller->GetCharaReplaceResourceName("\U00020BB7x", "scenefont-eb"), "scenefont-eb_glyph1");
  EXPECT_EQ(m_controller->GetCharaReplaceResourceName("\u699C", "Arial"), "");
  EXPECT_EQ(m_controller->GetCharaReplaceResourceName("a", "scenefont-db"), "");
}

TEST_F(TextControllerTest, AReplacedGlyphIsABareSpaceWhateverTheStyleAroundIt) {
  std::ifstream file(REGULAR_FONT_FILE, std::ios::binary);
  const auto font = MakeShared<engine::Font>(
      std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
  font->SetName("scenefont-db");
  m_box->GetComponent<engine::Text>()->SetFont(font);

  m_controller->Prepare("<color=#ff0000><b>a\u699Cb</b></color>", false);
  EXPECT_THAT(m_controller->Letters(),
              ElementsAre("<color=#FF0000FF><b>a</b></color>", "\u3000", "<color=#FF0000FF><b>b</b></color>"));
  ASSERT_EQ(m_controller->GlyphRuns().size(), 1u);
  EXPECT_EQ(m_controller->GlyphRuns()[0].start, 1);
  // A glyph run reuses the ruby field to carry its picture's name.
  EXPECT_EQ(m_controller->GlyphRuns()[0].ruby, "scenefont-db_glyph2");
}

}  // namespace
}  // namespace tunora
