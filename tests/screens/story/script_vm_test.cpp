/*
 * Runs compiled scripts on the shared machine and checks conditions, jumps, stop flags, errors,
 * breakpoints and variables. CreateState looks up the start label, and Exec then runs steps until
 * the list ends, the script exits, a flag of the state holds it or the state is in error. The
 * tests observe a run through commands they register: log appends to calls, and others raise a
 * flag or throw from inside a step. Errors are kept in two places: logged ones are fetched with
 * TakeErrors and need not stop the run, while those in ErrorDetail do.
 */
#include <stdexcept>

#include "screens/story/script/script_vm.h"
#include "tests/screens/story/script_fixture.h"

namespace tunora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Type = VarClass::eVARTYPE;

class ScriptVMTest : public ScriptTest {};

TEST_F(ScriptVMTest, Conditions) {
  struct Case {
    const char* condition;
    bool result;
    const char* error;  // a part of the one logged error, or null for none
  };
  // A bare word that names no variable is taken as text, so "missing == 1" sets a text against a
  // number and logs a mismatch; in that message True marks the number side. Texts can be compared
  // only for being equal or not: "apple < pear" is false without an error.
  const Case cases[] = {
      {"apple == apple", true, nullptr},
      {"apple != pear", true, nullptr},
      {"apple < pear", false, nullptr},
      {"3 < 10", true, nullptr},
      {"10 <= 3", false, nullptr},
      {"n == 1", true, nullptr},
      {"n==1", true, nullptr},
      {"n >= 2", false, nullptr},
      {"missing == 1", false, "leftType(False) MISMATCH rightType(True)"},
      {"s == hello", true, nullptr},
      {"s == \"hello\"", true, nullptr},
      {"s < \"hello\"", false, nullptr},
      {"s < 5", false, "leftType(False) MISMATCH rightType(True)"},
      {"\"1\" == 1", false, "leftType(False) MISMATCH rightType(True)"},
      {"f >= 1.5", true, nullptr},       // reads "f >= 1": 1.2 is not below 1
      {"count  >= 10", false, nullptr},  // reads "coun", "", "t": no operator
      {"apple pear", false, nullptr},
      {"", false, nullptr},
      {"four == 4", true, nullptr},  // an INT variable holding the text "4"
      {"b == 1", false, "variable(b) has no number value"},
      {"junk == 1", false, "variable(junk) has no number value"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.condition);
    ScriptVM::GetInstance().CleanUp();
    Vm().AddCommand("log", [this](const std::vector<std::string>& args, Program&) { calls.push_back(args[0]); });
    calls.clear();
    Vm().InternalDeclareValue("n", 1, Type::INT);
    Vm().InternalDeclareValue("s", std::string("hello"), Type::STRING);
    Vm().InternalDeclareValue("f", 1.2f, Type::FLOAT);
    Vm().InternalDeclareValue("count", 100, Type::INT);
    // A variable declared INT may hold a text. It counts as a number only if the text reads as
    // one, which "4" does and "x1" below does not.
    Vm().InternalDeclareValue("four", std::string("4"), Type::INT);
    Vm().InternalDeclareValue("b", true, Type::BOOL);
    Vm().InternalDeclareValue("junk", std::string("x1"), Type::INT);
    Run(std::string("label: start\nif ") + test.condition + "\nlog yes\nendif\n");
    // The log is the only step inside the if, so calls has an entry exactly when the condition
    // held.
    EXPECT_EQ(!calls.empty(), test.result);
    const std::vector<std::string> errors = TakeErrors();
    if (test.error) {
      EXPECT_THAT(errors, ElementsAre(HasSubstr(test.error)));
    } else {
      EXPECT_THAT(errors, IsEmpty());
    }
  }
}

