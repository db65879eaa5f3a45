/*
 * Runs short scripts through VazararovManager and checks on which frame their lines are reached
 * and how the run ends. Start begins a script and runs it up to its first hold; stepping frames
 * lets it go on. A mark line adds its word to marks and its frame number to markFrames, while
 * ends, errors and stops record what the manager reports. Frames last 1/30 s, so the waits in
 * seconds turn into frame counts.
 */
#include "screens/story/stage/vazararov_manager.h"

#include "engine/core/time.h"
#include "engine/device/file_io.h"
#include "engine/text/text.h"
#include "screens/story/stage/text_controller.h"
#include "screens/story/stage/tween_manager.h"
#include "tests/screens/story/stage/stage_fixture.h"

namespace tunora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using VazararovManagerTest = StageTest;

TEST_F(VazararovManagerTest, ACreatingCommandHoldsTheRunForTheRestOfItsFrameAndTheNext) {
  // The first make holds the run for its own frame and the next, so b comes 2 frames after a. Two
  // makes follow b and each costs the same 2 frames, which puts c 4 frames later.
  Start("label: start\nmark a\nmake\nmark b\nmake\nmake\nmark c\n");
  ASSERT_THAT(marks, ElementsAre("a"));
  StepFrames(1);
  EXPECT_THAT(marks, ElementsAre("a")) << "the whole next frame is skipped";
  StepFrames(1);
  ASSERT_THAT(marks, ElementsAre("a", "b"));
  EXPECT_EQ(markFrames[1] - markFrames[0], 2);
  StepFrames(4);
  ASSERT_THAT(marks, ElementsAre("a", "b", "c"));
  EXPECT_EQ(markFrames[2] - markFrames[1], 4);
}

TEST_F(VazararovManagerTest, TimedWaitsResumeOnTheFrameAfterTheyRunOut) {
  Start("label: start\nwait 0\nmark zero\nwait 1.5\nmark long\nwait -3\nmark negative\nwait\nmark open\n");
  EXPECT_THAT(marks, ElementsAre()) << "a wait of 0 lets the run on at the next frame";
  StepFrames(1);
  ASSERT_THAT(marks, ElementsAre("zero"));
  const int64_t waited = markFrames[0];
  ASSERT_TRUE(StepUntil([&] { return marks.size() == 2; }, 3));
  // 1.5 s is 45 frames of 1/30 s; the frame on which the counter is spent clears the wait, the next one runs.
  EXPECT_NEAR(static_cast<double>(markFrames[1] - waited), 46, 1);
  // A negative wait behaves like a wait of 0 and gives up the rest of the frame, after which the
  // run stops at the wait without a number.
  StepFrames(2);
  EXPECT_THAT(marks, ElementsAre("zero", "long", "negative"));
  StepSeconds(5);
  EXPECT_EQ(marks.size(), 3u) << "a wait without seconds holds";
  m_manager->CancelWaitState();
  StepFrames(1);
  EXPECT_THAT(marks, ElementsAre("zero", "long", "negative", "open"));
  StepFrames(1);
  EXPECT_EQ(ends, 1);
  EXPECT_THAT(stops, ElementsAre(CommonDef::eSOUNDTYPE::ALL)) << "the end stops every sound";
  EXPECT_EQ(VazararovManager::I(), nullptr) << "and destroys the stage";
}

