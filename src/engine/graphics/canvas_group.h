#pragma once

#include "engine/core/component.h"

namespace engine {

/// Fades the graphics at and below its object, and can keep the pointer from them.
class CanvasGroup final : public Component {
  COMPONENT(CanvasGroup, Component);

 public:
  /// False when a group at or above the transform is not interactable; controls ask this.
  static bool AllowsInteraction(const Transform& transform);

  float Alpha() const { return m_alpha; }
  void SetAlpha(float alpha) { m_alpha = std::clamp(alpha, 0.f, 1.f); }
  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool interactable) { m_interactable = interactable; }
  /// When false, the pointer passes through.
  bool BlocksRaycasts() const { return m_blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }
  bool IgnoreParentGroups() const { return m_ignoreParentGroups; }
  void SetIgnoreParentGroups(bool ignore) { m_ignoreParentGroups = ignore; }

 private:
  float m_alpha = 1;
  bool m_interactable = true;
  bool m_blocksRaycasts = true;
  bool m_ignoreParentGroups = false;
};

}  // namespace engine
