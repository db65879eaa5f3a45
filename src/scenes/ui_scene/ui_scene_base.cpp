/*
 * Gives all menu scenes one common set of interface parts, and each scene a cache of its own
 * pages. The parts sit in a file-wide struct and survive scene changes: Prepare loads them if they
 * are missing or their binder was released, and a scene that prepares or is enabled points their
 * callbacks and root view at itself. Pages are made from their templates on first request, then
 * shown, hidden or destroyed by name, and the last name in the history is the current page. The
 * tip flags must be settled before preloading, as they decide whether the tutorial packs and
 * overlay are included.
 */
#include "scenes/ui_scene/ui_scene_base.h"

#include "engine/assets/prefab.h"
#include "proxies/tips/first_time_tip_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/settings/system_config_dto.h"
#include "records/system/tips_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/header/ui_back_image.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/overlays/fade.h"
#include "scenes/tips/tips_list.h"
#include "scenes/tutorial/tutorial_guide.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

constexpr char UIBackPrefabName[] = "out_game/common/ui_back.prefab";
constexpr char UIHeaderPrefabName[] = "out_game/common/header/header.prefab";
constexpr char IconBuilderPrefabName[] = "out_game/common/ui_icon_builder.prefab";
constexpr char TipsPrefabName[] = "out_game/tips/tips.prefab";
constexpr char TutorialPrefabName[] = "out_game/tutorial/tutorial_guide.prefab";

constexpr int LOADING_TIPS_PAGES = 3;
/// In seconds.
constexpr float FIRST_TIME_TIPS_DELAY = 0.5f;

/// Built by the first menu scene, and shared by all until one is aborted.
struct CommonParts {
  // Leaves out parts that were not made, such as the tutorial guide of a player who needs none, so
  // callers can use each entry without a test.
  std::vector<Ref<BaseView>> All() const {
    std::vector<Ref<BaseView>> parts{header, bg, iconBuilder, tipsList, tutorialGuide};
    std::erase_if(parts, std::logical_not());
    return parts;
  }
  // Clears the fields as well, the binder included, so that the next LoadCommonParts builds a new
  // set.
  void Destroy() {
    for (const Ref<BaseView>& part : All()) part->Owner().Destroy();
    *this = {};
  }

  /// Holds their packs. A return to the title lets go of it, even when no menu scene is there to be aborted.
  Ref<AssetsBinder> binder;
  Ref<HeaderManager> header;
  Ref<UIBackImage> bg;
  Ref<UIIconBuilder> iconBuilder;
  Ref<TipsList> tipsList;
  Ref<TutorialGuide> tutorialGuide;
};

CommonParts s_commonParts;

}  // namespace

DESCRIBE(UISceneBase) {}

// The shared parts

Ref<HeaderManager> UISceneBase::Header() { return s_commonParts.header; }

Ref<UIBackImage> UISceneBase::BgImage() { return s_commonParts.bg; }

Ref<UIIconBuilder> UISceneBase::IconBuilder() { return s_commonParts.iconBuilder; }

Ref<TipsList> UISceneBase::Tips() { return s_commonParts.tipsList; }

Ref<TutorialGuide> UISceneBase::TutorialGuide() { return s_commonParts.tutorialGuide; }

void UISceneBase::UpdateHeader() {
  if (!Header()) return;
  Header()->UpdateUser(GetProxy<UserProxy>().LoginInfo()->User(),
                       RootProxy()->SystemConfig()->ActionPointRecoveryTime());
}

void UISceneBase::ShowHeader(const std::string& title, Action<> onBack) {
  Header()->SetLayoutPatternA(title, true, std::move(onBack));
  UpdateHeader();
}

void UISceneBase::ShowBg() {
  if (!BgImage()) return;
  BgImage()->SetActive(true);
  UpdatePillarbox();
}

void UISceneBase::HideBg() {
  if (BgImage()) BgImage()->SetActive(false);
}

Task UISceneBase::Prepare() {
  // Held to the end of the coroutine, so the loading view covers each wait below.
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  // During the tutorial the flags are not needed for the packs: IsTutrialGuideEnabled is true then
  // whatever they hold.
  if (!IsDuringTutorial()) {
    m_hasFirstTimeTips = GetProxy<FirstTimeTipProxy>().HasTips(ActiveSceneName());
    m_hasAnyFirstTimeTips = GetProxy<FirstTimeTipProxy>().HasAnyTips();
  }
  co_await RequestPreload();
  co_await LoadCommonParts();
  SetupCommonParts();
}

