#pragma once

#include "engine/graphics/mesh.h"

namespace engine {

/// The side of a line through `point` that `inward` points to.
struct HalfPlane {
  Vec2 point;
  Vec2 inward;
};

/// Adds to `result` the part of `mesh` that lies within all the half-planes.
void AddCutMesh(Mesh& result, const Mesh& mesh, std::initializer_list<HalfPlane> sides);

}  // namespace engine
