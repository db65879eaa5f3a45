/*
 * Keeps one loading view on screen while callers need it: Show counts up and down, the first show
 * opens the view and the last hide closes it through HideForce. OnUpdate polls the two download
 * functions and moves between group A, the normal look, and group B, the long one. A
 * LoadingViewHold wraps one show and gives it back on release, unless m_clearings tells that the
 * view was cleared in between.
 */
#include "scenes/overlays/loading_view.h"

#include "engine/device/device.h"
#include "engine/graphics/canvas_group.h"
#include "foundation/utils/utils.h"
#include "proxies/system/fluffet_master_proxy.h"
#include "records/system/fluffet_master_dto.h"
#include "scenes/overlays/loading_group.h"
#include "scenes/root/root.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

/// In bytes: a download larger than this shows tips.
constexpr int64_t TipsThresholdVaule = 2 * 1024 * 1024;
constexpr Vec3 FOOTER_POSITION{0, -413, 0};

}  // namespace

DESCRIBE(LoadingView) { REQUIRED_FIELDS(m_canvasGroup, m_fluffetloadingfooter, m_loadingUIGroupA, m_loadingUIGroupB); }

void LoadingView::Show(bool isView, bool /*shouldBlockRaycast*/) {
  if (!isView) {
    HideTips();
    // A hide without a show takes the count to -1, and HideForce sets it back to 0, so the next
    // show still opens the view.
    if (--m_refCount < 1) HideForce();
    return;
  }
  if (++m_refCount != 1) return;
  CheckFluffet();
  SetActive(true);
  SelectedLoadingGroup().Show(true);
  Device::Current().KeepScreenAwake(true);
}

void LoadingView::HideForce() {
  m_refCount = 0;
  // Outdates the holds made so far. If a hold was made at 0 and the view is cleared, the count is
  // 1; a later show then survives the end of that old hold.
  ++m_clearings;
  // Whoever let taps through has no show left; the next show blocks them again.
  m_canvasGroup->SetBlocksRaycasts(true);
  SelectedLoadingGroup().Show(false);
  SetActive(false);
  Device::Current().KeepScreenAwake(Root::IsInitializeDownload() || Root::IsBulkDownload());
}

void LoadingView::SetLoadingView() {
  SelectGroup(false);
  m_loadingUIGroupA->ShowConnecting();
  m_fluffetloadingfooter->SetLocalPosition(FOOTER_POSITION);
}

void LoadingView::SetLongLoadingView() {
  if (Root::IsDisableDownloadCheck()) return SetLoadingView();
  SelectGroup(true);
}

void LoadingView::SelectGroup(bool isLong) {
  m_isLong = isLong;
  m_fluffetloadingfooter->SetActive(!isLong);
  m_loadingUIGroupA->Show(!isLong);
  m_loadingUIGroupB->Show(isLong);
  m_canvasGroup->SetAlpha(1);
}

LoadingGroup& LoadingView::SelectedLoadingGroup() const { return m_isLong ? *m_loadingUIGroupB : *m_loadingUIGroupA; }

void LoadingView::SetLoadingTips() {
  SetLongLoadingView();
  Utils::Call(m_ShowTips, true);
}

void LoadingView::HideTips() {
  m_isTips = false;
  Utils::Call(m_ShowTips, false);
}

void LoadingView::SetLoadingViewIsBlockRaycast(bool blockRaycast) { m_canvasGroup->SetBlocksRaycasts(blockRaycast); }

bool LoadingView::IsBlockRaycast() const { return m_canvasGroup->BlocksRaycasts(); }

void LoadingView::OnUpdate() {
  // m_isTips lets this happen once per download rather than in each frame, until HideTips clears
  // it.
  if (!m_isTips && DownloadFileSizeFunc && DownloadFileSizeFunc() > TipsThresholdVaule) {
    m_isTips = true;
    SetLoadingTips();
  }
  if (!DownloadProgressFunc) return;

  LoadingGroup& group = SelectedLoadingGroup();
  if (const float rate = DownloadProgressFunc(); rate >= 0) return group.ShowProgress(rate);
  if (!group.IsProgressShown()) return;
  group.HideProgress();
  if (m_refCount < 1) return;
  if (m_isTips) HideTips();
  SetLoadingView();
}

void LoadingView::CheckFluffet() {
  if (!GetProxy<MasterProxy>().IsExist<FluffetMasterDTO>()) return;
  m_loadingUIGroupA->SetFluffet(GetProxy<FluffetMasterProxy>().GetFluffetChange());
}

// The holds

LoadingViewHold::LoadingViewHold(Ref<LoadingView> view) : m_view(std::move(view)) {
  // The look is chosen before the show, because the first show opens whichever group is selected.
  m_view->SetLoadingView();
  m_view->Show(true, true);
  m_clearings = m_view->m_clearings;
}

LoadingViewHold::LoadingViewHold(LoadingViewHold&& other) noexcept
    : m_view(std::exchange(other.m_view, nullptr)), m_clearings(other.m_clearings) {}

LoadingViewHold& LoadingViewHold::operator=(LoadingViewHold&& other) noexcept {
  if (this == &other) return *this;
  // Gives back the show held so far; overwriting m_view first would leave it counted for good.
  Release();
  m_view = std::exchange(other.m_view, nullptr);
  m_clearings = other.m_clearings;
  return *this;
}

Action<> LoadingViewHold::AsCallback() && {
  // The hold can't be copied but a callback can, so all copies share one hold.
  auto hold = std::make_shared<LoadingViewHold>(std::move(*this));
  return [hold] { hold->Release(); };
}

void LoadingViewHold::Release() {
  // Emptied before anything else, so a second Release, or the destructor after it, finds nothing
  // to give back.
  const Ref<LoadingView> view = std::exchange(m_view, nullptr);
  if (!view || view->m_clearings != m_clearings) return;
  view->SetLoadingView();
  view->Show(false, true);
}

}  // namespace tunora
