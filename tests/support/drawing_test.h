#pragma once

#include "engine/core/transform.h"
#include "engine/graphics/image.h"
#include "tests/support/engine_test.h"

namespace engine {

class Camera;

void PrintTo(const Pixel& pixel, std::ostream* stream);

/// The most that a channel of one picture differs from the other's; 255 for pictures of different sizes.
int Worst(const Bitmap& one, const Bitmap& other);

MATCHER_P(Looks, color, "") {
  constexpr float TOLERANCE = 4;
  const Vec4 error = glm::abs(Vec4(arg.r, arg.g, arg.b, arg.a) - Vec4(color.r, color.g, color.b, color.a) * 255.f);
  return glm::all(glm::lessThanEqual(error, Vec4(TOLERANCE)));
}

/// A small screen with an overlay canvas at one pixel for each unit, whose origin is the middle of the screen.
class DrawingTest : public EngineTest {
 protected:
  static constexpr int SIDE = 200;
  static constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};

  DrawingTest();
  ~DrawingTest() override;

  /// On a new object, below the canvas unless a parent is given.
  template <class T>
  Ref<T> Add(Vec2 at, Vec2 size = {}, const Ref<GameObject>& parent = nullptr) {
    return AddObject(at, size, parent ? parent : m_canvas)->AddComponent<T>();
  }
  Ref<Image> AddBox(Color color, Vec2 at, Vec2 size, const Ref<GameObject>& parent = nullptr);
  /// At the origin, showing one unit for each pixel.
  static Ref<Camera> AddCamera();
  /// Rows of letters, top first: r, g, b, w (white), k (black) and anything else for clear. Each is a square of pixels.
  static Shared<Texture> MakeTexture(const std::vector<std::string>& rows, int square = 10);

  void Photograph();
  /// In the last photograph, from its middle, y up.
  Pixel At(int x, int y) const;

  Ref<GameObject> m_canvas;
  Ref<GameObject> m_world;
  Bitmap m_photo;

 private:
  static Ref<GameObject> AddObject(Vec2 at, Vec2 size, const Ref<GameObject>& parent);
};

}  // namespace engine
