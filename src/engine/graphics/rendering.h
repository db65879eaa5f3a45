#pragma once

#include <filesystem>

#include "engine/graphics/bitmap.h"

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

}  // namespace engine::Rendering
