#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/record.h"

namespace engine {

/// In the desktop's points, from the top left corner of its first screen.
struct DesktopRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const DesktopRect&) const = default;
};

/// Where the window was left, as kept between starts: its size and place when it is not full screen.
struct WindowPlacement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool fullScreen = false;
  RECORD_FIELDS(x, y, width, height, fullScreen)
  bool operator==(const WindowPlacement&) const = default;
};

/// The largest rectangle of the game's shape (Screen's reference size) that fits in `usable`, in its middle.
DesktopRect FitToScreen(const DesktopRect& usable);

/// Where the window opens, given the usable area of each screen, the first being the main one: where it was left, kept
/// inside the screen that holds its middle, or fitted to the main screen when nothing was kept, when what was kept is
/// smaller than a window may be, or when no screen holds its middle any longer.
WindowPlacement ChoosePlacement(const std::optional<WindowPlacement>& kept, std::span<const DesktopRect> screens,
                                int smallestWidth, int smallestHeight);

/// Nothing when the text is not a placement.
std::optional<WindowPlacement> ReadPlacement(std::string_view text);
std::string WritePlacement(const WindowPlacement& placement);

}  // namespace engine
