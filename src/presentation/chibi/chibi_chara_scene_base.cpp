/*
 * Builds the figures that pages order, one at a time. RequestFigure puts an order in a single
 * slot, and RunBuilds takes it on a later frame and has Build load the packs, create the figure
 * and give the answer. m_isLoadingChibiChara covers that whole span, and scene changes wait on it.
 */
#include "presentation/chibi/chibi_chara_scene_base.h"

#include "presentation/chibi/chibi_chara_base.h"
#include "records/character/character_master_dto.h"

namespace tunora {

DESCRIBE(ChibiCharaSceneBase) {}

Task ChibiCharaSceneBase::Prepare() {
  co_await Super::Prepare();
  m_chibiCharaManager = Owner().AddComponent<ChibiCharaManager>();
}

// Tasks end when their scene is hidden, so the loop starts anew whenever it comes back from the cache.
void ChibiCharaSceneBase::OnEnable() {
  Super::OnEnable();
  StartTask(RunBuilds());
}

void ChibiCharaSceneBase::OnDisable() {
  Super::OnDisable();
  // A build cut off by hiding never reaches the line that clears the flag, and scene changes would
  // go on waiting for it.
  m_isLoadingChibiChara = false;
}

Answer<Ref<ChibiCharaBase>> ChibiCharaSceneBase::RequestFigure(ChibiFigureOrder order) {
  return m_orders.Place(std::move(order));
}

ChibiFigureBuild ChibiCharaSceneBase::FigureBuild() {
  return
      [self = Ref<ChibiCharaSceneBase>(this)](ChibiFigureOrder order) { return self->RequestFigure(std::move(order)); };
}

ChibiCharaManager::DataContainer ChibiCharaSceneBase::GetChibiCharaContainer(
    const std::vector<ChibiCharaManager::ChibiCharaContentPack>& contentPacks,
    const std::vector<std::string>& motionNames) {
  return ChibiCharaManager::CheckWithMotions(contentPacks, motionNames);
}

Task ChibiCharaSceneBase::RunBuilds() {
  while (true) {
    // Waiting comes first so that an empty slot, which jumps back here, still yields each frame
    // instead of looping forever.
    co_await NextFrame{};
    auto taken = m_orders.Take();
    if (!taken) continue;
    // Nothing is awaited between taking the order and setting this, so IsFigureUnderWay has no gap
    // between waiting and building.
    m_isLoadingChibiChara = true;
    co_await Build(std::move(*taken));
    m_isLoadingChibiChara = false;
  }
}

// A newer order overtakes one whose packs have just come: this one is dropped unanswered.
Task ChibiCharaSceneBase::Build(Orders::Taken taken) {
  const ChibiFigureOrder& order = taken.order;
  const auto container =
      GetChibiCharaContainer({{order.character->ChibiCharaMaster(), order.costume}}, order.motionNames);
  Ref<ChibiCharaBase> figure;
  // There are no datas when the character has no chibi master; the order is then answered with a
  // null figure.
  if (!container.ChibiCharaDatas().empty()) {
    // A load or a build that cannot come leaves the task waiting, as the root leads away.
    const auto loaded = co_await RequestNewBinder(container.TargetAssetBundleNames());
    if (!loaded) co_await UntilLedAway{};
    const Shared<IAssetsBindable>& binder = *loaded;
    // Checked only here: an order that arrives during the build below waits for the next pass. The
    // packs are released because they have not yet been handed over under the order's key.
    if (m_orders.IsWaiting()) {
      binder->Release();
      co_return;
    }

    const auto figures = co_await m_chibiCharaManager->RequestChibiCharaBaseByFrames(
        binder, container.ChibiCharaDatas(), container.ChibiCharaAnimations(), order.animatorBaseName);
    if (!figures) co_await UntilLedAway{};
    if (!figures->empty()) figure = figures->front();
    if (!co_await RequestAssetsBinderWait(order.key, binder)) co_await UntilLedAway{};
  }
  taken.give(figure);
}

void ChibiCharaSceneBase::WaitLoad(Action<> callback) {
  // An order still waiting in the slot does not hold the callback back, only a running build does.
  if (!m_isLoadingChibiChara) return callback();
  StartTask(WaitLoadCo(std::move(callback)));
}

Task ChibiCharaSceneBase::WaitLoadCo(Action<> callback) {
  while (m_isLoadingChibiChara) co_await NextFrame{};
  callback();
}

void ChibiCharaSceneBase::CallScene(SceneName sceneName, bool shouldPushCurrentScene) {
  // The arguments are captured by value, as the call may run frames later. It goes to Super
  // because this override would only wait again.
  WaitLoad(Bind(this, [=, this] { Super::CallScene(sceneName, shouldPushCurrentScene); }));
}

void ChibiCharaSceneBase::ChangeScene(SceneName sceneName, bool shouldPushCurrentScene) {
  WaitLoad(Bind(this, [=, this] { Super::ChangeScene(sceneName, shouldPushCurrentScene); }));
}

void ChibiCharaSceneBase::ReturnScene(bool shouldPushCurrentScene) {
  WaitLoad(Bind(this, [=, this] { Super::ReturnScene(shouldPushCurrentScene); }));
}

}  // namespace tunora
