#pragma once

#include "engine/model/model_controllers.h"
#include "engine/model/model_motion.h"
#include "engine/model/model_setting.h"
#include "presentation/model/l_app_define.h"
#include "presentation/model/platform_manager.h"

namespace tunora {

enum class ExtraParamType { ADD, SET };

/// A parameter that is set or added to in every frame, after the motion and the expression.
struct ExtraParam {
  /// The way from one value to another, in seconds of game time.
  struct Transition {
    float from = 0;
    float to = 0;
    double start = 0;
    float duration = 0;
  };

  float value = 0;
  ExtraParamType paramType = ExtraParamType::ADD;
  std::optional<Transition> transition;
};

/// One character model, with its motions, expression, breath, blink, gaze and lip sync.
class LAppModel : public Object {
 public:
  static constexpr char MotionHomeDir[] = "contents/live2d/live2d_mtn_19/";

  /// Throws when the setting file or its model is missing or malformed.
  LAppModel(PlatformManager files, const std::string& modelFile);

  Model& GetLive2DModelOrvex() { return m_model; }
  Color GetColor() const { return m_baseColor; }
  void SetColor(const Color& color);
  /// A transparent model is drawn once, to take it off the screen.
  bool NeedsDrawing() const { return m_baseColor.a != 0 || m_isBaseColorDirty; }

  const std::map<std::string, ExtraParam>& GetExtraParams() const { return m_extraParams; }
  void SetExtraParam(const std::string& name, float value, float duration, ExtraParamType type);
  void ReInitModel();
  void ReInitEyeModel();

  void SetDefaultMotion(std::string group) { m_defaultMotion = std::move(group); }
  void AddMotion(std::string group) { m_motionQueue.push_back(std::move(group)); }
  void ClearMotionQueue() { m_motionQueue.clear(); }
  void StartRandomMotion(const std::string& group, int priority);
  /// Only groups with "19_" in their names play.
  void StartMotion(const std::string& group, int index, int priority);
  /// The file of the motion that was started last.
  const std::string& CurrentMotionName() const { return m_currentMotionName; }
  void SetExpression(const std::string& name);
  /// Expressions start without a fade, up to and including the next motion.
  void SetForceZeroFade(bool isForceZeroFade) { m_isForceZeroFade = isForceZeroFade; }
  std::vector<std::string> GetMotionGroupNames() const;
  std::vector<std::string> GetExpressionNameList() const;

  /// In milliseconds.
  void SetBlink(int interval, int closing, int closed, int opening);
  void SetBlinking(bool isBlinking) { m_isBlinking = isBlinking; }
  void SetBreathing(bool isBreathing) { m_isBreathing = isBreathing; }
  void SetPhysicsEnabled(bool isEnabled) { m_isPhysicsEnabled = isEnabled; }
  void SetLipSync(bool isOn) { m_lipSync = isOn; }
  void SetLipSyncScale(float scale) { m_lipSyncScale = scale; }
  void SetLipSyncValue(float value) { m_lipSyncValue = value; }
  void SetIsLookAtEnabled(bool isEnabled) { m_isLookAtEnabled = isEnabled; }
  void SetLookAt(Vec2 direction) { m_lookAt = direction; }
  Vec2 EyesPosition() const { return m_eyesPosition; }
  void SetEyesPosition(Vec2 position) { m_eyesPosition = position; }

  void Update();
  void Draw(MeshRenderer& renderer, float canvasHeight);

 private:
  std::vector<ModelSetting::Motion> MotionsOf(const std::string& group) const;
  const ModelMotion* FindMotion(const std::string& path);
  void StartNextMotion();
  float StartValueOf(const std::string& name, ExtraParamType type) const;
  void ApplyExtraParams();
  void ApplyLipSync();

  PlatformManager m_files;
  std::string m_modelHomeDir;
  ModelSetting m_modelSetting;
  Model m_model;
  std::map<std::string, ModelMotion> m_expressions;
  std::map<std::string, ModelMotion> m_motions;
  MotionManager m_mainMotionManager;
  MotionManager m_expressionManager;
  EyeBlink m_eyeBlink;
  std::optional<ModelPhysics> m_physics;
  std::vector<ModelPoseGroup> m_pose;
  double m_startTime = 0;

  Color m_baseColor{1, 1, 1, 1};
  bool m_isBaseColorDirty = false;
  bool m_lipSync = false;
  float m_lipSyncValue = 0;
  float m_lipSyncScale = 1;
  bool m_isBreathing = true;
  bool m_isBlinking = true;
  bool m_isPhysicsEnabled = true;
  bool m_isForceZeroFade = false;
  std::string m_defaultMotion = LAppDefine::MOTION_GROUP_IDLE;
  std::map<std::string, ExtraParam> m_extraParams;
  std::map<std::string, float> m_lastFrameLive2dModelParams;
  std::vector<std::string> m_motionQueue;
  std::string m_currentMotionName;
  bool m_isLookAtEnabled = false;
  Vec2 m_lookAt{0, 0};
  Vec2 m_eyesPosition{0, 0};
};

}  // namespace tunora
