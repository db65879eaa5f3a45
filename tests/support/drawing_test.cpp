/*
 * Sets up a 200 by 200 screen with a canvas, fills it with boxes, cameras and textures, and reads
 * back the rendered pixels. Photograph() copies the rendering into m_photo, and At() reads from
 * that copy, so a test has to photograph again after each change it wants to see.
 */
#include "tests/support/drawing_test.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/rendering.h"
#include "engine/platform/screen.h"

namespace engine {

// GoogleTest finds this by its name and prints pixels with it when an expectation fails; opaque
// red reads #ff0000ff.
void PrintTo(const Pixel& pixel, std::ostream* stream) {
  *stream << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

int Worst(const Bitmap& one, const Bitmap& other) {
  // One index walks both pixel arrays below, so the sizes have to match first.
  if (one.Width() != other.Width() || one.Height() != other.Height()) return 255;
  int worst = 0;
  for (size_t i = 0; i < one.Pixels().size(); ++i) {
    const Pixel a = one.Pixels()[i], b = other.Pixels()[i];
    for (auto [x, y] : {std::pair{a.r, b.r}, {a.g, b.g}, {a.b, b.b}, {a.a, b.a}})
      worst = std::max(worst, std::abs(x - y));
  }
  return worst;
}

DrawingTest::DrawingTest() : m_canvas(GameObject::Create("Canvas")), m_world(GameObject::Create("World")) {
  Screen::SetSize(SIDE, SIDE);
  m_canvas->AddComponent<CanvasScaler>()->SetMode(ScaleMode::ConstantPixelSize);
  m_canvas->AddComponent<Canvas>();
}

// The screen size outlives the test object, so it is put back for whichever test runs next.
DrawingTest::~DrawingTest() { Screen::SetSize(Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT); }

Ref<Image> DrawingTest::AddBox(Color color, Vec2 at, Vec2 size, const Ref<GameObject>& parent) {
  const Ref<Image> box = Add<Image>(at, size, parent);
  box->SetColor(color);
  return box;
}

Ref<Camera> DrawingTest::AddCamera() {
  const Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
  // The orthographic size is half the visible height: 100 units up and 100 down fill the 200
  // pixels.
  camera->SetOrthographicSize(SIDE / 2.f);
  return camera;
}

Shared<Texture> DrawingTest::MakeTexture(const std::vector<std::string>& rows, int square) {
  const std::map<char, Pixel> paints = {{'r', {255, 0, 0, 255}},
                                        {'g', {0, 255, 0, 255}},
                                        {'b', {0, 0, 255, 255}},
                                        {'w', {255, 255, 255, 255}},
                                        {'k', {0, 0, 0, 255}}};
  // Needs at least one row, and no row shorter than the first, which sets the width. With squares
  // of 10, the single row "rg" becomes 20 by 10 pixels, and x from 10 to 19 reads the letter g.
  Bitmap bitmap(static_cast<int>(rows[0].size()) * square, static_cast<int>(rows.size()) * square);
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const auto paint = paints.find(rows[y / square][x / square]);
      if (paint != paints.end()) bitmap.At(x, y) = paint->second;
    }
  }
  return MakeShared<Texture>(std::move(bitmap));
}

void DrawingTest::Photograph() { m_photo = Rendering::Capture(); }

// Bitmap rows count downwards from the top, hence the flipped y. At 200 pixels, At(0, 0) reads
// column 100 of row 99, y = 99 reads row 0 and y = -100 reads row 199.
Pixel DrawingTest::At(int x, int y) const { return m_photo.At(m_photo.Width() / 2 + x, m_photo.Height() / 2 - 1 - y); }

Ref<GameObject> DrawingTest::AddObject(Vec2 at, Vec2 size, const Ref<GameObject>& parent) {
  const Ref<GameObject> object = GameObject::Create("Object", parent);
  object->GetTransform().SetAnchoredPosition(at);
  object->GetTransform().SetSize(size);
  return object;
}

}  // namespace engine
