#include "engine/platform/window_placement.h"

#include "engine/core/json.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

bool Holds(const DesktopRect& area, int64_t x, int64_t y) {
  return x >= area.x && x < int64_t{area.x} + area.width && y >= area.y && y < int64_t{area.y} + area.height;
}

}  // namespace

DesktopRect FitToScreen(const DesktopRect& usable) {
  const int64_t wide = static_cast<int64_t>(usable.width) * Screen::REFERENCE_HEIGHT;
  const int64_t tall = static_cast<int64_t>(usable.height) * Screen::REFERENCE_WIDTH;
  const int width = wide <= tall ? usable.width : static_cast<int>(tall / Screen::REFERENCE_HEIGHT);
  const int height = wide <= tall ? static_cast<int>(wide / Screen::REFERENCE_WIDTH) : usable.height;
  return {usable.x + (usable.width - width) / 2, usable.y + (usable.height - height) / 2, width, height};
}

WindowPlacement ChoosePlacement(const std::optional<WindowPlacement>& kept, std::span<const DesktopRect> screens,
                                int smallestWidth, int smallestHeight) {
  if (screens.empty()) throw std::invalid_argument("There is no screen to place the window on");
  const auto fitted = [&](bool fullScreen) {
    const DesktopRect rect = FitToScreen(screens.front());
    return WindowPlacement{rect.x, rect.y, rect.width, rect.height, fullScreen};
  };
  if (!kept || kept->width < smallestWidth || kept->height < smallestHeight) return fitted(kept && kept->fullScreen);
  const int64_t middleX = int64_t{kept->x} + kept->width / 2;
  const int64_t middleY = int64_t{kept->y} + kept->height / 2;
  const auto screen =
      std::ranges::find_if(screens, [&](const DesktopRect& area) { return Holds(area, middleX, middleY); });
  if (screen == screens.end()) return fitted(kept->fullScreen);
  WindowPlacement placement = *kept;
  placement.width = std::min(placement.width, screen->width);
  placement.height = std::min(placement.height, screen->height);
  placement.x = std::clamp(placement.x, screen->x, screen->x + screen->width - placement.width);
  placement.y = std::clamp(placement.y, screen->y, screen->y + screen->height - placement.height);
  return placement;
}

std::optional<WindowPlacement> ReadPlacement(std::string_view text) {
  try {
    return FromJsonText<WindowPlacement>(text);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string WritePlacement(const WindowPlacement& placement) { return ToJsonText(placement); }

}  // namespace engine
