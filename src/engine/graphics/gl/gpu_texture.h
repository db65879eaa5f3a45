#pragma once

#include "engine/graphics/bitmap.h"

namespace engine {

/// A texture on the graphics card: premultiplied, bottom row first. It may be destroyed on any thread, and after the
/// context that it was made in.
class GpuTexture {
 public:
  GpuTexture(int width, int height);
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
