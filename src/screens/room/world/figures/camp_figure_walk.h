#pragma once

#include "engine/core/math.h"

namespace tunora {

/// Where a figure stands on the room's grid and where it heads: the cells it stands on, came from and walks to, the
/// way it faces and the way before, and the step that it walks.
struct CampFigureWalk {
  static constexpr float WALK_SPEED = 7;  // world units per second

  /// The seconds that a step of that offset takes at the walking speed.
  float TimeTo(Vec3 offset) const { return glm::length(offset) / (glm::length(walkVec) * fWalkSpeed); }
  /// The way of that many seconds of walking.
  Vec3 Step(float seconds) const { return walkVec * fWalkSpeed * seconds; }

  /// -1 before it faces any way.
  int charaDist = -1;
  int beforeCharaDist = -1;
  /// On the screen, a step of one second at speed 1 the way it faces.
  Vec3 walkVec{-5, -2.5f, 0};
  float fWalkSpeed = WALK_SPEED;
  /// Where the last step left it, before its cell's tilt.
  Vec3 m_BeforePos{};
  Vec2 nowCell{-1, -1};
  Vec2 beforeCell{-1, -1};
  Vec2 targetCell{-1, -1};
};

}  // namespace tunora
