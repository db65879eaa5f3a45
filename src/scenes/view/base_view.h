#pragma once

#include "engine/audio/playback.h"
#include "engine/core/component.h"
#include "foundation/async/answer.h"
#include "presentation/audio/se.h"
#include "presentation/audio/se_cues.h"
#include "scenes/overlays/loading_view_hold.h"
#include "scenes/view/view_event.h"
#include "server/load/assets_binder.h"

namespace tunora {

class SeManager;

/// The base of every part of a screen. It gets sound, assets, the time and the loading view from its root view (the
/// top-most view above it: the scene), and tells the pages above it what happened by view events.
class BaseView : public Component {
  COMPONENT(BaseView, Component);

 public:
  std::optional<Playback> PlaySe(SE se) { return PlaySe(static_cast<int>(se)); }
  std::optional<Playback> PlaySe(tunora_sound::se::se se) { return PlaySe(static_cast<int>(se)); }
  virtual std::optional<Playback> PlaySe(int id);
  virtual std::optional<Playback> PlaySe(const std::string& cueName);
  virtual void PlayVoice(const std::string& sheetName, const std::string& cueName, Action<> done = {});
  /// True without a root view.
  virtual bool IsPlayingVoice();
  virtual void StopVoice();

  virtual Shared<IAssetsBinder> AssetsBinder();
  virtual Ref<tunora::SeManager> SeManager();
  /// Unix seconds, as of the server's last answer.
  virtual int64_t ServerTime();
  /// Shows are counted: each needs its hide.
  virtual void ShowLoadingView(bool isView, bool shouldBlockRaycast = true);
  /// A show that is taken back when the hold ends, however the task that keeps it ends. It goes straight to the
  /// root, since this view may be gone by then.
  LoadingViewHold HoldLoadingView();
  virtual void SetLoadingViewIsBlockRaycast(bool blockRaycast);

  /// Sends the event to the nearest listener above this view's object. With no message it is the object's name, and
  /// with no arguments the one argument is this view. In a layout: `on_click: BaseView.DispatchViewEvent`. An event
  /// that no page above handles, with that message and number of arguments, is logged as an error: most often the
  /// handler has another name or takes another number of parameters.
  void DispatchViewEvent() { DispatchViewEvent(Owner().Name()); }
  void DispatchViewEvent(const std::string& message) { DispatchViewEvent(message, this); }
  template <class... Args>
    requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 3)
  void DispatchViewEvent(const std::string& message, Args... arguments) {
    if (!SendUp(message, std::array{ViewEventArgument(std::move(arguments))...}))
      ReportUnhandled(message, sizeof...(Args));
  }
  /// A declared event, with exactly its arguments.
  template <class... Args>
  void DispatchViewEvent(const ViewEvent<Args...>& event, std::type_identity_t<Args>... arguments) {
    DispatchViewEvent(std::string(event.name), std::move(arguments)...);
  }
  /// The same for news that only some of the screens where this view is used want: unhandled, it is dropped.
  void DispatchOptionalViewEvent(const std::string& message) { DispatchOptionalViewEvent(message, this); }
  template <class... Args>
    requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 3)
  void DispatchOptionalViewEvent(const std::string& message, Args... arguments) {
    SendUp(message, std::array{ViewEventArgument(std::move(arguments))...});
  }

  template <class... Args>
  void DispatchOptionalViewEvent(const ViewEvent<Args...>& event, std::type_identity_t<Args>... arguments) {
    DispatchOptionalViewEvent(std::string(event.name), std::move(arguments)...);
  }

  void SetRootView(Ref<BaseView> view) { m_rootView = std::move(view); }

 protected:
  /// None for the top-most view. It is looked up once, and kept for as long as it exists.
  Ref<BaseView> GetRootView();
  /// Returns whether a listener handled the event.
  bool SendUp(const std::string& message, ViewEventArguments arguments) const;

  /// From the scene's binder. The callback is bound to this view here.
  template <class T>
  void LoadAssetAsync(const std::string& fileName, std::type_identity_t<Action<Shared<T>>> callback) {
    if (!callback) callback = [](const Shared<T>&) {};
    AssetsBinder()->LoadAssetAsync<T>(fileName, Bind(this, std::move(callback)));
  }
  /// Calls back in the next frame, if this view still exists.
  void UnloadUnusedAssets(Action<> callback);
  /// The same, for a task to await (page_answers.cpp).
  Answer<> RequestUnloadUnusedAssets();

 private:
  void ReportUnhandled(const std::string& message, size_t argumentCount) const;

  Ref<BaseView> m_rootView;
};

}  // namespace tunora