Task UISceneBase::LoadCommonParts() {
  // Parts built by an earlier scene are used again as long as their binder still holds its packs.
  if (s_commonParts.binder && !s_commonParts.binder->IsReleased()) co_return;
  // Once the binder is released, the old objects may still stand, as they survive scene changes.
  // They go before new ones take their fields.
  s_commonParts.Destroy();
  // The empty list still yields the shared packs, which ConvertAssetBundleNames puts in.
  const auto loaded = co_await RequestNewBinder(ConvertAssetBundleNames({}));
  // One that cannot come leaves the task waiting, as the root leads away.
  if (!loaded) co_await UntilLedAway{};
  const Shared<IAssetsBindable> binder = *loaded;
  AddResidentAssetsHolder(UIAssetBundleName, binder);

  // All in one step: a prepare that is stopped half way must not leave half of the parts behind.
  const auto prefab = [&](const char* name) { return binder->LoadAsset<Prefab>(name); };
  s_commonParts.binder = binder.As<tunora::AssetsBinder>().Get();
  s_commonParts.bg = CreateWithPrefab<UIBackImage>(prefab(UIBackPrefabName), false);
  s_commonParts.header = CreateWithPrefab<HeaderManager>(prefab(UIHeaderPrefabName), false);
  s_commonParts.iconBuilder = CreateWithPrefab<UIIconBuilder>(prefab(IconBuilderPrefabName), false);
  s_commonParts.tipsList = CreateWithPrefab<TipsList>(prefab(TipsPrefabName), false);
  // Without the guide, TutorialGuide() is none and PlayFirstTimeSequence ends at once.
  if (IsTutrialGuideEnabled())
    s_commonParts.tutorialGuide = CreateWithPrefab<tunora::TutorialGuide>(prefab(TutorialPrefabName), false);
}

Ref<GameObject> UISceneBase::CreateLastingObject(const Shared<Prefab>& prefab, bool active) {
  const Ref<GameObject> object = Instantiate(prefab);
  AddDontDestroy(object);
  if (!active) object->SetActive(false);
  return object;
}

// A scene that comes back from the cache takes the parts over again.
void UISceneBase::OnEnable() { SetupCommonParts(); }

void UISceneBase::SetupCommonParts() {
  // OnEnable can run before the parts are loaded. Nothing is set up then, and Prepare calls this
  // again after LoadCommonParts.
  if (!Header()) return;
  // The list is shared, so the first scene to find it without masters fills it for the later ones.
  if (Tips()->IsNullTipsMasters()) Tips()->SetTipsMasters(GetProxy<MasterProxy>().FindAllMasters<TipsMasterDTO>());
  // Replaces the callbacks of the scene before, so the header's buttons act on the scene that took
  // the parts over last.
  Header()->SetOnBuy(Bind(this, &UISceneBase::CreateShop));
  Header()->SetOnMenu(Bind(this, &UISceneBase::OnMenu));
  for (const Ref<BaseView>& part : s_commonParts.All()) part->SetRootView(this);
  SetShowLoadingTips(Bind(this, &UISceneBase::ShowLoadingTips));
}

void UISceneBase::ShowLoadingTips(bool isShow) {
  if (!Tips()) return;
  // Tips come up only while a fade is running. A request to show them at another time ends in
  // Hide, just like a request to hide them.
  if (isShow && Fade()->IsFading()) return Tips()->SetUp(GetProxy<UserProxy>(), LOADING_TIPS_PAGES, true);
  Tips()->Hide();
}

void UISceneBase::SceneOut() {
  // The parts outlive this scene, so they are hidden here and not destroyed. The next scene brings
  // the header back with ShowHeader.
  if (Header()) Header()->Hide();
  if (const auto guide = TutorialGuide()) {
    guide->Hide();
    guide->ResetCameraParam();
  }
}

void UISceneBase::AbortScene() {
  Super::AbortScene();
  s_commonParts.Destroy();
}

TutorialStatuses UISceneBase::TutorialStatus() { return GetProxy<UserProxy>().TutorialStatus(); }

