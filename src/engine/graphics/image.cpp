/*
 * Builds an image's mesh anew for every draw. The shown area comes first, then the shape for the
 * image type, the flip, the gradient and, for a partly filled image, the cut; Submit takes the
 * result. The shown sprite drives all of this and may be missing, which gives a plain coloured
 * quad.
 */
#include "engine/graphics/image.h"

#include <numbers>

#include "engine/core/transform.h"
#include "engine/graphics/mesh_cutting.h"

namespace engine {
namespace {

constexpr float HALF_TURN = std::numbers::pi_v<float>;
constexpr float MOST_TILES_ACROSS = 200;

Vec2 Direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

void AddTiles(Mesh& mesh, const Rect& area, const Sprite& sprite, const Color& color) {
  // Larger tiles keep the count near 200 each way: a sprite 2 wide in an area 1000 wide gets tiles
  // 5 wide. This also keeps the step above 0, so that the loops end.
  const Vec2 tile = glm::max(sprite.Size(), area.size / MOST_TILES_ACROSS);
  const Rect uv = sprite.Uv();
  for (Vec2 at(0); at.y < area.size.y; at.y += tile.y) {
    for (at.x = 0; at.x < area.size.x; at.x += tile.x) {
      // The last tile is cut, and its uv with it: with tiles of 100 in an area of 250, the third
      // is 50 wide and shows half the sprite.
      const Vec2 size = glm::min(tile, area.size - at);
      mesh.AddQuad({area.min + at, size}, {uv.min, uv.size * size / tile}, color);
    }
  }
}

/// Between two angles, anticlockwise. A sector is convex only up to half a turn, so it is cut as two.
Mesh CutSector(const Mesh& shape, Vec2 centre, float from, float to) {
  // Each cut keeps the side that its direction points to. From 0 to 270 degrees, the middle is
  // 135: the first part keeps 0 to 135, the second 135 to 270.
  const float middle = (from + to) / 2;
  const Vec2 pastMiddle = Direction(middle + HALF_TURN / 2);
  Mesh sector;
  AddCutMesh(sector, shape, {{centre, Direction(from + HALF_TURN / 2)}, {centre, -pastMiddle}});
  AddCutMesh(sector, shape, {{centre, pastMiddle}, {centre, Direction(to - HALF_TURN / 2)}});
  return sector;
}

}  // namespace

DESCRIBE(Image) {
  FIELD("sprite", m_sprite);
  FIELD("type", m_type);
  FIELD("preserve_aspect", m_preserveAspect);
  FIELD("border_scale", m_borderScale);
  FIELD("flip_x", m_flipX);
  FIELD("flip_y", m_flipY);
  FIELD("gradient_top", m_gradientTop);
  FIELD("gradient_bottom", m_gradientBottom);
  FIELD("fill_amount", m_fillAmount);
  FIELD("fill_method", m_fillMethod);
  FIELD("fill_origin", m_fillOrigin);
  FIELD("fill_clockwise", m_fillClockwise);
}

void Image::SetFlip(bool horizontally, bool vertically) {
  m_flipX = horizontally;
  m_flipY = vertically;
}

void Image::SetGradient(const engine::Color& top, const engine::Color& bottom) {
  m_gradientTop = top;
  m_gradientBottom = bottom;
}

float Image::PreferredWidth() const { return ShownSprite() ? ShownSprite()->Size().x : 0; }

float Image::PreferredHeight() const { return ShownSprite() ? ShownSprite()->Size().y : 0; }

void Image::Draw(Painter& painter) const {
  // Also keeps the gradient below from dividing by a height of 0.
  if (Area().size.x <= 0 || Area().size.y <= 0) return;
  const Rect area = ShownArea();
  Mesh mesh = BuildShape(area);
  // Before the gradient and the cut, so that neither is flipped along with the sprite.
  mesh.Flip(m_flipX, m_flipY, area.Center());
  for (Vertex& vertex : mesh.vertices) {
    vertex.color = vertex.color * Lerp(m_gradientBottom, m_gradientTop, (vertex.position.y - area.min.y) / area.size.y);
  }
  if (m_type == ImageType::Filled && m_fillAmount < 1) mesh = CutToFill(mesh, area);
  Submit(painter, std::move(mesh), ShownSprite() ? ShownSprite()->GetTexture().Get() : nullptr);
}

// The override wins and leaves the described sprite as it was.
const Sprite* Image::ShownSprite() const { return m_overrideSprite ? m_overrideSprite.Get() : m_sprite.Get(); }

Rect Image::ShownArea() const {
  if (!m_preserveAspect || !ShownSprite()) return Area();
  // A sprite of 100 by 50 in an area of 200 by 200 has room for 2 and 4 times its size. The
  // smaller counts, giving 200 by 100, and a pivot of 0.5 puts half of the spare height below.
  const Vec2 room = Area().size / ShownSprite()->Size();
  const Vec2 size = ShownSprite()->Size() * std::min(room.x, room.y);
  return {Area().min + (Area().size - size) * GetTransform().Pivot(), size};
}

Mesh Image::BuildShape(const Rect& area) const {
  const engine::Sprite* sprite = ShownSprite();
  Mesh mesh;
  if (!sprite) {
    mesh.AddQuad(area, Mesh::WHOLE_TEXTURE, m_color);
  } else if (m_type == ImageType::Tiled) {
    AddTiles(mesh, area, *sprite, m_color);
  } else if (m_type == ImageType::Simple) {
    mesh.AddQuad(sprite->Drawn(area), sprite->Uv(), m_color);
  } else {
    // Filled images are sliced too; Draw cuts them afterwards.
    mesh.AddSliced(area, *sprite, m_borderScale, m_color);
  }
  return mesh;
}

Mesh Image::CutToFill(const Mesh& shape, const Rect& area) const {
  // Written this way round, the test also catches a NaN.
  if (!(m_fillAmount > 0)) return {};
  if (m_fillMethod == FillMethod::Radial) {
    const float start = (static_cast<float>(m_fillOrigin) - 1) * HALF_TURN / 2;  // Right is 0, Top a quarter turn
    // A fill of 0.25 sweeps a quarter turn; clockwise from the top, that covers the angles from 0
    // to 90 degrees.
    const float sweep = m_fillAmount * 2 * HALF_TURN;
    const float from = m_fillClockwise ? start - sweep : start;
    return CutSector(shape, area.Center(), from, from + sweep);
  }
  const bool horizontal = m_fillMethod == FillMethod::Horizontal;
  const bool reversed = m_fillOrigin == (horizontal ? FillOrigin::Right : FillOrigin::Top);
  const Vec2 axis = horizontal ? Vec2(1, 0) : Vec2(0, 1);
  Mesh bar;
  // Filled to 0.3 from the right, the cut lies at 0.7 and keeps what is beyond it. Only the
  // coordinate along the axis matters.
  AddCutMesh(bar, shape, {{area.PointAt(Vec2(reversed ? 1 - m_fillAmount : m_fillAmount)), reversed ? axis : -axis}});
  return bar;
}

}  // namespace engine
