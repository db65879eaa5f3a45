#pragma once

#include "foundation/async/answer.h"
#include "foundation/scene_name/scene_name.h"
#include "proxies/root/root_proxy.h"
#include "scenes/view/base_view.h"

namespace tunora {

class Fade;
class GameAudioManager;

/// The names of asset and sound packs.
using PackPaths = std::vector<std::string>;

/// The presenter of a screen or of a part of one. It handles the view events of the views below it, and gets proxies,
/// downloads and fades from its root page, the scene.
class BasePage : public BaseView, public IViewEventListener {
  COMPONENT(BasePage, BaseView);

 public:
  /// An event without a handler for its declaration (its name and the types of its arguments) goes on upwards.
  bool OnViewEvent(const RaisedViewEvent& event) final;

  virtual Ref<tunora::RootProxy> RootProxy();
  virtual Ref<tunora::Fade> Fade();
  virtual Ref<GameAudioManager> SoundPlayer();
  virtual bool IsLoadingViewShowing();
  virtual bool HasScreenAdjustment();
  virtual void ShowTapLayer(bool isView);
  virtual void CallScene(SceneName sceneName, bool shouldPushCurrentScene);
  /// After a fade to black; a fade that is refused (the game is leaving) calls nothing.
  void FadeOutAndCallScene(SceneName sceneName, bool shouldPushCurrentScene);

  // Packs are downloaded when they are missing; a failure offers the player a retry. Bind the callbacks.
  /// Opens the packs in the scene's binder.
  virtual void Preload(const PackPaths& paths, Action<> done);
  /// In a binder of their own, which lets go of its packs as its last holder lets go of it: whoever keeps it, or the
  /// load or task that goes before handing it on.
  virtual void PreloadWithNewBinder(const PackPaths& paths, Action<Shared<IAssetsBindable>> done);
  virtual void PreloadWithBinder(const PackPaths& paths, Shared<IAssetsBindable> binder, Action<> done);
  /// Without opening them.
  virtual void Download(const PackPaths& paths, Action<> done, Action<> cancel = {});
  /// Preload as a task:  co_await RequestPreload({PRESENT_BOX_PACK});
  Task RequestPreload(PackPaths paths);
  // The others as answers to await, which fail when the page goes first (page_answers.cpp).
  ///   const auto binder = co_await RequestNewBinder(packs);
  Answer<Shared<IAssetsBindable>> RequestNewBinder(const PackPaths& paths);
  Answer<> RequestPreloadWithBinder(const PackPaths& paths, Shared<IAssetsBindable> binder);
  /// True once the packs have come, false when the player cancels the download.
  Answer<bool> RequestDownload(const PackPaths& paths);

  /// Binders that the scene keeps under a key until it ends or another takes their place.
  virtual Shared<IAssetsBinder> GetAssetsBinder(const std::string& key);
  virtual void AddAssetsBinderWait(const std::string& key, Shared<IAssetsBindable> binder, Action<> done);
  void DeleteAssetsBinder(const std::string& key, Action<> done);
  /// AddAssetsBinderWait, for a task to await.
  Answer<> RequestAssetsBinderWait(const std::string& key, Shared<IAssetsBindable> binder);
  /// A new binder of the packs, kept under the key: the answer comes once it is.
  Answer<> RequestKeptBinder(const std::string& key, const PackPaths& paths);
  /// The same, answered with the binder.
  Answer<Shared<IAssetsBindable>> RequestKeptNewBinder(const std::string& key, const PackPaths& paths);

  template <class T>
  T& GetProxy() {
    return RootProxy()->GetProxy<T>();
  }

 protected:
  /// The handler of a declared event is a member function of this page or a lambda, whose parameters take the
  /// event's arguments (a view or a record may be taken as one of its bases), or else it does not compile. One with
  /// none answers an event that carries only its view. It replaces any earlier handler of that declaration.
  ///   AddViewEventHandler(GachaEvent::SaveSelectedCard, &GachaTargetingManager::SaveSelectedCard);
  template <class... Args, class Page, class... Parameters>
  void AddViewEventHandler(const ViewEvent<Args...>& event, void (Page::*handler)(Parameters...)) {
    static_assert(ViewEvent<Args...>::template IsTakenBy<Parameters...>(),
                  "the handler's parameters do not take the view event's arguments");
    AddTypedHandler(event, Action<Parameters...>(std::bind_front(handler, static_cast<Page*>(this))));
  }
  template <class... Args, class Function>
    requires std::is_class_v<Function>
  void AddViewEventHandler(const ViewEvent<Args...>& event, Function handler) {
    AddDeclaredHandler(event, std::function(std::move(handler)));
  }

  /// Hands these events on to a part of this page that lies beside the views that raise them rather than above
  /// them, which takes them with its own handlers. An event that this page has a handler of its own for stays here;
  /// one that the part has none for goes on upwards from this page.
  ///   HandOnViewEvents(m_visit, RoomEvent::VisitFriend, RoomEvent::Like);
  template <class... Events>
  void HandOnViewEvents(const Ref<BasePage>& part, const Events&... events) {
    (m_handedOn.insert_or_assign({events.name, events.Types()}, part), ...);
  }

  Ref<BasePage> GetRootPage();
  /// From and to black, in 0.2 s. A fade that another takes the place of is over; the answer fails when the fade is
  /// refused, as the game leaves. A task awaits the answer; FadeIn alone uncovers a screen that waits for nothing.
  void FadeIn();
  Answer<> RequestFadeIn();
  Answer<> RequestFadeOut();
  bool IsBgmPlaying();

 private:
  Task CallSceneAfterFade(SceneName sceneName, bool shouldPushCurrentScene);
  void StartBgFade(bool isIn, Action<> onFinish);
  template <class... Args, class... Parameters>
  void AddDeclaredHandler(const ViewEvent<Args...>& event, std::function<void(Parameters...)> handler) {
    static_assert(ViewEvent<Args...>::template IsTakenBy<Parameters...>(),
                  "the handler's parameters do not take the view event's arguments");
    AddTypedHandler(event, Action<Parameters...>(std::move(handler)));
  }
  template <class... Args, class... Parameters>
  void AddTypedHandler(const ViewEvent<Args...>& event, Action<Parameters...> handler) {
    m_viewEventHandlers[{event.name, event.Types()}] = [handler = std::move(handler)](ViewEventArguments arguments) {
      if (handler) Call(handler, arguments, std::index_sequence_for<Parameters...>());
    };
  }

  template <class... Parameters, size_t... INDEX>
  static void Call(const Action<Parameters...>& handler, [[maybe_unused]] ViewEventArguments arguments,
                   std::index_sequence<INDEX...>) {
    handler(arguments[INDEX].template As<std::remove_cvref_t<Parameters>>()...);
  }

  /// Whether this page has a handler of the event, which it then runs.
  bool HandleHere(const RaisedViewEvent& event);

  /// By the event's name and declared types.
  std::map<std::pair<std::string, std::type_index>, Action<ViewEventArguments>> m_viewEventHandlers;
  /// The parts that events are handed on to, by the same keys.
  std::map<std::pair<std::string, std::type_index>, Ref<BasePage>> m_handedOn;
};

}  // namespace tunora
