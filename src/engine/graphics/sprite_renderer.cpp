#include "engine/graphics/sprite_renderer.h"

#include <algorithm>
#include <list>
#include <memory>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/graphics/painter.h"

namespace engine {
namespace {

/// Below this alpha a pixel counts as clear.
constexpr uint8_t OPAQUE_ALPHA = 26;

/// The pixels of the textures asked about in this frame, and of the last one after it: a finger held on one picture
/// asks about it in every frame, and a look over the pictures about one asks about each of them many times.
const Bitmap& PixelsOf(const Shared<Texture>& texture) {
  struct Read {
    std::weak_ptr<Texture> texture;
    Bitmap pixels;
  };
  static std::list<Read> read;  // the last asked about first
  static int64_t frame = -1;
  if (Time::FrameCount() != frame) {
    frame = Time::FrameCount();
    if (read.size() > 1) read.erase(std::next(read.begin()), read.end());
  }
  const auto known =
      std::ranges::find_if(read, [&](const Read& entry) { return entry.texture.lock() == texture.Std(); });
  if (known != read.end()) {
    read.splice(read.begin(), read, known);
  } else {
    read.push_front({texture.Std(), texture->ReadPixels()});
  }
  return read.front().pixels;
}

}  // namespace

DESCRIBE(SpriteRenderer) {
  FIELD("sprite", m_sprite);
  FIELD("flip_x", m_flipX);
  FIELD("flip_y", m_flipY);
  FIELD("pixels_per_unit", m_pixelsPerUnit);
  FIELD("size", m_size);
}

Rect SpriteRenderer::LocalBounds() const {
  if (!m_sprite) return {};
  const Vec2 size = m_size == Vec2(0) ? m_sprite->Size() / m_pixelsPerUnit : m_size;
  return {-size * m_sprite->Pivot(), size};
}

Rect SpriteRenderer::OpaqueBounds() const {
  if (!m_sprite) return {};
  const Rect drawn = m_sprite->Drawn(LocalBounds());
  const PixelRect area = m_sprite->Area();
  const Bitmap& pixels = PixelsOf(m_sprite->GetTexture());
  const PixelRect inside = area.Intersection({0, 0, pixels.Width(), pixels.Height()});
  // Rows count down from the top of the sprite's area, as the bitmap's do.
  int left = area.width, right = -1, top = area.height, bottom = -1;
  for (int y = inside.y; y < inside.y + inside.height; ++y) {
    for (int x = inside.x; x < inside.x + inside.width; ++x) {
      if (pixels.At(x, y).a < OPAQUE_ALPHA) continue;
      left = std::min(left, x - area.x);
      right = std::max(right, x - area.x);
      top = std::min(top, y - area.y);
      bottom = std::max(bottom, y - area.y);
    }
  }
  if (right < 0) return {drawn.Center(), Vec2(0)};
  const Vec2 pixel = drawn.size / Vec2(static_cast<float>(area.width), static_cast<float>(area.height));
  Rect opaque{drawn.min + Vec2(static_cast<float>(left), static_cast<float>(area.height - 1 - bottom)) * pixel,
              Vec2(static_cast<float>(right - left + 1), static_cast<float>(bottom - top + 1)) * pixel};
  if (m_flipX) opaque.min.x = -opaque.Max().x;
  if (m_flipY) opaque.min.y = -opaque.Max().y;
  return opaque;
}

bool SpriteRenderer::IsOpaqueAt(Vec2 worldPoint) const {
  if (!m_sprite || !IsActiveAndEnabled()) return false;
  const Transform& transform = GetTransform();
  Vec2 local(transform.InverseTransformPoint({worldPoint, transform.WorldPosition().z}));
  if (m_flipX) local.x = -local.x;
  if (m_flipY) local.y = -local.y;
  const Rect drawn = m_sprite->Drawn(LocalBounds());
  if (!drawn.Contains(local) || drawn.size.x <= 0 || drawn.size.y <= 0) return false;
  const Vec2 fraction = (local - drawn.min) / drawn.size;
  const PixelRect& area = m_sprite->Area();
  const Bitmap& pixels = PixelsOf(m_sprite->GetTexture());
  if (pixels.Width() == 0 || pixels.Height() == 0) return false;
  const int x = std::clamp(area.x + static_cast<int>(fraction.x * area.width), 0, pixels.Width() - 1);
  const int y = std::clamp(area.y + static_cast<int>((1 - fraction.y) * area.height), 0, pixels.Height() - 1);
  return pixels.At(x, y).a >= OPAQUE_ALPHA;
}

void SpriteRenderer::Draw(Painter& painter) const {
  if (!m_sprite) return;
  Mesh mesh;
  mesh.AddSliced(LocalBounds(), *m_sprite, 1 / m_pixelsPerUnit, m_color);
  mesh.Flip(m_flipX, m_flipY, Vec2(0));
  painter.Draw(mesh, m_sprite->GetTexture().Get(), m_material);
}

}  // namespace engine
