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

/// The frame that the desktop draws around a window, its title bar among it, in points on each side.
struct WindowBorders {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  bool operator==(const WindowBorders&) const = default;
};

/// Where the window was left, as kept between starts: its size and place when it is not full screen. The place is that
/// of its frame's top left corner, and the size that of what is inside the frame.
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
/// smaller than a window may be, or when no screen holds its middle any longer. The frame, `borders` around it, is kept
/// inside the screen too; borders that would leave a screen less room than the smallest window are not believed.
WindowPlacement ChoosePlacement(const std::optional<WindowPlacement>& kept, std::span<const DesktopRect> screens,
                                int smallestWidth, int smallestHeight, const WindowBorders& borders = {});

/// Where the window goes once the desktop has told how it frames it, the window having opened at `opened`, chosen from
/// `kept` before that was known, and being at `now`: where it would have opened with the frame known, while its size is
/// still the one it opened at; else the size that the player gave it, kept inside the screen with its frame. It stays
/// in or out of full screen as it is now.
WindowPlacement RefitToFrame(const std::optional<WindowPlacement>& kept, const WindowPlacement& opened,
                             const WindowPlacement& now, std::span<const DesktopRect> screens, int smallestWidth,
                             int smallestHeight, const WindowBorders& borders);

/// Nothing when the text is not a placement.
std::optional<WindowPlacement> ReadPlacement(std::string_view text);
std::string WritePlacement(const WindowPlacement& placement);

}  // namespace engine
