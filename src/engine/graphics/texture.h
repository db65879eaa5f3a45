#pragma once

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/graphics/bitmap.h"

namespace engine {

class GpuTexture;

/// A picture that can be drawn. It is decoded and uploaded when it is first drawn, so it needs no GL context until
/// then. Its UV space has (0, 0) at the bottom left.
class Texture : public Asset {
 public:
  explicit Texture(Bitmap pixels, float density = 1);
  ~Texture() override;

  /// From a PNG or JPEG file; none when it is neither or is cut short.
  static Shared<Texture> FromFile(std::vector<uint8_t> file, float density = 1);
  static const Texture& White();

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  /// Pixels for each layout unit: 2 for art made at twice the size it is laid out at.
  float Density() const { return m_density; }
  Vec2 Size() const { return Vec2(m_width, m_height) / m_density; }

  virtual Bitmap ReadPixels() const;
  void WritePixels(const Bitmap& pixels, int x = 0, int y = 0);

  /// For the drawing code, which has a context.
  GpuTexture& Gpu() const;

 protected:
  Texture(int width, int height);
  virtual void Fill(GpuTexture& gpu) const;
  bool IsOnGpu() const;

 private:
  int m_width = 0;
  int m_height = 0;
  float m_density = 1;
  std::vector<uint8_t> m_file;  // either this or m_pixels holds the picture
  Bitmap m_pixels;
  mutable std::unique_ptr<GpuTexture> m_gpu;
};

/// A texture that a camera draws into. It is transparent until then.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height);

  Bitmap ReadPixels() const override;

 protected:
  void Fill(GpuTexture& gpu) const override;
};

}  // namespace engine
