/*
 * Puts soft masks on the stage and takes them off again by script command. "mask" clears the
 * fields, fills them from its key and value pairs, then builds an object from the system mask
 * template under the first base object and hands the picture's texture to its SoftMask. "maskOff"
 * finds that object by the name "mask" gave it, so the name is the one link between the two
 * commands. The fields are scratch space for the running command: both handlers start with
 * ResetParam.
 */
#include "screens/story/stage/commands/mask_command.h"

#include "engine/assets/prefab.h"
#include "engine/format/strings.h"
#include "engine/graphics/masks.h"
#include "engine/graphics/sprite.h"
#include "screens/story/script/common_def.h"
#include "screens/story/script/core_debug.h"
#include "screens/story/script/external_data.h"
#include "screens/story/script/script_vm.h"
#include "screens/story/stage/commands/command_params.h"

namespace tunora {

DESCRIBE(CommandMask) {}

void CommandMask::OnStart() {
  ScriptVM& vm = ScriptVM::GetInstance();
  vm.AddCommand("mask", Bind(this, [this](const std::vector<std::string>& arguments, Program&) { Mask(arguments); }));
  vm.AddCommand("maskOff",
                Bind(this, [this](const std::vector<std::string>& arguments, Program&) { MaskOff(arguments); }));
}

void CommandMask::ResetParam() {
  objectName = file = fileFull = "";
  place = {};
}

void CommandMask::Mask(const std::vector<std::string>& arguments) {
  ResetParam();
  for (const CommandPair& pair : CommandPairs(arguments)) {
    const std::string& key = pair.key;
    if (key == "name")
      objectName = pair.Name();
    else if (key == "file") {
      file = pair.Name();
      fileFull = ResourceBasePath() + file;
    } else
      place.Read(pair);
  }

  // The local lives until the method returns, so the early return below ends it too.
  const CommandLock lock;
  const Ref<GameObject> base = FirstBaseObject();
  const auto prefab = LoadSystemResource<Prefab>(CommonDef::maskPath, StoryAssetType::Prefab);
  if (!base || !prefab) return;
  const Ref<GameObject> object = Instantiate(prefab);
  Transform& transform = object->GetTransform();
  // With flip at 1 the object is turned 180 degrees about the y axis, which mirrors it left to
  // right.
  transform.SetLocalEulerAngles({0, place.flip * 180, place.rz});
  transform.SetLocalScale({place.sx, place.sy, 1});
  transform.SetLocalPosition({place.x, place.y, 0});
  transform.SetSize({place.w, place.h});

  Shared<Sprite> sprite = LoadStoryResource<Sprite>(fileFull, StoryAssetType::Sprite);
  if (!sprite) {
    // External data is looked up by the short path, not the full one. An entry of another type
    // counts as not found.
    if (const auto data = ScriptHost::GetExternalData(file); data && data->dataType == ExternalData::eTYPE::TEXSPRITE) {
      CoreDebug::Log(fmt::format("[CommandMask] Can't find Sprite : {}\n used ExternalData({})", fileFull, file),
                     "white");
      sprite = data->dataSprite;
    } else {
      CoreDebug::LogError(
          fmt::format("[CommandMask] Can NOT Find Sprite in Resources, nor ExternalData :\n{} ,#{}#", fileFull, file),
          "red");
    }
  }
  // Without a picture the object is still placed and named, so a later "maskOff" has something to
  // remove.
  if (sprite) {
    object->GetOrAddComponent<SoftMask>()->SetAlphaMask(sprite->GetTexture());
    // A mask whose script gives no size covers as much as its picture.
    if (place.w == 0 && place.h == 0) transform.SetSize(sprite->Size());
  }
  object->SetParent(base, Keep::LocalPlacement);
  object->SetName(objectName);
  object->SetLayerRecursively(Layers::Index(CommonDef::layerName));
  object->SetActive(true);
}

void CommandMask::MaskOff(const std::vector<std::string>& arguments) {
  ResetParam();
  if (!arguments.empty() && arguments[0].starts_with("target=")) {
    // The argument target="fog" becomes fog. Without a leading target the name stays empty.
    objectName = ReplaceAll(ReplaceAll(arguments[0], "target=", ""), "\"", "");
  }
  const CommandLock lock;
  if (const Ref<GameObject> object = CommonDef::GameObjectFind(objectName, true)) object->Destroy();
}

}  // namespace tunora
