#pragma once

#include "engine/graphics/drawable.h"

namespace engine {

/// A drawable of the world, seen by the cameras that see its layer and sorted among sprites and canvases.
class Renderer : public Drawable {
  COMPONENT(Renderer, Drawable);

 public:
  const std::string& SortingLayerName() const { return m_sortingLayer; }
  void SetSortingLayerName(std::string name) { m_sortingLayer = std::move(name); }
  int SortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int order) { m_sortingOrder = order; }
  /// When set and below a canvas, it is drawn as a graphic is: at its place in the tree, masked and faded.
  bool InCanvas() const { return m_inCanvas; }
  void SetInCanvas(bool inCanvas) { m_inCanvas = inCanvas; }

 protected:
  bool m_inCanvas = false;

 private:
  std::string m_sortingLayer = "Default";
  int m_sortingOrder = 0;
};

}  // namespace engine
