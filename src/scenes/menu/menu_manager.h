#pragma once

#include "scenes/ui_scene/feature_hooks.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

class BaseDialog;
class MenuDialog;

/// The global menu, which the header opens on every menu screen. It is made anew for each opening.
class MenuManager : public UIBasePage {
  COMPONENT(MenuManager, UIBasePage);

 public:
  static constexpr char PrefabName[] = "out_game/menu/menu_manager.prefab";

  /// Multi-touch is off from here until DeleteMenu. Bind the callbacks.
  static void CreateMenuDialog(const Shared<IAssetsBinder>& binder, const Ref<GameObject>& parent,
                               Action<Ref<MenuManager>> callback);
  /// Opens the menu; `onCreated` runs when it stands.
  void Init(FeatureHooks::ChangeScene changeScene, Action<> onCreated);
  void DeleteMenu();

 private:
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
  FeatureHooks::ChangeScene m_ChangeScene;
};

}  // namespace tunora
