#include "screens/home/login_bonus/login_bonus_story.h"

#include "engine/assets/prefab.h"
#include "engine/assets/text_asset.h"
#include "foundation/async/until_called.h"
#include "proxies/login_bonus/login_bonus_proxy.h"
#include "proxies/story/story_proxy.h"
#include "proxies/story/story_resources.h"
#include "records/login_bonus/login_bonus_list_dto.h"
#include "screens/story/script/core_debug.h"
#include "screens/story/stage/vazararov.h"
#include "screens/story/stage/vazararov_manager.h"

namespace tunora {

DESCRIBE(LoginBonusStory) {}

template <class T>
Ref<T> LoginBonusStory::CreatePrefabGameObject(const Shared<Prefab>& prefab, const Ref<GameObject>& parent) {
  const Ref<GameObject> object = Instantiate(prefab, parent);
  object->SetName(std::string(T::StaticComponentType().Name()));
  return object->GetComponent<T>();
}

Task LoginBonusStory::Prepare() {
  m_storyProxy = &GetProxy<StoryProxy>();
  LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  co_await PreloadScenarioText();
  co_await PreloadAndUnpackAssets();

  m_loginBonusList = GetProxy<LoginBonusProxy>().LoginBonusList();
  if (m_loginBonusList && m_loginBonusList->LoginBonusStory()) co_return;
  // The login bonus scene takes the loading view down.
  loading.Release();
  JumpScene(SceneName::LoginBonus);
}

AsyncWaitObject<Shared<IAssetsBindable>> LoginBonusStory::PreloadIntoNewBinder(const PackPaths& paths) {
  const auto loaded = AsyncWaitObject<Shared<IAssetsBindable>>::Create();
  PreloadWithNewBinder(paths, loaded.Setter());
  return loaded;
}

Task LoginBonusStory::PreloadScenarioText() {
  if (m_storyProxy->ScenarioCode().empty()) co_return;
  const Shared<IAssetsBindable> binder = co_await PreloadIntoNewBinder({m_storyProxy->ScriptAssetBundleName()});
  co_await UntilCalled([&](auto done) { AddAssetsBinderWait(ScriptAssetsBinder, binder, done); });

  const Shared<IAssetsBinder> scripts = GetAssetsBinder(ScriptAssetsBinder);
  co_await UntilCalled([&](auto done) { scripts->UnpackAll(done); });
  m_scriptTextAsset = scripts->GetUnpackedAsset<TextAsset>(m_storyProxy->ScriptFileName());
  m_speechTextAsset = scripts->GetUnpackedAsset<TextAsset>(m_storyProxy->ScriptTextFileName());
  const auto resources = scripts->GetUnpackedAsset<TextAsset>(m_storyProxy->ScriptResourceFileName());
  m_storyProxy->CreateResourceNames(resources ? resources->Text() : "", true);
}

Task LoginBonusStory::PreloadAndUnpackAssets() {
  if (m_storyProxy->ScenarioCode().empty()) co_return;
  const Shared<IAssetsBindable> binder = co_await PreloadIntoNewBinder(m_storyProxy->PreloadNames());
  co_await UntilCalled([&](auto done) { AddAssetsBinderWait(UnpackAssetsBinder, binder, done); });

  const Shared<IAssetsBinder> assets = GetAssetsBinder(UnpackAssetsBinder);
  int waiting = 2;
  assets->UnpackAssetBundles(m_storyProxy->UnpackAssetBundleNames(), [&waiting] { --waiting; });
  assets->Unpack(m_storyProxy->UnpackAssetNames(), [&waiting] { --waiting; });
  co_await Until{[&] { return waiting == 0; }};
}

void LoginBonusStory::OnStart() {
  if (m_storyProxy->ScenarioCode().empty()) return FadeOutAndChangeScene(SceneName::LoginBonus, false);
  CreateVazararovSystem();
}

void LoginBonusStory::CreateVazararovSystem() {
  const Shared<IAssetsBinder> binder = GetAssetsBinder(UnpackAssetsBinder);
  const auto prefab = binder->GetUnpackedAsset<Prefab>(StoryResources::VazararovPrefabName);
  const Ref<Vazararov> vazararov = prefab ? CreatePrefabGameObject<Vazararov>(prefab, GetObject()) : nullptr;
  VazararovManager::OnVazararovEnd(Bind(this, &LoginBonusStory::LeaveForLoginBonus));
  VazararovManager::OnVazararovError(Bind(this, &LoginBonusStory::LeaveForLoginBonus));
  // A pack without its script or speech table plays nothing: the manager reports it, and the error leads on.
  VazararovManager* manager =
      vazararov
          ? vazararov->Create(binder.Get(), m_storyProxy.Get(), m_scriptTextAsset ? m_scriptTextAsset->Text() : "",
                              m_speechTextAsset ? m_speechTextAsset->Text() : "", m_storyProxy->ScriptTextFileName())
          : nullptr;
  m_scriptTextAsset = nullptr;
  m_speechTextAsset = nullptr;
  if (!manager) {
    CoreDebug::LogError("[LoginBonusStory] The scripted scene could not be made.");
    return LeaveForLoginBonus();
  }
  vazararov->AddAudioManager(SoundPlayer());
  UpdatePillarbox();
}

void LoginBonusStory::LeaveForLoginBonus() {
  m_storyProxy->LoginBonusProxy = nullptr;
  FadeOutAndChangeScene(SceneName::LoginBonus, false);
}

}  // namespace tunora
