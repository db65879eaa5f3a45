#pragma once

#include "engine/core/component.h"
#include "screens/story/stage/commands/command_params.h"

namespace tunora {

class LAppModel;
class LAppModelProxy;

/// The eighteen commands of the character models on the stage.
class CommandLive2D : public Component {
  COMPONENT(CommandLive2D, Component);

 public:
  /// The cue sheet of a voice "sound/voice/x/y/A/B/cue": "cA_B". Throws for a path of fewer than six parts.
  static std::string VoiceCueSheetName(const std::string& file);

  std::string objectName;
  std::string file;
  /// A model's box is 500 by 500 unless the command sizes it.
  static constexpr Placement MODEL_PLACEMENT{.w = 500, .h = 500};
  Placement place = MODEL_PLACEMENT;
  // These four are kept from one command to the next.
  std::string motion;
  std::string expression;
  bool visible = false;
  bool physicsEnabled = true;
  bool isLipSync = false;
  float lipSyncScale = 50;
  int blinkIntervalMsec = 4000;
  int closingMotionMsec = 100;
  int closedMotionMsec = 50;
  int openingMotionMsec = 150;
  float duration = 0;
  float speed = 1;
  std::string paramName;
  float paramValue = 0;
  bool breathing = true;
  bool blinking = true;
  std::string lookAtTarget;
  std::string paramType;
  bool isForceZeroFade = false;

 protected:
  void OnStart() override;

 private:
  void ResetParam();
  void Parse(const std::vector<std::string>& arguments);
  /// The object and its model; a missing one is logged, and then the command does nothing.
  Ref<GameObject> Find() const;
  Ref<LAppModelProxy> ProxyOf(const GameObject& object) const;
  Ref<LAppModel> ModelOf(const GameObject& object) const;

  void Create();
  void LookAt();
  void Sound();
};

}  // namespace tunora
