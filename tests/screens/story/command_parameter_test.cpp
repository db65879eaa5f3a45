/*
 * Runs small scripts through the story VM to check the commands that declare and assign variables.
 * The fixture registers those commands, a script runs, and the tests then read the variables, the
 * calls made by the log command and the errors gathered on the way. A bad line must leave an error
 * and let the lines after it run.
 */
#include "screens/story/script/command_parameter.h"
#include "tests/screens/story/script_fixture.h"

namespace tunora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CommandParameterTest : public ScriptTest {
 protected:
  CommandParameterTest() { CommandParameter::Register(); }
};

TEST_F(CommandParameterTest, DeclaresAndAssignsTypedVariables) {
  // The second declaration of n is ignored without an error: s is built from n after it and still
  // reads 3. The names in braces are filled in when s is declared, so the later change of who does
  // not reach it.
  Run("label: start\n"
      "var int n=3\n"
      "var int n=7\n"
      "var float f=1.5\n"
      "var bool b=TRUE\n"
      "var string who=\"Rin\"\n"
      "var string s=\"{who}, {n}<br>and more\"\n"
      "var string plain=bare\n"
      "varSet n=4\n"
      "varSet who=\"Aoi, again\"\n"
      "if n == 4\n"
      "log four\n"
      "endif\n");
  // varSet stores the text "4" even though n was declared an int, and the comparison n == 4 in the
  // script holds all the same.
  EXPECT_EQ(*Vm().GetEnvironment().GetSymbol("n"), VarValue(std::string("4")));
  EXPECT_EQ(*Vm().GetEnvironment().GetSymbol("f"), VarValue(1.5f));
  EXPECT_EQ(*Vm().GetEnvironment().GetSymbol("b"), VarValue(true));
  EXPECT_EQ(*Vm().InternalGetString("s"), "Rin, 3\nand more");
  EXPECT_EQ(*Vm().InternalGetString("plain"), "bare");
  EXPECT_EQ(*Vm().InternalGetString("who"), "Aoi, again");
  EXPECT_THAT(calls, ElementsAre("four"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(CommandParameterTest, BadDeclarationsAndAssignmentsAreLoggedAndTheRunGoesOn) {
  const struct {
    const char* line;
    std::vector<const char*> errors;
  } cases[] = {
      {"var int n=x", {"line 2", "n=x is not an integer"}},
      {"var float f=half", {"f=half is not a number"}},
      {"var bool b=yes", {"b=yes is not true or false"}},
      {"var short s=1", {"Variable Type not Supported!! : s"}},
      {"var n", {"is not \"type name=value\""}},
      {"var int _SELECTION=2", {"Variable(_SELECTION) is internally RESERVED!!"}},
      {"varSet nothing", {"is not name=value"}},
      {"varSet missing=1", {"Variable not found!! FieldName: missing", "Variable Not Declared! : missing"}},
      {"varSet _SELECTION=1",
       {"Accessing Reserved var is FORBIDDEN! FieldName: _SELECTION", "internally RESERVED", "Variable Not Declared!"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.line);
    // Each line gets a VM cleared of the previous one's variables, so the commands it needs, log
    // included, are registered again after the clearing.
    ScriptVM::GetInstance().CleanUp();
    CommandParameter::Register();
    Vm().AddCommand("log", [this](const std::vector<std::string>& args, Program&) { calls.push_back(args[0]); });
    calls.clear();
    const auto state = Run(std::string("label: start\n") + test.line + "\nlog after\n");
    EXPECT_THAT(calls, ElementsAre("after"));
    std::string errors;
    // The errors are joined into one text, so a case can name parts from several of them without
    // fixing their number or order.
    for (const std::string& error : TakeErrors()) errors += error + "\n";
    for (const char* error : test.errors) EXPECT_THAT(errors, HasSubstr(error));
    // Holds for the two lines that try to set the reserved variable as well: neither 2 nor 1 gets
    // through.
    EXPECT_EQ(Vm().InternalGetInt("_SELECTION"), 0);
  }
}

}  // namespace
}  // namespace tunora
