#pragma once

#include <any>

#include "engine/core/component.h"

namespace engine {
class Camera;
}

namespace tunora {

class BesideDimmer;
class Fade;
class LoadingView;
class TapLayer;

/// How the scene controller drives the component at the top of a scene.
class IScene {
 public:
  virtual ~IScene() = default;
  virtual void ExecuteSceneIn() = 0;
  virtual void ExecuteSceneOut() = 0;
  /// The scene is dropped by a jump or a return to the title.
  virtual void Abort() = 0;
  virtual bool IsReady() const = 0;
};

/// Hosts the scenes' prepare tasks, so that they can be stopped without stopping the scene load.
class CoroutineHolder : public Component {
  COMPONENT(CoroutineHolder, Component);
};

/// Moves between scenes, and owns what outlives them: history, cached scenes, return targets, parameters, the
/// loading view, the fade and the tap layer. Screens reach it through SceneBase.
class SceneControlManager : public Component {
  COMPONENT(SceneControlManager, Component);

 public:
  static constexpr size_t MAX_SCENE_CACHE = 2;

  /// Lets the application name the scene file that is loaded for a scene; by default it has the scene's own name.
  static void SetSceneFileResolver(std::function<std::string(const std::string&)> resolver);

  /// Ignored while a load runs. A pushed scene is kept, inactive, and comes back without preparing again.
  void ChangeScene(const std::string& nextSceneName, bool shouldPushCurrentScene);
  /// Changes, and makes the current scene the one that the next returns to.
  void CallScene(const std::string& nextSceneName, bool shouldPushCurrentScene);
  /// Changes, and hands the current scene's return target on to the next.
  void SwapCallScene(const std::string& nextSceneName, bool shouldPushCurrentScene);
  void ReturnScene(const std::string& defaultSceneName, bool shouldPushCurrentScene);
  std::string ReturnSceneName(const std::string& sceneName) const;
  /// Forgets everything about earlier scenes; works during a load too.
  void JumpScene(const std::string& nextSceneName);
  void ReloadScene();
  void AbortAndDeleteCaches();
  void DeleteCaches();
  void DeleteSceneCaches();
  /// For the first scene, which no load registers.
  void AddScene(Ref<IScene> scene) { m_sceneList.push_back(std::move(scene)); }

  template <class T>
  void SendParams(const std::string& sceneName, T params) {
    m_sentParams[sceneName] = std::move(params);
  }
  /// Takes what was sent to the active scene, if it is a T.
  template <class T>
  std::optional<T> ReceiveParams() {
    const auto sent = m_sentParams.find(ActiveSceneName());
    if (sent == m_sentParams.end() || sent->second.type() != typeid(T)) return std::nullopt;
    return std::any_cast<T>(std::move(m_sentParams.extract(sent).mapped()));
  }

  bool IsLoading() const { return m_isLoading; }
  std::string ActiveSceneName() const;
  std::string PrevSceneName() const { return m_histories.empty() ? "" : m_histories.back(); }
  /// The scene that the active one called.
  std::string NextSceneName() const;

  Ref<tunora::LoadingView> LoadingView() const { return m_loadingView; }
  Ref<tunora::Fade> Fade() const { return m_fade; }
  void ShowTapLayer(bool value);
  /// While it is on, scenes load over white and without the loading view.
  void SetBootMode(bool value);

  bool NeedsPillarbox() const;
  static bool CheckPillarbox(float width, float height);
  /// Narrows the cameras to the reference shape on a wider screen.
  void UpdatePillarbox();

  /// A task of a scene whose objects are not active yet, which ends with the scene, or as soon as a jump or a return to
  /// the title lets the scene go.
  TaskHandle StartExternalCoroutine(Task task);
  void StopExternalCoroutines();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override { UpdatePillarbox(); }

  void FindLocaleScenes();
  std::string SceneFileOf(const std::string& sceneName) const;
  void PushHistory(const std::string& sceneName);
  void SetReturnTarget(const std::string& sceneName, const std::string& target);
  void NotifyScenes(void (IScene::*notify)());
  void CacheActiveScene();
  void DeleteSceneCache(const std::string& sceneName);

  Task LoadScene(std::string sceneName);
  Task RestoreScene(std::string sceneName);
  Task UnloadActiveScene(std::string successorName);
  Task ShowWhenReady();
  void ShowLoading(bool value);

  bool m_isLoading = false;
  std::vector<Ref<IScene>> m_sceneList;
  /// Oldest first, each name once.
  std::vector<std::string> m_histories;
  std::map<std::string, Ref<GameObject>> m_sceneCaches;
  /// Called scene and its return target, oldest call first.
  std::vector<std::pair<std::string, std::string>> m_returnSceneNames;
  std::map<std::string, std::any> m_sentParams;
  std::map<std::string, std::string> m_localeScenePaths;

  Ref<tunora::LoadingView> m_loadingView;
  Ref<tunora::Fade> m_fade;
  Ref<GameObject> m_dummyCamera;
  /// The backdrop shown beside the narrowed cameras of a wide screen.
  Ref<GameObject> m_besideBackdrop;
  Ref<BesideDimmer> m_besideDimmer;
  Ref<CoroutineHolder> m_coroutineHolder;
  Ref<TapLayer> m_tapLayer;
  bool m_isBootMode = false;
  bool m_isLoadingViewShowing = false;
  /// The cameras narrowed here, which follow the window back to full; one that is off meanwhile is put right once on.
  std::vector<Ref<Camera>> m_narrowedCameras;
};

}  // namespace tunora
