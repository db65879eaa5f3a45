/*
 * Runs the "live2d" family of script commands, which create character models on the stage and
 * drive their motion, expression, lips, eyes and voice. OnStart registers the handlers; each one
 * lets Parse write the arguments into the component's fields, and then an action reads those
 * fields. The fields are shared by all these commands, so Parse has to run before any action. Most
 * actions reach the model through the object named by the command, by way of its proxy or its
 * view. A missing object ends the command quietly after the lookup, while a missing proxy, view or
 * required model throws.
 */
#include "screens/story/stage/commands/live2d_command.h"

#include "engine/format/strings.h"
#include "presentation/model/l_app_model.h"
#include "presentation/model/l_app_model_proxy.h"
#include "presentation/model/live2d_view.h"
#include "screens/story/script/common_def.h"
#include "screens/story/script/script_vm.h"
#include "screens/story/stage/commands/command_params.h"
#include "screens/story/stage/vazararov_manager.h"

namespace tunora {
namespace {

/// The scene's binder, which its host owns and keeps for longer than the stage and its models.
Shared<IAssetsBinder> SceneBinder() {
  VazararovManager* manager = VazararovManager::I();
  IAssetsBinder* binder = manager ? manager->AssetsBinder() : nullptr;
  // The empty deleter makes this a borrowed pointer: when its last copy goes, the binder is not
  // deleted.
  return binder ? Shared<IAssetsBinder>(std::shared_ptr<IAssetsBinder>(binder, [](IAssetsBinder*) {})) : nullptr;
}

}  // namespace

DESCRIBE(CommandLive2D) {}

// Builds the name from the fifth and sixth parts of the path: "a/b/c/d/1001/02/x" gives
// "c1001_02". A path with fewer than six parts throws.
std::string CommandLive2D::VoiceCueSheetName(const std::string& file) {
  const std::vector<std::string> parts = Split(file, '/');
  if (parts.size() < 6) throw std::invalid_argument(fmt::format("voice {} has no cue sheet in its path", file));
  return fmt::format("c{}_{}", parts[4], parts[5]);
}

// Leaves motion, expression, visible and physicsEnabled as they are. A command that does not give
// one of these works with the value last parsed, even if that came from a command for another
// object.
void CommandLive2D::ResetParam() {
  objectName = file = paramName = lookAtTarget = paramType = "";
  place = MODEL_PLACEMENT;
  isLipSync = false;
  lipSyncScale = 50;
  blinkIntervalMsec = 4000;
  closingMotionMsec = 100;
  closedMotionMsec = 50;
  openingMotionMsec = 150;
  duration = 0;
  speed = 1;
  paramValue = 0;
  breathing = blinking = true;
  isForceZeroFade = false;
}

void CommandLive2D::Parse(const std::vector<std::string>& arguments) {
  ResetParam();
  // Without a bare TRUE or FALSE the previous visibility stays in force.
  visible = VisibilityWord(arguments).value_or(visible);
  for (const CommandPair& pair : CommandPairs(arguments)) {
    const std::string& key = pair.key;
    // Both spellings fill the same field, so creating a model and addressing it later share one
    // name.
    if (key == "name" || key == "target")
      objectName = pair.Name();
    else if (key == "file")
      file = pair.Name();
    else if (key == "motion")
      motion = pair.value;
    else if (key == "exp")
      expression = pair.value;
    else if (key == "sync")
      isLipSync = pair.Bool();
    else if (key == "lipSyncScale")
      lipSyncScale = pair.Float();
    else if (key == "blinkInterval")
      blinkIntervalMsec = pair.Int();
    else if (key == "closingMotion")
      closingMotionMsec = pair.Int();
    else if (key == "closedMotion")
      closedMotionMsec = pair.Int();
    else if (key == "openingMotion")
      openingMotionMsec = pair.Int();
    else if (key == "duration")
      duration = pair.Float();
    else if (key == "speed")
      speed = pair.Float();
    else if (key == "paramName")
      paramName = pair.value;
    else if (key == "paramValue")
      paramValue = pair.Float();
    else if (key == "breathing")
      breathing = pair.Bool();
    else if (key == "blinking")
      blinking = pair.Bool();
    else if (key == "physics")
      physicsEnabled = pair.Bool();
    else if (key == "lookAtTarget")
      lookAtTarget = pair.Name();
    else if (key == "paramType")
      paramType = pair.Name();
    else if (key == "isForceZeroFade")
      isForceZeroFade = pair.Bool();
    else
      place.Read(pair);
  }
}

Ref<GameObject> CommandLive2D::Find() const { return CommonDef::GameObjectFind(objectName, true); }

// Inactive children are searched too, because Create leaves a new model hidden and commands have
// to reach it before it is shown.
Ref<LAppModelProxy> CommandLive2D::ProxyOf(const GameObject& object) const {
  const auto proxy = object.GetComponentInChildren<LAppModelProxy>(Search::IncludeInactive);
  if (!proxy) throw std::invalid_argument(fmt::format("{} has no character model", object.Name()));
  return proxy;
}

// Stricter than ProxyOf: the proxy must also have its model loaded. Actions that need only the
// proxy call ProxyOf directly.
Ref<LAppModel> CommandLive2D::ModelOf(const GameObject& object) const {
  const auto model = ProxyOf(object)->GetModel();
  if (!model) throw std::invalid_argument(fmt::format("the character model of {} is not loaded", object.Name()));
  return model;
}

void CommandLive2D::OnStart() {
  ScriptVM& vm = ScriptVM::GetInstance();
  // Each command parses its arguments first, then finds its object, when it needs one, and acts on its model.
  const auto add = [&](const char* name, std::function<void(GameObject&)> action) {
    // The handler runs long after OnStart has returned, so it holds its own copy of the action;
    // the outer capture by reference serves only the calls made below.
    vm.AddCommand(name, Bind(this, [this, action](const std::vector<std::string>& arguments, Program&) {
                    Parse(arguments);
                    if (const Ref<GameObject> object = Find()) action(*object);
                  }));
  };
  // For actions that look up their object themselves or, like Create, need none beforehand.
  const auto addFree = [&](const char* name, void (CommandLive2D::*action)()) {
    vm.AddCommand(name, Bind(this, [this, action](const std::vector<std::string>& arguments, Program&) {
                    Parse(arguments);
                    (this->*action)();
                  }));
  };
  const auto view = [](GameObject& object) {
    const auto found = object.GetComponentInChildren<Live2dView>(Search::IncludeInactive);
    if (!found) throw std::invalid_argument(fmt::format("{} has no character model", object.Name()));
    return found;
  };

  addFree("live2d", &CommandLive2D::Create);
  vm.AddCommand("live2dShow", Bind(this, [this](const std::vector<std::string>& arguments, Program&) {
                  Parse(arguments);
                  // An empty name ends the command before the lookup, which would otherwise report
                  // an object not found.
                  if (objectName.empty()) return;
                  if (const Ref<GameObject> object = Find()) object->SetActive(visible);
                }));
  add("live2dExp", [this, view](GameObject& object) {
    // The flag is set before the expression starts, so that it applies to this one. As Parse
    // resets it, a command without "isForceZeroFade" turns it off again.
    ModelOf(object)->SetForceZeroFade(isForceZeroFade);
    view(object)->PlayExpression(expression);
  });
  add("live2dMotion", [this, view](GameObject& object) {
    ModelOf(object)->SetForceZeroFade(isForceZeroFade);
    view(object)->PlayMotion(motion);
  });
  add("live2dDefaultMotion", [this, view](GameObject& object) { view(object)->SetDefaultMotion(motion); });
  add("live2dAddMotion", [this, view](GameObject& object) { view(object)->AddMotionToPlayQueue(motion); });
  // Asks for the proxy and not the model, so a proxy whose model is not loaded can still be given
  // one.
  add("live2dChangeModel", [this](GameObject& object) { ProxyOf(object)->Init(file, SceneBinder()); });
  add("live2dLipSync", [this](GameObject& object) {
    const auto model = ModelOf(object);
    model->SetLipSync(isLipSync);
    model->SetLipSyncScale(lipSyncScale);
  });
  // Without a name the settings go to the proxies found under the stage root, and without a root
  // to none; with a name they go to that object's proxy alone.
  vm.AddCommand("live2dLipMove", Bind(this, [this](const std::vector<std::string>& arguments, Program&) {
                  Parse(arguments);
                  std::vector<Ref<LAppModelProxy>> proxies;
                  if (objectName.empty()) {
                    if (const Ref<GameObject> root = StageRoot()) {
                      proxies = root->GetComponentsInChildren<LAppModelProxy>();
                    }
                  } else if (const Ref<GameObject> object = Find()) {
                    proxies.push_back(ProxyOf(*object));
                  }
                  for (const auto& proxy : proxies) {
                    proxy->SetLipMoveDuration(duration);
                    proxy->SetLipMoveSpeed(speed);
                  }
                }));
  add("live2dEyeBlinkEnabled", [this](GameObject& object) { ModelOf(object)->SetBlinking(blinking); });
  add("live2dEyeBlink", [this](GameObject& object) {
    ModelOf(object)->SetBlink(blinkIntervalMsec, closingMotionMsec, closedMotionMsec, openingMotionMsec);
  });
  addFree("live2dSound", &CommandLive2D::Sound);
  add("live2dParam", [this](GameObject& object) {
    // Only "set", in any letter case, replaces the type; a missing or different paramType means
    // ADD.
    ModelOf(object)->SetExtraParam(paramName, paramValue, duration,
                                   ToLower(paramType) == "set" ? ExtraParamType::SET : ExtraParamType::ADD);
  });
  add("live2dBreath", [this](GameObject& object) { ModelOf(object)->SetBreathing(breathing); });
  add("live2dPhysicsEnabled", [this](GameObject& object) { ModelOf(object)->SetPhysicsEnabled(physicsEnabled); });
  // The eyes' position arrives under the placement keys "x" and "y".
  add("live2dEyesPosition", [this](GameObject& object) { ModelOf(object)->SetEyesPosition({place.x, place.y}); });
  add("live2dReset", [this](GameObject& object) { ModelOf(object)->ReInitModel(); });
  addFree("live2dLookAt", &CommandLive2D::LookAt);
}

void CommandLive2D::Create() {
  // Declared first, so the script machine is held until the object is made and hidden, and is let
  // go on the early return as well.
  const CommandLock lock;
  const Ref<GameObject> base = FirstBaseObject();
  if (!base) return;
  // Only x, y, sx and sy of the placement are used here: the depth is fixed at 0 and the depth
  // scale at 1.
  const Ref<GameObject> object = Live2dView::Create(SceneBinder(), file, objectName, CommonDef::layerName, base,
                                                    {place.x, place.y, 0}, {place.sx, place.sy, 1});
  // The model stays hidden until it is activated, as "live2dShow" with TRUE does.
  object->SetActive(false);
}

// Turns the gaze of a model towards a named object, or switches it off when no target is named.
// The direction is worked out once, from the positions at this moment; a target that moves later
// needs the command again.
void CommandLive2D::LookAt() {
  const Ref<GameObject> object = Find();
  if (!object) return;
  Ref<GameObject> target;
  if (!lookAtTarget.empty()) {
    target = CommonDef::GameObjectFind(lookAtTarget, true);
    // A named target that is not found returns before the model is touched, so its present gaze
    // stays.
    if (!target) return;
  }
  const auto model = ModelOf(*object);
  model->SetIsLookAtEnabled(!lookAtTarget.empty());
  if (lookAtTarget.empty()) return;

  const Vec2 eyes = model->EyesPosition();
  Vec3 start{eyes, 0};
  // These values serve a model that is told to look at itself: it looks towards a point in front
  // of it at height 2. With its eyes at height 1 the direction is (0, 1, 4), its length about
  // 4.12, and the gaze about (0, 0.24).
  Vec3 end{eyes.x, 2, 4};
  if (lookAtTarget != objectName) {
    // An object without a model of its own is looked at where it stands.
    const auto targetProxy = target->GetComponentInChildren<LAppModelProxy>(Search::IncludeInactive);
    const Ref<LAppModel> targetModel = targetProxy ? targetProxy->GetModel() : nullptr;
    const Vec2 targetEyes = targetModel ? targetModel->EyesPosition() : Vec2(0);
    // Between two objects the eye positions are added to the world positions, so both ends are in
    // the same space.
    start = object->GetTransform().WorldPosition() + Vec3(eyes, 0);
    end = target->GetTransform().WorldPosition() + Vec3(targetEyes, 0);
  }
  const Vec3 direction = end - start;
  const float length = glm::length(direction);
  // Depth counts in the length although only x and y are passed on, so a target further away in
  // depth gives a smaller turn. A difference of (3, 4, 0) gives (0.6, 0.8). Equal points have
  // length 0 and give no turn, which avoids a division by zero.
  model->SetLookAt(length > 0 ? Vec2(direction / length) : Vec2(0));
}

void CommandLive2D::Sound() {
  const Ref<GameObject> object = Find();
  if (!object) return;
  // The proxy gets its cue sheet before the voice is played. A missing proxy or a path that is too
  // short throws here, so nothing is played in those cases.
  ProxyOf(*object)->SetVoiceCueSheetName(VoiceCueSheetName(file));
  if (VazararovManager* manager = VazararovManager::I()) {
    manager->InternalAudioPlay(file, eSOUNDTYPE::VOICE, false, false);
  }
}

}  // namespace tunora
