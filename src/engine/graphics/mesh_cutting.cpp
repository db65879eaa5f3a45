/*
 * Clips a mesh triangle by triangle, each half-plane cutting what the one before left, and appends
 * the remains to the result as fans.
 */
#include "engine/graphics/mesh_cutting.h"

namespace engine {
namespace {

std::vector<Vertex> CutPolygon(const std::vector<Vertex>& corners, const HalfPlane& side) {
  std::vector<Vertex> kept;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vertex& from = corners[i];
    const Vertex& to = corners[(i + 1) % corners.size()];
    const float fromDepth = glm::dot(from.position - side.point, side.inward);
    const float toDepth = glm::dot(to.position - side.point, side.inward);
    if (fromDepth >= 0) kept.push_back(from);
    // An end exactly on the line gives 0 and is kept as a corner, not cut again; past here the
    // depths differ in sign, so the divisor is not 0.
    if (fromDepth * toDepth >= 0) continue;
    // Depths of 3 and -1 cut the edge at t = 0.75.
    const float t = fromDepth / (fromDepth - toDepth);
    kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
  }
  return kept;
}

}  // namespace

void AddCutMesh(Mesh& result, const Mesh& mesh, std::initializer_list<HalfPlane> sides) {
  for (size_t first = 0; first + 3 <= mesh.indices.size(); first += 3) {
    std::vector<Vertex> corners;
    for (uint32_t index : std::span(mesh.indices).subspan(first, 3)) corners.push_back(mesh.vertices[index]);
    for (const HalfPlane& side : sides) corners = CutPolygon(corners, side);
    if (corners.size() >= 3) result.AddFan(corners);
  }
}

}  // namespace engine
