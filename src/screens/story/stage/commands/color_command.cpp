/*
 * Changes the colours of stage objects for the "color" and "bgColor" commands. "color" puts a
 * ColorController on the target and on its direct image and text children; the controller reads
 * the arguments, then sets the colour at once or starts a tween that works through GetColorFrom
 * and SetColorTo. The controller stays on its object and holds the tween, so that EndTween or its
 * own destruction can complete it. "bgColor" uses no controller and hands its colour text to
 * CommandCommon.
 */
#include "screens/story/stage/commands/color_command.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "presentation/model/l_app_model.h"
#include "presentation/model/l_app_model_proxy.h"
#include "screens/story/script/command_arguments.h"
#include "screens/story/script/common_def.h"
#include "screens/story/script/core_debug.h"
#include "screens/story/script/script_vm.h"
#include "screens/story/stage/commands/command_params.h"
#include "screens/story/stage/commands/tween_command.h"
#include "screens/story/stage/tween_manager.h"

namespace tunora {
namespace {

constexpr char NOT_SUPPORTED[] = "[ColorController] Object Color not supported!!";

// Inactive children are searched too, so a hidden model can be tinted. The result is null without
// a proxy, and may be null when the proxy has no model.
Ref<LAppModel> ModelOn(const GameObject& object) {
  const auto proxy = object.GetComponentInChildren<LAppModelProxy>(Search::IncludeInactive);
  return proxy ? proxy->GetModel() : nullptr;
}

/// Tints one object, at once or by a tween that a skip of the scene can finish.
void Tint(GameObject& object, const std::vector<std::string>& arguments, const Program& program) {
  const auto controller = object.GetOrAddComponent<ColorController>();
  controller->ParseExecute(arguments);
  // While the scene is being skipped, the tween just started is completed at once instead of
  // playing.
  if (program.isSkip) controller->EndTween(true);
  object.GetOrAddComponent<TweenMonitor>();
}

}  // namespace

DESCRIBE(ColorController) {}

// Each field goes back to its default first, because the controller is reused: after a command
// with "duration=2", one without a duration applies its colour at once.
void ColorController::Parse(const std::vector<std::string>& arguments) {
  duration = 0;
  color = "ffffffff";
  loopCount = 1;
  loopType = "Restart";
  ease = "Linear";
  for (const CommandPair& pair : CommandPairs(arguments)) {
    if (pair.key == "duration")
      duration = pair.Float();
    else if (pair.key == "color")
      color = pair.value;
    else if (pair.key == "loopCount")
      loopCount = pair.Int();
    else if (pair.key == "loopType")
      loopType = pair.value;
    else if (pair.key == "easeType")
      ease = pair.value;
  }
}

void ColorController::ParseExecute(const std::vector<std::string>& arguments) {
  Parse(arguments);
  // The text is converted before Execute, since both the direct change and the tween take their
  // goal from colTo.
  colTo = ParseRGBA(color);
  Execute();
}

Color ColorController::ParseRGBA(const std::string& color) {
  // A colour too short or not hexadecimal is a mistake of the script: the machine logs it, and the object keeps the
  // colour that it had.
  return CommandArguments::Colour("color", color);
}

void ColorController::Execute() {
  if (duration == 0) return SetColorTo(colTo);
  const CommandTweenCommon& common = CommandTweenCommon::GetInstance();
  tween = Tweens::To(
              Ref<Object>(this), [this] { return GetColorFrom(); }, [this](Color value) { SetColorTo(value); }, colTo,
              duration)
              .SetLoops(loopCount, common.GetLoopType(loopType))
              .SetEase(common.GetEase(ease));
}

void ColorController::SetColorTo(const Color& value) {
  GameObject& object = Owner();
  if (const auto image = object.GetComponent<Image>()) return image->SetColor(value);
  if (const auto text = object.GetComponent<Text>()) return text->SetColor(value);
  if (const auto camera = object.GetComponent<Camera>()) return camera->SetBackgroundColor(value);
  if (const auto model = ModelOn(object)) return model->SetColor(value);
  CoreDebug::LogError(NOT_SUPPORTED, "red");
}

// Has to search in the same order as SetColorTo. With another order, an object that has both an
// image and a text could start its tween from the text's colour while the image is the one being
// changed.
Color ColorController::GetColorFrom() {
  GameObject& object = Owner();
  if (const auto image = object.GetComponent<Image>()) return image->Color();
  if (const auto text = object.GetComponent<Text>()) return text->Color();
  if (const auto camera = object.GetComponent<Camera>()) return camera->BackgroundColor();
  if (const auto model = ModelOn(object)) return model->GetColor();
  CoreDebug::LogError(NOT_SUPPORTED, "red");
  // The tween needs some colour to start from even here, so transparent black follows the logged
  // error.
  return {0, 0, 0, 0};
}

// With bSetToLastFrame false the tween simply plays on. After completion the handle is emptied, so
// a second call finds nothing to do.
void ColorController::EndTween(bool bSetToLastFrame) {
  if (!tween.IsActive() || !tween.IsPlaying() || !bSetToLastFrame) return;
  tween.Complete();
  tween = {};
}

// The tween's callbacks hold a bare pointer to this component, so the tween is completed while the
// component still exists.
void ColorController::OnDestroy() {
  if (tween.IsActive()) tween.Complete();
  tween = {};
}

DESCRIBE(CommandColor) {}

void CommandColor::OnStart() {
  ScriptVM::GetInstance().AddCommand("color", [](const std::vector<std::string>& arguments, Program& program) {
    std::string target;
    for (const CommandPair& pair : CommandPairs(arguments)) {
      // Only the target is read here; Tint passes the whole list on to the controller, which reads
      // the rest and passes over "target".
      if (pair.key == "target") target = pair.Name();
    }
    const Ref<GameObject> object = CommonDef::GameObjectFind(target, true);
    if (!object) return;
    Tint(*object, arguments, program);
    for (const Ref<GameObject>& child : object->Children()) {
      // Each such child gets a controller and tween of its own. A child without an image or text
      // is passed over, so a plain container logs no error.
      if (child->GetComponent<Image>() || child->GetComponent<Text>()) Tint(*child, arguments, program);
    }
  });
}

DESCRIBE(CommandBgColor) {}

void CommandBgColor::OnStart() {
  ScriptVM::GetInstance().AddCommand("bgColor", [](const std::vector<std::string>& arguments, Program&) {
    std::string color = "ffffffff";
    for (const CommandPair& pair : CommandPairs(arguments)) {
      if (pair.key == "color") color = pair.value;
    }
    if (const Ref<GameObject> camera = CommonDef::GameObjectFind(CommonDef::mainCameraName, true)) {
      CommandCommon::SetColorAfterAll(*camera, color, CommandCommon::TargetType::Camera);
    }
  });
}

}  // namespace tunora
