/*
 * Compiles short scripts into a flat list of steps and checks how lines are cut into arguments,
 * how blocks turn into tests and jumps, which steps are inserted, and which labels and line
 * numbers are kept. Run loads a script, creates a state at the label start and executes it; tests
 * that need only the compiled list call Load. The machine is one shared instance and a second Load
 * appends to the first, so table cases call CleanUp before each script and then register their
 * commands again.
 */
#include "screens/story/script/program_data.h"
#include "tests/screens/story/script_fixture.h"

namespace tunora {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

class ProgramDataTest : public ScriptTest {
 protected:
  const std::vector<Program>& Programs() { return Vm().GetProgramData().ProgramList(); }
  // Gives the text of each compiled step in order. Inserted steps and jumps appear too, under
  // names that the script does not contain, such as AddRelativeJump.
  std::vector<std::string> DebugLines() {
    std::vector<std::string> lines;
    for (const Program& program : Programs()) lines.push_back(program.debugInfo.commandLine);
    return lines;
  }
};

TEST_F(ProgramDataTest, LinesAreClassifiedAndArgumentsCut) {
  struct Case {
    const char* line;
    std::vector<std::string> calls;
  };
  // Arguments are split at commas and lose their leading blanks but keep trailing ones, so "a ,b,
  // c" gives "a ", "b" and "c". An empty argument ends the list: "a,,b" gives only "a". Semicolons
  // are cut at the end of the line, while the one inside "a; b" stays.
  const Case cases[] = {
      {"log a ,b,  c", {"a |b|c"}},
      {"  log x;", {"x"}},
      {"log x ; ;  ", {"x "}},
      {"log a,,b", {"a"}},
      {"log", {""}},
      {"log a; b", {"a; b"}},
      {"// log a", {}},
      {"# log a", {}},
      {"", {}},
      {"log\tgrüße,über", {"grüße|über"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.line);
    ScriptVM::GetInstance().CleanUp();
    Vm().AddCommand("log", [this](const std::vector<std::string>& args, Program&) {
      std::string line;
      for (const std::string& argument : args) line += (line.empty() ? "" : "|") + argument;
      calls.push_back(line);
    });
    calls.clear();
    Run(std::string("label: start\n") + test.line + "\n");
    EXPECT_THAT(calls, ElementsAreArray(test.calls));
  }
}

TEST_F(ProgramDataTest, ShownTextLinesCallTextWithTheWholeRest) {
  std::vector<std::string> texts;
  Vm().AddTextCommand([&](const std::vector<std::string>& args, Program&) { texts = args; });
  // The apostrophe after the indent marks shown text. The rest is one argument, so its commas do
  // not split it and its trailing blanks survive.
  Run("label: start\n  'Hello, you, there  \n");
  EXPECT_THAT(texts, ElementsAre("Hello, you, there  "));
}

TEST_F(ProgramDataTest, LabelsNeedTheColonRightAfterTheWordAndALetterFirst) {
  // A label line makes no step of its own but stores the index of the next one: "a" stands before
  // the first step and gets 0, "b" follows one step and gets 1.
  Vm().Load("label: a\nlog 1\nlabel:b\nlog 2\nlabel :c\nLabel: d\nlabel: 9x\n");
  EXPECT_EQ(Vm().GetProgramData().Labels().size(), 2u);
  EXPECT_EQ(Vm().GetProgramData().Labels().at("a"), 0);
  EXPECT_EQ(Vm().GetProgramData().Labels().at("b"), 1);
  // The others are commands.
  EXPECT_THAT(DebugLines(), ElementsAre("log 1", "log 2", "label :c", "Label: d", "label: 9x"));
}

TEST_F(ProgramDataTest, WholeLineArgumentForTextSetVarSetAndStringDeclarations) {
  std::vector<std::vector<std::string>> seen;
  const auto record = [&](const std::vector<std::string>& args, Program&) { seen.push_back(args); };
  Vm().AddCommand("textSet", record);
  Vm().AddCommand("varSet", record);
  Vm().AddCommand("var", record);
  // The comma split tears a quoted text like "A, B" apart, so these commands also get the whole
  // line as their last argument, without indent and closing semicolon. For var this holds for the
  // string kind only; "var int i=1" arrives as a single argument.
  Run("label: start\n"
      "  textSet target=box, text=\"A, B\";\n"
      "varSet n=4\n"
      "var string s=\"x, y\"\n"
      "var int i=1\n");
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_THAT(seen[0], ElementsAre("target=box", "text=\"A", "B\"", "textSet target=box, text=\"A, B\""));
  EXPECT_THAT(seen[1], ElementsAre("n=4", "varSet n=4"));
  EXPECT_THAT(seen[2], ElementsAre("string s=\"x", "y\"", "var string s=\"x, y\""));
  EXPECT_THAT(seen[3], ElementsAre("int i=1"));

  // In debug mode the line is wrapped so that it shows clear.
  ScriptVM::GetInstance().CleanUp();
  // The flag is static and has to be set before the script is loaded and run. The fixture's
  // constructor sets it to false again for the next test, so it needs no reset here.
  CoreDebug::isDebugMode = true;
  Vm().AddCommand("varSet", record);
  seen.clear();
  Run("label: start\nvarSet n=5\n");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].back(), "<color=#00000000>varSet n=5</color>");
}

