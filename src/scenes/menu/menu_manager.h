#pragma once

#include "scenes/overlays/loading_view_hold.h"
#include "scenes/ui_scene/feature_hooks.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Prefab;
}

namespace tunora {

class BaseDialog;
class MenuDialog;

/// The global menu, which the header opens on every menu screen. It is made anew for each opening.
class MenuManager : public UIBasePage {
  COMPONENT(MenuManager, UIBasePage);

 public:
  static constexpr char PrefabName[] = "out_game/menu/menu_manager.prefab";

  /// Multi-touch is off from here until DeleteMenu.
  static Ref<MenuManager> CreateMenuDialog(const Shared<Prefab>& prefab, const Ref<GameObject>& parent);
  /// Opens the menu. The show of the loading view is the opening's: taken back once the menu stands, or as soon as
  /// the menu goes or its scene leaves, whether for good or into the cache, before it does. A menu whose scene leaves
  /// before it stands goes with its opening, and does not come back with the scene.
  void Init(FeatureHooks::ChangeScene changeScene, LoadingViewHold opening);
  void DeleteMenu();

 private:
  void OnDisable() override;

  void ShowMarks();
  void AddHandlers();
  /// Sounds, and puts the loading view up until the page has opened.
  FeatureHooks::Request BeginOpening();
  template <class Hook, class... Args>
  void OpenFeature(const Hook& open, Args... arguments);
  void ShowHelp();
  void Confirm(const Ref<BaseDialog>& dialog, Action<> onOk);
  void OpenSupport();

  static inline bool m_BeforeMultiTouchEnabled = false;

  Ref<MenuDialog> m_MenuDialog;
  Ref<BaseDialog> m_ConfirTitleBack;
  Ref<BaseDialog> m_ConfirCloseApp;
  /// Hidden in the stores' review.
  Ref<GameObject> m_support;
  FeatureHooks::ChangeScene m_ChangeScene;
  LoadingViewHold m_opening;
  bool m_isOpening = false;
};

}  // namespace tunora
