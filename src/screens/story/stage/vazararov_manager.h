#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/format/bytes.h"
#include "screens/story/script/common_def.h"
#include "screens/story/script/script_host.h"
#include "screens/story/script/var_class.h"

namespace engine {
class Font;
class Image;
class Prefab;
class Sprite;
class TextAsset;
class Texture;
}  // namespace engine

namespace tunora {

class IAssetsBinder;
class LoginBonusProxy;
class RewardDTO;
class ScriptVM;
class StoryProxy;
class VMState;

/// One line shown so far, for the backlog.
struct Backlog {
  std::string textName;
  std::string textMessage;
};

/// The stage's tap panel, as the manager reads it. Its click flag stands for the frame of the press.
class ITapPanel {
 public:
  virtual ~ITapPanel() = default;
  virtual bool IsClicked() const = 0;
};

/// The reward card of a login-bonus story, as the manager sees it: the tap that leads on.
class ILoginBonusRewardView {
 public:
  virtual ~ILoginBonusRewardView() = default;
  virtual void SetOnTapCallback(Action<> callback) = 0;
};

using eSOUNDTYPE = CommonDef::eSOUNDTYPE;

/// Runs one scripted scene: compiles its script into the machine, adds the command components, and drives the run
/// once a frame, clearing its stop flags as their conditions pass (a tap, a timer, one frame of lock, the end of a
/// pause), in normal, skip and auto modes. At most one runs at a time, reached through I().
class VazararovManager : public engine::Component, public ScriptHost {
  COMPONENT(VazararovManager, engine::Component);

 public:
  using AudioPlay = Action<const std::string&, eSOUNDTYPE, bool, bool>;
  using AudioStop = Action<eSOUNDTYPE>;

  static constexpr int c_LOCKWAITFRAME = 1;
  static constexpr char loginBonusStoryRewardPath[] = "vazararov/system/prefab/login_bonus_story_reward";

  VazararovManager();
  ~VazararovManager() override;

  /// The running manager, or none.
  static VazararovManager* I() { return s_I; }

  // For hosts.

  /// Instantiates the template under `parent` and starts its manager with the script. None for no template.
  static VazararovManager* StartVazararov(const Shared<engine::Prefab>& prefab, StoryProxy* storyProxy,
                                          std::string_view scriptTa, const std::string& resourceBasePath,
                                          const std::string& paramLabel, float skipAllInter,
                                          const Ref<engine::GameObject>& parent = nullptr);
  void SetParams(IAssetsBinder* binder, std::string scenarioCode, std::string title, int storyType);
  static void OnVazararovEnd(Action<> callback) { cbOnVazararovEnd = std::move(callback); }
  /// Instead of the end callback, when the run stopped on an error or never started.
  static void OnVazararovError(Action<> callback) { cbOnVazararovError = std::move(callback); }
  static void OnBeforeVazararovStart(Action<> callback) { cbOnBeforeStart = std::move(callback); }
  static void AudioSetCallbackPlay(AudioPlay callback) { cbAudioPlay = std::move(callback); }
  static void AudioSetCallbackStop(AudioStop callback) { cbAudioStop = std::move(callback); }
  static void AudioSetCallbackOnTap(Action<> callback) { cbAudioOnTap = std::move(callback); }

  static void Pause();
  static void Resume();
  static bool IsPaused();
  static void DoSkipAll(bool bON);
  static bool IsSkipAll();
  static void DoSkipSingle();
  static void TurnAutoSkip(bool shouldAutoSkip);
  bool IsAutoSkipOn() const { return param_AutoTap; }
  static bool IsAutoSkip() { return param_AutoTap; }

  /// The whole table of the running scene's variables; null without one.
  static const std::map<std::string, VarClass>* VariableGetAll();
  /// A value for a variable, applied at the start or when the script declares it.
  static void VariableInit(const std::string& pFieldName, VarValue value);
  std::optional<VarValue> TakeVariableInit(const std::string& pFieldName) override;

  static std::vector<Backlog>& GetBacklog() { return backlogList; }

  /// Ends the scene early: at once, or through the reward card of a login-bonus story.
  void EndVazararov();
  /// The bytes of the script file of that name, with ".txt" in place of its extension, in its folder. None, logged,
  /// when there is no such file to read.
  static std::optional<Bytes> LoadScript(const std::filesystem::path& filePath);
  static const std::string& ResourceBasePath() { return resBasePath; }
  std::string GetResourceBasePath() const override { return resBasePath; }

  IAssetsBinder* AssetsBinder() const { return m_assetsBinder; }
  const std::string& Title() const { return m_title; }
  const std::string& ScenarioCode() const { return m_scenarioCode; }
  int StoryType() const { return m_storyType; }
  float Live2dGlobalScale() const { return m_live2dGlobalScale; }
  bool IsSkip() const { return m_isSkip; }
  void SetIsSkip(bool isSkip) { m_isSkip = isSkip; }
  std::string GetStoryTitle() const { return m_title; }
  StoryProxy* GetStoryProxy() const { return m_storyProxy; }

  // For commands and views.

