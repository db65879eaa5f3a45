/*
 * Checks the text steps that a script line goes through: cutting the statement end, trimming,
 * removing quotes, reading a quoted field, and filling in variables and tags. Most tests are
 * tables of input and expected output, run through static functions. Only FormatText depends on
 * state, as it reads the variables that the test declares in the script machine beforehand.
 */
#include "screens/story/script/text_formatter.h"
#include "tests/screens/story/script_fixture.h"

namespace tunora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TextFormatterTest : public ScriptTest {};

// The cut takes a trailing run of semicolons and spaces, starting at its first semicolon: "log a ;
// ;  " loses "; ;  " and keeps the space before it. Without a semicolon trailing spaces stay, and
// a tab after the semicolon prevents the cut.
TEST_F(TextFormatterTest, FormatLineCutsTheTrailingStatementEnd) {
  const std::pair<const char*, const char*> cases[] = {
      {"log a;", "log a"},
      {"log a ;", "log a "},
      {"log a ; ;  ", "log a "},
      {"log a   ", "log a   "},
      {"log a; b", "log a; b"},
      {"log a;\t", "log a;\t"},
      {";;", ""},
      {"", ""},
  };
  for (const auto& [line, formatted] : cases) EXPECT_EQ(TextFormatter::FormatLine(line), formatted) << line;
}

TEST_F(TextFormatterTest, SpacesQuotesAndQuotedFields) {
  EXPECT_EQ(TextFormatter::RemoveSpaceOnHeadTail(" \t a b \t"), "a b");
  EXPECT_EQ(TextFormatter::RemoveSpaceOnHeadTail(" \t "), "");
  // All the quotes are removed, not just the outer pair, so the two quoted parts join into one
  // path.
  EXPECT_EQ(TextFormatter::FormatPath("\"bg/a\"\"b\""), "bg/ab");

  const struct {
    const char* line;
    const char* field;
    const char* result;
  } cases[] = {
      {"textSet target=t, text=\"A, B\"", "text", "A, B"},
      {"textSet target=t, name=\"Rin\"", "text", "fallback"},
      {"textSet target=t, text=\"\"", "text", "fallback"},
      {"textSet target=t, text=\"open", "text", "fallback"},
      {"textSet target=t, subtext=\"x\"", "text", "x"},  // the field is matched as plain text
      {"text=\"first\" only", "text", "fallback"},       // an empty leading piece is dropped
      {"var string s=\"x, y\"", "s", "x, y"},
  };
  // A missing field, an empty value and an unclosed quote all give the fallback, so a caller
  // cannot tell them apart by the result.
  for (const auto& test : cases) {
    EXPECT_EQ(TextFormatter::ExtractFromQuotation(test.line, "fallback", test.field), test.result) << test.line;
  }
}

TEST_F(TextFormatterTest, FormatTextReplacesVariablesThenTags) {
  // The value itself holds a tag. It comes out as a line break only because variables are replaced
  // before tags.
  Vm().InternalDeclareValue("name", std::string("Rin<br>"), VarClass::eVARTYPE::STRING);
  Vm().InternalDeclareValue("n", 3, VarClass::eVARTYPE::INT);
  Vm().InternalDeclareValue("f", 0.5f, VarClass::eVARTYPE::FLOAT);
  const std::pair<const char*, const char*> cases[] = {
      {"{name}says<br>hi", "Rin\nsays\nhi"},
      {"{n} and {n}, {f}", "3 and 3, 0.5"},
      {"{_SELECTION}", "0"},
      {"<quote>a<comma>b<quote>", "\"a,b\""},
      {"{}", "{}"},
      {"}{", "}{"},
      {"{a{n}}", "{a3}"},
      {"", ""},
  };
  // Only the innermost braces are looked up, and the result is not looked up again: "{a{n}}"
  // becomes "{a3}" and stays so, without an error. Empty or reversed braces pass through
  // unchanged.
  for (const auto& [text, formatted] : cases) EXPECT_EQ(TextFormatter::FormatText(text), formatted) << text;
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

// Both places are filled from one lookup failure, so a name used twice is reported once.
TEST_F(TextFormatterTest, AnUndeclaredVariableBecomesNotAvailableWithOneError) {
  EXPECT_EQ(TextFormatter::FormatText("{who} and {who}"), "{N/A} and {N/A}");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[TextFormater] variable{who} is not declared yet!!")));
}

}  // namespace
}  // namespace tunora
