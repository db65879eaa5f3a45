/*
 * Reads PNG and JPEG files into RGBA bitmaps, writes them back, and crops, pastes and scales the
 * pixels. Both decoding paths begin with Measure, which reads the size from the headers and
 * refuses oversized or cut-short files before pixels are allocated; each decoder must then report
 * that same size. Decode returns the picture whole, by libpng's simplified interface or SDL_image,
 * while DecodeInBands hands over a few rows at a time. The C libraries' errors return by longjmp,
 * which shapes how the band readers and the quick PNG writer own their objects.
 */
#include "engine/graphics/bitmap.h"

#include <SDL_image.h>
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstring>

#include "engine/graphics/quick_png.h"

namespace engine {
namespace {

using Bytes = std::span<const uint8_t>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The length is tested first, so a mark that would run past the end is simply absent.
bool HasAt(Bytes file, size_t offset, std::string_view mark) {
  return offset + mark.size() <= file.size() && std::memcmp(file.data() + offset, mark.data(), mark.size()) == 0;
}

// At most four bytes fit the result; {0x01, 0x02} gives 258.
uint32_t BigEndian(Bytes bytes) {
  uint32_t value = 0;
  for (uint8_t byte : bytes) value = value << 8 | byte;
  return value;
}

// The limits are applied while the values are unsigned, so the casts to int cannot turn a huge
// size negative.
std::optional<PixelRect> SizeIfSane(uint32_t width, uint32_t height) {
  if (width == 0 || height == 0 || width > Bitmap::MAX_SIDE || height > Bitmap::MAX_SIDE) return std::nullopt;
  return PixelRect{0, 0, static_cast<int>(width), static_cast<int>(height)};
}

// Walks the chunks until IEND, so a file that lacks its end has no size. A chunk takes 12 bytes
// plus its data: IHDR at 8 holds 13 bytes, which puts the next chunk at 33.
std::optional<PixelRect> MeasurePng(Bytes file) {
  constexpr size_t FIRST_CHUNK = 8;
  constexpr size_t CHUNK_OVERHEAD = 12;  // length, name and checksum
  if (!HasAt(file, FIRST_CHUNK + 4, "IHDR")) return std::nullopt;
  for (size_t at = FIRST_CHUNK; at + CHUNK_OVERHEAD <= file.size();
       at += CHUNK_OVERHEAD + BigEndian(file.subspan(at, 4))) {
    // Width and height lie at 16 and 20, inside IHDR. As the first chunk is IHDR, IEND starts at
    // 20 or later and needs 12 bytes itself, so these reads stay within the file.
    if (HasAt(file, at + 4, "IEND")) return SizeIfSane(BigEndian(file.subspan(16, 4)), BigEndian(file.subspan(20, 4)));
  }
  return std::nullopt;
}

// Steps from segment to segment behind the two-byte start mark. A segment's length counts its own
// two bytes but not the marker, hence the 2 added to each step.
std::optional<PixelRect> MeasureJpeg(Bytes file) {
  constexpr uint8_t BASELINE_FRAME = 0xC0;
  constexpr uint8_t PROGRESSIVE_FRAME = 0xC2;
  constexpr size_t FRAME_HEADER = 9;
  constexpr std::array<uint8_t, 2> END_OF_IMAGE = {0xFF, 0xD9};
  for (size_t at = 2; at + FRAME_HEADER <= file.size() && file[at] == 0xFF;
       at += 2 + BigEndian(file.subspan(at + 2, 2))) {
    // `continue` still runs the loop's step, so other segments are passed over by their length.
    if (file[at + 1] < BASELINE_FRAME || file[at + 1] > PROGRESSIVE_FRAME) continue;
    // The decoder would fill a file that is cut short with grey and call that success.
    if (std::ranges::search(file.subspan(at), END_OF_IMAGE).empty()) break;
    // The frame header holds the height at 5 and the width at 7, in that order.
    return SizeIfSane(BigEndian(file.subspan(at + 7, 2)), BigEndian(file.subspan(at + 5, 2)));
  }
  return std::nullopt;
}

/// Whether a PNG of that size is of at most 8 bits a channel and in the usual colour space, which libpng decodes;
/// SDL_image decodes any other.
bool IsUsualPng(Bytes file, const PixelRect& size) {
  constexpr size_t BIT_DEPTH_AT = 24;
  // The bit depth follows the width and height. A 16-bit file is turned away here.
  if (!HasAt(file, 0, "\x89PNG\r\n\x1A\n") || file.size() <= BIT_DEPTH_AT || file[BIT_DEPTH_AT] > 8) return false;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0) return false;
  // The size has to match because the pixel buffer is allocated from `size`, while libpng writes
  // as many rows as its own header says.
  const bool isUsual = (image.flags & PNG_IMAGE_FLAG_COLORSPACE_NOT_sRGB) == 0 &&
                       static_cast<int>(image.width) == size.width && static_cast<int>(image.height) == size.height;
  // Needed as png_image_finish_read, which would release the image, is not called here.
  png_image_free(&image);
  return isUsual;
}

/// Decoded straight into the bitmap's pixels, so that a large picture is held once on its way to the graphics card.
std::optional<Bitmap> DecodeUsualPng(Bytes file, const PixelRect& size) {
  if (!IsUsualPng(file, size)) return std::nullopt;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0) return std::nullopt;
  // Set after the begin call, which fills in the file's own format; this asks for four bytes a
  // pixel.
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(size.width, size.height);
  if (png_image_finish_read(&image, nullptr, bitmap.Pixels().data(), 0, nullptr) == 0) return std::nullopt;
  return bitmap;
}