TEST_F(VazararovManagerTest, AnInputWaitEndsOnATapOrTwoSecondsAfterAutoPlayFindsNothingTyping) {
  Start("label: start\ninput\nmark tapped\ninput\nmark auto\ninput\nmark end\n");
  StepSeconds(3);
  EXPECT_THAT(marks, ElementsAre());
  VazararovManager::TurnAutoSkip(true);
  Tap();
  StepFrames(1);
  // The tap frame is also the frame on which the second input wait begins, so the count starts
  // here: 2 s are 60 frames, plus a few for noticing the end and resuming.
  const int64_t from = engine::Time::FrameCount();
  ASSERT_THAT(marks, ElementsAre("tapped"));

  ASSERT_TRUE(StepUntil([&] { return marks.size() == 2; }, 3));
  EXPECT_NEAR(static_cast<double>(markFrames[1] - from), 62, 2) << "2 s after the wait began";

  // While a text types, the counter stands still.
  const Ref<GameObject> box = GameObject::Create("Msg", m_manager->rootPrefab);
  box->AddComponent<engine::Text>();
  box->AddComponent<TweenMonitor>();
  box->AddComponent<TextController>()->Prepare(std::string(60, 'x'), true);
  StepSeconds(2.5);
  EXPECT_EQ(marks.size(), 2u) << "60 letters take 3 s";
  // Typing ends at 3 s and the 2 s count follows, about 5 s in all. The 2.5 s already stepped and
  // the 3 s allowed here cover that.
  ASSERT_TRUE(StepUntil([&] { return marks.size() == 3; }, 3));
}

TEST_F(VazararovManagerTest, ATapThatCompletesATypewriterDoesNotPassTheInputWait) {
  Start("label: start\nmark shown\ninput\nmark next\n");
  const Ref<GameObject> box = GameObject::Create("Msg", m_manager->rootPrefab);
  box->AddComponent<engine::Text>();
  box->AddComponent<TextController>()->Prepare(std::string(40, 'y'), true);
  ScriptVM::GetInstance().SetSkippingFrame(true);  // what the text display does for a tap while it types
  Tap();
  StepFrames(2);
  EXPECT_THAT(marks, ElementsAre("shown")) << "the tap was the typewriter's";
  // The flag used up the first tap and is gone afterwards, so this one counts.
  Tap();
  StepFrames(1);
  EXPECT_THAT(marks, ElementsAre("shown", "next"));
}

TEST_F(VazararovManagerTest, ASingleSkipEndsATimedWaitAndRunsSkippingToTheNextInput) {
  std::vector<bool> skipped;
  Start("label: start\nwait 10\nprobe\nprobe\ninput\nprobe\n");
  // The run is held at the wait of 10 s, so the command can still be registered before the first
  // probe line is reached.
  ScriptVM::GetInstance().AddCommand(
      "probe", [&](const std::vector<std::string>&, Program& program) { skipped.push_back(program.isSkip); });
  VazararovManager::DoSkipSingle();
  StepFrames(1);
  EXPECT_THAT(skipped, ElementsAre(true, true));
  StepFrames(3);
  EXPECT_EQ(skipped.size(), 2u) << "the input wait stops the skip";
  Tap();
  StepFrames(1);
  EXPECT_THAT(skipped, ElementsAre(true, true, false));
}

TEST_F(VazararovManagerTest, SkipAllPassesAnInputEachFrameAndStopsAtASkipInputUntilATap) {
  Start("label: start\ninput\nmark 1\ninput\nmark 2\nskipInput\nmark 3\ninput\nmark 4\n");
  VazararovManager::DoSkipAll(true);
  StepFrames(1);
  EXPECT_THAT(marks, ElementsAre("1"));
  StepFrames(1);
  EXPECT_THAT(marks, ElementsAre("1", "2"));
  StepFrames(5);
  EXPECT_THAT(marks, ElementsAre("1", "2")) << "a skip input holds even while skipping";
  Tap();
  // One tap is enough for both marks: skipping goes on behind the skip input and passes the plain
  // input by itself.
  StepFrames(2);
  EXPECT_THAT(marks, ElementsAre("1", "2", "3", "4"));
}

