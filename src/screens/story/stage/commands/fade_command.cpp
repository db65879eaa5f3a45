/*
 * Runs the "fade", "camera" and "cameraEffect" script commands. Each handler calls Parse, which
 * resets the component's fields and fills them from the arguments, and then an execute method that
 * acts on those fields, so the order of the two calls matters. The fade itself is left to the
 * shared VazararovFadeManager, under which a monitor object is placed. The camera commands find a
 * camera object by name and switch it, or the effects that it already carries.
 */
#include "screens/story/stage/commands/fade_command.h"

#include <charconv>

#include "engine/graphics/camera_effects.h"
#include "screens/story/script/command_arguments.h"
#include "screens/story/script/common_def.h"
#include "screens/story/script/program.h"
#include "screens/story/script/script_vm.h"
#include "screens/story/stage/tween_manager.h"
#include "screens/story/stage/vazararov_fade_manager.h"
#include "screens/story/stage/vazararov_manager.h"

namespace tunora {
namespace {

// Reads the two hexadecimal digits that start at the given place and scales them to the range 0 to
// 1: in "ff8000ff", place 2 holds "80", which is 128 and gives about 0.502. A pair that is cut
// short, or that from_chars does not read to its end, such as "8g", throws.
float Channel(const std::string& color, size_t at) {
  // A place beyond the end gives an empty pair, so a short colour ends in the error below and not
  // in an out_of_range from substr.
  const std::string pair = at < color.size() ? color.substr(at, 2) : "";
  int value = 0;
  const auto [end, error] = std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
  if (pair.size() != 2 || error != std::errc() || end != pair.data() + pair.size())
    throw ScriptArgumentError("color: six hexadecimal digits expected, got \"" + color + "\"");
  return std::clamp(static_cast<float>(value) / 255.f, 0.f, 1.f);
}

/// The lenient reading of the camera's flags: anything but "true" in any letter case is false.
bool IsTrue(std::string_view value) {
  std::string lower(value);
  // tolower is undefined for negative values, which a plain char may hold, hence the step through
  // unsigned char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "true";
}

}  // namespace

DESCRIBE(CommandFade) {}

void CommandFade::OnStart() {
  ScriptVM::GetInstance().AddCommand("fade", [this](const std::vector<std::string>& arguments, Program& program) {
    Parse(arguments);
    Execute(program);
  });
}

void CommandFade::ResetParam() {
  inout = true;
  duration = 0.5f;
  color = "ffffffff";
}

void CommandFade::Parse(const std::vector<std::string>& arguments) {
  ResetParam();
  for (const auto& [key, value] : CommandArguments::Pairs(arguments)) {
    if (key == "inout") inout = CommandArguments::Bool(key, value);
    if (key == "duration") duration = CommandArguments::Float(key, value);
    if (key == "color") color = value;
  }
}

void CommandFade::Execute(Program& program) {
  // Every colour is opaque: the alpha pair is not read. A colour that does not read fades nothing.
  const engine::Color fadeColor{Channel(color, 0), Channel(color, 2), Channel(color, 4), 1};
  // The colour has been read by now, so a malformed one throws before the manager is asked for.
  VazararovFadeManager::Create();
  const Ref<VazararovFadeManager> fade = VazararovFadeManager::Instance();
  if (!fade) return;
  if (inout) {
    fade->FadeIn(duration, fadeColor, [] {});
  } else {
    fade->FadeOut(duration, fadeColor, [] {});
  }
  // Has to follow the start of the fade: while the scene is being skipped, the fade just begun is
  // finished at once.
  if (program.isSkip) fade->FinishFade();
  // The monitor is made here, at the first fade of a command, and known again by the name that it is given.
  if (fade->Owner().FindDeep("Fade-Monitor")) return;
  // The name must stay the same as in the search above; if they differed, each fade would add
  // another monitor.
  const Ref<engine::GameObject> monitorObject = engine::GameObject::Create("Fade-Monitor", fade->GetObject());
  monitorObject->AddComponent<TweenMonitor>()->isCommandFade = true;
}

DESCRIBE(CommandCameraEffect) {}

void CommandCameraEffect::OnStart() {
  ScriptVM& vm = ScriptVM::GetInstance();
  vm.AddCommand("camera", [this](const std::vector<std::string>& arguments, Program&) {
    Parse(arguments);
    Execute();
  });
  vm.AddCommand("cameraEffect", [this](const std::vector<std::string>& arguments, Program&) {
    Parse(arguments);
    ExecuteEffect();
  });
}

// Serves both camera commands, each of which uses only its own part of the fields.
void CommandCameraEffect::Parse(const std::vector<std::string>& arguments) {
  cameraName.clear();
  cameraEnabled = true;
  // An effect that a "cameraEffect" command does not name is switched off: "bloom=true" alone
  // turns bloom on and the other two off.
  bloom = aberration = sepia = false;
  for (const auto& [key, value] : CommandArguments::Pairs(arguments)) {
    if (key == "target") cameraName = value;
    if (key == "enabled") cameraEnabled = IsTrue(value);
    if (key == "bloom") bloom = IsTrue(value);
    if (key == "aberration") aberration = IsTrue(value);
    if (key == "sepia") sepia = IsTrue(value);
  }
}

Ref<engine::GameObject> CommandCameraEffect::FindCamera() {
  // The default is written back to the field, because Execute also passes the name on to the
  // manager.
  if (cameraName.empty()) cameraName = CommonDef::mainCameraName;
  return CommonDef::GameObjectFind(cameraName, true);
}

void CommandCameraEffect::Execute() {
  const Ref<engine::GameObject> camera = FindCamera();
  if (!camera) return;
  camera->SetActive(cameraEnabled);
  if (VazararovManager* manager = VazararovManager::I()) manager->OnCameraEnabled(cameraName, cameraEnabled);
}

void CommandCameraEffect::ExecuteEffect() {
  const Ref<engine::GameObject> camera = FindCamera();
  if (!camera) return;
  // Effects are only switched, not added: one that the camera lacks is passed over.
  if (const Ref<engine::Bloom> effect = camera->GetComponent<engine::Bloom>()) effect->SetEnabled(bloom);
  if (const Ref<engine::VignetteAndChromaticAberration> effect =
          camera->GetComponent<engine::VignetteAndChromaticAberration>())
    effect->SetEnabled(aberration);
  if (const Ref<engine::SepiaTone> effect = camera->GetComponent<engine::SepiaTone>()) effect->SetEnabled(sepia);
}

}  // namespace tunora
