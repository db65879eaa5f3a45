/*
 * Works out where the window opens on the desktop, and turns such a placement into text and back.
 * ChoosePlacement first settles whether the borders can be believed, then either cuts the kept
 * placement to the screen that holds its middle or makes a new one with FitToScreen on the first
 * screen. RefitToFrame runs the same choice again with the borders known, and decides which
 * placement goes into it. No state is held here: a result depends on the arguments alone.
 */
#include "engine/platform/window_placement.h"

#include "engine/core/json.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

// The right and bottom edges lie outside, so a point on the seam between two adjoining screens
// belongs to one of them only.
bool Holds(const DesktopRect& area, int64_t x, int64_t y) {
  return x >= area.x && x < int64_t{area.x} + area.width && y >= area.y && y < int64_t{area.y} + area.height;
}

DesktopRect Inside(const DesktopRect& area, const WindowBorders& frame) {
  return {area.x + frame.left, area.y + frame.top, area.width - frame.left - frame.right,
          area.height - frame.top - frame.bottom};
}

/// No frame at all, rather than one that is not there on some side or that fills a screen.
WindowBorders Believable(const WindowBorders& borders, std::span<const DesktopRect> screens, int smallestWidth,
                         int smallestHeight) {
  if (std::min({borders.top, borders.left, borders.bottom, borders.right}) < 0) return {};
  const bool fits = std::ranges::all_of(screens, [&](const DesktopRect& screen) {
    return int64_t{screen.width} - borders.left - borders.right >= smallestWidth &&
           int64_t{screen.height} - borders.top - borders.bottom >= smallestHeight;
  });
  return fits ? borders : WindowBorders{};
}

}  // namespace

DesktopRect FitToScreen(const DesktopRect& usable) {
  // Cross-multiplying compares the two shapes without fractions. Were the reference 16 by 9, an
  // area of 1000 by 900 would give wide 9000 and tall 14400, so the full width is used and the
  // height becomes 9000 / 16 = 562.
  const int64_t wide = static_cast<int64_t>(usable.width) * Screen::REFERENCE_HEIGHT;
  const int64_t tall = static_cast<int64_t>(usable.height) * Screen::REFERENCE_WIDTH;
  const int width = wide <= tall ? usable.width : static_cast<int>(tall / Screen::REFERENCE_HEIGHT);
  const int height = wide <= tall ? static_cast<int>(wide / Screen::REFERENCE_WIDTH) : usable.height;
  return {usable.x + (usable.width - width) / 2, usable.y + (usable.height - height) / 2, width, height};
}

WindowPlacement ChoosePlacement(const std::optional<WindowPlacement>& kept, std::span<const DesktopRect> screens,
                                int smallestWidth, int smallestHeight, const WindowBorders& borders) {
  if (screens.empty()) throw std::invalid_argument("There is no screen to place the window on");
  const WindowBorders frame = Believable(borders, screens, smallestWidth, smallestHeight);
  const int frameWidth = frame.left + frame.right;
  const int frameHeight = frame.top + frame.bottom;
  const auto fitted = [&](bool fullScreen) {
    // The frame is taken off before the fitting, and the place is moved back by its left and top
    // afterwards, since a placement's place is the frame's corner but its size is the inside.
    const DesktopRect rect = FitToScreen(Inside(screens.front(), frame));
    return WindowPlacement{rect.x - frame.left, rect.y - frame.top, rect.width, rect.height, fullScreen};
  };
  // A refused size does not lose the full screen choice; with nothing kept it is false.
  if (!kept || kept->width < smallestWidth || kept->height < smallestHeight) return fitted(kept && kept->fullScreen);
  const int64_t middleX = int64_t{kept->x} + (int64_t{kept->width} + frameWidth) / 2;
  const int64_t middleY = int64_t{kept->y} + (int64_t{kept->height} + frameHeight) / 2;
  const auto screen =
      std::ranges::find_if(screens, [&](const DesktopRect& area) { return Holds(area, middleX, middleY); });
  if (screen == screens.end()) return fitted(kept->fullScreen);
  WindowPlacement placement = *kept;
  // The size is cut before the place is clamped, or the upper bound could fall below the lower
  // one, which std::clamp does not allow. On a screen 1000 wide at 0, with 10 of frame, a kept
  // width of 1200 becomes 990 and x can only be 0.
  placement.width = std::min(placement.width, screen->width - frameWidth);
  placement.height = std::min(placement.height, screen->height - frameHeight);
  placement.x = std::clamp(placement.x, screen->x, screen->x + screen->width - frameWidth - placement.width);
  placement.y = std::clamp(placement.y, screen->y, screen->y + screen->height - frameHeight - placement.height);
  return placement;
}

WindowPlacement RefitToFrame(const std::optional<WindowPlacement>& kept, const WindowPlacement& opened,
                             const WindowPlacement& now, std::span<const DesktopRect> screens, int smallestWidth,
                             int smallestHeight, const WindowBorders& borders) {
  // Only the size is compared, so a window that was moved but not resized still goes back to what
  // `kept` gives.
  const bool asOpened = now.width == opened.width && now.height == opened.height;
  WindowPlacement placement =
      ChoosePlacement(asOpened ? kept : std::optional(now), screens, smallestWidth, smallestHeight, borders);
  placement.fullScreen = now.fullScreen;
  return placement;
}

std::optional<WindowPlacement> ReadPlacement(std::string_view text) {
  try {
    return FromJsonText<WindowPlacement>(text);
  } catch (const std::exception&) {
    // ChoosePlacement takes this as nothing kept, so unreadable text leads to a fitted window.
    return std::nullopt;
  }
}

std::string WritePlacement(const WindowPlacement& placement) { return ToJsonText(placement); }

}  // namespace engine