struct PngSource {
  Bytes file;
  // Never passes file.size(), which keeps the subtraction in ReadPngBytes from wrapping.
  size_t at = 0;
};

void ReadPngBytes(png_structp png, png_bytep data, size_t size) {
  auto& source = *static_cast<PngSource*>(png_get_io_ptr(png));
  if (source.file.size() - source.at < size) png_error(png, "cut short");
  std::memcpy(data, source.file.data() + source.at, size);
  source.at += size;
}

// An error handler must not return to libpng; the jump lands at the setjmp of the function using
// the struct.
[[noreturn]] void OnPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Replaces libpng's default handler, which prints warnings to stderr.
void OnPngWarning(png_structp, png_const_charp) {}

struct PngReader {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &OnPngError, &OnPngWarning);
  // Null if either struct could not be made, so checking `info` alone is enough.
  png_infop info = png ? png_create_info_struct(png) : nullptr;

  PngReader() = default;
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
};

/// libpng reports an error by jumping back to the setjmp here, so nothing that needs destroying is made in this frame:
/// the band lives in the caller's.
bool ReadPngInBands(const PngReader& reader, PngSource& source, int bandRows, Bitmap& band,
                    const std::function<void(Bitmap, int)>& take) {
  png_structp png = reader.png;
  png_infop info = reader.info;
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_set_read_fn(png, &source, &ReadPngBytes);
  png_read_info(png, info);
  // Palettes, low bit depths and transparency entries are expanded, grey becomes RGB, and pictures
  // without alpha get 0xFF, so each row ends up as RGBA.
  png_set_expand(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  // Has to follow the transformations: the row size tested below is the one after them.
  png_read_update_info(png, info);
  const auto width = static_cast<int>(png_get_image_width(png, info));
  const auto height = static_cast<int>(png_get_image_height(png, info));
  // Rows of an interlaced picture are complete only after the last pass, so they cannot be handed
  // over in bands. The row size must equal that of the band's rows, into which libpng writes
  // directly.
  if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || png_get_rowbytes(png, info) != width * sizeof(Pixel)) {
    return false;
  }
  // Ten rows in bands of four arrive as 4, 4 and 2, with `first` at 0, 4 and 8.
  for (int first = 0; first < height; first += bandRows) {
    band = Bitmap(width, std::min(bandRows, height - first));
    for (int row = 0; row < band.Height(); ++row) {
      png_read_row(png, reinterpret_cast<png_bytep>(&band.At(0, row)), nullptr);
    }
    // Moves the pixels out and leaves an empty bitmap, so one band is held here at a time. Bands
    // already taken are not recalled if a later row fails and the function returns false.
    take(std::exchange(band, Bitmap()), first);
  }
  png_read_end(png, nullptr);
  return true;
}

struct JpegErrors {
  // Must stay the first member: OnJpegError casts the pointer to `manager` back to the whole
  // struct.
  jpeg_error_mgr manager{};
  std::jmp_buf jump{};
};

// libjpeg's own handler would end the process.
[[noreturn]] void OnJpegError(j_common_ptr jpeg) { std::longjmp(reinterpret_cast<JpegErrors*>(jpeg->err)->jump, 1); }

void OnJpegMessage(j_common_ptr) {}

struct JpegReader {
  // Zeroed, so that destroying it does nothing if jpeg_create_decompress has not run.
  jpeg_decompress_struct jpeg{};
  JpegErrors errors;

  JpegReader() {
    // `jpeg` points into this same object, one reason why a reader cannot be copied. The standard
    // handlers are filled in first, then two are replaced.
    jpeg.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = &OnJpegError;
    errors.manager.output_message = &OnJpegMessage;
  }
  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;
  ~JpegReader() { jpeg_destroy_decompress(&jpeg); }
};

