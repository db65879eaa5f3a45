/*
 * A small scene plays host to the script engine so that the choice command can be tried without a
 * whole story. The order of calls matters: Load brings in the packs, KeepSelector copies the
 * command out of the script engine, and Run then cleans the engine, puts the copy back and
 * executes a script. A tap on a button is checked through the script variable that it sets and
 * through the pause that the host was asked for.
 */
#include "engine/assets/prefab.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/story/script/script_host.h"
#include "screens/story/script/script_vm.h"
#include "screens/story/script/vazararov_selector.h"
#include "server/load/assets_binder.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {

/// Runs the choice command on a bare stage, with the selectors' real templates, which a story shows in its own scene.
class SelectorGallery : public UISceneBase, public ScriptHost {
  COMPONENT(SelectorGallery, UISceneBase);

 public:
  // Returns once both packs are in, and only then is the scene set running, so that the prefabs
  // asked for by a script can be found in them.
  void Load(Player& player) {
    const TaskHandle loading =
        StartTask(RequestPreload({"in_game/story/vazararov/system/selector/vazararov_default_selector.orvex3d",
                                  "in_game/story/common.orvex3d"}));
    player.WaitUntil("the packs", [&] { return !loading.IsRunning(); });
    BecomeRunning();
  }
  /// Runs the script from its start until it stops, as the scene manager would in one frame.
  void Run(std::string_view script) {
    // Both scripts of the journey have a label named start, so the engine is cleaned before the
    // next one is loaded.
    ScriptVM::GetInstance().CleanUp();
    // The command registered itself when the stage started.
    ScriptVM::GetInstance().AddCommand("selector", m_selector);
    ScriptVM::GetInstance().Load(script);
    // The state is a member because the choice outlasts this call: Exec returns while the buttons
    // are still waiting for a tap.
    m_state = ScriptVM::GetInstance().CreateState("start");
    m_state->Exec(false);
  }
  // Takes a copy, which survives the clean-up in Run. The command has to be registered when this
  // is called, as the result is dereferenced at once.
  void KeepSelector() { m_selector = *ScriptVM::GetInstance().GetEnvironment().GetCommand("selector"); }
  bool IsPaused() const { return m_paused; }

  Ref<GameObject> GetRootPrefab() const override { return GetObject(); }
  std::string GetResourceBasePath() const override { return ""; }
  void SetLockState(bool) override {}
  // Nothing is really halted here; the request is only noted for IsPaused to report.
  void InternalPause(bool bON) override { m_paused = bON; }
  // Paths of this kind are relative to the story folder: "a/b" is looked up as
  // "in_game/story/a/b". The other loader takes its path as it stands.
  Shared<Asset> VazararovResourcesLoad(const std::string& path, const std::string& ext, StoryAssetType type) override {
    return StoryResourcesLoad("in_game/story/" + path, ext, type);
  }
  Shared<Asset> StoryResourcesLoad(const std::string& path, const std::string& ext, StoryAssetType type) override {
    const std::string name = MakeupExtension(path, ext, type);
    // Everything is loaded as a prefab, whatever type was asked for, which is enough for
    // selectors.
    return AssetsBinder()->LoadAsset<Prefab>(name);
  }

 private:
  CommandDelegate m_selector;
  std::unique_ptr<VMState> m_state;
  bool m_paused = false;
};

DESCRIBE(SelectorGallery) {}

namespace {

const PlayOptions IN_GALLERY{.firstScene = "SelectorGallery"};

int Selection() { return static_cast<int>(ScriptVM::GetInstance().InternalGetInt("_SELECTION")); }

JOURNEY(selector_gallery, the_default_and_a_storys_own_selector_choose_by_their_buttons) {
  Play(IN_GALLERY, [](Player& player) {
    SelectorGallery& scene = *player.WaitFor("SelectorGallery")->GetComponent<SelectorGallery>();
    scene.Load(player);
    scene.KeepSelector();

    scene.Run("label: start\nselector num=2\n");
    player.WaitFor("VazararovBaseObjectSecond/vazararov_default_selector/BUTTON[1]");
    // The story pauses a moment after its buttons show.
    player.WaitUntil("the story to pause at its choice", [&] { return scene.IsPaused(); });
    player.Shot("default_selector");
    EXPECT_EQ(player.TextOf("BUTTON[0]/Text"), "select=1");
    EXPECT_FALSE(player.CanTap("vazararov_default_selector/Button")) << "the template button stays hidden";
    player.Tap("BUTTON[1]");
    player.WaitUntilGone("vazararov_default_selector");
    // Buttons are numbered from 0 and selections from 1: BUTTON[0] reads "select=1", so BUTTON[1]
    // gives 2.
    EXPECT_EQ(Selection(), 2);
    EXPECT_FALSE(scene.IsPaused());

    scene.Run("label: start\nselector prefab=in_game/story/common/selector/selector_two\n");
    player.WaitFor("VazararovBaseObjectSecond/selector_two/Choice2");
    player.Shot("own_selector");
    // The 2 of the first choice must be gone by now, so that the 1 below can only come from this
    // tap.
    EXPECT_EQ(Selection(), 0);
    player.Tap("selector_two/Choice1");
    player.WaitUntilGone("selector_two");
    EXPECT_EQ(Selection(), 1);
  });
}

}  // namespace
}  // namespace tunora::journey
