/*
 * Assembles a minimal stage, starts a scene from it and turns what the scene does into lists and
 * counters on the fixture. Start sets the callbacks, creates the scene and adds the test commands
 * before the first frame runs, so the script's first lines already find them.
 */
#include "tests/screens/story/stage/stage_fixture.h"

#include "engine/core/time.h"
#include "engine/graphics/camera.h"

namespace tunora {

DESCRIBE(TestTapPanel) {}

StageTest::~StageTest() {
  // The manager is gone already when a test has destroyed the scene itself. Auto-skip is static
  // and outlives the scene, so it is switched off for the next test.
  if (VazararovManager* manager = VazararovManager::I()) manager->rootPrefab->DestroyImmediate();
  StepFrames(1);
  VazararovManager::TurnAutoSkip(false);
}

Shared<engine::Prefab> StageTest::MakeStage() {
  std::unique_ptr<GameObject> root = GameObject::Assemble("vazararov_system");
  Ref<GameObject> backgroundBase;
  root->AddAssembledChild(GameObject::Assemble("MainCamera")).AddComponent<engine::Camera>();
  for (const auto& [canvasName, baseName] :
       {std::pair{"CanvasBG", "VazararovBaseObjectBG"}, std::pair{"Canvas2D", "VazararovBaseObject"},
        std::pair{"Canvas2DSecond", "VazararovBaseObjectSecond"}}) {
    GameObject& canvas = root->AddAssembledChild(GameObject::Assemble(canvasName));
    GameObject& base = canvas.AddAssembledChild(GameObject::Assemble(baseName));
    if (std::string_view(canvasName) == "CanvasBG") backgroundBase = &base;
    if (std::string_view(canvasName) == "Canvas2D")
      canvas.AddAssembledChild(GameObject::Assemble("TapPanel")).AddComponent<TestTapPanel>();
  }
  const Ref<VazararovManager> manager = root->AddComponent<VazararovManager>();
  // Points at the object, not at the unique_ptr, so it still holds after the move below.
  manager->rootPrefab = root.get();
  manager->m_backgroundBase = backgroundBase;
  return MakeShared<engine::Prefab>(std::move(root));
}

void StageTest::Start(const std::string& script) {
  // These callbacks capture the fixture, so the scene must not outlive it; the destructor ends the
  // scene first.
  VazararovManager::OnVazararovEnd([this] { ++ends; });
  VazararovManager::OnVazararovError([this] { ++errors; });
  VazararovManager::AudioSetCallbackStop([this](CommonDef::eSOUNDTYPE type) { stops.push_back(type); });
  VazararovManager::AudioSetCallbackPlay([this](const std::string& path, CommonDef::eSOUNDTYPE type, bool loop,
                                                bool csv) { plays.emplace_back(path, type, loop, csv); });
  m_manager = VazararovManager::StartVazararov(m_stage, nullptr, script, "", "start", 0);
  // A failed ASSERT returns from Start, not from the test that called it.
  ASSERT_NE(m_manager, nullptr);
  ScriptVM& vm = ScriptVM::GetInstance();
  vm.AddCommand("mark", [this](const std::vector<std::string>& arguments, Program&) {
    marks.push_back(arguments.empty() ? "" : arguments[0]);
    markFrames.push_back(engine::Time::FrameCount());
  });
  // As an object-making command does.
  vm.AddCommand("make", [](const std::vector<std::string>&, Program&) {
    VazararovManager::I()->SetLockState(true);
    VazararovManager::I()->SetLockState(false);
  });
  // The models' lip stop that the compiler puts after every input belongs to the model commands.
  vm.AddCommand("live2dLipMove", [](const std::vector<std::string>&, Program&) {});
  if (beforeRun) beforeRun();
  StepFrames(2);
}

void StageTest::Tap() {
  const Ref<TestTapPanel> panel = m_manager->rootPrefab->GetComponentInChildren<TestTapPanel>();
  panel->isClicked = true;
  StepFrames(1);
  // Lowered again after one frame; left up, it would also answer the next input.
  panel->isClicked = false;
}

}  // namespace tunora
