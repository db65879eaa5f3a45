/*
 * Puts a choice on the stage when a script asks for one. The command reads its arguments, locks
 * the script, and finds the parent object before it builds anything. The selector comes from the
 * story resources, else from registered external data, else from the default selector. Whichever
 * is found gets the same placement, layer and activation, and the lock is released at the end. The
 * parsed arguments live in members, so they must be reset on each call.
 */
#include "screens/story/script/command_selection.h"

#include "engine/assets/prefab.h"
#include "engine/graphics/particle_system.h"
#include "screens/story/script/command_arguments.h"
#include "screens/story/script/common_def.h"
#include "screens/story/script/core_debug.h"
#include "screens/story/script/environment.h"
#include "screens/story/script/script_host.h"
#include "screens/story/script/script_vm.h"
#include "screens/story/script/vazararov_selector.h"

namespace tunora {
namespace {

std::string FileNameWithoutExtension(const std::string& path) {
  // The folder is cut off first, so a dot in a folder name cannot be mistaken for the extension:
  // "ui.v2/choice.prefab" becomes "choice". Only the last dot counts, so "choice.a.prefab" becomes
  // "choice.a".
  std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
  if (const size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
  return name;
}

}  // namespace

DESCRIBE(CommandSelection) {}

void CommandSelection::OnStart() {
  ScriptVM::GetInstance().AddCommand("selector", Bind(this, &CommandSelection::Selector));
}

void CommandSelection::ResetParameters() {
  selectionNum = 0;
  prefabPath.clear();
  prefabPathFull.clear();
  sortingLayerName = "Character";
}

void CommandSelection::Selector(const std::vector<std::string>& arguments, Program&) {
  ScriptHost* host = ScriptHost::Running();
  if (!host) return;
  // The members keep their values between calls. Without this reset, a selector command with no
  // "prefab" would show the template of an earlier one.
  ResetParameters();
  for (const auto& [key, value] : CommandArguments::Pairs(arguments)) {
    // A "num" that is not an integer throws here, before the lock is taken, so the error cannot
    // leave the script locked.
    if (key == "num") selectionNum = CommandArguments::Int(key, value);
    if (key == "prefab") prefabPath = CommandArguments::Path(value);
  }
  prefabPathFull = host->GetResourceBasePath() + prefabPath;

  host->SetLockState(true);
  const Ref<GameObject> base = CommonDef::GameObjectFind(CommonDef::GetBaseObjectName(CommonDef::eBASEID::SECOND));
  if (!base) {
    // The lookup has logged it; a lock kept here would stop the script for good.
    host->SetLockState(false);
    return;
  }

  Ref<GameObject> selector;
  Shared<Prefab> prefab = host->StoryResourcesLoad(prefabPathFull, "", StoryAssetType::Prefab).As<Prefab>();
  if (!prefab) {
    // External data is looked up by the path as the script wrote it, without the resource base
    // path that the first attempt used.
    const Shared<ExternalData> data = ScriptHost::GetExternalData(prefabPath);
    if (data && data->dataType == ExternalData::eTYPE::PREFAB && data->dataLoadPrefab) {
      prefab = data->dataLoadPrefab;
      CoreDebug::Log(
          "[CommandSelection] Can't find Prefab : " + prefabPathFull + "\n used ExternalData(" + prefabPath + ")",
          "cyan");
    }
  }
  if (prefab) {
    selector = Instantiate(prefab, base);
    selector->SetName(FileNameWithoutExtension(prefabPath));
    // A template without the component is only logged; it is still placed and shown like any
    // other.
    if (!selector->GetComponent<VazararovSelector>()) {
      CoreDebug::LogError("[CommandSelection] Please attach<VazararovSelector> to the Prefab(" + selector->Name() + ")",
                          "red");
    }
  } else {
    CoreDebug::LogWarning("[CommandSelection] Can NOT Find Sprite in Resources, nor ExternalData :\n" + prefabPathFull +
                              " ,#" + prefabPath + "#",
                          "yellow");
    CoreDebug::LogWarning("[CommandSelection] Overriding into DEFAULT VazararovSelector Prefab!!", "yellow");
    // The button count is used only here; a template from the script brings its own layout, and
    // "num" has no effect on it.
    if (const Ref<VazararovSelectorDefault> made = VazararovSelectorDefault::Create(selectionNum, base)) {
      selector = made->GetObject();
    }
  }

  // Without a selector nothing waits for a choice: the script goes on with "_SELECTION" at 0.
  if (selector) {
    // Scale and position are set relative to the base object, which overrides the root placement
    // stored in a template.
    selector->GetTransform().SetLocalScale(1);
    selector->GetTransform().SetLocalPosition(Vec3(0, 0, 0));
    if (const Ref<engine::ParticleSystem> particles = selector->GetComponent<engine::ParticleSystem>()) {
      particles->SetSortingLayerName(sortingLayerName);
    }
    // The layer goes to the children as well, while the sorting layer above reaches only a
    // particle system on the root.
    selector->SetLayerRecursively(engine::Layers::Index(CommonDef::layerName));
    // Activation comes last, when placement and layers are already set.
    selector->SetActive(true);
  } else {
    ScriptHost::VariableSetValue(Environment::SELECTION, 0, true);
  }
  host->SetLockState(false);
}

}  // namespace tunora
