/*
 * Builds triangle lists and alters them in place. Every shape ends in AddFan, which appends to
 * what is there, so one mesh can collect several shapes; Tint and Flip then change all the
 * vertices collected so far.
 */
#include "engine/graphics/mesh.h"

#include "engine/graphics/sprite.h"

namespace engine {
namespace {

// The four cuts along one axis of a nine-slice.
std::array<float, 4> Cuts(float start, float length, float before, float after) {
  return {start, start + before, start + length - after, start + length};
}

// Borders that do not fit shrink on both axes alike, so that round corners stay round.
float FittingScale(const SpriteBorder& border, Vec2 room, float scale) {
  const Vec2 needed(border.left + border.right, border.bottom + border.top);
  for (const int axis : {0, 1}) {
    // A border needing 30 in a room of 20 at scale 1 gives 20 / 30. The second axis is tested with
    // the scale already lowered, so the result fits both.
    if (needed[axis] * scale > room[axis]) scale = room[axis] / needed[axis];
  }
  return scale;
}

}  // namespace

void Mesh::AddQuad(const Rect& area, const Rect& uv, const Color& color) {
  const auto corner = [&](float x, float y) { return Vertex{area.PointAt({x, y}), uv.PointAt({x, y}), color}; };
  AddFan(std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

void Mesh::AddSliced(const Rect& area, const Sprite& sprite, float borderScale, const Color& color) {
  if (area.size.x <= 0 || area.size.y <= 0) return;
  if (!sprite.Margins().IsEmpty()) return AddQuad(sprite.Drawn(area), sprite.Uv(), color);
  const SpriteBorder& border = sprite.Border();
  const Rect uv = sprite.Uv();
  const Vec2 toUv = uv.size / sprite.Size();
  const float scale = FittingScale(border, area.size, borderScale);
  const auto xs = Cuts(area.min.x, area.size.x, border.left * scale, border.right * scale);
  const auto ys = Cuts(area.min.y, area.size.y, border.bottom * scale, border.top * scale);
  // The UV cuts use the border unscaled while the positions use it scaled, so a smaller corner
  // shows its whole picture shrunk rather than cropped.
  const auto us = Cuts(uv.min.x, uv.size.x, border.left * toUv.x, border.right * toUv.x);
  const auto vs = Cuts(uv.min.y, uv.size.y, border.bottom * toUv.y, border.top * toUv.y);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
      // A side without a border leaves cells of no size; with no border at all, only the middle
      // quad remains.
      if (cell.size.x <= 0 || cell.size.y <= 0) continue;
      AddQuad(cell, {{us[column], vs[row]}, {us[column + 1] - us[column], vs[row + 1] - vs[row]}}, color);
    }
  }
}

void Mesh::AddFan(std::span<const Vertex> corners) {
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  // Four corners give the triangles 0 1 2 and 0 2 3, offset by `first`.
  for (uint32_t i = 2; i < corners.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
}

void Mesh::Tint(const Color& color) {
  for (Vertex& vertex : vertices) vertex.color = vertex.color * color;
}

void Mesh::Flip(bool horizontally, bool vertically, Vec2 centre) {
  if (!horizontally && !vertically) return;
  const Vec2 direction(horizontally ? -1 : 1, vertically ? -1 : 1);
  // About a centre of 5, a vertex at 8 moves to 2. Its UV goes with it, so the picture is mirrored
  // too.
  for (Vertex& vertex : vertices) vertex.position = centre + (vertex.position - centre) * direction;
}

}  // namespace engine
