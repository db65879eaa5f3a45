#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

/// A part of a picture, in pixels from its top left corner.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool IsEmpty() const { return width <= 0 || height <= 0; }
  PixelRect Intersection(const PixelRect& other) const;
  bool operator==(const PixelRect&) const = default;
};

/// A picture in memory: 8-bit RGBA with straight alpha, top row first.
class Bitmap {
 public:
  static constexpr int MAX_SIDE = 8192;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  /// The size of a PNG or JPEG file without decoding it; none when it is neither, is cut short or is too large.
  static std::optional<PixelRect> Measure(std::span<const uint8_t> file);
  static std::optional<Bitmap> Decode(std::span<const uint8_t> file);
  /// Decodes a JPEG in colour or grey, or a PNG of at most 8 bits a channel, in the usual colour space and not
  /// interlaced, a band of rows at a time, handing each band over with the row that it begins at, so that a large
  /// picture is never held whole on its way to the graphics card. False before any band for any other file, and after
  /// some for one that is damaged.
  static bool DecodeInBands(std::span<const uint8_t> file, int bandRows,
                            const std::function<void(Bitmap band, int firstRow)>& take);
  std::vector<uint8_t> EncodePng() const;
  std::vector<uint8_t> EncodeJpeg(int quality = 85) const;

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  PixelRect Bounds() const { return {0, 0, m_width, m_height}; }
  Pixel& At(int x, int y) { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
  const Pixel& At(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
  std::span<Pixel> Pixels() { return m_pixels; }
  std::span<const Pixel> Pixels() const { return m_pixels; }

  /// Both ignore whatever lies outside the picture.
  Bitmap Crop(const PixelRect& area) const;
  void Paste(const Bitmap& source, int x, int y);

  /// At half the size, rounded up: each pixel the mean of the four under it, weighed by their alpha, as a graphics card
  /// averages its premultiplied pixels, so that the colour of a transparent one bleeds into none.
  Bitmap Halved() const;

  /// For pixels that come from a renderer which premultiplies them.
  void Unpremultiply();

 private:
  int m_width = 0;
  int m_height = 0;
  std::vector<Pixel> m_pixels;
};

}  // namespace engine
