/*
 * Plays one model: each Update builds a frame from the saved parameters, then motion, expression,
 * breath, extra parameters, physics, lip sync, blink, pose and gaze, in that order, and Draw shows
 * it. Update saves only the motion's result, so the later layers are dropped at the next restore.
 * When the main motion ends, the next group comes from the queue, or is the default group if the
 * queue is empty.
 */
#include "presentation/model/l_app_model.h"

#include <numbers>

#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace tunora {
namespace {

using namespace ModelParameters;

constexpr double BREATH_SECONDS = 3.2345;
/// How far the head may turn beside its motion, in degrees either way.
constexpr float MAX_EXTRA_ANGLE_X = 15;
/// The share of the mouth that the voice sets over the motion, as a fraction.
constexpr float LIP_SYNC_WEIGHT = 0.8f;
constexpr size_t MOTION_FOLDER_LENGTH = 7;

template <class T>
T Require(std::optional<T> file, const std::string& path) {
  if (!file) throw std::runtime_error("The model file " + path + " is missing");
  return std::move(*file);
}

template <class T>
T Read(const PlatformManager& files, const std::string& path) {
  return FromJsonText<T>(Require(files.LoadString(path), path));
}

// Eases out by squaring the share of time left. From 0 to 1 in 2 seconds, after 1 second left is
// 0.5, its square 0.25, and the value already 0.75. The duration is above zero, as SetExtraParam
// makes no other transition.
void Advance(ExtraParam& param) {
  if (!param.transition) return;
  const auto [from, to, start, duration] = *param.transition;
  const float left = std::max(0.0f, 1 - static_cast<float>(Time::Game() - start) / duration);
  param.value = std::lerp(to, from, left * left);
  if (left == 0) param.transition.reset();
}

}  // namespace

// The members are initialised in the order of their declaration, and the setting and the model
// need the ones before them. The folder of a/b/c.json is a/b/, and a name without a slash gives an
// empty folder.
LAppModel::LAppModel(PlatformManager files, const std::string& modelFile)
    : m_files(std::move(files)),
      m_modelHomeDir(modelFile.substr(0, modelFile.rfind('/') + 1)),
      m_modelSetting(Read<ModelSetting>(m_files, modelFile)),
      m_model(Require(m_files.LoadModel(m_modelHomeDir + m_modelSetting.model), m_modelSetting.model)),
      m_startTime(Time::Game()) {
  const ModelSetting& setting = m_modelSetting;
  for (int i = 0; i < std::ssize(setting.textures); ++i)
    m_files.LoadTexture(m_model, i, m_modelHomeDir + setting.textures[i]);
  for (const auto& [name, file] : setting.expressions)
    m_expressions[name] = Read<ModelMotion>(m_files, m_modelHomeDir + file);
  if (!setting.physics.empty())
    m_physics.emplace(Read<std::vector<ModelSpring>>(m_files, m_modelHomeDir + setting.physics));
  if (!setting.pose.empty()) m_pose = Read<std::vector<ModelPoseGroup>>(m_files, m_modelHomeDir + setting.pose);
  for (const auto& [id, value] : setting.parameters) m_model.SetParameter(id, value);
  for (const auto& [id, value] : setting.part_opacities) m_model.SetPartOpacity(id, value);
  m_model.SaveParameters();
}

void LAppModel::SetColor(const Color& color) {
  m_baseColor = color;
  m_isBaseColorDirty = true;
  m_model.SetBaseColor(color);
}

void LAppModel::SetExtraParam(const std::string& name, float value, float duration, ExtraParamType type) {
  ExtraParam& param = m_extraParams[name];
  // StartValueOf compares with the old type, so it has to run before paramType is overwritten.
  param.value = duration > 0 ? StartValueOf(name, type) : value;
  param.paramType = type;
  param.transition.reset();
  if (duration > 0) param.transition = {.from = param.value, .to = value, .start = Time::Game(), .duration = duration};
}

