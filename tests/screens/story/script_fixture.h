#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "screens/story/script/core_debug.h"
#include "screens/story/script/script_host.h"
#include "screens/story/script/script_vm.h"
#include "tests/support/engine_test.h"

namespace tunora {

/// A scene host for the script layer: records locks and pauses, and hands out the initial values it was given.
class FakeScriptHost : public ScriptHost {
 public:
  FakeScriptHost() { BecomeRunning(); }
  ~FakeScriptHost() override { StopRunning(); }

  Ref<GameObject> GetRootPrefab() const override { return root; }
  std::string GetResourceBasePath() const override { return basePath; }
  void SetLockState(bool bON) override { locks.push_back(bON); }
  void InternalPause(bool bON) override { pauses.push_back(bON); }
  Shared<Asset> VazararovResourcesLoad(const std::string& path, const std::string& ext, StoryAssetType type) override {
    return StoryResourcesLoad("in_game/story/" + path, ext, type);
  }
  Shared<Asset> StoryResourcesLoad(const std::string& path, const std::string& ext, StoryAssetType type) override {
    const auto found = assets.find(MakeupExtension(path, ext, type));
    return found == assets.end() ? nullptr : found->second;
  }
  std::optional<VarValue> TakeVariableInit(const std::string& name) override {
    const auto found = initial.find(name);
    if (found == initial.end()) return std::nullopt;
    VarValue value = found->second;
    initial.erase(found);
    return value;
  }

  Ref<GameObject> root;
  std::string basePath;
  std::vector<bool> locks;
  std::vector<bool> pauses;
  std::map<std::string, VarValue> initial;
  /// Assets by their full names.
  std::map<std::string, Shared<Asset>> assets;
};

/// A fresh machine with a running host, and a command "log" that records its arguments joined by "|".
class ScriptTest : public EngineTest {
 protected:
  ScriptTest() {
    ScriptVM::GetInstance().CleanUp();
    CoreDebug::isDebugMode = false;
    Vm().AddCommand("log", [this](const std::vector<std::string>& args, Program&) {
      std::string line;
      for (const std::string& argument : args) line += (line.empty() ? "" : "|") + argument;
      calls.push_back(line);
    });
  }
  ~ScriptTest() override {
    ScriptVM::GetInstance().CleanUp();
    CoreDebug::isDebugMode = true;
  }

  static ScriptVM& Vm() { return ScriptVM::GetInstance(); }

  /// Compiles the script and runs it from "start" until it stops.
  std::unique_ptr<VMState> Run(std::string_view script) {
    Vm().Load(script);
    auto state = Vm().CreateState("start");
    state->Exec(false);
    return state;
  }

  FakeScriptHost host;
  std::vector<std::string> calls;
};

}  // namespace tunora