Task UISceneBase::PlayFirstTimeSequence() {
  const auto guide = TutorialGuide();
  if (!guide) co_return;
  guide->Show();
  {
    // The guide's cover takes every tap from now on, though it shows nothing until the tips come: the scene stays under
    // its loading view meanwhile, rather than lose a tap unseen.
    const LoadingViewHold loading = HoldLoadingView();
    co_await Seconds{FIRST_TIME_TIPS_DELAY};
  }
  // The block above has ended and given up its hold, so the loading view is no longer kept up by
  // this task when the tips are requested.
  co_await guide->RequestShowFirstTimeTips(ActiveSceneName());
  guide->Hide();
}

// Packs

PackPaths UISceneBase::ConvertAssetBundleNames(const PackPaths& paths) {
  // Three shared packs come first, or five with the tutorial guide, then the caller's in their own
  // order: two paths with the guide make seven entries.
  PackPaths all{UIAssetBundleName, TipsAssetBundleName, TipsContentsAssetBundleName};
  if (IsTutrialGuideEnabled()) all.insert(all.end(), {TutorialAssetBundleName, TutorialContentsAssetBundleName});
  all.insert(all.end(), paths.begin(), paths.end());
  return all;
}

void UISceneBase::Preload(const PackPaths& paths, Action<> done) {
  Super::Preload(ConvertAssetBundleNames(paths), std::move(done));
}

void UISceneBase::PreloadToPureAssetBundles(const PackPaths& paths, Action<> done) {
  // Goes straight to the base class, past the override above, so the shared packs are not added.
  Super::Preload(paths, std::move(done));
}

void UISceneBase::Download(const PackPaths& paths, Action<> done, Action<> cancel) {
  Super::Download(ConvertAssetBundleNames(paths), std::move(done), std::move(cancel));
}

// Pages

void UISceneBase::ChangePage(const std::string& nextPageName, bool shouldDestroyCurrentPage) {
  ChangePage<BasePage>(nextPageName, shouldDestroyCurrentPage, {});
}

void UISceneBase::ChangePageInternal(const std::string& nextPageName, bool shouldDestroyCurrentPage,
                                     Action<Ref<BasePage>> func) {
  // Must be read before the history changes, because the current page is simply its last entry.
  // With the history A, B and a change to A, this is B, and the history becomes B, A.
  const std::string previous = GetCurrentPageName();
  std::erase(m_pageHistories, nextPageName);
  m_pageHistories.push_back(nextPageName);

  // Captures by value, as it may run long after this call has returned. The old page leaves only
  // here, once the new one exists, so a slow load leaves no gap. A change to the page already
  // current hides nothing.
  const auto finish = [=, this](const Ref<BasePage>& page) {
    if (previous != nextPageName) shouldDestroyCurrentPage ? DeletePage(previous) : SetPageVisible(previous, false);
    func(page);
  };
  if (!m_pageCache.contains(nextPageName)) return LoadPage(nextPageName, finish);
  // This also calls OnEnter, even when the page was already the current one.
  SetPageVisible(nextPageName, true);
  finish(m_pageCache[nextPageName]);
}

void UISceneBase::LoadPage(const std::string& name, Action<Ref<BasePage>> func) {
  LoadAssetAsync<Prefab>(name, [this, name, func = std::move(func)](const Shared<Prefab>& prefab) {
    if (!m_pageCache.contains(name)) {  // a second request may have been made while this one was loading
      const Ref<BasePage> page = Instantiate<BasePage>(prefab, GetObject());
      // A new page gets its OnEnter here, since the load path does not go through SetPageVisible.
      if (const auto uiPage = page.As<UIBasePage>()) uiPage->OnEnter();
      m_pageCache[name] = page;
    }
    func(m_pageCache[name]);
  });
}

void UISceneBase::SetPageVisible(const std::string& name, bool isVisible) {
  const auto cached = m_pageCache.find(name);
  if (cached == m_pageCache.end() || !cached->second) return;
  const Ref<BasePage> page = cached->second;
  page->SetActive(isVisible);
  // The page hears of the change after its active state has been set, so OnEnter runs on an active
  // page and OnExit on an inactive one.
  if (const auto uiPage = page.As<UIBasePage>()) isVisible ? uiPage->OnEnter() : uiPage->OnExit();
}

void UISceneBase::DeletePage(const std::string& name) {
  // Taken out of the cache first, so a later request for the name loads a fresh page. The
  // extracted node keeps the reference for OnExit, which must come before the object is destroyed.
  const auto cached = m_pageCache.extract(name);
  if (!cached || !cached.mapped()) return;
  if (const auto uiPage = cached.mapped().As<UIBasePage>()) uiPage->OnExit();
  cached.mapped()->Owner().Destroy();
}

}  // namespace tunora