/// As with a PNG, an error jumps back here, and the band lives in the caller's frame.
bool ReadJpegInBands(JpegReader& reader, Bytes file, const PixelRect& size, int bandRows, Bitmap& band,
                     const std::function<void(Bitmap, int)>& take) {
  jpeg_decompress_struct& jpeg = reader.jpeg;
  // Set before the decompressor is created, since creating it can already report an error.
  if (setjmp(reader.errors.jump) != 0) return false;
  jpeg_create_decompress(&jpeg);
  jpeg_mem_src(&jpeg, file.data(), file.size());
  jpeg_read_header(&jpeg, TRUE);
  const J_COLOR_SPACE colours = jpeg.jpeg_color_space;
  // Other colour spaces, such as CMYK, are refused because libjpeg does not convert them to RGBA.
  if (colours != JCS_YCbCr && colours != JCS_RGB && colours != JCS_GRAYSCALE) return false;
  jpeg.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&jpeg);
  if (static_cast<int>(jpeg.output_width) != size.width || static_cast<int>(jpeg.output_height) != size.height ||
      jpeg.output_components != sizeof(Pixel)) {
    return false;
  }
  for (int first = 0; first < size.height; first += bandRows) {
    band = Bitmap(size.width, std::min(bandRows, size.height - first));
    for (int row = 0; row < band.Height();) {
      auto* line = reinterpret_cast<JSAMPROW>(&band.At(0, row));
      const auto read = static_cast<int>(jpeg_read_scanlines(&jpeg, &line, 1));
      // Without this a call that yields no rows would repeat for ever.
      if (read == 0) return false;
      row += read;
    }
    take(std::exchange(band, Bitmap()), first);
  }
  jpeg_finish_decompress(&jpeg);
  return true;
}

// SDL_image loads its codecs on first use, and not in a thread-safe way.
void LoadCodecs() { [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

struct PngWriter {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &OnPngError, &OnPngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;

  PngWriter() = default;
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;
  ~PngWriter() { png_destroy_write_struct(&png, &info); }
};

void WritePngBytes(png_structp png, png_bytep data, size_t size) {
  auto& file = *static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  // libpng delivers the file in pieces of varying size, so they are appended in order.
  file.insert(file.end(), data, data + size);
}

/// As ReadPngInBands, nothing that needs destroying is made in this frame: the file lives in the caller's. The fastest
/// deflate, and each row given as its difference from the one above, which a screen's flat areas and repeated rows
/// make small.
bool WriteQuickPng(const PngWriter& writer, const Bitmap& bitmap, std::vector<uint8_t>& file) {
  png_structp png = writer.png;
  png_infop info = writer.info;
  // The null test comes first, as png_jmpbuf needs a valid struct.
  if (!info || setjmp(png_jmpbuf(png)) != 0) return false;
  png_set_write_fn(png, &file, &WritePngBytes, [](png_structp) {});
  png_set_IHDR(png, info, bitmap.Width(), bitmap.Height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_write_info(png, info);
  for (int row = 0; row < bitmap.Height(); ++row) {
    png_write_row(png, reinterpret_cast<png_const_bytep>(&bitmap.At(0, row)));
  }
  png_write_end(png, nullptr);
  return true;
}

std::vector<uint8_t> Encode(const Bitmap& bitmap, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
  LoadCodecs();
  // The surface borrows the bitmap's pixels without copying them, so the bitmap must outlive it;
  // the const_cast is there because SDL takes a non-const pointer.
  Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Pixels().data()), bitmap.Width(),
                                                     bitmap.Height(), 32, bitmap.Width() * 4, SDL_PIXELFORMAT_RGBA32),
                  SDL_FreeSurface);
  std::vector<uint8_t> file;
  SDL_RWops sink{};
  // The sink has nothing but a write function and lives on the stack, so `save` must not close it;
  // both callers pass 0 for that.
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
  // Rectangles that do not meet get a size of 0. Spans 0 to 10 and 8 to 20 give left 8 and width
  // 2.
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

// Negative sides count as 0. The pixel count uses the clamped members, so these must be declared
// ahead of m_pixels, and it is multiplied as size_t to avoid int overflow.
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
  if (auto decoded = DecodeUsualPng(file, *size)) return decoded;
  LoadCodecs();
  // Read by the reader of the format that its signature says, so that none of the library's others, which guess a
  // format from what a file holds, sees a file from outside.
  const auto load = HasAt(file, 0, "\x89PNG\r\n\x1A\n") ? &IMG_LoadPNG_RW : &IMG_LoadJPG_RW;
  SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  const Surface loaded(source ? load(source) : nullptr, SDL_FreeSurface);
  // The loader leaves the source open, so it is closed here whether or not loading worked.
  if (source) SDL_RWclose(source);
  if (!loaded || loaded->w != size->width || loaded->h != size->height) return std::nullopt;

  // Converted straight into the bitmap where the colours alone say each pixel, so that a large picture is held twice
  // on its way, not three times.
  Bitmap bitmap(loaded->w, loaded->h);
  // A palette or a colour key belongs to the surface and is not part of the format code, so
  // SDL_ConvertPixels would not see it; those surfaces take the longer way below.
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
    // Copied row by row, because the surface's pitch may be wider than its pixels.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    std::memcpy(&bitmap.At(0, y), row, rgba->w * sizeof(Pixel));
  }
  return bitmap;
}

