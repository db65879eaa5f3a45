#include "engine/graphics/gl/gpu_texture.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

// Smaller levels would mix the neighbours of an atlas.
constexpr int SMALLEST_MIPMAP = 3;

struct Unused {
  std::mutex mutex;
  std::vector<GLuint> textures;
  std::vector<GLuint> framebuffers;
  std::atomic<int> context = 0;
};

// Never destroyed: textures in static variables outlive everything else.
Unused& TheUnused() {
  static auto* unused = new Unused;
  return *unused;
}

Pixel Premultiplied(Pixel pixel) {
  const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
  return pixel.a == 255 ? pixel : Pixel{scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

GpuTexture::GpuTexture(int width, int height, int halvings, bool hasMipmaps)
    : m_width(std::max(width, 1)),
      m_height(std::max(height, 1)),
      m_context(TheUnused().context),
      m_hasMipmapLevels(hasMipmaps) {
  glGenTextures(1, &m_texture);
  Bind(0);
  const int smallestMipmap = std::max(SMALLEST_MIPMAP - halvings, 0);
  // The driver makes room for the levels that the texture's own filter and last level ask for when it is made, and
  // else for the first alone.
  if (hasMipmaps) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, smallestMipmap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, smallestMipmap);
}

GpuTexture::~GpuTexture() {
  Unused& unused = TheUnused();
  const std::lock_guard lock(unused.mutex);
  if (!IsAlive()) return;
  unused.textures.push_back(m_texture);
  unused.framebuffers.push_back(m_framebuffer);
}

void GpuTexture::DeleteUnused() {
  Unused& unused = TheUnused();
  const std::lock_guard lock(unused.mutex);
  glDeleteFramebuffers(static_cast<int>(unused.framebuffers.size()), unused.framebuffers.data());
  glDeleteTextures(static_cast<int>(unused.textures.size()), unused.textures.data());
  unused.framebuffers.clear();
  unused.textures.clear();
}

void GpuTexture::ForgetAll() {
  Unused& unused = TheUnused();
  const std::lock_guard lock(unused.mutex);
  unused.framebuffers.clear();
  unused.textures.clear();
  ++unused.context;
}

size_t GpuTexture::Bytes() const {
  const size_t base = static_cast<size_t>(m_width) * m_height * sizeof(Pixel);
  return m_hasMipmapLevels ? base * 4 / 3 : base;
}

bool GpuTexture::IsAlive() const { return m_context == TheUnused().context; }

// Turned upside down and premultiplied where they lie, so that a large picture is not held twice on its way.
void GpuTexture::Write(Bitmap pixels, int x, int y) {
  if (pixels.Bounds().IsEmpty()) return;
  const int width = pixels.Width();
  const int height = pixels.Height();
  for (int row = 0; row < (height + 1) / 2; ++row) {
    Pixel* top = &pixels.At(0, row);
    Pixel* bottom = &pixels.At(0, height - 1 - row);
    for (int column = 0; column < width; ++column) {
      const Pixel upper = Premultiplied(top[column]);
      top[column] = Premultiplied(bottom[column]);
      bottom[column] = upper;
    }
  }
  Bind(0);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, m_height - y - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                  pixels.Pixels().data());
  m_hasMipmaps = false;
}

Bitmap GpuTexture::Read() {
  Bitmap pixels(m_width, m_height);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
  glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels().data());
  for (int row = 0; row < m_height / 2; ++row) {
    std::swap_ranges(&pixels.At(0, row), &pixels.At(0, row) + m_width, &pixels.At(0, m_height - 1 - row));
  }
  pixels.Unpremultiply();
  return pixels;
}

void GpuTexture::Bind(int unit, bool withMipmaps) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, m_texture);
  if (withMipmaps && !std::exchange(m_hasMipmaps, true)) {
    // A software driver draws each level as a batch of its own: drawn alone, they add no batches to those that it
    // already has, each of which keeps the textures that it last drew with.
    glFinish();
    glGenerateMipmap(GL_TEXTURE_2D);
    glFinish();
    m_hasMipmapLevels = true;
  }
}

unsigned GpuTexture::Framebuffer() {
  m_hasMipmaps = false;
  if (m_framebuffer == 0) {
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
  }
  return m_framebuffer;
}

}  // namespace engine
