#include "engine/graphics/painter.h"

namespace engine {
namespace {

// Beyond this many texels for each pixel, bilinear filtering skips texels and edges sparkle.
constexpr float SHRUNK_TEXELS_PER_PIXEL = 2.3f;
constexpr float UV_TOLERANCE = 1e-4f;
/// How many draw calls a mesh looks back over for one of its state, which bounds the work of a frame.
constexpr size_t LOOK_BACK = 64;
/// A draw call remembers the bounds of this many meshes one by one, so that what lies between them may still move in
/// front of them.
constexpr size_t BATCH_PARTS = 32;

struct Extent {
  Vec2 low{std::numeric_limits<float>::max()};
  Vec2 high{std::numeric_limits<float>::lowest()};

  void Include(Vec2 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }

  // The pixels whose centres lie within it, or within `margin` of it.
  PixelRect Pixels(float margin = 0) const {
    const auto whole = [](float value) {
      return static_cast<int>(std::lround(std::fmin(std::fmax(value, -1e6f), 1e6f)));
    };
    const int x = whole(low.x - margin);
    const int y = whole(low.y - margin);
    return {x, y, whole(high.x + margin) - x, whole(high.y + margin) - y};
  }
};

PixelRect PixelsOf(const Rect& area, const Affine& toPixels) {
  const Rect bounds = toPixels.Bounds(area);
  return Extent{bounds.min, bounds.Max()}.Pixels();
}

Pixel Premultiplied(const Color& color, float opacity) {
  const auto unit = [](float value) { return value > 0 ? std::min(value, 1.f) : 0.f; };
  const float alpha = unit(color.a * opacity);
  const auto byte = [&](float channel) { return static_cast<uint8_t>(std::lround(unit(channel) * alpha * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

// Judged by the first triangle, and along its less shrunk side, so that a squeezed bar is not blurred.
float TexelsPerPixel(const Mesh& mesh, const Texture& texture, const Affine& toPixels) {
  const Vec2 texels(texture.Width(), texture.Height());
  const auto along = [&](int from, int to) {
    const Vertex& a = mesh.vertices[mesh.indices[from]];
    const Vertex& b = mesh.vertices[mesh.indices[to]];
    const float shown = glm::length((b.uv - a.uv) * texels);
    const float covered = glm::length(toPixels.linear * (b.position - a.position));
    if (covered > 0) return shown / covered;
    return shown > 0 ? std::numeric_limits<float>::infinity() : 0.f;
  };
  return std::min(along(0, 1), along(1, 2));
}

}  // namespace

Painter::Painter(int width, int height) : m_list{.width = width, .height = height}, m_limits{{{0, 0, width, height}}} {
  static int lastSerial = 0;
  m_serial = ++lastSerial;
}

void Painter::SetView(const Mat4& worldToPixels, const Rect& viewport) {
  m_worldToPixels = worldToPixels;
  m_limits = {{PixelsOf(viewport, {}).Intersection({0, 0, m_list.width, m_list.height})}};
}

const DrawList& Painter::List() {
  m_list.indices.clear();
  for (const Batch& batch : m_batches) {
    auto& triangles = std::get<DrawList::Triangles>(m_list.commands[batch.command]);
    triangles.firstIndex = static_cast<int>(m_list.indices.size());
    triangles.indexCount = static_cast<int>(batch.indices.size());
    m_list.indices.insert(m_list.indices.end(), batch.indices.begin(), batch.indices.end());
  }
  return m_list;
}

void Painter::AddBarrier(std::variant<DrawList::Triangles, DrawList::Clear, DrawList::Effect> command) {
  m_list.commands.push_back(std::move(command));
  m_firstMovable = m_batches.size();
}

void Painter::Clear(const Color& color) {
  AddBarrier(DrawList::Clear{.area = m_limits.back().scissor, .color = Premultiplied(color, 1)});
}

void Painter::ApplyEffects(const ImageEffects& effects) {
  if (effects != ImageEffects{}) AddBarrier(DrawList::Effect{m_limits.back().scissor, effects});
}

void Painter::Place(const Mat4& localToWorld, float opacity) {
  m_toPixels = Affine::Flatten(m_worldToPixels * localToWorld);
  m_opacity = opacity;
}

bool Painter::CanShow(const Rect& area) const {
  return !PixelsOf(area, m_toPixels).Intersection(m_limits.back().scissor).IsEmpty();
}

void Painter::Draw(const Mesh& mesh, const Texture* texture, const Material& material) {
  if (mesh.indices.size() < 3) return;
  if (std::ranges::max(mesh.indices) >= mesh.vertices.size()) throw std::out_of_range("A mesh lacks a vertex");

  const auto firstPoint = static_cast<uint32_t>(m_list.points.size());
  Extent extent;
  bool shows = false;
  for (const Vertex& vertex : mesh.vertices) {
    Pixel color = m_surface > 0 ? Pixel{255, 255, 255, 255} : Premultiplied(vertex.color * material.color, m_opacity);
    shows |= color.a > 0;
    // Premultiplied light that covers nothing is added to what is behind it, so it needs no draw call of its own.
    if (material.shader == Shader::Additive && m_surface == 0) color.a = 0;
    m_list.points.push_back({m_toPixels(vertex.position), vertex.uv + material.uv_offset, color});
    extent.Include(m_list.points.back().position);
  }
  const PixelRect bounds = extent.Pixels(1).Intersection(m_limits.back().scissor);
  // A mesh squeezed to a line or a point, as one under a scale of 0 is, covers no pixel, and would part draw calls.
  const bool isFlat = extent.high.x <= extent.low.x || extent.high.y <= extent.low.y;
  if (!shows || isFlat || bounds.IsEmpty()) {
    m_list.points.resize(firstPoint);
    return;
  }
  if (!texture) texture = material.texture ? &*material.texture : &Texture::White();
  const DrawList::State state = StateFor(mesh, *texture, material);
  if (state.shrunk) {
    for (DrawList::Point& point : std::span(m_list.points).subspan(firstPoint))
      point.levelBias = DrawList::Point::SHRUNK;
  }
  AddIndices(state, mesh, firstPoint, bounds);
}

DrawList::State Painter::StateFor(const Mesh& mesh, const Texture& texture, const Material& material) const {
  Extent uv;
  for (const Vertex& vertex : mesh.vertices) uv.Include(vertex.uv + material.uv_offset);

  const float texelsPerPixel = TexelsPerPixel(mesh, texture, m_toPixels);
  texture.NoteTexelsPerPixel(texelsPerPixel);
  DrawList::State state{
      .texture = &texture,
      .shader = material.shader == Shader::Additive || m_surface > 0 ? Shader::Normal : material.shader,
      .repeats = std::min(uv.low.x, uv.low.y) < -UV_TOLERANCE || std::max(uv.high.x, uv.high.y) > 1 + UV_TOLERANCE,
      .shrunk = &texture != &Texture::White() && texelsPerPixel > SHRUNK_TEXELS_PER_PIXEL,
      .scissor = m_limits.back().scissor,
      .surface = m_surface,
      .mask = m_limits.back().mask};
  if (state.shader == Shader::Wipe) {
    state.wipeMask = material.mask_texture ? &*material.mask_texture : &Texture::White();
    // Stretched over the mesh, however it is drawn, it keeps all of its detail.
    state.wipeMask->NoteTexelsPerPixel(0);
    state.wipeUv = {uv.low, uv.high - uv.low};
    state.wipeRange = material.range;
  }
  return state;
}

void Painter::AddIndices(const DrawList::State& state, const Mesh& mesh, uint32_t firstPoint, const PixelRect& bounds) {
  Batch* batch = nullptr;
  const size_t oldest = std::max(m_firstMovable, m_batches.size() > LOOK_BACK ? m_batches.size() - LOOK_BACK : 0);
  // Whether it needs mipmaps does not part draw calls: the level bias of each point keeps the others sharp.
  const auto canJoin = [&](const DrawList::State& other) {
    DrawList::State alike = other;
    alike.shrunk = state.shrunk;
    return alike == state;
  };
  for (size_t i = m_batches.size(); i-- > oldest;) {
    Batch& earlier = m_batches[i];
    if (canJoin(std::get<DrawList::Triangles>(m_list.commands[earlier.command]).state)) {
      batch = &earlier;
      break;
    }
    if (earlier.Overlaps(bounds)) break;
  }
  if (!batch) {
    m_list.commands.push_back(DrawList::Triangles{.state = state, .source = m_source});
    batch = &m_batches.emplace_back(Batch{.command = m_list.commands.size() - 1, .bounds = bounds});
  }
  std::get<DrawList::Triangles>(m_list.commands[batch->command]).state.shrunk |= state.shrunk;
  const Extent joined{{std::min(batch->bounds.x, bounds.x), std::min(batch->bounds.y, bounds.y)},
                      {std::max(batch->bounds.x + batch->bounds.width, bounds.x + bounds.width),
                       std::max(batch->bounds.y + batch->bounds.height, bounds.y + bounds.height)}};
  batch->bounds = joined.Pixels();
  if (batch->parts.size() < BATCH_PARTS) {
    batch->parts.push_back(bounds);
  } else {
    batch->parts = {batch->bounds};
  }
  const size_t count = mesh.indices.size() / 3 * 3;
  for (uint32_t index : std::span(mesh.indices).first(count)) batch->indices.push_back(firstPoint + index);
}

bool Painter::Batch::Overlaps(const PixelRect& area) const {
  if (bounds.Intersection(area).IsEmpty()) return false;
  return std::ranges::any_of(parts, [&area](const PixelRect& part) { return !part.Intersection(area).IsEmpty(); });
}

void Painter::PushClip(const Rect& area) {
  m_limits.push_back({PixelsOf(area, m_toPixels).Intersection(m_limits.back().scissor), m_limits.back().mask});
}

void Painter::PushMask(const std::function<void()>& drawShape) {
  const Limit outer = m_limits.back();
  const int surface = outer.mask + 1;
  const size_t clear = m_list.commands.size();
  const size_t firstPoint = m_list.points.size();
  AddBarrier(DrawList::Clear{.surface = surface});

  const int previousSurface = std::exchange(m_surface, surface);
  drawShape();
  m_surface = previousSurface;

  // Only the shape's bounds are cleared, and nothing is drawn beyond them.
  Extent extent;
  for (const DrawList::Point& point : std::span(m_list.points).subspan(firstPoint)) extent.Include(point.position);
  const PixelRect bounds = extent.Pixels(1).Intersection(outer.scissor);
  std::get<DrawList::Clear>(m_list.commands[clear]).area = bounds;
  if (bounds.IsEmpty()) {
    m_list.commands.resize(clear);
    std::erase_if(m_batches, [&](const Batch& batch) { return batch.command >= clear; });
    m_firstMovable = std::min(m_firstMovable, m_batches.size());
  }
  m_limits.push_back({bounds, surface});
}

void Painter::Pop() { m_limits.pop_back(); }

}  // namespace engine
