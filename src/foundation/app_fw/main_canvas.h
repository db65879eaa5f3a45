#pragma once

#include "engine/graphics/camera.h"

namespace tunora::AppFw {

/// The framework's canvas and its four cameras, which draw in the order clear, main, menu, dialog.
class MainCanvas : public Component {
  COMPONENT(MainCanvas, Component);

 public:
  Ref<Camera> ClearCamera() const { return m_clearCamera; }
  Ref<Camera> MainCamera() const { return m_mainCamera; }
  Ref<Camera> MenuCamera() const { return m_menuCamera; }
  Ref<Camera> DialogCamera() const { return m_dialogCamera; }
  /// The parent of a menu's view page.
  Ref<GameObject> MenuRootGo() const { return m_menuRootGo; }
  void CreateViewPage(std::string defaultPagePath);

 protected:
  void OnStart() override;

 private:
  Ref<Camera> m_clearCamera;
  Ref<Camera> m_mainCamera;
  Ref<Camera> m_menuCamera;
  Ref<Camera> m_dialogCamera;
  Ref<GameObject> m_menuRootGo;
};

}  // namespace tunora::AppFw
