/*
 * Places ready-made objects on the stage and removes them by name. Both commands run Parse first,
 * which resets the fields and fills them from the arguments, and then an action that reads those
 * fields. Prefab takes its template from the story resources, or failing that from the external
 * data, and hangs the copy under the first base object. PrefabOff looks the copy up by the same
 * prefabName, so a script has to repeat the name it used.
 */
#include "screens/story/stage/commands/prefab_command.h"

#include "engine/assets/prefab.h"
#include "engine/graphics/particle_system.h"
#include "screens/story/script/common_def.h"
#include "screens/story/script/core_debug.h"
#include "screens/story/script/external_data.h"
#include "screens/story/script/script_vm.h"
#include "screens/story/stage/commands/command_params.h"

namespace tunora {

DESCRIBE(CommandPrefab) {}

void CommandPrefab::OnStart() {
  ScriptVM& vm = ScriptVM::GetInstance();
  vm.AddCommand("prefab", Bind(this, [this](const std::vector<std::string>& arguments, Program&) {
                  Parse(arguments);
                  Prefab();
                }));
  vm.AddCommand("prefabOff", Bind(this, [this](const std::vector<std::string>& arguments, Program&) {
                  Parse(arguments);
                  PrefabOff();
                }));
}

void CommandPrefab::Parse(const std::vector<std::string>& arguments) {
  prefabName = file = fileFull = "";
  x = y = z = rx = ry = rz = sz = 0;
  sx = sy = 1;
  sortingTargetType = "prefab";
  sortingLayerName = "Character";
  withParameter = false;
  for (const CommandPair& pair : CommandPairs(arguments)) {
    const std::string& key = pair.key;
    // Points at the field a placement key writes to, and is null for the other keys, which then
    // fall to the chain below. For "rz" with the value 90, rz becomes 90.
    float* placement = key == "x"    ? &x
                       : key == "y"  ? &y
                       : key == "z"  ? &z
                       : key == "rx" ? &rx
                       : key == "ry" ? &ry
                       : key == "rz" ? &rz
                       : key == "sx" ? &sx
                       : key == "sy" ? &sy
                       : key == "sz" ? &sz
                                     : nullptr;
    if (placement) {
      *placement = pair.Float();
      // The key's presence counts, not its value: "x=0" alone makes Prefab overwrite the
      // template's position, rotation and scale with the fields.
      withParameter = true;
    } else if (key == "name" || key == "target") {
      // Both spellings fill one field; when a command has both, the later one stands.
      prefabName = pair.Name();
    } else if (key == "file") {
      file = pair.Name();
      fileFull = ResourceBasePath() + file;
    } else if (key == "sortingTargetType") {
      sortingTargetType = pair.Name();
    } else if (key == "sortingLayer") {
      sortingLayerName = pair.Name();
    }
  }
}

void CommandPrefab::Prefab() {
  const CommandLock lock;
  // The class is written with its namespace because the method Prefab hides the plain name inside
  // this class.
  Shared<engine::Prefab> prefab = LoadStoryResource<engine::Prefab>(fileFull, StoryAssetType::Prefab);
  if (!prefab) {
    if (const auto data = ScriptHost::GetExternalData(file); data && data->dataType == ExternalData::eTYPE::PREFAB) {
      CoreDebug::Log(fmt::format("[CommandPrefab] Can't find Prefab : {}\n used ExternalData({})", fileFull, file),
                     "white");
      prefab = data->dataLoadPrefab;
    }
  }
  if (!prefab) {
    CoreDebug::LogError(
        fmt::format("[CommandPrefab] Can NOT Find Prefab in Resources, nor ExternalData :\n{} ,#{}#", fileFull, file),
        "red");
    // Leaves before anything is created, so a missing template changes nothing on the stage.
    return;
  }
  const Ref<GameObject> object = Instantiate(prefab);
  CommonDef::CheckAudioListener(*object);
  if (withParameter) {
    Transform& transform = object->GetTransform();
    transform.SetLocalEulerAngles({rx, ry, rz});
    transform.SetLocalScale({sx, sy, sz});
    transform.SetLocalPosition({x, y, z});
    if (sortingTargetType == CommonDef::sortingTargetPrefab) {
      if (const auto particles = object->GetComponent<ParticleSystem>())
        particles->SetSortingLayerName(sortingLayerName);
    }
  }
  object->SetName(prefabName);
  object->SetLayer(Layers::Index(CommonDef::layerName));
  object->SetActive(true);
  // Without a base object the copy is not parented, but it is already named and active.
  if (const Ref<GameObject> base = FirstBaseObject()) {
    object->SetParent(base, Keep::LocalPlacement);
  }
}

void CommandPrefab::PrefabOff() {
  const CommandLock lock;
  if (const Ref<GameObject> object = CommonDef::GameObjectFind(prefabName, true)) object->Destroy();
}

}  // namespace tunora