TEST_F(ProgramDataTest, BlockLayoutsAndTheBranchesTheyRun) {
  struct Case {
    const char* script;
    int programs;
    std::vector<std::vector<std::string>> callsForX;  // for x = 1, 2, 3
  };
  // The step count is one test for each if or elif, one jump closing each branch that another
  // branch follows, and one step for each log; endif adds none. The second script has 1 test, 3
  // logs, 1 jump and 2 logs, which makes 7.
  const Case cases[] = {
      {"if x == 1\nlog a\nlog b\nlog c\nendif\nlog z", 5, {{"a", "b", "c", "z"}, {"z"}, {"z"}}},
      {"if x == 1\nlog a\nlog b\nlog c\nelse\nlog d\nlog e\nendif", 7, {{"a", "b", "c"}, {"d", "e"}, {"d", "e"}}},
      {"if x == 1\nlog a\nelif x == 2\nlog b\nendif\nlog z", 6, {{"a", "z"}, {"b", "z"}, {"z"}}},
      {"if x == 1\nlog a\nelif x == 2\nlog b\nelse\nlog c\nendif\nlog z", 8, {{"a", "z"}, {"b", "z"}, {"c", "z"}}},
      {"if x == 1\nlog a\nelif x == 2\nlog b\nelif x == 3\nlog c\nelse\nlog d\nendif\nlog z",
       11,
       {{"a", "z"}, {"b", "z"}, {"c", "z"}}},
      {"if x != 3\nif x == 1\nlog a\nelse\nlog b\nendif\nlog c\nelse\nlog d\nendif",
       8,
       {{"a", "c"}, {"b", "c"}, {"d"}}},
      // A missing endif extends the block to the end.
      {"if x == 2\nlog a\nlog b", 3, {{}, {"a", "b"}, {}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.script);
    for (int x = 1; x <= 3; ++x) {
      ScriptVM::GetInstance().CleanUp();
      Vm().AddCommand("log", [this](const std::vector<std::string>& args, Program&) { calls.push_back(args[0]); });
      calls.clear();
      // Declared from here and not by a var line, so that x adds no step to the counted list.
      Vm().InternalDeclareValue("x", x, VarClass::eVARTYPE::INT);
      const auto state = Run(std::string("label: start\n") + test.script + "\n");
      EXPECT_EQ(static_cast<int>(Programs().size()), test.programs);
      EXPECT_THAT(calls, ElementsAreArray(test.callsForX[x - 1])) << "x = " << x;
      EXPECT_TRUE(state->End());
    }
  }
}

TEST_F(ProgramDataTest, DeepNestingCompilesWithoutRecursion) {
  std::string script = "label: start\n";
  constexpr int DEPTH = 100000;
  // A compiler that called itself for each nested block could run out of stack at this depth. Only
  // half of the blocks are closed below; the others reach to the end of the script. The 100000
  // tests and one log make DEPTH + 1 steps, and as numbering starts at 0 the log has the number
  // DEPTH.
  for (int i = 0; i < DEPTH; ++i) script += "if 1 == 1\n";
  script += "log deep\n";
  for (int i = 0; i < DEPTH / 2; ++i) script += "endif\n";
  Run(script);
  EXPECT_THAT(calls, ElementsAre("deep"));
  EXPECT_EQ(static_cast<int>(Programs().size()), DEPTH + 1);
  EXPECT_EQ(Programs().back().sId, DEPTH);
}

TEST_F(ProgramDataTest, AStrayBlockWordEndsCompilingAndLeavesStepsUnnumbered) {
  // No block is open at this endif, so compiling ends there: "log b" never becomes a step, and
  // "log a" keeps -1 as its number.
  Vm().Load("log a\nendif\nlog b\n");
  ASSERT_EQ(Programs().size(), 1u);
  EXPECT_EQ(Programs()[0].sId, -1);

  // An else at the outermost level compiles its own block to its endif, then stops.
  ScriptVM::GetInstance().CleanUp();
  Vm().Load("log a\nelse\nlog b\nendif\nlog c\n");
  EXPECT_THAT(DebugLines(), ElementsAre("log a", "AddRelativeJump", "log b"));
}

TEST_F(ProgramDataTest, InsertedCommandsFollowTextSetTweensAndInput) {
  struct Case {
    const char* line;
    std::vector<std::string> steps;       // debug lines
    std::vector<std::string> soundCalls;  // arguments of the inserted soundPlay
  };
  // A voice argument or a csv reference to a voice makes textSet insert a soundPlay, with useCsv
  // telling which of them it was. Quotes are gone from the path by then. The spelling counts, as
  // the arguments are compared as text: textSet passes "False" or "True", move passes "false".
  // sprite has an se as well but gets no sound step.
  const Case cases[] = {
      {"textSet target=t, voice=\"sound/voice/a\"",
       {"textSet target=t, voice=\"sound/voice/a\"", "InternalAddCommand:soundPlay"},
       {"voice=sound/voice/a|loop=false|useCsv=False"}},
      {"textSet target=t, csv=C_text@id::1@voice",
       {"textSet target=t, csv=C_text@id::1@voice", "InternalAddCommand:soundPlay"},
       {"voice=C_text@id::1@voice|loop=false|useCsv=True"}},
      {"textSet target=t, csv=C@id::1@v, voice=v1",
       {"textSet target=t, csv=C@id::1@v, voice=v1", "InternalAddCommand:soundPlay"},
       {"voice=v1|loop=false|useCsv=False"}},
      {"textSet target=t, text=\"hi\"", {"textSet target=t, text=\"hi\""}, {}},
      {"move target=a, se=\"se_001\", x=3",
       {"move target=a, se=\"se_001\", x=3", "InternalAddCommand:soundPlay"},
       {"se=se_001|loop=false|useCsv=false"}},
      {"sprite name=a, se=se_001", {"sprite name=a, se=se_001"}, {}},
      {"input", {"input", "InternalAddCommand:soundStop", "InternalAddCommand:live2dLipMove"}, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.line);
    ScriptVM::GetInstance().CleanUp();
    std::vector<std::string> sounds, stops, lips;
    const auto joined = [](const std::vector<std::string>& args) {
      std::string line;
      for (const std::string& argument : args) line += (line.empty() ? "" : "|") + argument;
      return line;
    };
    // These commands do nothing themselves, so whatever reaches sounds, stops and lips comes from
    // the inserted steps.
    for (const char* name : {"textSet", "move", "sprite", "input"}) Vm().AddCommand(name, [](auto&, auto&) {});
    Vm().AddCommand("soundPlay",
                    [&](const std::vector<std::string>& args, Program&) { sounds.push_back(joined(args)); });
    Vm().AddCommand("soundStop",
                    [&](const std::vector<std::string>& args, Program&) { stops.push_back(joined(args)); });
    Vm().AddCommand("live2dLipMove",
                    [&](const std::vector<std::string>& args, Program&) { lips.push_back(joined(args)); });
    Run(std::string("label: start\n") + test.line);
    EXPECT_THAT(DebugLines(), ElementsAreArray(test.steps));
    EXPECT_THAT(sounds, ElementsAreArray(test.soundCalls));
    if (std::string(test.line) == "input") {
      EXPECT_THAT(stops, ElementsAre("voice"));
      EXPECT_THAT(lips, ElementsAre("duration=0"));
    }
    for (const Program& program : Programs()) {
      if (program.debugInfo.commandLine.starts_with("InternalAddCommand")) EXPECT_EQ(program.debugInfo.lineNumber, 0);
    }
  }
}

TEST_F(ProgramDataTest, DuplicateLabelIsLoggedAndTheRunRefused) {
  // The duplicate is reported while loading, with the line of the second definition. The run is
  // then refused as a whole: even the first "log a" is not executed.
  Vm().Load("label: start\nlog a\nlabel: start\nlog b\n");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("LABEL defined twice. 'start' (line 3)")));
  const auto state = Vm().CreateState("start");
  state->Exec(false);
  EXPECT_TRUE(state->Error());
  EXPECT_THAT(state->ErrorDetail(), HasSubstr("LABEL defined twice. 'start'"));
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(ProgramDataTest, LineNumbersCountScriptLinesAcrossBlocks) {
  Vm().Load("label: start\nif 1 == 1\n  log a\nendif\ngoto x\n");
  ASSERT_EQ(Programs().size(), 3u);
  EXPECT_EQ(Programs()[0].debugInfo.lineNumber, 0);
  EXPECT_EQ(Programs()[1].debugInfo.lineNumber, 3);
  EXPECT_EQ(Programs()[2].debugInfo.lineNumber, 5);
}

TEST_F(ProgramDataTest, ASecondLoadAppendsAndItsLabelsIndexTheWholeList) {
  Vm().Load("label: start\nlog a\ngoto more\n");
  Vm().Load("label: more\nlog b\n");
  // The first script fills steps 0 and 1, so the label of the second points at 2.
  EXPECT_EQ(Vm().GetProgramData().Labels().at("more"), 2);
  // The empty script adds no step. The goto was loaded before its label existed and still reaches
  // it, so the target is looked up when the step runs.
  Run("");
  EXPECT_THAT(calls, ElementsAre("a", "b"));
}

}  // namespace
}  // namespace tunora
