#pragma once

#include "engine/graphics/affine.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/mesh.h"

namespace engine {

/// Records meshes into a draw list, joining neighbours that can share a draw call and dropping what is out of sight.
/// The textures that it is given must live until the list has been drawn.
class Painter {
 public:
  Painter(int width, int height);

  const DrawList& List() const { return m_list; }
  /// Counts the painters of the process, so that a cache can tell one picture from the next.
  int Serial() const { return m_serial; }

  /// What follows is seen through this camera.
  void SetView(const Mat4& worldToPixels, const Rect& viewport);
  void Clear(const Color& color);
  void ApplyEffects(const ImageEffects& effects);

  /// What follows is in this object's space, and this opaque.
  void Place(const Mat4& localToWorld, float opacity);
  void PlaceInWorld() { Place(Mat4(1), m_opacity); }
  float Opacity() const { return m_opacity; }
  const Affine& ToPixels() const { return m_toPixels; }
  bool CanShow(const Rect& area) const;
  /// Without a texture, it takes the material's, or else white.
  void Draw(const Mesh& mesh, const Texture* texture, const Material& material);

  /// Until the matching Pop, drawing shows only within the area's bounds on the screen...
  void PushClip(const Rect& area);
  /// ...or only where the textures that `drawShape` draws are opaque.
  void PushMask(const std::function<void()>& drawShape);
  void Pop();

 private:
  struct Limit {
    PixelRect scissor;
    int mask = 0;
  };

  DrawList::State StateFor(const Mesh& mesh, const Texture& texture, const Material& material) const;
  void AddIndices(const DrawList::State& state, const Mesh& mesh, uint32_t firstPoint);

  DrawList m_list;
  int m_serial;
  Mat4 m_worldToPixels{1};
  Affine m_toPixels;
  float m_opacity = 1;
  std::vector<Limit> m_limits;  // the viewport first
  int m_surface = 0;
};

}  // namespace engine
