/*
 * Creates, recolors, shows, swaps and removes pictures on the stage. Most commands run Parse first
 * and then an action without arguments that works on the fields; "spriteOff" reads just its
 * target. Objects are tied together by name: a later command finds the picture through the name
 * "sprite" or "spriteEmpty" gave it. Pictures come through LoadSprite, which tries the story
 * resources and then the external data. A new sprite starts inactive and needs "spriteShow" to
 * appear, while an empty one is active at once.
 */
#include "screens/story/stage/commands/sprite_command.h"

#include "engine/assets/prefab.h"
#include "engine/format/strings.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "screens/story/script/common_def.h"
#include "screens/story/script/core_debug.h"
#include "screens/story/script/external_data.h"
#include "screens/story/script/script_vm.h"
#include "screens/story/stage/commands/command_params.h"
#include "screens/story/stage/stage_panels.h"

namespace tunora {
namespace {

/// In pixels.
constexpr float OBI_HEIGHT = 720;

Shared<Prefab> LoadSystemPrefab(const std::string& path) {
  return LoadSystemResource<Prefab>(path, StoryAssetType::Prefab);
}

// Falls back to 16:9 when the main camera object or its Camera component is not found.
float MainCameraAspect() {
  const Ref<GameObject> object = CommonDef::GameObjectFind(CommonDef::mainCameraName, false);
  const Ref<Camera> camera = object ? object->GetComponent<Camera>() : nullptr;
  return camera ? camera->Aspect() : 16.0f / 9;
}

/// The name of a "spriteOff" or "maskOff": its first argument, when that is "target=...".
std::string OffTarget(const std::vector<std::string>& arguments) {
  // For target="sky" the result is sky; an empty result means there was no target in first place.
  if (arguments.empty() || !arguments[0].starts_with("target=")) return "";
  return ReplaceAll(ReplaceAll(arguments[0], "target=", ""), "\"", "");
}

}  // namespace

DESCRIBE(CommandSprite) {}

std::string CommandSprite::RewriteBackground(const std::string& file) {
  if (file.find("/bg/") == std::string::npos) return file;
  const std::vector<std::string> parts = Split(file, '/');
  if (parts.size() < 3) return file;
  // For example "ev/bg/room/night" has the parts ev, bg, room and night, and becomes
  // "ev/bg/room/room".
  return fmt::format("{0}/{1}/{2}/{2}", parts[0], parts[1], parts[2]);
}

void CommandSprite::OnStart() {
  ScriptVM& vm = ScriptVM::GetInstance();
  // Wraps an action so that Parse has filled the fields before it runs. The inner lambda copies
  // the member pointer, so it stays valid after OnStart returns and this local is gone.
  const auto parsed = [this](void (CommandSprite::*action)()) {
    return Bind(this, [this, action](const std::vector<std::string>& arguments, Program&) {
      Parse(arguments);
      (this->*action)();
    });
  };
  vm.AddCommand("sprite", parsed(&CommandSprite::Sprite));
  vm.AddCommand("spriteEmpty", parsed(&CommandSprite::SpriteEmpty));
  vm.AddCommand("spriteOff",
                Bind(this, [this](const std::vector<std::string>& arguments, Program&) { SpriteOff(arguments); }));
  vm.AddCommand("spriteShow", parsed(&CommandSprite::SpriteShow));
  vm.AddCommand("texChange", parsed(&CommandSprite::TexChange));
}

// The visible flag is left out on purpose of the reset, since Parse falls back on its last value.
void CommandSprite::ResetParam() {
  objectName = file = fileFull = target = "";
  place = {};
  hasObi = false;
  color = "ffffffff";
}

void CommandSprite::Parse(const std::vector<std::string>& arguments) {
  ResetParam();
  // This runs for each command that goes through Parse, so a visibility word on a "sprite" or
  // "texChange" also becomes the value a later bare "spriteShow" uses.
  visible = VisibilityWord(arguments).value_or(visible);
  for (const CommandPair& pair : CommandPairs(arguments)) {
    const std::string& key = pair.key;
    if (key == "name" || key == "target")
      objectName = pair.Name();
    else if (key == "file") {
      // The path is rewritten before it is stored, so external data for a background is looked up
      // under the rewritten path too.
      file = RewriteBackground(pair.Name());
      fileFull = ResourceBasePath() + file;
    } else if (key == "hasObi")
      hasObi = pair.Bool();
    else if (key == "color")
      color = pair.value;
    else
      place.Read(pair);
  }
}

// The argument is the tail of the error message and plays no part in the loading. Callers pass the
// short path in it, as in " / dir/pic" from TexChange.
Shared<engine::Sprite> CommandSprite::LoadSprite(const std::string& separator) {
  if (auto sprite = LoadStoryResource<engine::Sprite>(fileFull, StoryAssetType::Sprite)) return sprite;
  if (const auto data = ScriptHost::GetExternalData(file); data && data->dataType == ExternalData::eTYPE::TEXSPRITE) {
    CoreDebug::Log(fmt::format("[CommandSprite] Can't find Sprite : {}\n used ExternalData({})", fileFull, file),
                   "white");
    return data->dataSprite;
  }
  CoreDebug::LogError(
      fmt::format("[CommandSprite] Can NOT Find Sprite in Resources, nor ExternalData :\n{}{}", fileFull, separator),
      "red");
  return nullptr;
}

void CommandSprite::Sprite() {
  const CommandLock lock;
  const Ref<GameObject> base = FirstBaseObject();
  if (!base) return;
  const auto prefab = LoadSystemPrefab(hasObi ? CommonDef::spriteObiPath : CommonDef::spritePath);
  if (!prefab) return;
  const Ref<GameObject> object = Instantiate(prefab);
  // A band ignores the script's w and h and gets a square as wide as the view at this height: at
  // 16:9 that is 1280 by 1280.
  if (hasObi) place.w = place.h = MainCameraAspect() * OBI_HEIGHT;
  Transform& transform = object->GetTransform();
  transform.SetLocalEulerAngles({0, place.flip * 180, place.rz});
  transform.SetLocalScale({place.sx, place.sy, 1});
  transform.SetLocalPosition({place.x, place.y, place.z});
  transform.SetSize({place.w, place.h});

  // Null for a plain sprite, and also when the template has no such child; the picture then goes
  // to the object's own Image.
  const Ref<GameObject> band = hasObi ? object->Find("Image") : nullptr;
  if (const auto sprite = LoadSprite(fmt::format(" ,#{}#", file))) {
    if (band) {
      if (const auto image = band->GetComponent<Image>()) image->SetSprite(sprite);
      if (const auto scaler = band->GetComponent<AutoScaleForObi>()) scaler->AdjustImage();
    } else if (const auto image = object->GetComponent<Image>()) {
      image->SetSprite(sprite);
      // A picture whose script gives no size shows at its own.
      if (place.w == 0 && place.h == 0) image->SetNativeSize();
    }
  }
  object->SetParent(base, Keep::LocalPlacement);
  object->SetName(objectName);
  object->SetLayerRecursively(Layers::Index(CommonDef::layerName));
  // Hidden whatever the visible flag says, so a script can set a picture up before it is seen.
  object->SetActive(false);
  CommandCommon::SetColorAfterAll(*object, color, CommandCommon::TargetType::Image);
  // The band's picture sits on the child, which therefore gets the color as well as the root.
  if (band) CommandCommon::SetColorAfterAll(*band, color, CommandCommon::TargetType::Image);
}

void CommandSprite::SpriteEmpty() {
  // A second "spriteEmpty" with a name that is already found leaves the existing object as it is,
  // placement included.
  if (CommonDef::GameObjectFind(objectName, false)) return;
  const CommandLock lock;
  const Ref<GameObject> base = FirstBaseObject();
  if (!base) return;
  const auto prefab = LoadSystemPrefab(CommonDef::spriteEmptyPath);
  if (!prefab) {
    CoreDebug::LogError(fmt::format("[CommandSprite] SpriteEmpty not found: {}", CommonDef::spriteEmptyPath), "red");
    return;
  }
  const Ref<GameObject> object = Instantiate(prefab);
  Transform& transform = object->GetTransform();
  transform.SetLocalEulerAngles({0, place.flip * 180, place.rz});
  // Script units are a hundredth of a world unit here: x=250 lands at 2.5. The size below is not
  // divided, because the scale already shrinks it: w=200 at sx=1 covers 2 units.
  transform.SetLocalScale({place.sx * 0.01f, place.sy * 0.01f, 0.01f});
  transform.SetLocalPosition({place.x * 0.01f, place.y * 0.01f, place.z * 0.01f});
  transform.SetSize({place.w, place.h});
  // The numbers were set while the object had no parent given, so they are world values, and this
  // mode keeps them through the parenting.
  object->SetParent(base, Keep::WorldPlacement);
  object->SetName(objectName);
  object->SetLayerRecursively(Layers::Index(CommonDef::layerName));
  object->SetActive(true);
  CommandCommon::SetColorAfterAll(*object, color, CommandCommon::TargetType::Image);
}

void CommandSprite::SpriteOff(const std::vector<std::string>& arguments) {
  ResetParam();
  target = OffTarget(arguments);
  const CommandLock lock;
  if (const Ref<GameObject> object = CommonDef::GameObjectFind(target, true)) object->Destroy();
}

void CommandSprite::SpriteShow() {
  // An empty name would point at no particular object, so the command ends here.
  if (objectName.empty()) return;
  if (const Ref<GameObject> object = CommonDef::GameObjectFind(objectName, true)) object->SetActive(visible);
}

void CommandSprite::TexChange() {
  // Only the picture is swapped; placement and color keys on a "texChange" are parsed but not
  // applied.
  const Ref<GameObject> object = CommonDef::GameObjectFind(objectName, true);
  if (!object) return;
  const auto sprite = LoadSprite(fmt::format(" / {}", file));
  // A band keeps its picture on its child.
  Ref<Image> image = object->GetComponent<Image>();
  if (!image) {
    if (const Ref<GameObject> band = object->Find("Image")) image = band->GetComponent<Image>();
  }
  if (image) image->SetSprite(sprite);
}

}  // namespace tunora
