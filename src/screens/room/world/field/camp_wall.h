#pragma once

#include "engine/core/component.h"

namespace tunora {

/// One wall node of the room grid. Its cell is (i, 24) on the right wall and (24, i) on the left.
class CampWall : public Component {
  COMPONENT(CampWall, Component);

 public:
  Vec2 GetWallCellID() const { return m_WallCellID; }

  /// The wallpaper on it is laid over the base wall.
  bool IsDecoration = false;

 private:
  Vec2 m_WallCellID{24, 24};
};

}  // namespace tunora