TEST_F(ScriptVMTest, RunStopsAfterInputWithThePositionOnTheNextLine) {
  Vm().Load("label: start\nlog a\nwaitTap\nlog b\nlog c\n");
  auto state = Vm().CreateState("start");
  // The command needs the state, so it is registered after Load and CreateState. That works
  // because a command is looked up when its step runs, not when the script is compiled.
  Vm().AddCommand("waitTap", [&](const std::vector<std::string>&, Program&) { state->Input = true; });
  state->Exec(false);
  EXPECT_THAT(calls, ElementsAre("a"));
  // The step that raised Input is complete and the count has moved on to "log b". The next Exec
  // runs nothing while the flag stands, and clearing it resumes there without repeating waitTap.
  EXPECT_EQ(state->GetProgramCount(), 2);
  state->Exec(false);
  EXPECT_THAT(calls, ElementsAre("a"));
  state->Input = false;
  state->Exec(false);
  EXPECT_THAT(calls, ElementsAre("a", "b", "c"));
  EXPECT_TRUE(state->End());
}

TEST_F(ScriptVMTest, JumpsAndSubroutines) {
  struct Case {
    const char* script;
    std::vector<std::string> calls;
    const char* errorDetail;
  };
  // Without an exit the third script walks into sub a second time after the gosub has returned,
  // and that return finds no return point: "in", "after", "in". In "goto end ;" only the semicolon
  // is cut, so the name looked up is "end " with its blank, which is not the label end.
  const Case cases[] = {
      {"goto b\nlabel: a\nlog a\nlabel: b\nlog b", {"b"}, ""},
      {"gosub sub\nlog after\nexit\nlabel: sub\nlog in\nreturn", {"in", "after"}, ""},
      {"gosub sub\nlog after\nlabel: sub\nlog in\nreturn", {"in", "after", "in"}, "return point stack is empty.\n"},
      {"log a\nexit\nlog b", {"a"}, ""},
      {"log a\nexitNow\nlog b", {"a"}, ""},
      {"log a\ngotoEnd\nlabel: End\nlog b", {"a"}, "LABEL not found. ''\n"},
      {"goto end ;\nlabel: end\nlog b", {}, "LABEL not found. 'end '\n"},
      {"goto nowhere\nlog b", {}, "LABEL not found. 'nowhere'\n"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.script);
    ScriptVM::GetInstance().CleanUp();
    Vm().AddCommand("log", [this](const std::vector<std::string>& args, Program&) { calls.push_back(args[0]); });
    calls.clear();
    const auto state = Run(std::string("label: start\n") + test.script + "\n");
    EXPECT_THAT(calls, testing::ElementsAreArray(test.calls));
    EXPECT_EQ(state->ErrorDetail(), test.errorDetail);
    EXPECT_EQ(state->Error(), *test.errorDetail != 0);
    // A run in error never continues.
    state->Exec(false);
    EXPECT_EQ(calls.size(), test.calls.size());
  }
}

TEST_F(ScriptVMTest, EachStopFlagHoldsTheRunAfterTheStepThatRaisedIt) {
  using Flag = bool VMState::*;
  // Pointers to members let one loop raise each flag through the same hold command.
  const std::pair<const char*, Flag> flags[] = {{"Input", &VMState::Input},
                                                {"SkipInput", &VMState::SkipInput},
                                                {"Pause", &VMState::Pause},
                                                {"Wait", &VMState::Wait},
                                                {"Lock", &VMState::Lock}};
  for (const auto& [name, flag] : flags) {
    SCOPED_TRACE(name);
    ScriptVM::GetInstance().CleanUp();
    calls.clear();
    Vm().AddCommand("log", [this](const std::vector<std::string>& args, Program&) { calls.push_back(args[0]); });
    Vm().Load("label: start\nlog a\nhold\nlog b\n");
    auto state = Vm().CreateState("start");
    // The state is captured by reference and lives for one turn of the loop only, so hold has to
    // be registered anew for each flag.
    Vm().AddCommand("hold", [&state, flag](const std::vector<std::string>&, Program&) { (*state).*flag = true; });
    state->Exec(false);
    // The first call stops after hold; this one must do nothing as long as the flag is set.
    state->Exec(false);
    EXPECT_THAT(calls, ElementsAre("a"));
    EXPECT_EQ(state->GetProgramCount(), 2);
    (*state).*flag = false;
    state->Exec(false);
    EXPECT_THAT(calls, ElementsAre("a", "b"));
  }
}

