#pragma once

#include "engine/core/component.h"

namespace engine {

class Camera;
class Canvas;
class Renderer;

/// What the canvas groups at and above an object add up to.
struct GroupState {
  GroupState Entering(const GameObject& object) const;

  float alpha = 1;
  bool blocksRaycasts = true;
};

/// Something that is sorted as a whole: a renderer, or the tree of a canvas.
struct DrawItem {
  const GameObject* object = nullptr;
  const Renderer* renderer = nullptr;  // either this...
  const Canvas* canvas = nullptr;      // ...or this
  const Canvas* rootCanvas = nullptr;
  GroupState groups;  // those above the object
};

/// The active scene at one moment, as drawing and raycasts both see it. It must not outlive a change of the scene.
class DrawOrder {
 public:
  DrawOrder();

  /// Back to front; without a camera, the overlays.
  std::vector<DrawItem> SeenBy(const Camera* camera) const;
  /// The children that are part of the same canvas item as their parent, back to front.
  static std::vector<const GameObject*> ChildrenInItem(const GameObject& parent);

 private:
  void Collect(const GameObject& object, const Canvas* rootCanvas, const GroupState& above);

  std::vector<DrawItem> m_items;  // in the order of the hierarchy
};

}  // namespace engine
