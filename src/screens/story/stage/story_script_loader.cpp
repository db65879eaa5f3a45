#include "screens/story/stage/story_script_loader.h"

#include "engine/assets/prefab.h"
#include "engine/assets/text_asset.h"
#include "foundation/async/until_called.h"
#include "proxies/story/story_proxy.h"
#include "proxies/story/story_resources.h"
#include "screens/story/stage/vazararov.h"

namespace tunora {
namespace {

AsyncWaitObject<Shared<IAssetsBindable>> PreloadIntoNewBinder(SceneBase& scene, const PackPaths& paths) {
  const auto loaded = AsyncWaitObject<Shared<IAssetsBindable>>::Create();
  scene.PreloadWithNewBinder(paths, loaded.Setter());
  return loaded;
}

}  // namespace

template <class T>
Ref<T> StoryScriptLoader::CreatePrefabGameObject(const Shared<Prefab>& prefab, const Ref<GameObject>& parent) {
  const Ref<GameObject> object = Instantiate(prefab, parent);
  object->SetName(std::string(T::StaticComponentType().Name()));
  return object->GetComponent<T>();
}

Task StoryScriptLoader::PreloadScenarioText(SceneBase& scene, StoryProxy& proxy) {
  if (proxy.ScenarioCode().empty()) co_return;
  const std::string bundle = proxy.ScriptAssetBundleName();
  const Shared<IAssetsBindable> binder = co_await PreloadIntoNewBinder(scene, {bundle});
  co_await UntilCalled([&](auto done) { scene.AddAssetsBinderWait(ScriptAssetsBinder, binder, done); });

  const Shared<IAssetsBinder> scripts = scene.GetAssetsBinder(ScriptAssetsBinder);
  if (m_unpack == ScriptUnpack::All) {
    co_await UntilCalled([&](auto done) { scripts->UnpackAll(done); });
  } else {
    co_await UntilCalled([&](auto done) { scripts->UnpackAssetBundles({bundle}, done); });
  }
  m_scriptTextAsset = scripts->GetUnpackedAsset<TextAsset>(proxy.ScriptFileName());
  m_speechTextAsset = scripts->GetUnpackedAsset<TextAsset>(proxy.ScriptTextFileName());
  const auto resources = scripts->GetUnpackedAsset<TextAsset>(proxy.ScriptResourceFileName());
  proxy.CreateResourceNames(resources ? resources->Text() : "", true);
}

Task StoryScriptLoader::PreloadAndUnpackAssets(SceneBase& scene, StoryProxy& proxy) {
  if (proxy.ScenarioCode().empty()) co_return;
  const Shared<IAssetsBindable> binder = co_await PreloadIntoNewBinder(scene, proxy.PreloadNames());
  co_await UntilCalled([&](auto done) { scene.AddAssetsBinderWait(UnpackAssetsBinder, binder, done); });

  const Shared<IAssetsBinder> assets = scene.GetAssetsBinder(UnpackAssetsBinder);
  int waiting = 2;
  assets->UnpackAssetBundles(proxy.UnpackAssetBundleNames(), [&waiting] { --waiting; });
  assets->Unpack(proxy.UnpackAssetNames(), [&waiting] { --waiting; });
  co_await Until{[&] { return waiting == 0; }};
}

Ref<Vazararov> StoryScriptLoader::CreateStage(SceneBase& scene, StoryProxy& proxy,
                                              const Ref<GameAudioManager>& soundPlayer) {
  const Shared<IAssetsBinder> binder = scene.GetAssetsBinder(UnpackAssetsBinder);
  const auto prefab = binder ? binder->GetUnpackedAsset<Prefab>(StoryResources::VazararovPrefabName) : nullptr;
  const Ref<Vazararov> vazararov = prefab ? CreatePrefabGameObject<Vazararov>(prefab, scene.GetObject()) : nullptr;
  // A pack without its script or speech table plays nothing: the manager reports it through its error callback.
  const bool started =
      vazararov && vazararov->Create(binder.Get(), &proxy, m_scriptTextAsset ? m_scriptTextAsset->Text() : "",
                                     m_speechTextAsset ? m_speechTextAsset->Text() : "", proxy.ScriptTextFileName());
  m_scriptTextAsset = nullptr;
  m_speechTextAsset = nullptr;
  if (!started) return nullptr;
  vazararov->AddAudioManager(soundPlayer);
  return vazararov;
}

}  // namespace tunora
