#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/component.h"

namespace engine {
class Animator;
class CanvasGroup;
class Graphic;
class Image;
class Prefab;
class Sprite;
class Toggle;
}  // namespace engine

namespace tunora {

/// The player's top menu of a scripted scene: auto play, skip, backlog, hiding the interface, sliding aside.
class VazararovTopMenuPanelController : public engine::Component {
  COMPONENT(VazararovTopMenuPanelController, engine::Component);

 public:
  static constexpr char backlogPath[] = "vazararov/ui/prefabs/character_backlog";

  bool IsNarrationShown() const;
  bool IsTextFullyShown() const;
  Ref<engine::GameObject> InstantiateDialog(const std::string& path);

  void OnSkipButtonClick();
  void OnAutoButtonClick();
  void OnAutoToggleClick();
  void OnBacklogButtonClick();
  void OnHideUIButtonClick();
  void OnReturnFromHideUI();
  void OnShowHideToggle(bool isOn);

  Ref<engine::Toggle> autoToggle;
  Ref<engine::GameObject> autoPanel;
  Ref<engine::GameObject> uiRootObject;
  Shared<engine::Prefab> skipDialogPrefab;
  Ref<engine::GameObject> buttonFooter;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Task ShowMenuDelayed();

  engine::Tween m_MenuShowHideTweener;
  float startX = 0;
  /// What the panel draws, pictures and labels, kept out of sight for its first second.
  std::vector<Ref<engine::Graphic>> m_hiddenGraphics;
};

/// The blinking "auto" mark: steps through its pictures every 0.3 s while it is shown.
class AutoPanelAnimate : public engine::Component {
  COMPONENT(AutoPanelAnimate, engine::Component);

 public:
  std::vector<Shared<engine::Sprite>> m_sprites;
  int CurrentSprite() const { return m_currentSpriteNum; }

 protected:
  void OnStart() override;
  void OnEnable() override;

 private:
  engine::Task ChangeSprite();

  Ref<engine::Image> image;
  int m_currentSpriteNum = 0;
};

/// Spreads a band picture over the screen's width, keeping its proportions.
class AutoScaleForObi : public engine::Component {
  COMPONENT(AutoScaleForObi, engine::Component);

 public:
  void AdjustImage();
};

/// Fades its canvas group in or out by a step each frame.
class CanvasGroupController : public engine::Component {
  COMPONENT(CanvasGroupController, engine::Component);

 public:
  void StartFade(bool inoutValue, float ratio);
  bool IsFading() const { return start; }

 protected:
  void OnUpdate() override;

 private:
  bool inout = true;
  bool start = false;
  float alpha = 0;
  float alphaRatio = 0.04f;
  Ref<engine::CanvasGroup> group;
};

/// What stage animations call: resume a waiting script, or set an integer of another stage object's animator.
class VazararovAnimationEvent : public engine::Component {
  COMPONENT(VazararovAnimationEvent, engine::Component);

 public:
  void ResumeVazararovScript();
  void SetTarget(const std::string& value) { target = value; }
  void SetIntParameterName(const std::string& value) { intParameterName = value; }
  void SetIntParameter(int value);

 private:
  std::string target;
  std::string intParameterName;
};

/// The animated camera rig of scripted scene 00: each tap asks its animation for the next cut.
class Vazararov00CameraController : public engine::Component {
  COMPONENT(Vazararov00CameraController, engine::Component);

 public:
  void ResumeVazararovScript();
  /// Sets "Start" of the animator of the object "C00" to "C09".
  void ChangeParameterStart(int cut, bool value);
  void ChangeParameter_StartTrue_C00() { ChangeParameterStart(0, true); }
  void ChangeParameter_StartFalse_C00() { ChangeParameterStart(0, false); }
  void ChangeParameter_StartTrue_C01() { ChangeParameterStart(1, true); }
  void ChangeParameter_StartFalse_C01() { ChangeParameterStart(1, false); }
  void ChangeParameter_StartTrue_C02() { ChangeParameterStart(2, true); }
  void ChangeParameter_StartFalse_C02() { ChangeParameterStart(2, false); }
  void ChangeParameter_StartTrue_C03() { ChangeParameterStart(3, true); }
  void ChangeParameter_StartFalse_C03() { ChangeParameterStart(3, false); }
  void ChangeParameter_StartTrue_C04() { ChangeParameterStart(4, true); }
  void ChangeParameter_StartFalse_C04() { ChangeParameterStart(4, false); }
  void ChangeParameter_StartTrue_C05() { ChangeParameterStart(5, true); }
  void ChangeParameter_StartFalse_C05() { ChangeParameterStart(5, false); }
  void ChangeParameter_StartTrue_C06() { ChangeParameterStart(6, true); }
  void ChangeParameter_StartFalse_C06() { ChangeParameterStart(6, false); }
  void ChangeParameter_StartTrue_C07() { ChangeParameterStart(7, true); }
  void ChangeParameter_StartFalse_C07() { ChangeParameterStart(7, false); }
  void ChangeParameter_StartTrue_C08() { ChangeParameterStart(8, true); }
  void ChangeParameter_StartFalse_C08() { ChangeParameterStart(8, false); }
  void ChangeParameter_StartTrue_C09() { ChangeParameterStart(9, true); }
  void ChangeParameter_StartFalse_C09() { ChangeParameterStart(9, false); }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<engine::Animator> animator;
};

}  // namespace tunora
