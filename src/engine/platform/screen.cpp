/*
 * Holds one size for the whole process, which starts at the reference size.
 */
#include "engine/platform/screen.h"

namespace engine {
namespace {

int s_width = Screen::REFERENCE_WIDTH;
int s_height = Screen::REFERENCE_HEIGHT;

}  // namespace

int Screen::Width() { return s_width; }

int Screen::Height() { return s_height; }

Vec2 Screen::Size() { return Vec2(s_width, s_height); }

void Screen::SetSize(int width, int height) {
  // A size of 0 becomes 1, so ratios cannot divide by zero.
  s_width = std::max(width, 1);
  s_height = std::max(height, 1);
}

}  // namespace engine
