#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "tests/support/engine_test.h"

namespace engine {

/// A test with a canvas that covers the screen pixel for pixel, and a finger to touch it with.
class InputTest : public EngineTest {
 protected:
  InputTest();

  /// Something to touch, placed from its parent's bottom left corner; by default on the canvas.
  Ref<GameObject> AddArea(Vec2 corner, Vec2 size, const Ref<GameObject>& parent = nullptr);
  static void SetField(Component& component, std::string_view key, const Ref<Object>& target);

  static void Tap(Vec2 point);
  /// Lands, and moves there in even steps, one a frame. The finger stays down.
  static void DragFinger(Vec2 from, Vec2 to, int frames = 4);
  static void LiftFinger();

  Ref<GameObject> m_canvas;
};

}  // namespace engine