TEST_F(ScriptVMTest, AnUnknownStartLabelGivesARunInError) {
  // The script has a step but no label. CreateState still returns a state, and its error is there
  // before any Exec, so callers can check it first.
  Vm().Load("log a\n");
  const auto state = Vm().CreateState("start");
  EXPECT_TRUE(state->Error());
  EXPECT_EQ(state->ErrorDetail(), "LABEL not found. 'start'\n");
}

TEST_F(ScriptVMTest, AnUnknownCommandIsLoggedAndSkipped) {
  const auto state = Run("label: start\nnoSuchThing a=1\nlog b\n");
  EXPECT_THAT(calls, ElementsAre("b"));
  EXPECT_FALSE(state->Error());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("COMMAND not found. 'noSuchThing'")));
}

TEST_F(ScriptVMTest, AThrowingCommandIsLoggedWithItsLineAndTheRunGoesOn) {
  int runs = 0;
  Vm().AddCommand("fade", [&](const std::vector<std::string>&, Program&) {
    // Counted before the throw, so a step that was tried again after its failure would show as 2.
    ++runs;
    throw std::invalid_argument("duration=half is not a number");
  });
  const auto state = Run("label: start\nlog a\nfade duration=half\nlog b\n");
  EXPECT_EQ(runs, 1);
  EXPECT_THAT(calls, ElementsAre("a", "b"));
  EXPECT_TRUE(state->End());
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("line 3"));
  EXPECT_THAT(errors[0], HasSubstr("fade duration=half"));
  EXPECT_THAT(errors[0], HasSubstr("duration=half is not a number"));
}

TEST_F(ScriptVMTest, ABreakpointPausesBeforeItsStep) {
  Vm().Load("label: start\nlog a\nlog b\n");
  // The mark sits on the compiled step, so it can be set only after Load. Labels make no step,
  // hence index 1 is "log b".
  Vm().GetProgramData().ProgramList()[1].debugInfo.isBreakPoint = true;
  auto state = Vm().CreateState("start");
  state->Exec(false);
  EXPECT_THAT(calls, ElementsAre("a"));
  // Unlike a flag raised by a command, this pause comes before the step, so "log b" is still to be
  // run on resuming.
  EXPECT_TRUE(state->Pause);
  Vm().GetProgramData().ProgramList()[1].debugInfo.isBreakPoint = false;
  state->Pause = false;
  state->Exec(false);
  EXPECT_THAT(calls, ElementsAre("a", "b"));
}

TEST_F(ScriptVMTest, SkipModeReachesTheStep) {
  std::vector<bool> skips;
  Vm().AddCommand("see", [&](const std::vector<std::string>&, Program& program) { skips.push_back(program.isSkip); });
  Vm().Load("label: start\nsee\nsee\n");
  auto state = Vm().CreateState("start");
  // Skip mode does not leave steps out: both run, and each finds isSkip set in the Program it is
  // given.
  state->Exec(true);
  EXPECT_THAT(skips, ElementsAre(true, true));
}

