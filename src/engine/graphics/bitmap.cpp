#include "engine/graphics/bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <cstring>

namespace engine {
namespace {

using Bytes = std::span<const uint8_t>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool HasAt(Bytes file, size_t offset, std::string_view mark) {
  return offset + mark.size() <= file.size() && std::memcmp(file.data() + offset, mark.data(), mark.size()) == 0;
}

uint32_t BigEndian(Bytes bytes) {
  uint32_t value = 0;
  for (uint8_t byte : bytes) value = value << 8 | byte;
  return value;
}

std::optional<PixelRect> SizeIfSane(uint32_t width, uint32_t height) {
  if (width == 0 || height == 0 || width > Bitmap::MAX_SIDE || height > Bitmap::MAX_SIDE) return std::nullopt;
  return PixelRect{0, 0, static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PixelRect> MeasurePng(Bytes file) {
  constexpr size_t FIRST_CHUNK = 8;
  constexpr size_t CHUNK_OVERHEAD = 12;  // length, name and checksum
  if (!HasAt(file, FIRST_CHUNK + 4, "IHDR")) return std::nullopt;
  for (size_t at = FIRST_CHUNK; at + CHUNK_OVERHEAD <= file.size();
       at += CHUNK_OVERHEAD + BigEndian(file.subspan(at, 4))) {
    if (HasAt(file, at + 4, "IEND")) return SizeIfSane(BigEndian(file.subspan(16, 4)), BigEndian(file.subspan(20, 4)));
  }
  return std::nullopt;
}

std::optional<PixelRect> MeasureJpeg(Bytes file) {
  constexpr uint8_t BASELINE_FRAME = 0xC0;
  constexpr uint8_t PROGRESSIVE_FRAME = 0xC2;
  constexpr size_t FRAME_HEADER = 9;
  constexpr std::array<uint8_t, 2> END_OF_IMAGE = {0xFF, 0xD9};
  for (size_t at = 2; at + FRAME_HEADER <= file.size() && file[at] == 0xFF;
       at += 2 + BigEndian(file.subspan(at + 2, 2))) {
    if (file[at + 1] < BASELINE_FRAME || file[at + 1] > PROGRESSIVE_FRAME) continue;
    // The decoder would fill a file that is cut short with grey and call that success.
    if (std::ranges::search(file.subspan(at), END_OF_IMAGE).empty()) break;
    return SizeIfSane(BigEndian(file.subspan(at + 7, 2)), BigEndian(file.subspan(at + 5, 2)));
  }
  return std::nullopt;
}

/// A PNG of at most 8 bits a channel in the usual colour space, decoded straight into the bitmap's pixels, so that a
/// large picture is held once on its way to the graphics card. None for any other, which SDL_image decodes as before.
std::optional<Bitmap> DecodeUsualPng(Bytes file, const PixelRect& size) {
  constexpr size_t BIT_DEPTH_AT = 24;
  if (file.size() <= BIT_DEPTH_AT || file[BIT_DEPTH_AT] > 8) return std::nullopt;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0) return std::nullopt;
  if ((image.flags & PNG_IMAGE_FLAG_COLORSPACE_NOT_sRGB) != 0 || static_cast<int>(image.width) != size.width ||
      static_cast<int>(image.height) != size.height) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(size.width, size.height);
  if (png_image_finish_read(&image, nullptr, bitmap.Pixels().data(), 0, nullptr) == 0) return std::nullopt;
  return bitmap;
}

// SDL_image loads its codecs on first use, and not in a thread-safe way.
void LoadCodecs() { [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

std::vector<uint8_t> Encode(const Bitmap& bitmap, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
  LoadCodecs();
  Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Pixels().data()), bitmap.Width(),
                                                     bitmap.Height(), 32, bitmap.Width() * 4, SDL_PIXELFORMAT_RGBA32),
                  SDL_FreeSurface);
  std::vector<uint8_t> file;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &file;
  sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    auto& output = *static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
    const auto* bytes = static_cast<const uint8_t*>(data);
    output.insert(output.end(), bytes, bytes + size * count);
    return count;
  };
  if (bitmap.Bounds().IsEmpty() || !surface || save(surface.get(), &sink) != 0) {
    throw std::runtime_error(fmt::format("Cannot encode a picture of {}x{}", bitmap.Width(), bitmap.Height()));
  }
  return file;
}

}  // namespace

PixelRect PixelRect::Intersection(const PixelRect& other) const {
  const int left = std::max(x, other.x);
  const int top = std::max(y, other.y);
  const int right = std::min(x + width, other.x + other.width);
  const int bottom = std::min(y + height, other.y + other.height);
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_pixels(static_cast<size_t>(m_width) * m_height, fill) {}

std::optional<PixelRect> Bitmap::Measure(Bytes file) {
  if (HasAt(file, 0, "\x89PNG\r\n\x1A\n")) return MeasurePng(file);
  if (HasAt(file, 0, "\xFF\xD8")) return MeasureJpeg(file);
  return std::nullopt;
}

std::optional<Bitmap> Bitmap::Decode(Bytes file) {
  const auto size = Measure(file);
  if (!size) return std::nullopt;
  if (HasAt(file, 0, "\x89PNG\r\n\x1A\n")) {
    if (auto decoded = DecodeUsualPng(file, *size)) return decoded;
  }
  LoadCodecs();
  const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1), SDL_FreeSurface);
  if (!loaded || loaded->w != size->width || loaded->h != size->height) return std::nullopt;

  // Converted straight into the bitmap where the colours alone say each pixel, so that a large picture is held twice
  // on its way, not three times.
  Bitmap bitmap(loaded->w, loaded->h);
  if (!SDL_ISPIXELFORMAT_INDEXED(loaded->format->format) && !SDL_HasColorKey(loaded.get()) && !SDL_MUSTLOCK(loaded)) {
    if (SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.Pixels().data(),
                          static_cast<int>(loaded->w * sizeof(Pixel))) != 0) {
      return std::nullopt;
    }
    return bitmap;
  }
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return std::nullopt;

  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    std::memcpy(&bitmap.At(0, y), row, rgba->w * sizeof(Pixel));
  }
  return bitmap;
}

std::vector<uint8_t> Bitmap::EncodePng() const {
  return Encode(*this, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::vector<uint8_t> Bitmap::EncodeJpeg(int quality) const {
  return Encode(*this,
                [=](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

Bitmap Bitmap::Crop(const PixelRect& area) const {
  const PixelRect inside = area.Intersection(Bounds());
  Bitmap part(inside.width, inside.height);
  part.Paste(*this, -inside.x, -inside.y);
  return part;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
  const PixelRect area = Bounds().Intersection({x, y, source.m_width, source.m_height});
  if (area.IsEmpty()) return;
  for (int row = area.y; row < area.y + area.height; ++row) {
    std::copy_n(&source.At(area.x - x, row - y), area.width, &At(area.x, row));
  }
}

void Bitmap::Unpremultiply() {
  for (Pixel& pixel : m_pixels) {
    if (pixel.a == 0 || pixel.a == 255) continue;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = static_cast<uint8_t>(std::min((*channel * 255 + pixel.a / 2) / pixel.a, 255));
    }
  }
}

}  // namespace engine