float LAppModel::StartValueOf(const std::string& name, ExtraParamType type) const {
  const ExtraParam& param = m_extraParams.at(name);
  if (param.paramType == type) return param.value;
  const auto recorded = m_lastFrameLive2dModelParams.find(name);
  if (recorded == m_lastFrameLive2dModelParams.end()) return 0;
  return type == ExtraParamType::SET ? std::min(param.value + recorded->second, 1.0f) : param.value - recorded->second;
}

void LAppModel::ReInitModel() {
  m_model.ResetParameters();
  m_model.SaveParameters();
}

// Restoring first drops what expression, breath and extra parameters laid on top since the last
// save; otherwise this save would make them part of the base.
void LAppModel::ReInitEyeModel() {
  m_model.RestoreParameters();
  m_model.ResetParameter(EYE_L_OPEN);
  m_model.ResetParameter(EYE_R_OPEN);
  m_model.SaveParameters();
}

std::vector<ModelSetting::Motion> LAppModel::MotionsOf(const std::string& group) const {
  std::vector<ModelSetting::Motion> motions = m_modelSetting.motions;
  std::erase_if(motions, [&](const ModelSetting::Motion& motion) { return motion.group != group; });
  return motions;
}

void LAppModel::StartRandomMotion(const std::string& group, int priority) {
  ReInitEyeModel();
  const int count = static_cast<int>(MotionsOf(group).size());
  StartMotion(group, count > 1 ? Random::Range(0, count) : 0, priority);
}

// Motions are cached by path on first use and never removed, so the pointer into the map stays
// valid. A missing file is not remembered and is looked for again next time.
const ModelMotion* LAppModel::FindMotion(const std::string& path) {
  if (!m_motions.contains(path)) {
    const std::optional<std::string> text = m_files.LoadBytes(MotionHomeDir + path);
    if (!text) return nullptr;
    m_motions.emplace(path, FromJsonText<ModelMotion>(*text));
  }
  return &m_motions.at(path);
}

void LAppModel::StartMotion(const std::string& group, int index, int priority) {
  if (group.find("19_") == std::string::npos) return;
  if (priority != LAppDefine::PRIORITY_FORCE && !m_mainMotionManager.Reserve(priority)) return;
  // The group 19_0012_a, for example, is read from live2d_mtn_19_0012/live2d_mtn_19_0012_a.mtn in
  // MotionHomeDir.
  const std::string path = "live2d_mtn_" + group.substr(0, MOTION_FOLDER_LENGTH) + "/live2d_mtn_" + group + ".mtn";
  const ModelMotion* found = FindMotion(path);
  if (!found) return m_mainMotionManager.SetReservedPriority(LAppDefine::PRIORITY_NONE);

  const std::vector<ModelSetting::Motion> entries = MotionsOf(group);
  const ModelSetting::Motion entry =
      index >= 0 && index < std::ssize(entries) ? entries[index] : ModelSetting::Motion{};
  const bool isIdleRepeating = path == m_currentMotionName && group == m_defaultMotion;
  // An idle motion that repeats itself gets no fades. The exchange comes first, since && would
  // otherwise skip it for such a motion and leave the flag set.
  const bool fades = !std::exchange(m_isForceZeroFade, false) && !isIdleRepeating;
  ModelMotion motion = *found;
  motion.fade_in = fades ? entry.fade_in : 0;
  motion.fade_out = fades ? entry.fade_out : 0;
  m_currentMotionName = path;
  if (entry.sound.empty()) m_mainMotionManager.Start(std::move(motion), priority);
}

void LAppModel::SetExpression(const std::string& name) {
  const auto found = m_expressions.find(name);
  if (found == m_expressions.end()) return;
  ModelMotion expression = found->second;
  if (m_isForceZeroFade) expression.fade_in = 0;
  m_expressionManager.Start(std::move(expression));
}

