#pragma once

#include <map>

#include "engine/animation/tween.h"
#include "engine/core/component.h"

namespace tunora {

class Program;

/// The words of the tween and colour commands for easing curves and loop kinds.
class CommandTweenCommon {
 public:
  static const CommandTweenCommon& GetInstance();
  /// "Restart" for a word it does not know.
  LoopType GetLoopType(const std::string& value) const;
  /// "OutQuad" for a word it does not know; words are compared exactly.
  engine::Ease GetEase(const std::string& value) const;

 private:
  CommandTweenCommon();

  std::map<std::string, LoopType> loopTypeDictionary;
  std::map<std::string, engine::Ease> easeDictionary;
};

/// What every tween command reads; each uses its own part of it.
struct TweenCommandParam {
  std::string target;
  /// The end value, the jump's end, the punch or the shake's strength.
  Vec3 position{0};
  float duration = 1;
  bool from = false;
  float power = 1;
  int numberJumps = 0;
  int vibrato = 16;
  float elasticity = 90;
  float randomness = 90;
  int loopCount = 0;
  std::string loopType = "Restart";
  std::string ease = "OutElastic";

  static TweenCommandParam Parse(const std::vector<std::string>& arguments);
};

/// "move": the local position, at once when the duration is 0.
class CommandMove : public Component {
  COMPONENT(CommandMove, Component);

 protected:
  void OnStart() override;
};

/// "rotate": the local angles, not wrapped, at once when the duration is 0.
class CommandRotate : public Component {
  COMPONENT(CommandRotate, Component);

 protected:
  void OnStart() override;
};

/// "scale": always a tween, even of no duration.
class CommandScale : public Component {
  COMPONENT(CommandScale, Component);

 protected:
  void OnStart() override;
};

/// "jump": to a position in arcs.
class CommandJump : public Component {
  COMPONENT(CommandJump, Component);

 protected:
  void OnStart() override;
};

/// "punchPosition", "punchRotation", "punchScale".
class CommandPunch : public Component {
  COMPONENT(CommandPunch, Component);

 protected:
  void OnStart() override;
};

/// "shakePosition", "shakeRotation", "shakeScale".
class CommandShake : public Component {
  COMPONENT(CommandShake, Component);

 protected:
  void OnStart() override;
};

}  // namespace tunora