  /// True stops the run after the current command; false lets it on two frames after the locking one.
  void SetLockState(bool bON) override;
  void WaitLock();
  void CancelWaitState();
  void TriggerWaitCounter(float fDuration);
  void StopWaitCounter();
  void InternalPause(bool bON) override;
  void InternalAudioPlay(const std::string& soundPath, eSOUNDTYPE eType, bool isLoop, bool isSoundFromCsv);
  void InternalAudioStop(eSOUNDTYPE eType);
  void InternalAudioPlayTap();
  void InternalAddBacklog(Backlog pNew) { backlogList.push_back(std::move(pNew)); }
  std::map<std::string, VarValue>& InternalGetVarInit() { return varNamesToInit; }
  Ref<engine::GameObject> GetRootPrefab() const override { return rootPrefab; }

  /// "in_game/story/" and the path, completed by the asset type's extension.
  Shared<engine::Asset> VazararovResourcesLoad(const std::string& path, const std::string& extension,
                                               StoryAssetType type) override;
  /// The path as it is, completed by the asset type's extension.
  Shared<engine::Asset> StoryResourcesLoad(const std::string& path, const std::string& extension,
                                           StoryAssetType type) override;
  template <class T>
  Shared<T> VazararovResourcesLoad(const std::string& path) {
    return VazararovResourcesLoad(path, "", AssetTypeOf<T>()).template As<T>();
  }
  template <class T>
  Shared<T> StoryResourcesLoad(const std::string& path) {
    return StoryResourcesLoad(path, "", AssetTypeOf<T>()).template As<T>();
  }
  /// From the host's binder, else from the built-in resources; none when missing.
  Shared<engine::Asset> ResourcesLoad(const std::string& path, StoryAssetType type);

  std::string GetLoginBonusDurationString() const;
  std::string GetLoginBonusRewardText() const;
  Shared<RewardDTO> GetLoginBonusRewardDTO() const;
  std::string GetLoginBonusTitleAssetBundleName() const;
  std::string GetLoginBonusTitleAssetName() const;
  bool IsLoginBonusRewardShown() const;

  void OnCameraEnabled(const std::string& cameraName, bool isCameraEnabled);
  /// Development aid: logs the text boxes and backgrounds that stand away from their expected places.
  void PositionCheck();

  /// The run state; none before the second start step, after the end and after an error.
  VMState* State() const { return vmState.get(); }
  Ref<engine::GameObject> rootPrefab;
  /// The mark of a story with every line voiced, which the second 2D camera's pictures hide.
  Ref<engine::Image> m_fullVoiceImage;
  /// The second 2D camera, under the main one, and the base object that the backgrounds are put under.
  Ref<engine::GameObject> m_secondCamera;
  Ref<engine::GameObject> m_backgroundBase;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  template <class T>
  static StoryAssetType AssetTypeOf();

  engine::Task SecondStepAtStart();
  void RegisterOwnCommands();
  void RegisterParameters();
  void Drive();
  void AutoTap();
  void EndSequence();
  void FailRun(const std::string& message);
  LoginBonusProxy* GetLoginBonus() const;

  static VazararovManager* s_I;
  static std::string startLabel;
  static std::string resBasePath;
  static Action<> cbOnVazararovEnd;
  static Action<> cbOnVazararovError;
  static Action<> cbOnBeforeStart;
  static AudioPlay cbAudioPlay;
  static AudioStop cbAudioStop;
  static Action<> cbAudioOnTap;
  static std::string cacheScriptData;
  static float param_SkipAllInterval;
  static bool param_AutoTap;
  static float param_AutoTapTime;
  static std::vector<Backlog> backlogList;

  ScriptVM* scriptVM = nullptr;
  std::unique_ptr<VMState> vmState;
  int sLockCounter = 0;
  float fWaitCounter = 0;
  bool bWaitTrigger = false;
  bool bSkipAll = false;
  bool bSkipSingle = false;
  float fSkipAllCounter = 0;
  float fAutoTapCounter = 0;
  bool bInputPrev = false;
  bool bAutoTapPressed = false;
  bool m_hasStarted = false;
  std::map<std::string, VarValue> varNamesToInit;
  Ref<ITapPanel> m_vazararovInput;
  StoryProxy* m_storyProxy = nullptr;
  IAssetsBinder* m_assetsBinder = nullptr;
  std::string m_title;
  std::string m_scenarioCode;
  int m_storyType = 0;
  float m_live2dGlobalScale = 1;
  bool m_isSkip = false;
};

template <>
inline StoryAssetType VazararovManager::AssetTypeOf<engine::Prefab>() {
  return StoryAssetType::Prefab;
}
template <>
inline StoryAssetType VazararovManager::AssetTypeOf<engine::TextAsset>() {
  return StoryAssetType::Text;
}
template <>
inline StoryAssetType VazararovManager::AssetTypeOf<engine::Texture>() {
  return StoryAssetType::Texture;
}
template <>
inline StoryAssetType VazararovManager::AssetTypeOf<engine::Sprite>() {
  return StoryAssetType::Sprite;
}
template <>
inline StoryAssetType VazararovManager::AssetTypeOf<engine::Font>() {
  return StoryAssetType::Font;
}

}  // namespace tunora
