/*
 * Adds the script commands that move, turn, scale, jump, punch and shake an object of the scene.
 * Each component's OnStart passes Register a command name and a function that starts the tween, so
 * a command is unknown to the ScriptVM until its component has started. When the script runs one,
 * its arguments become a fresh TweenCommandParam, and Execute finds the target, calls the function
 * and applies loops and curve. The words for curves and loops come from one read-only
 * CommandTweenCommon that the commands share.
 */
#include "screens/story/stage/commands/tween_command.h"

#include "engine/animation/tweens.h"
#include "screens/story/script/common_def.h"
#include "screens/story/script/script_vm.h"
#include "screens/story/stage/commands/command_params.h"
#include "screens/story/stage/tween_manager.h"

namespace tunora {
namespace {

using Start = std::function<Tween(Transform&, const TweenCommandParam&)>;

/// Finds the target, starts the tween with its loops and curve, finishes it at once while the script is skipped,
/// and lets a later skip of the scene finish it too.
void Execute(const TweenCommandParam& param, const Program& program, const Start& start) {
  const Ref<GameObject> target = CommonDef::GameObjectFind(param.target, true);
  // A target that is not found drops the command: no tween starts and no TweenMonitor is added.
  if (!target) return;
  const CommandTweenCommon& common = CommandTweenCommon::GetInstance();
  Transform& transform = target->GetTransform();
  // MoveOrSet gives back an empty tween when it has already placed the object, so loops and curve
  // are set on an active tween only.
  if (const Tween tween = start(transform, param); tween.IsActive()) {
    tween.SetLoops(param.loopCount, common.GetLoopType(param.loopType)).SetEase(common.GetEase(param.ease));
  }
  // Stands after the loops and curve are set, so that the tween is complete in its settings before
  // it is finished. It is given the transform, not the new tween, and is called even when none was
  // started.
  if (program.isSkip) Tweens::CompleteAll(Ref<Object>(&transform));
  target->GetOrAddComponent<TweenMonitor>();
}

/// A move or turn of no duration is made at once, and starts no tween.
Tween MoveOrSet(Transform& transform, const TweenCommandParam& param, bool isRotation) {
  // Only a duration of exactly 0 takes this branch, and "from" plays no part in it: the object
  // lands on the given position.
  if (param.duration == 0) {
    isRotation ? transform.SetLocalEulerAngles(param.position) : transform.SetLocalPosition(param.position);
    return {};
  }
  Tween tween = isRotation ? Tweens::Rotate(transform, param.position, param.duration)
                           : Tweens::Move(transform, param.position, param.duration);
  return param.from ? tween.From() : tween;
}

/// The scripts' default of 90 is beyond the tweens' range of 0 to 1, and swings back as far as they can.
float Elasticity(float elasticity) { return std::clamp(elasticity, 0.0f, 1.0f); }

void Register(const std::string& name, const Start& start) {
  // The command runs long after Register has returned, so the function is captured by copy; a
  // reference would dangle.
  ScriptVM::GetInstance().AddCommand(name, [start](const std::vector<std::string>& arguments, Program& program) {
    Execute(TweenCommandParam::Parse(arguments), program, start);
  });
}

}  // namespace

const CommandTweenCommon& CommandTweenCommon::GetInstance() {
  // Built on the first call and constant afterwards, so callers can keep the reference.
  static const CommandTweenCommon instance;
  return instance;
}

CommandTweenCommon::CommandTweenCommon() {
  // The enum's own names are the script's words. Loop kinds are listed by hand, so a new one must
  // be added here, while the curves are taken from the whole enum.
  for (const LoopType type : {LoopType::Restart, LoopType::Yoyo, LoopType::Incremental}) {
    loopTypeDictionary.emplace(std::string(EnumName(type)), type);
  }
  for (const Ease ease : EnumValues<Ease>()) easeDictionary.emplace(std::string(EnumName(ease)), ease);
}

LoopType CommandTweenCommon::GetLoopType(const std::string& value) const {
  // The match is exact: "Yoyo" is found, but "yoyo" falls back to Restart.
  const auto found = loopTypeDictionary.find(value);
  return found == loopTypeDictionary.end() ? LoopType::Restart : found->second;
}

Ease CommandTweenCommon::GetEase(const std::string& value) const {
  // The fallback serves unknown words only. A command with no "easeType" arrives here with the
  // default "OutElastic" of TweenCommandParam, not with an empty word.
  const auto found = easeDictionary.find(value);
  return found == easeDictionary.end() ? Ease::OutQuad : found->second;
}

// Keys may come in any order; a repeated key keeps its last value and an unknown one is ignored.
// Axes that are not named stay 0 and do not keep the object's own value: "move" with only x = 5
// aims at (5, 0, 0).
TweenCommandParam TweenCommandParam::Parse(const std::vector<std::string>& arguments) {
  TweenCommandParam param;
  for (const CommandPair& pair : CommandPairs(arguments)) {
    const std::string& key = pair.key;
    if (key == "target")
      param.target = pair.Name();
    else if (key == "x")
      param.position.x = pair.Float();
    else if (key == "y")
      param.position.y = pair.Float();
    else if (key == "z")
      param.position.z = pair.Float();
    else if (key == "duration")
      param.duration = pair.Float();
    else if (key == "from")
      param.from = pair.Bool();
    else if (key == "power")
      param.power = pair.Float();
    else if (key == "numberJumps")
      param.numberJumps = pair.Int();
    else if (key == "vibrato")
      param.vibrato = pair.Int();
    else if (key == "elasticity")
      param.elasticity = pair.Float();
    else if (key == "randomness")
      param.randomness = pair.Float();
    else if (key == "loopCount")
      param.loopCount = pair.Int();
    else if (key == "loopType")
      param.loopType = pair.value;
    else if (key == "easeType")
      param.ease = pair.value;
  }
  return param;
}

DESCRIBE(CommandMove) {}
void CommandMove::OnStart() {
  Register("move",
           [](Transform& transform, const TweenCommandParam& param) { return MoveOrSet(transform, param, false); });
}

DESCRIBE(CommandRotate) {}
void CommandRotate::OnStart() {
  Register("rotate",
           [](Transform& transform, const TweenCommandParam& param) { return MoveOrSet(transform, param, true); });
}

DESCRIBE(CommandScale) {}
void CommandScale::OnStart() {
  Register("scale", [](Transform& transform, const TweenCommandParam& param) {
    // An axis left out is 0 here as well, so x = 2 alone scales towards (2, 0, 0).
    const Tween tween = Tweens::Scale(transform, param.position, param.duration);
    return param.from ? tween.From() : tween;
  });
}

DESCRIBE(CommandJump) {}
void CommandJump::OnStart() {
  Register("jump", [](Transform& transform, const TweenCommandParam& param) {
    // numberJumps is 0 unless the script sets it; the lower bound turns 0 or a negative count into
    // one jump.
    return Tweens::Jump(transform, param.position, param.power, std::max(1, param.numberJumps), param.duration);
  });
}

DESCRIBE(CommandPunch) {}
void CommandPunch::OnStart() {
  using Punch = Tween (*)(Transform&, Vec3, float, int, float);
  // The first entry spells out its type, from which the compiler takes the type of the bare braces
  // after it.
  for (const auto& [name, punch] : {std::pair<const char*, Punch>{"punchPosition", &Tweens::PunchPosition},
                                    {"punchRotation", &Tweens::PunchRotation},
                                    {"punchScale", &Tweens::PunchScale}}) {
    // The function pointer is copied into the lambda, because the list is gone by the time the
    // script runs the command.
    Register(name, [punch](Transform& transform, const TweenCommandParam& param) {
      return punch(transform, param.position, param.duration, param.vibrato, Elasticity(param.elasticity));
    });
  }
}

DESCRIBE(CommandShake) {}
void CommandShake::OnStart() {
  using Shake = Tween (*)(Transform&, Vec3, float, int, float);
  for (const auto& [name, shake] : {std::pair<const char*, Shake>{"shakePosition", &Tweens::ShakePosition},
                                    {"shakeRotation", &Tweens::ShakeRotation},
                                    {"shakeScale", &Tweens::ShakeScale}}) {
    Register(name, [shake](Transform& transform, const TweenCommandParam& param) {
      // Randomness goes through as it was read; only the punches limit their last number.
      return shake(transform, param.position, param.duration, param.vibrato, param.randomness);
    });
  }
}

}  // namespace tunora