TEST_F(VazararovManagerTest, ARunThatFailsEndsTheSceneAndCallsTheErrorCallbackInsteadOfTheEnd) {
  // An empty program is at its end from the start: its failed start must still count as a failure.
  const struct {
    const char* script;
    const char* detail;
  } cases[] = {
      {"label: begin\nmark never\n", "LABEL not found. 'start'"},
      {"// nothing but a comment\n", "LABEL not found. 'start'"},
      {"label: start\nlabel: start\n", "LABEL defined twice. 'start'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    // The three starts share one fixture, so the counters are reset by hand. marks is left alone
    // because no case may add to it.
    errors = ends = 0;
    stops.clear();
    Start(c.script);
    const std::vector<std::string> logged = TakeErrors();
    ASSERT_FALSE(logged.empty());
    EXPECT_THAT(logged.back(), HasSubstr(std::string("[VazararovManager] Runtime error.\n") + c.detail));
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(ends, 0);
    EXPECT_THAT(stops, ElementsAre(CommonDef::eSOUNDTYPE::ALL));
    StepFrames(1);
    EXPECT_EQ(VazararovManager::I(), nullptr) << "the stage is gone, so no later skip finds a dead run";
    EXPECT_THAT(marks, ElementsAre());
  }
}

TEST_F(VazararovManagerTest, HostsSetOnlyDeclaredVariablesOfTheirOwnType) {
  // These values are kept until the script declares the variables, and are then checked against
  // the declared type. The int 9 replaces the script's 2, while the int 1 meant for a string is
  // logged and dropped.
  beforeRun = [] {
    VazararovManager::VariableInit("count", VarValue(9));
    VazararovManager::VariableInit("name", VarValue(1));
  };
  Start("label: start\nvar float speed=1.5\nvar int count=2\nvar string name=\"Rin\"\ninput\n");
  StepFrames(1);
  EXPECT_EQ(std::get<int>(m_manager->VariableGet("count", false)->varValue), 9) << "the host's value, on declaration";
  EXPECT_EQ(std::get<std::string>(m_manager->VariableGet("name", false)->varValue), "Rin");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[EXTERNAL] Variable Type Mismatch!! Var(name)")));
  ASSERT_NE(VazararovManager::VariableGetAll(), nullptr);
  EXPECT_TRUE(VazararovManager::VariableGetAll()->contains("speed"));
  // An int is not widened to a float: 3 is refused and 1.5 stays.
  m_manager->VariableSetValue("speed", VarValue(3), false);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[EXTERNAL] Variable Type Mismatch!! Var(speed)")));
  EXPECT_EQ(std::get<float>(m_manager->VariableGet("speed", false)->varValue), 1.5f);
  m_manager->VariableSetValue("count", VarValue(7), false);
  EXPECT_EQ(std::get<int>(m_manager->VariableGet("count", false)->varValue), 7);
  // With false, as for a host, a reserved name is logged and gives null; with true the same name
  // is found.
  EXPECT_EQ(m_manager->VariableGet("_SELECTION", false), nullptr);
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("[EXTERNAL] Accessing Reserved var is FORBIDDEN! FieldName: _SELECTION")));
  EXPECT_NE(m_manager->VariableGet("_SELECTION", true), nullptr);
}

TEST_F(VazararovManagerTest, AScriptFileIsReadByItsNameWithTheTextEnding) {
  const engine::ScratchFolder folder;
  // LoadScript replaces the ending it is given with .txt or adds one, so one file on disk answers
  // both names.
  engine::WriteFileAtomically(folder.Path() / "chapter_01.txt", engine::AsBytes("label: start\n"));
  EXPECT_EQ(VazararovManager::LoadScript(folder.Path() / "chapter_01.bytes"), engine::ToBytes("label: start\n"))
      << "whatever ending it was named with";
  EXPECT_EQ(VazararovManager::LoadScript(folder.Path() / "chapter_01"), engine::ToBytes("label: start\n"));
  EXPECT_THAT(TakeErrors(), ElementsAre());

  EXPECT_EQ(VazararovManager::LoadScript(folder.Path() / "chapter_02.txt"), std::nullopt);
  const std::string missing = (folder.Path() / "chapter_02.txt").string();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[VazararovManager] script path not found!! " + missing)));
  EXPECT_EQ(VazararovManager::LoadScript("chapter_01"), std::nullopt) << "a bare name is looked for here, not at /";
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("script path not found!! chapter_01.txt")));
}

}  // namespace
}  // namespace tunora
