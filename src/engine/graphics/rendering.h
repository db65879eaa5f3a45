#pragma once

#include <filesystem>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/material.h"

namespace engine {
class Camera;
}

/// Draws the loaded scenes. Nothing is drawn unless one of these is called, as Window::Present does.
namespace engine::Rendering {

/// Cameras with a target texture first, then the others, then the overlays.
void DrawToWindow();
void DrawToTexture(const Camera& camera);

/// The frame as it is now, at Screen's size. Opens an offscreen context when there is none.
Bitmap Capture();
/// Makes the file's folder; throws when it cannot be written.
void CaptureToPng(const std::filesystem::path& file);

/// How many draw calls the frame takes as it is now. Needs no context.
int CountDrawCalls();

/// One draw call of a frame, and what it is put down to: the object that began it.
struct DrawCall {
  std::string source;  // its path; empty for none
  std::string texture;
  int textureWidth = 0, textureHeight = 0;  // which tell unnamed ones apart
  Shader shader = Shader::Normal;
  bool isShrunk = false;  // sampled with mipmaps
  bool repeats = false;
  bool isMask = false;    // draws the shape of a mask
  bool isMasked = false;  // draws within one
  bool intoTexture = false;
};
/// The frame's draw calls as it is now, in order, like CountDrawCalls. The image effects of a camera are one each.
std::vector<DrawCall> ListDrawCalls();

}  // namespace engine::Rendering
