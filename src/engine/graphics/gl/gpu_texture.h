#pragma once

#include "engine/graphics/bitmap.h"

namespace engine {

/// A texture on the graphics card: premultiplied, bottom row first. It may be destroyed on any thread, and after the
/// context that it was made in.
class GpuTexture {
 public:
  /// `halvings` tells that it holds a picture at 1/2^halvings of its size: its mipmaps stop as much sooner, so that
  /// they mix no more of the neighbours of an atlas than those of the whole picture would. One that is drawn with
  /// mipmaps from the first has room for them from the first: made later, they move the whole picture, which is then
  /// held twice for a moment.
  GpuTexture(int width, int height, int halvings = 0, bool hasMipmaps = false);
  ~GpuTexture();
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;

  /// The context's owner calls these: the first now and then, the second when the context goes.
  static void DeleteUnused();
  static void ForgetAll();

  bool IsAlive() const;
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  /// What the driver holds for it, about.
  size_t Bytes() const;

  void Write(Bitmap pixels, int x, int y);
  Bitmap Read();
  void Bind(int unit, bool withMipmaps = false);
  /// For drawing into it.
  unsigned Framebuffer();

 private:
  int m_width;
  int m_height;
  int m_context;
  unsigned m_texture = 0;
  unsigned m_framebuffer = 0;
  bool m_hasMipmaps = false;
  bool m_hasMipmapLevels = false;  // once made, the driver keeps their room
};

}  // namespace engine
