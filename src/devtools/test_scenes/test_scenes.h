#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

// Small scenes for trying one part of the screens on its own.

namespace tunora {

/// The way back from each of them.
void LeaveTestScene(UISceneBase& scene);

/// The tutorial's packs, under the home screen's header.
class TutorialTest : public UISceneBase {
  COMPONENT(TutorialTest, UISceneBase);

 public:
  void OnClickShowTutorialTip() {}
  void OnLeave() { LeaveTestScene(*this); }

 protected:
  Task Prepare() override;
  void SceneIn() override;
};

/// A menu scene with nothing but what every menu scene has.
class Menu_Test : public UISceneBase {
  COMPONENT(Menu_Test, UISceneBase);

 protected:
  void SceneIn() override;
};

/// Opens the gem shop.
class PGShop_Test : public UISceneBase {
  COMPONENT(PGShop_Test, UISceneBase);

 public:
  void OnClick();

 protected:
  void SceneIn() override;
};

/// Switches the state of the body of the 3D figure "chara3d_0001_body", when there is one.
class MechanimController : public Component {
  COMPONENT(MechanimController, Component);

 public:
  static constexpr char BODY[] = "chara3d_0001_body";

  void ChangeState_YouTrue_0001() { SetYou(true); }
  void ChangeState_YouFalse_0001() { SetYou(false); }
  void ChangeSpeedAcceleration() {}

 private:
  static void SetYou(bool value);
};

}  // namespace tunora
