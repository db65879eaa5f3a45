#pragma once

#include "scenes/control/scene_control_manager.h"
#include "scenes/view/base_page.h"

namespace tunora {

class Root;

/// The component at the top of every scene. It answers, from the application root, all that the views and pages below
/// it ask for, and it carries the scene's life: Prepare while still hidden, SceneIn, SceneOut.
class SceneBase : public BasePage, public IScene {
  COMPONENT(SceneBase, BasePage);

 public:
  using BaseView::PlaySe;
  std::optional<Playback> PlaySe(int id) override;
  std::optional<Playback> PlaySe(const std::string& cueName) override;
  void PlayVoice(const std::string& sheetName, const std::string& cueName, Action<> done = {}) override;
  bool IsPlayingVoice() override;
  void StopVoice() override;
  Shared<IAssetsBinder> AssetsBinder() override { return m_assetsBinder; }
  Ref<tunora::SeManager> SeManager() override { return m_seManager; }
  int64_t ServerTime() override;
  void ShowLoadingView(bool isView, bool shouldBlockRaycast = true) override;
  void SetLoadingViewIsBlockRaycast(bool blockRaycast) override;

  Ref<tunora::RootProxy> RootProxy() override;
  Ref<tunora::Fade> Fade() override;
  Ref<GameAudioManager> SoundPlayer() override;
  bool IsLoadingViewShowing() override;
  bool HasScreenAdjustment() override;
  void ShowTapLayer(bool isView) override;
  void Preload(const PackPaths& paths, Action<> done) override;
  void PreloadWithNewBinder(const PackPaths& paths, Action<Shared<IAssetsBindable>> done) override;
  void PreloadWithBinder(const PackPaths& paths, Shared<IAssetsBindable> binder, Action<> done) override;
  void Download(const PackPaths& paths, Action<> done, Action<> cancel = {}) override;
  Shared<IAssetsBinder> GetAssetsBinder(const std::string& key) override;
  void AddAssetsBinderWait(const std::string& key, Shared<IAssetsBindable> binder, Action<> done) override;

  void ExecuteSceneIn() override;
  void ExecuteSceneOut() override { SceneOut(); }
  void Abort() override;
  bool IsReady() const override { return IsActiveSelf(); }

  // See SceneControlManager for what these mean.
  virtual void ChangeScene(SceneName sceneName, bool shouldPushCurrentScene);
  void CallScene(SceneName sceneName, bool shouldPushCurrentScene) override;
  virtual void SwapCallScene(SceneName sceneName, bool shouldPushCurrentScene);
  virtual void ReturnScene(bool shouldPushCurrentScene);
  virtual std::string ReturnSceneName(SceneName sceneName);
  virtual void JumpScene(SceneName sceneName);
  /// After a fade to black, as FadeOutAndCallScene.
  void FadeOutAndChangeScene(SceneName sceneName, bool shouldPushCurrentScene);
  void FadeOutAndReturnScene(bool shouldPushCurrentScene);
  /// Lets go of everything and goes back to the title.
  void ReturnTop();

  /// Invalid for a text that names no scene.
  static SceneName ToSceneName(std::string_view text);
  static SceneName PrevSceneName();
  static SceneName ActiveSceneName();
  static SceneName NextSceneName();
  static SceneControlManager& SceneControl();
  static bool IsLoading() { return SceneControl().IsLoading(); }

  /// The receiver must ask for exactly the type that was sent.
  template <class T>
  static void SendSceneParams(SceneName sceneName, T params) {
    SceneControl().SendParams(EnumName(sceneName), std::move(params));
  }
  template <class T>
  static std::optional<T> ReceiveSceneParams() {
    return SceneControl().ReceiveParams<T>();
  }

  /// The cue sheet of the scene's music; empty for silence. It takes effect at scene-in or UpdateBgm.
  void SetBgmCode(std::string code) { m_bgmCode = std::move(code); }
  const std::string& GetBgmCode() const { return m_bgmCode; }
  bool IsDuringTutorial();

 protected:
  void OnCreate() override;
  void OnDestroy() override;

  /// Starts Prepare, with the scene's object hidden until it has ended.
  virtual void ExecutePrepare();
  /// Overrides begin with `co_await Super::Prepare();`, after which the player is logged in, the common assets are
  /// there, and every component of the scene has been created.
  virtual Task Prepare();
  virtual Task PrepareTutorialSequence() { co_return; }
  virtual void SceneIn();
  virtual void SceneOut() {}
  virtual void AbortScene() {}
  virtual Task PlayTutorialSequence() { co_return; }
  virtual bool IsFirstTime() { return false; }
  virtual Task PlayFirstTimeSequence() { co_return; }
  virtual void UpdateBgm();

  virtual void AddResidentAssetsHolder(const std::string& name, Shared<IAssetsHoldable> holder);
  virtual void ReleaseResidentAssetsHolder(const std::string& name);
  static void SetBootSceneMode(bool value) { SceneControl().SetBootMode(value); }
  static void DeleteSceneCaches() { SceneControl().DeleteSceneCaches(); }
  static void UpdatePillarbox() { SceneControl().UpdatePillarbox(); }
  static void AddDontDestroy(const Ref<GameObject>& object);
  static void ReleaseCommonAssets();
  static void SetShowLoadingTips(Action<bool> action);

  Shared<IAssetsBindable> m_assetsBinder;

 private:
  Task PrepareImpl();
  Task ChangeSceneAfterFade(SceneName sceneName, bool shouldPushCurrentScene);
  Task ReturnSceneAfterFade(bool shouldPushCurrentScene);

  bool m_isFirstLaunch = false;
  std::map<std::string, Shared<IAssetsBindable>> m_assetsBinders;
  Ref<tunora::SeManager> m_seManager;
  std::string m_bgmCode;
};

}  // namespace tunora
