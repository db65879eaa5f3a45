#pragma once

#include "scenes/control/scene_base.h"
#include "scenes/header/header_manager.h"
#include "scenes/ui_scene/common_ui_holdable.h"

namespace engine {
class Prefab;
}

namespace tunora {

class BannerDTO;
class TipsList;
class TutorialGuide;
enum class TutorialStatuses;

/// The base of every menu scene: it brings the header, the back image, the icon builder, the loading tips and the
/// tutorial overlay, opens the global menu, and keeps the scene's pages. A whole screen:
///
///   Task PresentBoxScene::Prepare() {
///     co_await Super::Prepare();
///     m_page = co_await RequestChangePage<PresentBoxPage>(PAGE_PREFAB, false);
///   }
///   void PresentBoxScene::SceneIn() {
///     Super::SceneIn();
///     ShowBg();
///     ShowHeader(GetText("present_box/header"), Bind(this, [this] { FadeOutAndReturnScene(false); }));
///   }
/// It takes no new members, nor do the bases below it: a feature's way out is a free function (ui_scene_navigation.h)
/// or a hook (feature_hooks.h), and shared behaviour is a component that a layout adds.
class UISceneBase : public SceneBase, public ICommonUIHoldable {
  COMPONENT(UISceneBase, SceneBase);

 public:
  static constexpr char UIAssetBundleName[] = "out_game/out_game_ui.orvex3d";
  static constexpr char TutorialAssetBundleName[] = "out_game/tutorial.orvex3d";
  static constexpr char TutorialContentsAssetBundleName[] = "contents/tutorial.orvex3d";
  static constexpr char TipsAssetBundleName[] = "out_game/tips.orvex3d";
  static constexpr char TipsContentsAssetBundleName[] = "contents/tips.orvex3d";

  // The shared parts are none until the first menu scene has prepared, and again after a jump.
  Ref<HeaderManager> Header() override;
  Ref<UIBackImage> BgImage() override;
  Ref<UIIconBuilder> IconBuilder() override;
  Ref<TipsList> Tips();
  /// Also none when the player has no tutorial and no first-time tips left.
  Ref<tunora::TutorialGuide> TutorialGuide();

  void UpdateHeader() override;
  /// The usual header: pattern A with the menu button, showing the player's present figures.
  void ShowHeader(const std::string& title, Action<> onBack);
  /// The standard backdrop. It keeps its state from scene to scene, so every scene calls one of the two.
  void ShowBg();
  void HideBg();
  /// A menu's ways out: after a fade to black, without the backdrop (and, with `clearsBackImages`, the back images),
  /// it returns to the scene before, or calls the next.
  void FadeOutAndGoBack(bool clearsBackImages = false);
  void FadeOutAndLeaveFor(SceneName next, bool clearsBackImages = false);

  // These put the packs of the shared parts in front of the caller's.
  void Preload(const PackPaths& paths, Action<> done) override;
  void Preload(Action<> done) { Preload({}, std::move(done)); }
  void Download(const PackPaths& paths, Action<> done, Action<> cancel = {}) override;
  using SceneBase::RequestPreload;
  Task RequestPreload() { return RequestPreload({}); }
  void PreloadToPureAssetBundles(const PackPaths& paths, Action<> done);
  /// The same, for a task: one that cannot come leaves it waiting, as the root leads away.
  Task RequestPreloadToPureAssetBundles(PackPaths paths);

  /// Shows the page of that template, which is made on first use, and then hides or destroys the one before.
  virtual void ChangePage(const std::string& nextPageName, bool shouldDestroyCurrentPage);
  /// The callback is bound to the scene here. It gets none for a page that is no T.
  template <class T>
  void ChangePage(const std::string& nextPageName, bool shouldDestroyCurrentPage,
                  std::type_identity_t<Action<Ref<T>>> func) {
    ChangePageInternal(nextPageName, shouldDestroyCurrentPage, [func = std::move(func)](const Ref<BasePage>& page) {
      if (func) func(page.As<T>());
    });
  }
  /// An answer to the page that ChangePage shows, which a task awaits as the page: none for one that is no T. A change
  /// that cannot come, as when its template is missing, leaves the task waiting.
  template <class T>
  struct PageAnswer {
    Answer<Ref<BasePage>> page;

