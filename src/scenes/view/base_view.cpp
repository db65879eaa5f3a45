/*
 * Passes a view's requests for sound, voice, assets, server time and the loading view to its root
 * view, found by climbing the object tree and cached in m_rootView. The versions here only
 * forward, so a class at the top has to override them to do the work. Without a root they fall
 * back to an empty, null or zero result. Events go up separately, through SendUp, to the nearest
 * listener rather than to the root.
 */
#include "scenes/view/base_view.h"

#include "engine/assets/pack.h"
#include "engine/core/main_thread.h"
#include "foundation/logging/debug.h"
#include "scenes/root/root.h"

namespace tunora {

DESCRIBE(BaseView) {
  type.AddAction<Self, &Self::DispatchOwnName>("DispatchViewEvent");
  // The cast picks the SE overload, since PlaySe alone would be ambiguous.
  type.AddAction<Self, static_cast<std::optional<Playback> (Self::*)(SE)>(&Self::PlaySe)>("PlaySe");
}

Ref<BaseView> BaseView::GetRootView() {
  // The loop does not stop at the first view: each higher one overwrites the last, so the top-most
  // stays. A view with none above it searches again on each call.
  if (!m_rootView) {
    for (Ref<GameObject> above = Owner().Parent(); above; above = above->Parent()) {
      if (const auto view = above->GetComponent<BaseView>()) m_rootView = view;
    }
  }
  // A view set as its own root gets null; otherwise the forwarding methods would call themselves
  // without end.
  return m_rootView == this ? nullptr : m_rootView;
}

std::optional<Playback> BaseView::PlaySe(int id) {
  const auto root = GetRootView();
  return root ? root->PlaySe(id) : std::nullopt;
}

std::optional<Playback> BaseView::PlaySe(const std::string& cueName) {
  const auto root = GetRootView();
  return root ? root->PlaySe(cueName) : std::nullopt;
}

// Without a root, done is dropped uncalled.
void BaseView::PlayVoice(const std::string& sheetName, const std::string& cueName, Action<> done) {
  if (const auto root = GetRootView()) root->PlayVoice(sheetName, cueName, std::move(done));
}

bool BaseView::IsPlayingVoice() {
  const auto root = GetRootView();
  return !root || root->IsPlayingVoice();
}

void BaseView::StopVoice() {
  if (const auto root = GetRootView()) root->StopVoice();
}

Shared<IAssetsBinder> BaseView::AssetsBinder() {
  const auto root = GetRootView();
  return root ? root->AssetsBinder() : nullptr;
}

Ref<SeManager> BaseView::SeManager() {
  const auto root = GetRootView();
  return root ? root->SeManager() : nullptr;
}

int64_t BaseView::ServerTime() {
  const auto root = GetRootView();
  return root ? root->ServerTime() : 0;
}

void BaseView::ShowLoadingView(bool isView, bool shouldBlockRaycast) {
  if (const auto root = GetRootView()) root->ShowLoadingView(isView, shouldBlockRaycast);
}

LoadingViewHold BaseView::HoldLoadingView() {
  return Root::Exists() ? Root::Get().HoldLoadingView() : LoadingViewHold();
}

void BaseView::SetLoadingViewIsBlockRaycast(bool blockRaycast) {
  if (const auto root = GetRootView()) root->SetLoadingViewIsBlockRaycast(blockRaycast);
}

bool BaseView::SendUp(const RaisedViewEvent& event) const {
  const Ref<GameObject> parent = Owner().Parent();
  const auto listener = parent ? parent->GetComponentInParent<IViewEventListener>() : nullptr;
  return listener && listener->OnViewEvent(event);
}

void BaseView::DispatchOwnName() {
  const std::string name = Owner().Name();
  // The event only points at the text of name, which outlives the send.
  if (!SendArguments(ViewEvent<>{name.c_str()})) ReportUnhandled(name, 1);
}

void BaseView::ReportUnhandled(const std::string& message, size_t argumentCount) const {
  Debug::LogErrorFormat("Nothing handles the view event {0} with {1} argument(s), raised at {2}", message,
                        argumentCount, Owner().Path());
}

void BaseView::UnloadUnusedAssets(Action<> callback) {
  // The release is over when it returns, so there is no moment in which another load would have to be held back.
  Pack::ReleaseUnreferencedAssets();
  if (callback) MainThread::Post(Bind(this, std::move(callback)));
}

}  // namespace tunora
