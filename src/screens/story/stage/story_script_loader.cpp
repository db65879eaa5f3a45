/*
 * Brings a story from its script names to a running stage in three steps that share the scene's
 * two binders and the loader's text members. The script texts must come first, because the
 * resource list read with them builds the name lists for the second step. CreateStage comes last,
 * taking its template from the second binder and the script from the kept texts. A failed load
 * reports no error: the coroutine stays on UntilLedAway, so whoever awaits it does not reach the
 * next step.
 */
#include "screens/story/stage/story_script_loader.h"

#include "engine/assets/prefab.h"
#include "engine/assets/text_asset.h"
#include "proxies/story/story_proxy.h"
#include "proxies/story/story_resources.h"
#include "scenes/view/asset_answer.h"
#include "screens/story/stage/vazararov.h"

namespace tunora {
template <class T>
Ref<T> StoryScriptLoader::CreatePrefabGameObject(const Shared<Prefab>& prefab, const Ref<GameObject>& parent) {
  const Ref<GameObject> object = Instantiate(prefab, parent);
  object->SetName(std::string(T::StaticComponentType().Name()));
  // The component must already sit on the template's object; nothing here adds it.
  return object->GetComponent<T>();
}

Task StoryScriptLoader::PreloadScenarioText(SceneBase& scene, StoryProxy& proxy) {
  if (proxy.ScenarioCode().empty()) co_return;
  const std::string bundle = proxy.ScriptAssetBundleName();
  // A load that cannot come leaves the task waiting, as the root leads away.
  const auto binder = co_await scene.RequestNewBinder({bundle});
  if (!binder || !co_await scene.RequestAssetsBinderWait(ScriptAssetsBinder, *binder)) {
    co_await UntilLedAway{};
  }

  const Shared<IAssetsBinder> scripts = scene.GetAssetsBinder(ScriptAssetsBinder);
  // Only the unpacking differs between the modes; the binder was requested with the script bundle
  // alone in both.
  const bool isUnpacked =
      co_await (m_unpack == ScriptUnpack::All ? UnpackAllAnswer(*scripts) : UnpackPacksAnswer(*scripts, {bundle}));
  if (!isUnpacked) co_await UntilLedAway{};
  m_scriptTextAsset = scripts->GetUnpackedAsset<TextAsset>(proxy.ScriptFileName());
  m_speechTextAsset = scripts->GetUnpackedAsset<TextAsset>(proxy.ScriptTextFileName());
  // A missing resource list counts as empty text, so the proxy still gets its call to build the
  // name lists.
  const auto resources = scripts->GetUnpackedAsset<TextAsset>(proxy.ScriptResourceFileName());
  proxy.CreateResourceNames(resources ? resources->Text() : "", true);
}

Task StoryScriptLoader::PreloadAndUnpackAssets(SceneBase& scene, StoryProxy& proxy) {
  if (proxy.ScenarioCode().empty()) co_return;
  const auto binder = co_await scene.RequestNewBinder(proxy.PreloadNames());
  if (!binder || !co_await scene.RequestAssetsBinderWait(UnpackAssetsBinder, *binder)) {
    co_await UntilLedAway{};
  }

  const Shared<IAssetsBinder> assets = scene.GetAssetsBinder(UnpackAssetsBinder);
  const auto packs = UnpackPacksAnswer(*assets, proxy.UnpackAssetBundleNames());
  const auto named = UnpackAssetsAnswer(*assets, proxy.UnpackAssetNames());
  // Both answers must be true; when the packs fail, the named assets are not awaited.
  if (!co_await packs || !co_await named) co_await UntilLedAway{};
}

Ref<Vazararov> StoryScriptLoader::CreateStage(SceneBase& scene, StoryProxy& proxy,
                                              const Ref<GameAudioManager>& soundPlayer) {
  // There is no binder when the proxy had no script to preload; the prefab and the stage then stay
  // null and the method returns null.
  const Shared<IAssetsBinder> binder = scene.GetAssetsBinder(UnpackAssetsBinder);
  const auto prefab = binder ? binder->GetUnpackedAsset<Prefab>(StoryResources::VazararovPrefabName) : nullptr;
  const Ref<Vazararov> vazararov = prefab ? CreatePrefabGameObject<Vazararov>(prefab, scene.GetObject()) : nullptr;
  // A pack without its script or speech table plays nothing: the manager reports it through its error callback.
  const bool started =
      vazararov && vazararov->Create(binder.Get(), &proxy, m_scriptTextAsset ? m_scriptTextAsset->Text() : "",
                                     m_speechTextAsset ? m_speechTextAsset->Text() : "", proxy.ScriptTextFileName());
  // Released only once Create has been given the text. Another CreateStage needs
  // PreloadScenarioText again, or it would pass empty strings.
  m_scriptTextAsset = nullptr;
  m_speechTextAsset = nullptr;
  if (!started) return nullptr;
  vazararov->AddAudioManager(soundPlayer);
  return vazararov;
}

}  // namespace tunora
