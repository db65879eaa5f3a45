#include "screens/story/stage/vazararov_manager.h"

#include "engine/assets/prefab.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/text/text.h"
#include "screens/story/script/program.h"
#include "screens/story/script/script_vm.h"
#include "screens/story/stage/text_controller.h"
#include "screens/story/stage/tween_manager.h"
#include "tests/support/engine_test.h"

namespace tunora {

/// A tap panel whose press the test makes.
class TestTapPanel : public Component, public ITapPanel {
  COMPONENT(TestTapPanel, Component);

 public:
  bool IsClicked() const override { return isClicked; }
  bool isClicked = false;
};

DESCRIBE(TestTapPanel) {}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A stage of the bare minimum: the root with the manager, the first base object and the tap panel.
Shared<engine::Prefab> MakeStage() {
  std::unique_ptr<GameObject> root = GameObject::Assemble("vazararov_system");
  GameObject& canvas = root->AddAssembledChild(GameObject::Assemble("Canvas2D"));
  canvas.AddAssembledChild(GameObject::Assemble("VazararovBaseObject"));
  canvas.AddAssembledChild(GameObject::Assemble("TapPanel")).AddComponent<TestTapPanel>();
  const Ref<VazararovManager> manager = root->AddComponent<VazararovManager>();
  manager->rootPrefab = root.get();
  return MakeShared<engine::Prefab>(std::move(root));
}

class VazararovManagerTest : public EngineTest {
 protected:
  ~VazararovManagerTest() override {
    if (VazararovManager* manager = VazararovManager::I()) manager->rootPrefab->DestroyImmediate();
    StepFrames(1);
    VazararovManager::TurnAutoSkip(false);
  }

  /// Starts the script and steps to its first run, with "mark" noting the frame of each of its lines.
  void Start(const std::string& script) {
    VazararovManager::OnVazararovEnd([this] { ++ends; });
    VazararovManager::OnVazararovError([this] { ++errors; });
    VazararovManager::AudioSetCallbackStop([this](eSOUNDTYPE type) { stops.push_back(type); });
    m_manager = VazararovManager::StartVazararov(m_stage, nullptr, script, "", "start", 0);
    ASSERT_NE(m_manager, nullptr);
    ScriptVM::GetInstance().AddCommand("mark", [this](const std::vector<std::string>& arguments, Program&) {
      marks.push_back(arguments.empty() ? "" : arguments[0]);
      markFrames.push_back(engine::Time::FrameCount());
    });
    // The models' lip stop that the compiler puts after every input belongs to the model commands.
    ScriptVM::GetInstance().AddCommand("live2dLipMove", [](const std::vector<std::string>&, Program&) {});
    ScriptVM::GetInstance().AddCommand("make", [](const std::vector<std::string>&, Program&) {
      VazararovManager::I()->SetLockState(true);
      VazararovManager::I()->SetLockState(false);
    });
    StepFrames(2);
  }

  VMState* State() const { return VazararovManager::I() ? VazararovManager::I()->State() : nullptr; }
  /// The panel's flag stands for one frame.
  void Tap() {
    const Ref<TestTapPanel> panel = m_manager->rootPrefab->GetComponentInChildren<TestTapPanel>();
    panel->isClicked = true;
    StepFrames(1);
    panel->isClicked = false;
  }

  Shared<engine::Prefab> m_stage = MakeStage();
  VazararovManager* m_manager = nullptr;
  std::vector<std::string> marks;
  std::vector<int64_t> markFrames;
  std::vector<eSOUNDTYPE> stops;
  int ends = 0;
  int errors = 0;
};

TEST_F(VazararovManagerTest, ACreatingCommandHoldsTheRunForTheRestOfItsFrameAndTheNext) {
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
  StepFrames(2);
  EXPECT_THAT(marks, ElementsAre("zero", "long", "negative"));
  StepSeconds(5);
  EXPECT_EQ(marks.size(), 3u) << "a wait without seconds holds";
  m_manager->CancelWaitState();
  StepFrames(1);
  EXPECT_THAT(marks, ElementsAre("zero", "long", "negative", "open"));
  StepFrames(1);
  EXPECT_EQ(ends, 1);
  EXPECT_THAT(stops, ElementsAre(eSOUNDTYPE::ALL)) << "the end stops every sound";
  EXPECT_EQ(VazararovManager::I(), nullptr) << "and destroys the stage";
}

TEST_F(VazararovManagerTest, AnInputWaitEndsOnATapOrTwoSecondsAfterAutoPlayFindsNothingTyping) {
  Start("label: start\ninput\nmark tapped\ninput\nmark auto\ninput\nmark end\n");
  StepSeconds(3);
  EXPECT_THAT(marks, ElementsAre());
  VazararovManager::TurnAutoSkip(true);
  Tap();
  StepFrames(1);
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
  Tap();
  StepFrames(1);
  EXPECT_THAT(marks, ElementsAre("shown", "next"));
}

TEST_F(VazararovManagerTest, ASingleSkipEndsATimedWaitAndRunsSkippingToTheNextInput) {
  std::vector<bool> skipped;
  Start("label: start\nwait 10\nprobe\nprobe\ninput\nprobe\n");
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
  StepFrames(2);
  EXPECT_THAT(marks, ElementsAre("1", "2", "3", "4"));
}

TEST_F(VazararovManagerTest, ARunThatFailsEndsTheSceneAndCallsTheErrorCallbackInsteadOfTheEnd) {
  Start("label: begin\nmark never\n");
  const std::vector<std::string> logged = TakeErrors();
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_THAT(logged[0], HasSubstr("[VazararovManager] Runtime error.\nLABEL not found. 'start'"));
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(ends, 0);
  EXPECT_THAT(stops, ElementsAre(eSOUNDTYPE::ALL));
  StepFrames(1);
  EXPECT_EQ(VazararovManager::I(), nullptr) << "the stage is gone, so no later skip finds a dead run";
  EXPECT_THAT(marks, ElementsAre());
}

}  // namespace
}  // namespace tunora
