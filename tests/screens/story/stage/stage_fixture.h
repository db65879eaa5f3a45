#pragma once

#include "engine/assets/prefab.h"
#include "engine/core/game_object.h"
#include "screens/story/script/program.h"
#include "screens/story/script/script_vm.h"
#include "screens/story/stage/vazararov_manager.h"
#include "tests/support/engine_test.h"

namespace tunora {

/// A tap panel whose press the test makes.
class TestTapPanel : public Component, public ITapPanel {
  COMPONENT(TestTapPanel, Component);

 public:
  bool IsClicked() const override { return isClicked; }
  bool isClicked = false;
};

/// A running scripted scene on a stage of the bare minimum: the root with the manager, the three canvases with their
/// base objects, the main camera and the tap panel. Lines run as the test steps frames.
class StageTest : public EngineTest {
 protected:
  ~StageTest() override;

  /// Starts the script and steps to its first run. "mark" notes its argument and frame, "make" locks as a command
  /// that makes an object.
  void Start(const std::string& script);
  /// The panel's flag stands for one frame.
  void Tap();
  Ref<GameObject> Find(const std::string& name) const { return m_manager->rootPrefab->FindDeep(name); }
  VMState* State() const { return VazararovManager::I() ? VazararovManager::I()->State() : nullptr; }

  static Shared<engine::Prefab> MakeStage();

  Shared<engine::Prefab> m_stage = MakeStage();
  VazararovManager* m_manager = nullptr;
  std::vector<std::string> marks;
  std::vector<int64_t> markFrames;
  std::vector<CommonDef::eSOUNDTYPE> stops;
  std::vector<std::tuple<std::string, CommonDef::eSOUNDTYPE, bool, bool>> plays;
  /// Runs after the scene is made, before its first frame.
  Action<> beforeRun;
  int ends = 0;
  int errors = 0;
};

}  // namespace tunora
