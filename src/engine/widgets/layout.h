#pragma once

#include "engine/core/component.h"

namespace engine {

/// Sizes its own object or places its children, in the Layout phase of every frame. All widths are settled before any
/// height, because a text's height depends on its width. Axis 0 is x, axis 1 is y.
class LayoutController : public Component {
  COMPONENT(LayoutController, Component);

 public:
  virtual void Apply(int axis) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Overrides what its object tells the layout group above it. A negative size says nothing.
class LayoutElement : public Component {
  COMPONENT(LayoutElement, Component);

 public:
  bool IgnoreLayout() const { return m_ignoreLayout; }
  void SetIgnoreLayout(bool ignores) { m_ignoreLayout = ignores; }
  Vec2 MinSize() const { return m_minSize; }
  void SetMinSize(Vec2 size) { m_minSize = size; }
  Vec2 PreferredSize() const { return m_preferredSize; }
  void SetPreferredSize(Vec2 size) { m_preferredSize = size; }
  /// Its share of the room that is left over.
  Vec2 Flexible() const { return m_flexible; }

 private:
  bool m_ignoreLayout = false;
  Vec2 m_minSize{-1};
  Vec2 m_preferredSize{-1};
  Vec2 m_flexible;
};

/// Gives its object the preferred size of its layout group or graphic.
class ContentFitter : public LayoutController {
  COMPONENT(ContentFitter, LayoutController);

 public:
  bool Fits(int axis) const { return axis == 0 ? m_fitWidth : m_fitHeight; }
  void SetFits(bool width, bool height);
  void Apply(int axis) override;

 private:
  bool m_fitWidth = false;
  bool m_fitHeight = false;
};

namespace Layout {

/// Lays out the object and what is below it now, for code that needs the result before the frame ends. It works on
/// an inactive object too.
void Rebuild(GameObject& root);
/// From its layout element, else its layout group, else its graphic.
float PreferredSize(const GameObject& object, int axis);

}  // namespace Layout
}  // namespace engine
