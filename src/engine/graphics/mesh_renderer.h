#pragma once

#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"

namespace engine {

/// One layer of a MeshRenderer.
struct MeshPart {
  Mesh mesh;
  Shared<Texture> texture;  // the material's when none
  Color color{1, 1, 1, 1};
  Shader shader = Shader::Normal;  // the material's when Normal
  std::vector<int> clippedBy;      // it shows only within these parts, whatever their colours
};

/// Textured meshes, drawn in order as one thing. Below a canvas it is drawn with the canvas unless told otherwise.
/// Parts that share a texture share a draw call, and their vertices may change freely between frames.
class MeshRenderer : public Renderer {
  COMPONENT(MeshRenderer, Renderer);

 public:
  MeshRenderer() { m_inCanvas = true; }

  std::vector<MeshPart>& Parts() { return m_parts; }
  const std::vector<MeshPart>& Parts() const { return m_parts; }
  /// Before the parts, it draws the material's texture as a rectangle of this size about its position.
  void SetQuad(Vec2 size) { m_quad = size; }

  void Draw(Painter& painter) const override;

 private:
  void DrawPart(Painter& painter, const MeshPart& part) const;

  Vec2 m_quad{0, 0};
  std::vector<MeshPart> m_parts;
};

}  // namespace engine
