/*
 * Rebuilds a graphic's mesh from shifted copies of itself, in drawing order: shadow, eight outline
 * copies, then the original over them. With both effects on, 4 vertices become 40.
 */
#include "scenes/widgets/outline8.h"

#include "engine/graphics/mesh.h"

namespace tunora {
namespace {

// The diagonals reach about 1.13, a little further than the straight steps of 1.
constexpr std::array<Vec2, 8> OUTLINE_MATRIX{
    {{-0.8f, -0.8f}, {0, -1}, {0.8f, -0.8f}, {1, 0}, {0.8f, 0.8f}, {0, 1}, {-0.8f, 0.8f}, {-1, 0}}};

void AppendCopy(Mesh& mesh, const Mesh& original, Vec2 offset, std::optional<Color> color) {
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (const Vertex& vertex : original.vertices) {
    mesh.vertices.push_back({vertex.position + offset, vertex.uv, color.value_or(vertex.color)});
  }
  // Indices must point at this copy's own vertices: with 4 already there, index 2 becomes 6.
  for (const uint32_t index : original.indices) mesh.indices.push_back(first + index);
}

}  // namespace

DESCRIBE(Outline8) { FIELDS(outlineEnabled, outlineColor, outlineThick, shadowEnabled, shadowColor, shadowDistance); }

void Outline8::ModifyMesh(Mesh& mesh) const {
  if (!outlineEnabled && !shadowEnabled) return;
  const Mesh original = std::exchange(mesh, {});
  if (shadowEnabled) AppendCopy(mesh, original, shadowDistance, shadowColor);
  if (outlineEnabled) {
    for (const Vec2& direction : OUTLINE_MATRIX) AppendCopy(mesh, original, direction * outlineThick, outlineColor);
  }
  // No colour is given, so the vertices keep their own.
  AppendCopy(mesh, original, {0, 0}, std::nullopt);
}

}  // namespace tunora
