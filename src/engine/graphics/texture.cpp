#include "engine/graphics/texture.h"

#include "engine/core/log.h"
#include "engine/graphics/gl/gpu_texture.h"

namespace engine {

Texture::Texture(Bitmap pixels, float density)
    : m_width(pixels.Width()), m_height(pixels.Height()), m_density(density), m_pixels(std::move(pixels)) {}

Texture::Texture(int width, int height) : m_width(width), m_height(height) {}

Texture::~Texture() = default;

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
  if (m_file.empty()) return m_pixels;
  if (auto decoded = Bitmap::Decode(m_file)) return std::move(*decoded);
  Log::Error("The picture '{}' is damaged", Name());
  return Bitmap(m_width, m_height);
}

void Texture::WritePixels(const Bitmap& pixels, int x, int y) {
  if (!m_file.empty()) {
    m_pixels = Texture::ReadPixels();
    m_file.clear();
  }
  m_pixels.Paste(pixels, x, y);
  if (IsOnGpu()) m_gpu->Write(pixels.Crop({-x, -y, m_width, m_height}), std::max(x, 0), std::max(y, 0));
}

GpuTexture& Texture::Gpu() const {
  if (!IsOnGpu()) {
    m_gpu = std::make_unique<GpuTexture>(m_width, m_height);
    Fill(*m_gpu);
  }
  return *m_gpu;
}

void Texture::Fill(GpuTexture& gpu) const { gpu.Write(Texture::ReadPixels(), 0, 0); }

bool Texture::IsOnGpu() const { return m_gpu && m_gpu->IsAlive(); }

RenderTexture::RenderTexture(int width, int height)
    : Texture(std::clamp(width, 1, Bitmap::MAX_SIDE), std::clamp(height, 1, Bitmap::MAX_SIDE)) {}

Bitmap RenderTexture::ReadPixels() const { return IsOnGpu() ? Gpu().Read() : Bitmap(Width(), Height()); }

void RenderTexture::Fill(GpuTexture& gpu) const { gpu.Write(Bitmap(Width(), Height()), 0, 0); }

}  // namespace engine
