#pragma once

#include "engine/graphics/draw_list.h"

namespace engine {

class GpuTexture;

/// Carries out draw lists with OpenGL ES 3. It lives exactly as long as the window's context.
class Gpu {
 public:
  Gpu();
  ~Gpu();
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  /// Into the texture, which has the list's size, or else into the window.
  void Draw(const DrawList& list, const Texture* target);
  /// After a frame has been shown: waits until the driver has finished all but the newest part of the frames, so that
  /// frames queued faster than it draws do not pile up in its memory.
  void EndFrame();

 private:
  struct Program {
    unsigned id = 0;
    int surfaceSize = -1;
    int wipeUv = -1;
    int wipeRange = -1;
    int strength = -1;
  };

  static Program Link(const char* vertex, const char* fragment, const std::string& definitions);
  const Program& MeshProgram(bool masked, bool wipe);
  GpuTexture& Mask(int surface);
  /// A part ends where the frame is shown and where drawing moves to another surface: the driver then begins anew.
  void EndPart();
  void DrawInto(unsigned framebuffer);
  void SelectSurface(int surface, const PixelRect& scissor);
  void Bind(int unit, GpuTexture& texture, bool repeats = false, bool shrunk = false);

  void Run(const DrawList::Triangles& triangles);
  void Run(const DrawList::Clear& clear);
  void Run(const DrawList::Effect& effect);

  /// The fences of the parts that the driver may still be drawing, oldest first.
  std::deque<void*> m_partsInFlight;
  unsigned m_vertexArray;
  std::array<Program, 4> m_meshPrograms;  // each compiled when first needed
  Program m_effectProgram;
  std::array<unsigned, 4> m_samplers{};
  std::vector<std::unique_ptr<GpuTexture>> m_masks;
  std::unique_ptr<GpuTexture> m_effectSource;

  /// Of the list being drawn.
  unsigned m_framebuffer = 0;
  /// What the driver now draws into.
  unsigned m_drawnFramebuffer = 0;
  int m_width = 0;
  int m_height = 0;
};

}  // namespace engine