bool Bitmap::DecodeInBands(Bytes file, int bandRows, const std::function<void(Bitmap band, int firstRow)>& take) {
  const auto size = Measure(file);
  if (!size) return false;
  // Declared here, outside the readers' frames, so that a jump out of a decoder still leaves it to
  // be destroyed normally.
  Bitmap band;
  if (!HasAt(file, 0, "\x89PNG\r\n\x1A\n")) {
    JpegReader reader;
    // At least one row a band, or the reader's loop would never advance.
    return ReadJpegInBands(reader, file, *size, std::max(bandRows, 1), band, take);
  }
  if (!IsUsualPng(file, *size)) return false;
  const PngReader reader;
  if (!reader.info) return false;
  PngSource source{.file = file};
  return ReadPngInBands(reader, source, std::max(bandRows, 1), band, take);
}

std::vector<uint8_t> Bitmap::EncodePng() const {
  return Encode(*this, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::vector<uint8_t> EncodeQuickPng(const Bitmap& bitmap) {
  std::vector<uint8_t> file;
  const PngWriter writer;
  if (bitmap.Bounds().IsEmpty() || !WriteQuickPng(writer, bitmap, file)) {
    throw std::runtime_error(fmt::format("Cannot encode a picture of {}x{}", bitmap.Width(), bitmap.Height()));
  }
  return file;
}

std::vector<uint8_t> Bitmap::EncodeJpeg(int quality) const {
  return Encode(*this,
                [=](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

Bitmap Bitmap::Crop(const PixelRect& area) const {
  const PixelRect inside = area.Intersection(Bounds());
  Bitmap part(inside.width, inside.height);
  // Shifts the source so that the corner of `inside` lands at 0, 0: for an area at 10, 20 it is
  // pasted at -10, -20.
  part.Paste(*this, -inside.x, -inside.y);
  return part;
}

// Replaces pixels, alpha included, without blending. Parts outside this bitmap are dropped: at x =
// -3 copying starts from the source's column 3.
void Bitmap::Paste(const Bitmap& source, int x, int y) {
  const PixelRect area = Bounds().Intersection({x, y, source.m_width, source.m_height});
  if (area.IsEmpty()) return;
  for (int row = area.y; row < area.y + area.height; ++row) {
    std::copy_n(&source.At(area.x - x, row - y), area.width, &At(area.x, row));
  }
}

Bitmap Bitmap::Halved() const {
  // Odd sides round up, so 5 becomes 3 and a side of 1 stays 1.
  Bitmap half((m_width + 1) / 2, (m_height + 1) / 2);
  for (int y = 0; y < half.m_height; ++y) {
    for (int x = 0; x < half.m_width; ++x) {
      // On an odd side, the last row or column stands for the one beyond it.
      const int left = 2 * x;
      const int right = std::min(left + 1, m_width - 1);
      const int top = 2 * y;
      const int bottom = std::min(top + 1, m_height - 1);
      std::array<int, 4> sums{};
      for (const Pixel& pixel : {At(left, top), At(right, top), At(left, bottom), At(right, bottom)}) {
        // Colours are weighted by alpha, so that transparent pixels do not tint the result. One
        // opaque red pixel among three transparent ones gives full red with alpha (255 + 2) / 4 =
        // 64.
        sums[0] += pixel.r * pixel.a;
        sums[1] += pixel.g * pixel.a;
        sums[2] += pixel.b * pixel.a;
        sums[3] += pixel.a;
      }
      // Four transparent pixels have no colour to average, and dividing by their sum would be a
      // division by zero.
      if (sums[3] == 0) continue;
      // Adding half the divisor rounds to the nearest value instead of down.
      const auto channel = [&](int sum) { return static_cast<uint8_t>((sum + sums[3] / 2) / sums[3]); };
      half.At(x, y) = {channel(sums[0]), channel(sums[1]), channel(sums[2]), static_cast<uint8_t>((sums[3] + 2) / 4)};
    }
  }
  return half;
}

void Bitmap::Unpremultiply() {
  for (Pixel& pixel : m_pixels) {
    // Alpha 0 cannot be divided by, and at 255 the colours are already right.
    if (pixel.a == 0 || pixel.a == 255) continue;
    // Scales back with rounding: 64 at alpha 128 becomes (16320 + 64) / 128 = 128. The cap holds a
    // channel that exceeds its alpha at 255.
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = static_cast<uint8_t>(std::min((*channel * 255 + pixel.a / 2) / pixel.a, 255));
    }
  }
}

}  // namespace engine
