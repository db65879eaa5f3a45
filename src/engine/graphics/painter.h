#pragma once

#include "engine/graphics/affine.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/mesh.h"

namespace engine {

/// Records meshes into a draw list, joining those that can share a draw call and dropping what is out of sight.
/// The textures that it is given must live until the list has been drawn.
///
/// A mesh joins the last draw call of its state, or an earlier one when nothing drawn since then covers any of its
/// pixels: such draws do not touch the same pixels, so the picture is the same in either order. A clear or an image
/// effect is never crossed.
class Painter {
 public:
  Painter(int width, int height);

  /// What has been recorded so far.
  const DrawList& List();
  /// Counts the painters of the process, so that a cache can tell one picture from the next.
  int Serial() const { return m_serial; }

  /// What follows is seen through this camera.
  void SetView(const Mat4& worldToPixels, const Rect& viewport);
  void Clear(const Color& color);
  void ApplyEffects(const ImageEffects& effects);

  /// What follows is in this object's space, and this opaque.
  void Place(const Mat4& localToWorld, float opacity);
  /// The object whose meshes follow; a draw call that it begins is put down to it.
  void SetSource(const GameObject* object) { m_source = object; }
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

  /// One draw call as it is recorded: the pixels that it may touch, and its indices, which List puts in order.
  struct Batch {
    size_t command = 0;
    PixelRect bounds;
    /// The bounds of its meshes, while they are few; else one rectangle round them all.
    std::vector<PixelRect> parts;
    std::vector<uint32_t> indices;

    bool Overlaps(const PixelRect& area) const;
  };

  DrawList::State StateFor(const Mesh& mesh, const Texture& texture, const Material& material) const;
  void AddIndices(const DrawList::State& state, const Mesh& mesh, uint32_t firstPoint, const PixelRect& bounds);
  /// Adds a clear or an effect, which no mesh that follows is moved in front of.
  void AddBarrier(std::variant<DrawList::Triangles, DrawList::Clear, DrawList::Effect> command);

  DrawList m_list;
  std::vector<Batch> m_batches;
  size_t m_firstMovable = 0;  // the first batch that a mesh may join, which is after the last barrier
  int m_serial;
  Mat4 m_worldToPixels{1};
  Affine m_toPixels;
  float m_opacity = 1;
  std::vector<Limit> m_limits;  // the viewport first
  int m_surface = 0;
  const GameObject* m_source = nullptr;
};

}  // namespace engine
