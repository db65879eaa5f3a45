#pragma once

#include "engine/core/component.h"
#include "screens/story/stage/vazararov_manager.h"

namespace tunora {

class VazararovTopMenuPanelController;

/// The full-screen tap panel of a scripted scene. A tap ends an input wait, unless the player had hidden the menus:
/// then it only brings them back.
class VazararovInput : public Component, public ITapPanel {
  COMPONENT(VazararovInput, Component);

 public:
  void PanelOnClick();
  bool IsClicked() const override { return isClicked; }

  Ref<GameObject> uiRootObject;
  Ref<VazararovTopMenuPanelController> topMenuPanelController;
  Ref<GameObject> buttonFooter;
  /// Set by a tap and cleared at the end of its frame, so that the updates of that frame see it.
  bool isClicked = false;

 protected:
  void OnEnable() override;

 private:
  Task ClearAtEndOfFrames();
};

}  // namespace tunora
