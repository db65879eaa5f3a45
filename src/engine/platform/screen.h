#pragma once

#include "engine/core/math.h"

/// The surface that the game is drawn on. Screen points are pixels from its bottom left corner.
namespace engine::Screen {

/// What layouts are made for, and the size until a window or a test says otherwise.
inline constexpr int REFERENCE_WIDTH = 1280;
inline constexpr int REFERENCE_HEIGHT = 720;

int Width();
int Height();
Vec2 Size();
/// For the window, and for tests that try another shape of screen.
void SetSize(int width, int height);

}  // namespace engine::Screen