    bool IsShown() const { return page.IsDone() && static_cast<bool>(page.await_resume()); }
    bool await_ready() const { return IsShown(); }
    void await_suspend(Task::Coroutine task) const {
      Until{[answer = *this] { return answer.IsShown(); }}.await_suspend(task);
    }
    Ref<T> await_resume() const { return (*page.await_resume()).template As<T>(); }
  };
  ///   m_Page = co_await RequestChangePage<CardMenuManager>(PrefabName, false);
  template <class T>
  PageAnswer<T> RequestChangePage(const std::string& nextPageName, bool shouldDestroyCurrentPage) {
    return {RequestPage(nextPageName, shouldDestroyCurrentPage)};
  }
  std::string GetCurrentPageName() const { return m_pageHistories.empty() ? "" : m_pageHistories.back(); }

  void CangeScene(SceneName sceneName, bool shouldPushCurrentScene) override;
  SceneName GetActiveSceneName() override { return ActiveSceneName(); }
  /// The global menu's change of scene, unless one of FeatureHooks::menuJumpGuards takes it over.
  void JumpSceneFromMenu(SceneName sceneName, bool shouldCallScene);
  /// After a fade, and without the back images.
  Task JumpOrCallScene(SceneName sceneName, bool shouldCallScene);
  /// The called scene receives the banner as a Shared<BannerDTO>.
  virtual void JumpSceneByBanner(Shared<BannerDTO> banner);

  TutorialStatuses TutorialStatus();
  bool IsTutrialGuideEnabled() { return IsDuringTutorial() || m_hasAnyFirstTimeTips; }

  /// Makes an object that survives scene changes.
  template <class T>
  static Ref<T> CreateWithPrefab(const Shared<Prefab>& prefab, bool active) {
    return CreateLastingObject(prefab, active)->GetComponent<T>();
  }

 protected:
  void OnEnable() override;
  Task Prepare() override;
  void SceneOut() override;
  void AbortScene() override;
  bool IsFirstTime() override { return m_hasFirstTimeTips; }
  Task PlayFirstTimeSequence() override;

  /// Runs before the menu leaves the scene; the scene stays unless `onFinish` is called.
  virtual void OnChangeSceneByMenu(Action<> onFinish) { onFinish(); }
  /// Something was bought in the shop that the header opened.
  virtual void OnPurchased() {}

  /// Until the menu that the header's button opens stands over the scene. A menu whose request was refused never
  /// does: the root leads to the title instead, and the waiting task ends with the scene.
  Task UntilMenuStands();

  PackPaths ConvertAssetBundleNames(const PackPaths& paths);
  void SetupCommonParts();
  void CreateShop();

 private:
  static Ref<GameObject> CreateLastingObject(const Shared<Prefab>& prefab, bool active);
  Task LeaveAfterFade(std::optional<SceneName> next, bool clearsBackImages);
  Task LoadCommonParts();
  void ShowLoadingTips(bool isShow);
  void OnMenu();
  Task OpenMenu();

  void ChangePageInternal(const std::string& nextPageName, bool shouldDestroyCurrentPage, Action<Ref<BasePage>> func);
  Answer<Ref<BasePage>> RequestPage(const std::string& nextPageName, bool shouldDestroyCurrentPage);
  void LoadPage(const std::string& name, Action<Ref<BasePage>> func);
  void SetPageVisible(const std::string& name, bool isVisible);
  void DeletePage(const std::string& name);

  std::map<std::string, Ref<BasePage>> m_pageCache;
  /// Each name once, the most recent last.
  std::vector<std::string> m_pageHistories;
  bool m_hasFirstTimeTips = false;
  bool m_hasAnyFirstTimeTips = false;
  bool m_IsLoadedNewList = false;
};

}  // namespace tunora
