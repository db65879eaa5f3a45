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

/// Bytes of a picture decoded and written to the graphics card at a time: past the size from which the window has the
/// allocator map blocks on their own, so that each band is given back whole and leaves no room behind in the heap.
constexpr int UPLOAD_BAND_BYTES = (1 << 20) + (1 << 16);
/// Texels for each pixel from which half of them show all that is seen: 2, less what the arithmetic of a mesh's corners
/// may lose.
constexpr float HALVED_TEXELS_PER_PIXEL = 1.98f;

struct Living {
  std::mutex mutex;
  std::set<const Texture*> textures;
  std::atomic<int> frame = 0;  // frames drawn
  int forgetsUntilFrame = 0;
  /// When the textures held whole that a new scene draws small go back to half their size.
  int judgesSizesAtFrame = 0;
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
    // A copy at half the size cannot take pixels written at their place: it is uploaded whole when next drawn.
    if (m_isHalved) m_gpu.reset();
  }
  m_pixels.Paste(pixels, x, y);
  if (IsOnGpu()) m_gpu->Write(pixels.Crop({-x, -y, m_width, m_height}), std::max(x, 0), std::max(y, 0));
}

void Texture::NoteTexelsPerPixel(float texels) const {
  m_leastTexelsPerPixel = std::min(m_leastTexelsPerPixel.value_or(texels), texels);
  m_leastTexelsSinceScene = std::min(m_leastTexelsSinceScene.value_or(texels), texels);
}

GpuTexture& Texture::Gpu(bool shrunk) const {
  m_drawnAtFrame = TheLiving().frame;
  if (IsOnGpu() && m_isHalved && !CanBeHalved()) m_gpu.reset();
  if (!IsOnGpu()) {
    m_isHalved = CanBeHalved();
    const int halvings = m_isHalved ? 1 : 0;
    m_gpu = std::make_unique<GpuTexture>(m_width >> halvings, m_height >> halvings, halvings, shrunk);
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

void Texture::NoteSceneChange() {
  NoteSceneryChange();
  Living& living = TheLiving();
  const std::scoped_lock lock(living.mutex);
  living.judgesSizesAtFrame = living.frame + FRAMES_BEFORE_FORGETTING + 1;
  for (const Texture* texture : living.textures) texture->m_leastTexelsSinceScene.reset();
}

void Texture::ForgetUndrawn() {
  Living& living = TheLiving();
  const std::scoped_lock lock(living.mutex);
  const int frame = ++living.frame;
  if (frame > living.forgetsUntilFrame) return;
  const bool judgesSizes = frame == living.judgesSizesAtFrame;
  for (const Texture* texture : living.textures) {
    if (texture->m_file.empty()) continue;
    if (frame - texture->m_drawnAtFrame > FRAMES_BEFORE_FORGETTING) {
      texture->m_gpu.reset();
      texture->m_leastTexelsPerPixel.reset();
    } else if (judgesSizes && texture->IsOnGpu() && !texture->m_isHalved && texture->m_width % 2 == 0 &&
               texture->m_height % 2 == 0 && texture->m_leastTexelsSinceScene.value_or(0) >= HALVED_TEXELS_PER_PIXEL) {
      // Uploaded again, at half its size, when it is next drawn.
      texture->m_gpu.reset();
      texture->m_leastTexelsPerPixel = texture->m_leastTexelsSinceScene;
    }
  }
}

// A picture from a file is written a band at a time where it can be, so that it is not held whole beside the card's
// copy, which is what a large one costs most at.
void Texture::Fill(GpuTexture& gpu) const {
  const auto upload = [&](Bitmap pixels, int firstRow) {
    if (!m_isHalved) return gpu.Write(std::move(pixels), 0, firstRow);
    gpu.Write(pixels.Halved(), 0, firstRow / 2);
  };
  int bandRows = UPLOAD_BAND_BYTES / (std::max(m_width, 1) * static_cast<int>(sizeof(Pixel))) + 1;
  // Each band of a halved picture begins at an even row.
  if (m_isHalved) bandRows += bandRows % 2;
  if (!m_file.empty() && Bitmap::DecodeInBands(m_file, bandRows, upload)) return;
  upload(Texture::ReadPixels(), 0);
}

bool Texture::HasLetGoOfPixels() const {
  return m_letsGoOfPixels && m_pixels.Bounds().IsEmpty() && m_width > 0 && m_height > 0 && IsOnGpu();
}

bool Texture::CanBeHalved() const {
  return !m_file.empty() && m_width % 2 == 0 && m_height % 2 == 0 &&
         m_leastTexelsPerPixel.value_or(0) >= HALVED_TEXELS_PER_PIXEL;
}

bool Texture::IsOnGpu() const { return m_gpu && m_gpu->IsAlive(); }

RenderTexture::RenderTexture(int width, int height)
    : Texture(std::clamp(width, 1, Bitmap::MAX_SIDE), std::clamp(height, 1, Bitmap::MAX_SIDE)) {}

Bitmap RenderTexture::ReadPixels() const { return IsOnGpu() ? Gpu().Read() : Bitmap(Width(), Height()); }

void RenderTexture::Fill(GpuTexture& gpu) const { gpu.Write(Bitmap(Width(), Height()), 0, 0); }

}  // namespace engine
