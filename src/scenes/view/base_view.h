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
  /// The same, for a task to await: the answer comes when the voice is over, and fails when another voice takes its
  /// place or there is none to play it (page_answers.cpp).
  Answer<> RequestPlayVoice(const std::string& sheetName, const std::string& cueName);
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

  /// Sends a declared event, with exactly its arguments, to the nearest listener above this view's object; an event
  /// declared with none carries this view. An event that no page above handles, by its name and number of arguments,
  /// is logged as an error: most often the page that handles it is not above this view.
  template <class... Args>
  void DispatchViewEvent(const ViewEvent<Args...>& event, std::type_identity_t<Args>... arguments) {
    if (!SendArguments(event, std::move(arguments)...))
      ReportUnhandled(event.name, std::max<size_t>(sizeof...(Args), 1));
  }
  /// The same for news that only some of the screens where this view is used want: unhandled, it is dropped.
  template <class... Args>
  void DispatchOptionalViewEvent(const ViewEvent<Args...>& event, std::type_identity_t<Args>... arguments) {
    SendArguments(event, std::move(arguments)...);
  }

  void SetRootView(Ref<BaseView> view) { m_rootView = std::move(view); }

 protected:
  /// None for the top-most view. It is looked up once, and kept for as long as it exists.
  Ref<BaseView> GetRootView();
  /// Returns whether a listener handled the event.
  bool SendUp(const RaisedViewEvent& event) const;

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
  /// A layout's `on_click: BaseView.DispatchViewEvent` sends an event named as the button's object, which its page
  /// declares under that name; it carries this view.
  void DispatchOwnName();
  template <class... Args>
  bool SendArguments(const ViewEvent<Args...>& event, std::type_identity_t<Args>... arguments) {
    const std::string name = event.name;
    if constexpr (sizeof...(Args) == 0) {
      const std::array sent{ViewEventArgument(this)};
      return SendUp({name, event.Types(), sent});
    } else {
      const std::array sent{ViewEventArgument(std::move(arguments))...};
      return SendUp({name, event.Types(), sent});
    }
  }
  void ReportUnhandled(const std::string& message, size_t argumentCount) const;

  Ref<BaseView> m_rootView;
};

}  // namespace tunora
