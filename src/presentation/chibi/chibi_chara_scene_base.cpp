#include "presentation/chibi/chibi_chara_scene_base.h"

#include "records/character/character_master_dto.h"

namespace tunora {

DESCRIBE(ChibiCharaSceneBase) {}

Task ChibiCharaSceneBase::Prepare() {
  co_await Super::Prepare();
  m_chibiCharaManager = Owner().AddComponent<ChibiCharaManager>();
  AddViewEventHandler(CreateChibiCharaEvent::EVENT_CREATECHIBICHARA, &ChibiCharaSceneBase::OnCreateChibiChara);
}

// Tasks end when their scene is hidden, so the loop starts anew whenever it comes back from the cache.
void ChibiCharaSceneBase::OnEnable() {
  Super::OnEnable();
  StartTask(RunBuilds());
}

void ChibiCharaSceneBase::OnDisable() {
  Super::OnDisable();
  m_isLoadingChibiChara = false;
}

void ChibiCharaSceneBase::OnCreateChibiChara(Request request, std::string key) {
  request->key = std::move(key);
  m_pendingRequest = std::move(request);
}

ChibiCharaManager::DataContainer ChibiCharaSceneBase::GetChibiCharaContainer(
    const std::vector<ChibiCharaManager::ChibiCharaContentPack>& contentPacks,
    const std::vector<std::string>& motionNames) {
  return ChibiCharaManager::CheckWithMotions(contentPacks, motionNames);
}

Task ChibiCharaSceneBase::RunBuilds() {
  while (true) {
    co_await NextFrame{};
    if (!m_pendingRequest) continue;
    m_isLoadingChibiChara = true;
    co_await Build(std::exchange(m_pendingRequest, nullptr));
    m_isLoadingChibiChara = false;
  }
}

Task ChibiCharaSceneBase::Build(Request request) {
  const auto container =
      GetChibiCharaContainer({{request->character->ChibiCharaMaster(), request->costume}}, request->motionNames);
  Ref<ChibiCharaBase> figure;
  if (!container.ChibiCharaDatas().empty()) {
    // A load or a build that cannot come leaves the task waiting, as the root leads away.
    const auto loaded = co_await RequestNewBinder(container.TargetAssetBundleNames());
    if (!loaded) co_await Until{[] { return false; }};
    const Shared<IAssetsBindable>& binder = *loaded;
    if (m_pendingRequest) {
      binder->Release();
      co_return;
    }

    const auto figures = co_await m_chibiCharaManager->RequestChibiCharaBaseByFrames(
        binder, container.ChibiCharaDatas(), container.ChibiCharaAnimations(), request->animatorBaseName);
    if (!figures) co_await Until{[] { return false; }};
    if (!figures->empty()) figure = figures->front();
    if (!co_await RequestAssetsBinderWait(request->key, binder)) co_await Until{[] { return false; }};
  }
  if (request->finish) request->finish(figure);
}

void ChibiCharaSceneBase::WaitLoad(Action<> callback) {
  if (!m_isLoadingChibiChara) return callback();
  StartTask(WaitLoadCo(std::move(callback)));
}

Task ChibiCharaSceneBase::WaitLoadCo(Action<> callback) {
  while (m_isLoadingChibiChara) co_await NextFrame{};
  callback();
}

void ChibiCharaSceneBase::CallScene(SceneName sceneName, bool shouldPushCurrentScene) {
  WaitLoad(Bind(this, [=, this] { Super::CallScene(sceneName, shouldPushCurrentScene); }));
}

void ChibiCharaSceneBase::ChangeScene(SceneName sceneName, bool shouldPushCurrentScene) {
  WaitLoad(Bind(this, [=, this] { Super::ChangeScene(sceneName, shouldPushCurrentScene); }));
}

void ChibiCharaSceneBase::ReturnScene(bool shouldPushCurrentScene) {
  WaitLoad(Bind(this, [=, this] { Super::ReturnScene(shouldPushCurrentScene); }));
}

}  // namespace tunora
