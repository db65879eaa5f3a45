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

  /// What one texture holds, for telling where memory goes.
  struct Holding {
    std::string name;
    int width = 0, height = 0;
    size_t fileBytes = 0;   // of the PNG or JPEG that it is decoded from
    size_t pixelBytes = 0;  // decoded, in this process's memory
    size_t gpuBytes = 0;    // on the graphics card, which a software driver keeps in this process too
  };
  /// Of every texture that exists now.
  static std::vector<Holding> Census();

  virtual Bitmap ReadPixels() const;
  void WritePixels(const Bitmap& pixels, int x = 0, int y = 0);
  /// For a picture made of pixels: once uploaded, it lets go of them, writes them on the graphics card alone, and reads
  /// them back from there when they are asked for.
  void LetGoOfPixelsOnceUploaded() { m_letsGoOfPixels = true; }
  /// The context's owner calls it before the context goes, which takes what such textures let go of with it.
  static void TakeBackPixels();
  /// Called when a scene moves on to a part that shows other pictures, as a play does after its intro and at its
  /// finish, and with each new scene (NoteSceneChange). For a while after it, the textures decoded from a file that go
  /// undrawn for a few frames let go of their copy on the graphics card, and are decoded again if they are drawn again:
  /// those of the scenes or the part before, and those that a loading view or the scene's opening showed for a moment.
  static void NoteSceneryChange();
  /// Called when a scene takes the place of the others, as a change of scenery. Besides, a picture from a file that is
  /// held whole because a scene before drew it larger, and that the new scene draws only at half its size or smaller in
  /// its first frames, goes back to half its size. Only a new scene does this, as it opens under a fade or a loading
  /// view, so that no picture is decoded again in the middle of a part of a scene, such as a song.
  static void NoteSceneChange();
  /// The context's owner calls it after each frame that it draws.
  static void ForgetUndrawn();

  /// The drawing code tells, for each mesh that it draws with the texture, how many of its texels it shows in a pixel
  /// (0 when that cannot be told). A picture from a file that has been drawn at half its size or smaller ever since it
  /// was last uploaded, as art made at twice the size of its layout is on a screen of that layout's size, is uploaded
  /// at half its size, and looks the same; it is uploaded whole again once it is drawn larger.
  void NoteTexelsPerPixel(float texels) const;

  /// For the drawing code, which has a context. `shrunk` when the draw call samples it with mipmaps.
  GpuTexture& Gpu(bool shrunk = false) const;

 protected:
  Texture(int width, int height);
  virtual void Fill(GpuTexture& gpu) const;
  bool IsOnGpu() const;
  bool HasLetGoOfPixels() const;
  bool CanBeHalved() const;

 private:
  int m_width = 0;
  int m_height = 0;
  float m_density = 1;
  std::vector<uint8_t> m_file;  // either this or m_pixels holds the picture, or else the graphics card alone
  mutable Bitmap m_pixels;
  bool m_letsGoOfPixels = false;
  mutable int m_drawnAtFrame = 0;
  /// Since the copy on the graphics card was made, or for the one to be made.
  mutable std::optional<float> m_leastTexelsPerPixel;
  /// Since the last change of scene.
  mutable std::optional<float> m_leastTexelsSinceScene;
  mutable bool m_isHalved = false;  // on the graphics card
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
