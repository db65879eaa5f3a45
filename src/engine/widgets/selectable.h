#pragma once

#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite.h"
#include "engine/input/pointer_event.h"

namespace engine {

/// The base of the controls: knows whether it may be used and whether it is pressed, and looks the part.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerHoverHandler {
  COMPONENT(Selectable, Component);

 public:
  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool isInteractable);
  /// Interactable, enabled, and in no canvas group that forbids it.
  bool IsUsable() const;
  bool IsPressed() const { return m_pressingPointer && m_isPointerInside && IsUsable(); }

  /// The control's background; by default the graphic on its own object.
  Ref<Graphic> TargetGraphic() const { return m_target; }
  void SetTargetGraphic(Ref<Graphic> graphic) { m_target = std::move(graphic); }
  void SetPressedTint(Color tint) { m_pressedTint = tint; }
  void SetDisabledTint(Color tint);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnFieldsChanged() override;

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  virtual bool LooksDisabled() const { return !m_interactable; }
  void ShowLook();

 private:
  bool m_interactable = true;
  Ref<Graphic> m_target;
  /// When set, all the graphics in it are tinted, not only the target, and it shrinks under the finger.
  Ref<GameObject> m_face;
  Color m_pressedTint{0.86f, 0.88f, 0.93f, 1};
  Color m_disabledTint{0.78f, 0.8f, 0.85f, 0.6f};
  float m_pressedScale = 0.95f;
  Shared<Sprite> m_pressedSprite;
  Shared<Sprite> m_disabledSprite;

  std::optional<int> m_pressingPointer;
  bool m_isPointerInside = false;
  /// From 0 at rest to 1 when fully pressed.
  float m_pressDepth = 0;
};

}  // namespace engine