TEST_F(ScriptVMTest, DeclaringAndSettingVariables) {
  // The result tells whether the name was declared already, not whether the call worked: the first
  // call stores 3 and gives false, the second gives true and its 7 is dropped. InternalSetValue is
  // the other way round and gives true when it has stored the value.
  EXPECT_FALSE(Vm().InternalDeclareValue("n", 3, Type::INT));
  EXPECT_TRUE(Vm().InternalDeclareValue("n", 7, Type::INT));
  EXPECT_EQ(Vm().InternalGetInt("n"), 3);
  EXPECT_TRUE(Vm().InternalSetValue("n", std::string("4")));
  EXPECT_EQ(Vm().InternalGetInt("n"), 0);  // it holds a text now
  EXPECT_FALSE(Vm().InternalSetValue("missing", 1));

  // A reserved name is refused by both calls, with one logged error each. Declaring gives false
  // here too, so false alone does not prove that a value was stored.
  EXPECT_FALSE(Vm().InternalDeclareValue("_SELECTION", 1, Type::INT));
  EXPECT_FALSE(Vm().InternalSetValue("_SELECTION", 2));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Variable(_SELECTION) is internally RESERVED!!"),
                                        HasSubstr("Variable(_SELECTION) is internally RESERVED!!")));
  EXPECT_EQ(Vm().InternalGetInt("_SELECTION"), 0);

  // The host's initial value replaces the declared one when its kind matches, once.
  host.initial["hero"] = std::string("Rin");
  host.initial["level"] = std::string("high");
  Vm().InternalDeclareValue("hero", std::string("nobody"), Type::STRING);
  Vm().InternalDeclareValue("level", 1, Type::INT);
  EXPECT_EQ(*Vm().InternalGetString("hero"), "Rin");
  EXPECT_EQ(Vm().InternalGetInt("level"), 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Variable Type Mismatch!! Var(level)")));
  // TakeVariableInit erases an entry as it hands it out, so the mismatching text for level is used
  // up as well, although the declared 1 stayed in force.
  EXPECT_TRUE(host.initial.empty());
}

TEST_F(ScriptVMTest, DebugLabelHelpers) {
  // The labels stand at steps 0 (start), 1 (A), 3 (B) and 5 (C). From step 4 the last label is B,
  // and GotoLastLabel goes back to the one before it, A, so the count becomes 1 - 1 = 0. It also
  // clears Input, which would otherwise hold the next run.
  Vm().Load("label: start\nlog 0\nlabel: A\nlog 1\nlog 1\nlabel: B\nlog 2\nlog 2\nlabel: C\nlog 3\n");
  auto state = Vm().CreateState("start");
  state->SetProgramCount(4);  // between B and C
  EXPECT_EQ(state->FindLastLabel(), "B");
  state->Input = true;
  state->GotoLastLabel();
  EXPECT_EQ(state->GetProgramCount(), 0);  // A's position less one
  EXPECT_FALSE(state->Input);

  state->SetProgramCount(2);  // between A and B: the label before A is "start"
  state->GotoLastLabel();
  // The label before A is start at step 0, and in that case the count stays where it was.
  EXPECT_EQ(state->GetProgramCount(), 2);
  state->SetProgramCount(0);
  // Step 0 yields no label name even though start stands there.
  EXPECT_EQ(state->FindLastLabel(), "");
}

TEST_F(ScriptVMTest, VariableTexts) {
  // Floats are written in their short form, although 0.1f is not exactly 0.1, and truth values are
  // capitalised.
  EXPECT_EQ(VarValueText(1.5f), "1.5");
  EXPECT_EQ(VarValueText(0.1f), "0.1");
  EXPECT_EQ(VarValueText(true), "True");
  EXPECT_EQ(VarValueText(-3), "-3");
  EXPECT_EQ(VarClass("n", Type::INT, 2, false).ToString(),
            "VarClass(varName=n, varValue=2, varType=INT, isReserved=False)");
  // The kind of the value decides, not its size: the int 5 fits an INT variable, while 5.0f does
  // not, although it is a whole number.
  EXPECT_TRUE(VarClass::MatchType(VarClass("n", Type::INT, 2, false), 5));
  EXPECT_FALSE(VarClass::MatchType(VarClass("n", Type::INT, 2, false), 5.0f));
}

}  // namespace
}  // namespace tunora
