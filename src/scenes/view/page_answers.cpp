// The scenes' loads, fades, changes of page and web views as answers to await: with asset_answer.h, the place above
// the proxies that makes answers of its own.
#include "scenes/root/root.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "scenes/view/base_page.h"
#include "scenes/web_view/web_view_manager.h"

namespace tunora {

// Like the other page and view requests here, it hands over a setter bound to this object, so a
// callback that comes after the object is gone does nothing.
Answer<> BaseView::RequestUnloadUnusedAssets() {
  Answer<> unloaded;
  UnloadUnusedAssets(Bind(this, unloaded.Setter()));
  return unloaded;
}

Answer<> BaseView::RequestPlayVoice(const std::string& sheetName, const std::string& cueName) {
  Answer<> played;
  PlayVoice(sheetName, cueName, Bind(this, played.Setter()));
  return played;
}

// The paths come by value so that the coroutine keeps its own copy, whatever becomes of the
// caller's list.
Task BasePage::RequestPreload(PackPaths paths) {
  Answer<> loaded;
  Preload(paths, Bind(this, loaded.Setter()));
  // A load that cannot come leaves the task waiting, as the root leads away.
  if (!co_await loaded) co_await UntilLedAway{};
}

// A failed answer reaches the awaiting caller, which has to check it, whereas RequestPreload does
// not resume its caller after a failure.
Answer<Shared<IAssetsBindable>> BasePage::RequestNewBinder(const PackPaths& paths) {
  Answer<Shared<IAssetsBindable>> binder;
  PreloadWithNewBinder(paths, Bind(this, binder.Setter()));
  return binder;
}

Answer<> BasePage::RequestPreloadWithBinder(const PackPaths& paths, Shared<IAssetsBindable> binder) {
  Answer<> loaded;
  PreloadWithBinder(paths, std::move(binder), Bind(this, loaded.Setter()));
  return loaded;
}

// Both callbacks share one answer: done gives true and cancel gives false. A false is therefore a
// real answer from the player, distinct from an answer that fails.
Answer<bool> BasePage::RequestDownload(const PackPaths& paths) {
  Answer<bool> downloaded;
  Download(paths, Bind(this, [give = downloaded.Setter()] { give(true); }),
           Bind(this, [give = downloaded.Setter()] { give(false); }));
  return downloaded;
}

Answer<> BasePage::RequestAssetsBinderWait(const std::string& key, Shared<IAssetsBindable> binder) {
  Answer<> kept;
  AddAssetsBinderWait(key, std::move(binder), Bind(this, kept.Setter()));
  return kept;
}

Answer<> BasePage::RequestKeptBinder(const std::string& key, const PackPaths& paths) {
  Answer<> kept;
  // Two steps in a row: load the packs into a new binder, then keep it under the key. The setter
  // is passed on as the second step's callback, so the load alone does not answer. The key is
  // captured by copy because the caller's string may be gone when the packs arrive.
  PreloadWithNewBinder(paths, Bind(this, [this, key, give = kept.Setter()](Shared<IAssetsBindable> binder) {
                         AddAssetsBinderWait(key, std::move(binder), give);
                       }));
  return kept;
}

Answer<Shared<IAssetsBindable>> BasePage::RequestKeptNewBinder(const std::string& key, const PackPaths& paths) {
  Answer<Shared<IAssetsBindable>> kept;
  PreloadWithNewBinder(paths, Bind(this, [this, key, give = kept.Setter()](const Shared<IAssetsBindable>& binder) {
                         // The binder is copied rather than moved, as it is needed twice: once to
                         // be kept under the key and once as the answer.
                         AddAssetsBinderWait(key, binder, [give, binder] { give(binder); });
                       }));
  return kept;
}

Answer<> BasePage::RequestFadeIn() {
  Answer<> faded;
  // True fades in from black; RequestFadeOut passes false to the same method.
  StartBgFade(true, Bind(this, faded.Setter()));
  return faded;
}

Answer<> BasePage::RequestFadeOut() {
  Answer<> faded;
  StartBgFade(false, Bind(this, faded.Setter()));
  return faded;
}

Task UISceneBase::RequestPreloadToPureAssetBundles(PackPaths paths) {
  Answer<> loaded;
  PreloadToPureAssetBundles(paths, Bind(this, loaded.Setter()));
  // As in RequestPreload, a failed load parks the task here, so code after the await can count on
  // the packs.
  if (!co_await loaded) co_await UntilLedAway{};
}

Answer<Ref<BasePage>> UISceneBase::RequestPage(const std::string& nextPageName, bool shouldDestroyCurrentPage) {
  Answer<Ref<BasePage>> page;
  ChangePageInternal(nextPageName, shouldDestroyCurrentPage, Bind(this, page.Setter()));
  return page;
}

Answer<> Root::RequestPreload(const std::vector<std::string>& paths, Shared<IAssetsHoldable> holder) {
  Answer<> loaded;
  // The setter is passed without Bind, so this answer is not tied to the lifetime of an object
  // here.
  Preload(paths, std::move(holder), loaded.Setter());
  return loaded;
}

Answer<> WebViewManager::RequestAnnounceDialog(Action<> opened) {
  Answer<> closed;
  // Only the second callback completes the answer. The opened callback is handed on as it came,
  // without being bound here.
  OpenAnnounceDialog(std::move(opened), Bind(this, closed.Setter()));
  return closed;
}

Answer<Ref<WebViewManager>> WebViewManager::RequestCreate(const Shared<IAssetsBinder>& assetsBinder,
                                                          Ref<GameObject> parent) {
  Answer<Ref<WebViewManager>> created;
  // No Bind here either, since the manager to be delivered does not exist yet.
  Create(assetsBinder, std::move(parent), created.Setter());
  return created;
}

}  // namespace tunora