std::vector<std::string> LAppModel::GetMotionGroupNames() const {
  std::vector<std::string> names;
  for (const ModelSetting::Motion& motion : m_modelSetting.motions) {
    if (std::ranges::count(names, motion.group) == 0) names.push_back(motion.group);
  }
  return names;
}

std::vector<std::string> LAppModel::GetExpressionNameList() const {
  std::vector<std::string> names;
  for (const ModelSetting::Expression& expression : m_modelSetting.expressions) names.push_back(expression.name);
  return names;
}

void LAppModel::SetBlink(int interval, int closing, int closed, int opening) {
  const auto seconds = [](int milliseconds) { return static_cast<float>(milliseconds) / 1000; };
  m_eyeBlink.SetTiming({seconds(interval), seconds(closing), seconds(closed), seconds(opening)});
}

void LAppModel::Update() {
  const double now = Time::Game();
  if (m_mainMotionManager.IsFinished()) StartNextMotion();
  // The motion writes on the saved values and is saved before the rest is laid on top. Without
  // this an added parameter of 0.1 would grow by 0.1 every frame.
  m_model.RestoreParameters();
  m_mainMotionManager.Apply(m_model, now);
  m_model.SaveParameters();
  m_expressionManager.Apply(m_model, now);
  for (const char* eye : {EYE_L_OPEN, EYE_R_OPEN}) m_lastFrameLive2dModelParams[eye] = m_model.Parameter(eye);

  if (m_isBreathing) {
    const double phase = 2 * std::numbers::pi * (now - m_startTime) / BREATH_SECONDS;
    m_model.SetParameter(BREATH, static_cast<float>(0.5 + 0.5 * std::sin(phase)));
  }
  ApplyExtraParams();
  if (m_isPhysicsEnabled && m_physics) m_physics->Apply(m_model, Time::Delta());
  if (m_lipSync) ApplyLipSync();
  if (m_isBlinking) m_eyeBlink.Apply(m_model, now);
  ApplyPose(m_model, m_pose);
  // The gaze comes after the other layers, so it replaces the eyeball values of motion and extra
  // parameters.
  if (m_isLookAtEnabled) {
    m_model.SetParameter(EYE_BALL_X, m_lookAt.x);
    m_model.SetParameter(EYE_BALL_Y, m_lookAt.y);
  }
  m_model.Update();
}

void LAppModel::StartNextMotion() {
  if (m_motionQueue.empty()) return StartRandomMotion(m_defaultMotion, LAppDefine::PRIORITY_IDLE);
  StartRandomMotion(m_motionQueue.front(), LAppDefine::PRIORITY_NORMAL);
  // The name was passed by reference, so it may go only now. It goes even if its motion was not
  // found.
  m_motionQueue.erase(m_motionQueue.begin());
}

void LAppModel::ApplyExtraParams() {
  for (auto& [name, param] : m_extraParams) {
    Advance(param);
    // Only the value handed to the model is limited: a target of 40 counts as 15, while
    // param.value runs on to 40.
    const float value = name == ANGLE_X ? std::clamp(param.value, -MAX_EXTRA_ANGLE_X, MAX_EXTRA_ANGLE_X) : param.value;
    if (param.paramType == ExtraParamType::SET) {
      m_model.SetParameter(name, value);
    } else {
      m_model.AddToParameter(name, value);
    }
  }
}

void LAppModel::ApplyLipSync() {
  const auto extra = m_extraParams.find(MOUTH_OPEN_Y);
  // Without a voice, a mouth opening among the extra parameters stands in for it, so that lip sync
  // does not pull the mouth shut.
  if (m_lipSyncValue == 0 && extra != m_extraParams.end()) m_lipSyncValue = extra->second.value;
  m_model.SetParameter(MOUTH_OPEN_Y, m_lipSyncValue * m_lipSyncScale, LIP_SYNC_WEIGHT);
}

void LAppModel::Draw(MeshRenderer& renderer, float canvasHeight) {
  m_model.Draw(renderer, canvasHeight);
  m_isBaseColorDirty = false;
}

}  // namespace tunora
