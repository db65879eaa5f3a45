#include "engine/graphics/texture.h"

#include "engine/core/log.h"
#include "engine/graphics/gl/gpu_texture.h"

namespace engine {
namespace {

/// Frames that a texture may go undrawn, after a change of scenery, before it lets go of the graphics card's copy: time
/// enough for the new scene or part to show what it shows at first.
constexpr int FRAMES_BEFORE_FORGETTING = 30;
/// Frames after a change of scenery in which the textures that go undrawn that long let go: they take in the scenes or
/// the part before and the loading view that covered the change. After them, what a scene has drawn stays until the
/// next change, so that a picture that a play shows now and then is not decoded again in the middle of it.
constexpr int FRAMES_OF_FORGETTING = 120;

/// Rows of a picture decoded and written to the graphics card at a time.
constexpr int UPLOAD_BAND_ROWS = 64;

struct Living {
  std::mutex mutex;
  std::set<const Texture*> textures;
  std::atomic<int> frame = 0;  // frames drawn
  int forgetsUntilFrame = 0;
};

// Never destroyed: textures in static variables outlive everything else.
Living& TheLiving() {
  static auto* living = new Living;
  return *living;
}

void Register(const Texture* texture) {
  const std::scoped_lock lock(TheLiving().mutex);
  TheLiving().textures.insert(texture);
}

}  // namespace

Texture::Texture(Bitmap pixels, float density)
    : m_width(pixels.Width()), m_height(pixels.Height()), m_density(density), m_pixels(std::move(pixels)) {
  Register(this);
}

Texture::Texture(int width, int height) : m_width(width), m_height(height) { Register(this); }

Texture::~Texture() {
  const std::scoped_lock lock(TheLiving().mutex);
  TheLiving().textures.erase(this);
}

std::vector<Texture::Holding> Texture::Census() {
  const std::scoped_lock lock(TheLiving().mutex);
  std::vector<Holding> census;
  for (const Texture* texture : TheLiving().textures) {
    census.push_back({.name = texture->Name(),
                      .width = texture->m_width,
                      .height = texture->m_height,
                      .fileBytes = texture->m_file.capacity(),
                      .pixelBytes = texture->m_pixels.Pixels().size() * sizeof(Pixel),
                      .gpuBytes = texture->IsOnGpu() ? texture->m_gpu->Bytes() : 0});
  }
  return census;
}

Shared<Texture> Texture::FromFile(std::vector<uint8_t> file, float density) {
  const auto size = Bitmap::Measure(file);
  if (!size) return {};
  auto texture = MakeShared<Texture>(Bitmap(), density);
  texture->m_width = size->width;
  texture->m_height = size->height;
  texture->m_file = std::move(file);
  return texture;
}

const Texture& Texture::White() {
  static const Texture white(Bitmap(1, 1, {255, 255, 255, 255}));
  return white;
}

Bitmap Texture::ReadPixels() const {
  if (m_file.empty() && HasLetGoOfPixels()) return m_gpu->Read();
  if (m_file.empty()) return m_pixels;
  if (auto decoded = Bitmap::Decode(m_file)) return std::move(*decoded);
  Log::Error("The picture '{}' is damaged", Name());
  return Bitmap(m_width, m_height);
}

void Texture::WritePixels(const Bitmap& pixels, int x, int y) {
  // Pixels that live on the graphics card alone are written there alone, so that a picture written often, like a page
  // of glyphs, is not held twice.
  if (m_file.empty() && HasLetGoOfPixels()) {
    m_gpu->Write(pixels.Crop({-x, -y, m_width, m_height}), std::max(x, 0), std::max(y, 0));
    return;
  }
  if (HasLetGoOfPixels()) m_pixels = ReadPixels();
  if (!m_file.empty()) {
    m_pixels = Texture::ReadPixels();
    m_file.clear();
  }
  m_pixels.Paste(pixels, x, y);
  if (IsOnGpu()) m_gpu->Write(pixels.Crop({-x, -y, m_width, m_height}), std::max(x, 0), std::max(y, 0));
}

GpuTexture& Texture::Gpu() const {
  m_drawnAtFrame = TheLiving().frame;
  if (!IsOnGpu()) {
    m_gpu = std::make_unique<GpuTexture>(m_width, m_height);
    if (m_letsGoOfPixels && m_file.empty()) {
      m_gpu->Write(std::exchange(m_pixels, Bitmap()), 0, 0);
    } else {
      Fill(*m_gpu);
    }
  }
  return *m_gpu;
}

void Texture::TakeBackPixels() {
  const std::scoped_lock lock(TheLiving().mutex);
  for (const Texture* texture : TheLiving().textures) {
    if (texture->m_file.empty() && texture->HasLetGoOfPixels()) texture->m_pixels = texture->m_gpu->Read();
  }
}

void Texture::NoteSceneryChange() {
  Living& living = TheLiving();
  const std::scoped_lock lock(living.mutex);
  living.forgetsUntilFrame = living.frame + FRAMES_OF_FORGETTING;
}

void Texture::ForgetUndrawn() {
  Living& living = TheLiving();
  const std::scoped_lock lock(living.mutex);
  const int frame = ++living.frame;
  if (frame > living.forgetsUntilFrame) return;
  for (const Texture* texture : living.textures) {
    if (!texture->m_file.empty() && frame - texture->m_drawnAtFrame > FRAMES_BEFORE_FORGETTING) texture->m_gpu.reset();
  }
}

// A picture from a file is written a band at a time where it can be, so that it is not held whole beside the card's
// copy, which is what a large one costs most at.
void Texture::Fill(GpuTexture& gpu) const {
  const auto write = [&](Bitmap band, int firstRow) { gpu.Write(std::move(band), 0, firstRow); };
  if (!m_file.empty() && Bitmap::DecodeInBands(m_file, UPLOAD_BAND_ROWS, write)) return;
  gpu.Write(Texture::ReadPixels(), 0, 0);
}

bool Texture::HasLetGoOfPixels() const {
  return m_letsGoOfPixels && m_pixels.Bounds().IsEmpty() && m_width > 0 && m_height > 0 && IsOnGpu();
}

bool Texture::IsOnGpu() const { return m_gpu && m_gpu->IsAlive(); }

RenderTexture::RenderTexture(int width, int height)
    : Texture(std::clamp(width, 1, Bitmap::MAX_SIDE), std::clamp(height, 1, Bitmap::MAX_SIDE)) {}

Bitmap RenderTexture::ReadPixels() const { return IsOnGpu() ? Gpu().Read() : Bitmap(Width(), Height()); }

void RenderTexture::Fill(GpuTexture& gpu) const { gpu.Write(Bitmap(Width(), Height()), 0, 0); }

}  // namespace engine
