/*
 * Turns a draw list into OpenGL calls. Draw uploads the list's points and indices once, then runs
 * its commands in order. Surface 0 is the list's target, and higher numbers are masks that later
 * triangles can read. At the end of a frame, and whenever drawing moves to another framebuffer, a
 * fence is set and older work is waited for. The viewport and the vertex array hold from one
 * command to the next, so a step that changes them must put them back.
 */
#include "engine/graphics/gl/gpu.h"

#include <GLES3/gl3.h>

#include "engine/graphics/gl/gpu_texture.h"
#include "engine/graphics/gl/shaders.h"

namespace engine {
namespace {

constexpr int PICTURE_UNIT = 0;
constexpr int MASK_UNIT = 1;
constexpr int WIPE_UNIT = 2;
/// A driver that works ahead holds each frame's commands until it has drawn them: a software one, tens of megabytes.
/// A software driver also keeps, with each batch that it has drawn, every texture that the batch used, until it takes
/// that batch up again for new drawing; and it makes another batch whenever all of its batches are still being drawn,
/// so that after a busy moment its later batches hold deleted textures for many scenes. With one part of a frame in
/// flight at a time, two batches serve, and each is soon taken up again.
constexpr size_t PARTS_IN_FLIGHT = 1;
/// A part that takes longer than this is not waited for any more.
constexpr GLuint64 LONGEST_FRAME_NANOSECONDS = 1'000'000'000;

// The first flag counts 1 and the second 2, so (false, true) gives slot 2. Whoever fills an array
// and whoever reads it must pass the flags in the same order.
size_t IndexOf(bool first, bool second) { return (first ? 1 : 0) + (second ? 2 : 0); }

const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void Attach(GLuint program, GLenum kind, const std::string& definitions, const char* source) {
  const GLuint shader = glCreateShader(kind);
  // Joined into one source: the version line must come first, and the definitions before the code
  // that tests them.
  const std::array parts = {"#version 300 es\nprecision highp float;\n", definitions.c_str(), source};
  glShaderSource(shader, parts.size(), parts.data(), nullptr);
  // The outcome is not asked for here: a shader that did not compile makes the link fail, which
  // Link checks.
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // once the program goes
}

GLuint CreateVertexArray() {
  using Point = DrawList::Point;
  GLuint vertexArray = 0;
  std::array<GLuint, 2> buffers{};
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(buffers.size(), buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  // The vertex array remembers this binding, while that of the point buffer belongs to the
  // context. Upload relies on both.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  // The first argument is the location that MESH_VERTEX gives the attribute, so the two must
  // change together.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Point), BufferOffset(offsetof(Point, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Point), BufferOffset(offsetof(Point, uv)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Point), BufferOffset(offsetof(Point, color)));
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Point), BufferOffset(offsetof(Point, levelBias)));
  for (GLuint attribute : {0, 1, 2, 3}) glEnableVertexAttribArray(attribute);
  return vertexArray;
}

template <class T>
void Upload(GLenum buffer, const std::vector<T>& items) {
  glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

}  // namespace

Gpu::Gpu() : m_vertexArray(CreateVertexArray()) {
  glGenSamplers(m_samplers.size(), m_samplers.data());
  // A sampler's settings win over the texture's own, so one texture can repeat in one command and
  // be clamped in the next.
  for (bool repeats : {false, true}) {
    for (bool shrunk : {false, true}) {
      const GLuint sampler = m_samplers[IndexOf(repeats, shrunk)];
      glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, shrunk ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
      glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
  }
  glDisable(GL_DITHER);
  glEnable(GL_BLEND);
  glEnable(GL_SCISSOR_TEST);
}

// The context takes its objects with it.
Gpu::~Gpu() {
  for (void* fence : m_partsInFlight) glDeleteSync(static_cast<GLsync>(fence));
  Texture::TakeBackPixels();
  // The masks and the effect source are destroyed after this body. By then they no longer count as
  // alive, so they queue no names for deletion.
  GpuTexture::ForgetAll();
}

void Gpu::EndFrame() { EndPart(); }

void Gpu::EndPart() {
  m_partsInFlight.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
  // With a limit of one, the first call waits for nothing; the second waits for the first part and
  // leaves its own in flight.
  while (m_partsInFlight.size() > PARTS_IN_FLIGHT) {
    const auto oldest = static_cast<GLsync>(m_partsInFlight.front());
    m_partsInFlight.pop_front();
    // The flush makes sure that the fence itself reaches the driver. When the wait runs out after
    // a second, the fence is deleted all the same.
    glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, LONGEST_FRAME_NANOSECONDS);
    glDeleteSync(oldest);
  }
}

void Gpu::Draw(const DrawList& list, const Texture* target) {
  GpuTexture::DeleteUnused();
  // Asking for the framebuffer also marks the target's mipmaps as outdated, so they are made anew
  // when next needed.
  m_framebuffer = target ? target->Gpu().Framebuffer() : 0;
  m_width = list.width;
  m_height = list.height;
  Upload(GL_ARRAY_BUFFER, list.points);
  Upload(GL_ELEMENT_ARRAY_BUFFER, list.indices);
  glViewport(0, 0, m_width, m_height);
  for (const auto& command : list.commands) {
    std::visit([this](const auto& step) { Run(step); }, command);
  }
}

Gpu::Program Gpu::Link(const char* vertex, const char* fragment, const std::string& definitions) {
  const GLuint id = glCreateProgram();
  Attach(id, GL_VERTEX_SHADER, definitions, vertex);
  Attach(id, GL_FRAGMENT_SHADER, definitions, fragment);
  glLinkProgram(id);
  GLint linked = GL_FALSE;
  glGetProgramiv(id, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 1024> reason{};
    glGetProgramInfoLog(id, reason.size(), nullptr, reason.data());
    glDeleteProgram(id);
    throw std::runtime_error(fmt::format("The graphics driver refuses a shader: {}", reason.data()));
  }
  // Uniforms are set on the program in use. Those that a variant leaves out have location -1,
  // which OpenGL ignores, so all variants can share this code.
  glUseProgram(id);
  glUniform1i(glGetUniformLocation(id, "picture"), PICTURE_UNIT);
  glUniform1i(glGetUniformLocation(id, "mask"), MASK_UNIT);
  glUniform1i(glGetUniformLocation(id, "wipeMask"), WIPE_UNIT);
  return {.id = id,
          .surfaceSize = glGetUniformLocation(id, "surfaceSize"),
          .wipeUv = glGetUniformLocation(id, "wipeUv"),
          .wipeRange = glGetUniformLocation(id, "wipeRange"),
          .strength = glGetUniformLocation(id, "strength")};
}

const Gpu::Program& Gpu::MeshProgram(bool masked, bool wipe) {
  Program& program = m_meshPrograms[IndexOf(masked, wipe)];
  // Id 0 marks a slot that is not yet compiled. If Link throws, it stays 0 and the next call tries
  // again.
  if (program.id == 0) {
    const auto definitions = fmt::format("{}{}", masked ? "#define MASKED\n" : "", wipe ? "#define WIPE\n" : "");
    program = Link(shaders::MESH_VERTEX, shaders::MESH_FRAGMENT, definitions);
  }
  return program;
}

// Masks only grow, since pictures of several sizes take turns with them.
GpuTexture& Gpu::Mask(int surface) {
  // Surface 1 lives in slot 0, so surface 0, the target, must not be asked for here.
  if (std::ssize(m_masks) < surface) m_masks.resize(surface);
  auto& mask = m_masks[surface - 1];
  // After 800 by 600, a picture of 600 by 900 makes the mask 800 by 900, without its old contents.
  // A mask larger than the picture still fits, because the shader fetches it by pixel position.
  const int width = std::max(m_width, mask ? mask->Width() : 0);
  const int height = std::max(m_height, mask ? mask->Height() : 0);
  if (!mask || mask->Width() != width || mask->Height() != height) mask = std::make_unique<GpuTexture>(width, height);
  return *mask;
}

void Gpu::DrawInto(unsigned framebuffer) {
  // The fence comes before the new binding, to close the work on the old surface. Steps that stay
  // on one surface set none.
  if (framebuffer != m_drawnFramebuffer) EndPart();
  m_drawnFramebuffer = framebuffer;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
}

void Gpu::SelectSurface(int surface, const PixelRect& scissor) {
  DrawInto(surface == 0 ? m_framebuffer : Mask(surface).Framebuffer());
  glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
}

void Gpu::Bind(int unit, GpuTexture& texture, bool repeats, bool shrunk) {
  texture.Bind(unit, shrunk);
  glBindSampler(unit, m_samplers[IndexOf(repeats, shrunk)]);
}

void Gpu::Run(const DrawList::Triangles& triangles) {
  const DrawList::State& state = triangles.state;
  SelectSurface(state.surface, state.scissor);
  if (state.mask > 0) Bind(MASK_UNIT, Mask(state.mask));
  if (state.wipeMask) Bind(WIPE_UNIT, state.wipeMask->Gpu());
  // Last, because uploading any of the others uses this unit.
  Bind(PICTURE_UNIT, state.texture->Gpu(state.shrunk), state.repeats, state.shrunk);

  const Program& program = MeshProgram(state.mask > 0, state.wipeMask != nullptr);
  glUseProgram(program.id);
  glUniform2f(program.surfaceSize, static_cast<float>(m_width), static_cast<float>(m_height));
  // Without WIPE, both wipe locations are -1 and these calls do nothing. With it, range 0 keeps
  // every pixel and range 1 hides them all, as level + 0.08 - 1.08 is then at most 0.
  glUniform4fv(program.wipeUv, 1, &state.wipeUv.x);
  glUniform1f(program.wipeRange, state.wipeRange);
  if (state.shader == Shader::Multiply) {
    // Gives source * target + target * (1 - alpha) and leaves the target's alpha alone. A colour
    // of 0.5 at alpha 0.5 arrives as 0.25, and turns 0.8 into 0.2 + 0.4 = 0.6.
    glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  } else {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  glDrawElements(GL_TRIANGLES, triangles.indexCount, GL_UNSIGNED_INT,
                 BufferOffset(triangles.firstIndex * sizeof(uint32_t)));
}

void Gpu::Run(const DrawList::Clear& clear) {
  // The scissor is what limits the clear to its area; the viewport would not.
  SelectSurface(clear.surface, clear.area);
  const Vec4 color = Vec4(clear.color.r, clear.color.g, clear.color.b, clear.color.a) / 255.f;
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::Run(const DrawList::Effect& effect) {
  const auto [x, y, width, height] = effect.area;
  // GpuTexture raises a size of 0 to 1, which would never match the area, so each run would make a
  // new texture.
  if (effect.area.IsEmpty()) return;
  if (!m_effectSource || m_effectSource->Width() != width || m_effectSource->Height() != height) {
    m_effectSource = std::make_unique<GpuTexture>(width, height);
  }
  if (m_effectProgram.id == 0) m_effectProgram = Link(shaders::EFFECT_VERTEX, shaders::EFFECT_FRAGMENT, "");

  // The area is copied first, since a shader cannot reliably read the surface that it draws into.
  DrawInto(m_effectSource->Framebuffer());
  // Must follow the call to Framebuffer, which binds the read framebuffer itself when it makes a
  // new one.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
  // A blit obeys the scissor too, and the last one set may lie elsewhere.
  glScissor(0, 0, width, height);
  glBlitFramebuffer(x, y, x + width, y + height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);

  const ImageEffects& strength = effect.effects;
  SelectSurface(0, effect.area);
  // Only the bloom reads a smaller level, so the mipmaps are made only for it.
  Bind(PICTURE_UNIT, *m_effectSource, false, strength.bloom > 0);
  glUseProgram(m_effectProgram.id);
  glUniform4f(m_effectProgram.strength, strength.bloom, strength.vignette, strength.aberration, strength.sepia);
  // The shader's result already contains the old picture, so it replaces the pixels instead of
  // blending.
  glBlendFunc(GL_ONE, GL_ZERO);
  // The triangle needs no vertex data, and the buffer may hold none.
  glBindVertexArray(0);
  glViewport(x, y, width, height);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glViewport(0, 0, m_width, m_height);
  glBindVertexArray(m_vertexArray);
}

}  // namespace engine
