#include "engine/platform/window.h"

#include <SDL.h>
#include <malloc.h>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/file_io.h"
#include "engine/graphics/gl/gpu.h"
#include "engine/graphics/rendering.h"
#include "engine/graphics/texture.h"
#include "engine/platform/loaded_code.h"
#include "engine/platform/screen.h"
#include "engine/platform/x11_errors.h"

namespace engine {
namespace {

constexpr int SMALLEST_WIDTH = 480;
constexpr int SMALLEST_HEIGHT = 270;
constexpr int ADAPTIVE_SYNC = -1;
/// How long the window waits, at most, for the desktop to show it, and how often it looks.
constexpr Uint64 FRAME_WAIT_MS = 300;
constexpr Uint32 FRAME_POLL_MS = 2;
/// Blocks this large are mapped on their own, and so given back as soon as they are freed.
constexpr int MAPPED_BLOCK_BYTES = 1 << 20;
/// How long the window's size and place stay as they are before they are kept: longer than the gap between two events
/// of a drag, short enough that a kill right after the player lets go seldom comes first.
constexpr double PLACEMENT_SETTLE_SECONDS = 0.5;

Window* s_current = nullptr;

const FrameHook PRESENT_HOOK(FramePhase::Draw, [] {
  if (s_current) s_current->Present();
});
// In every frame, drawn or not.
const FrameHook KEEP_PLACEMENT_HOOK(FramePhase::End, [] {
  if (s_current) s_current->KeepSettledPlacement();
});

/// As closing it does, but only once, however many requests fail after it.
void OnWindowLost() {
  static bool s_isLost = false;
  if (std::exchange(s_isLost, true)) return;
  Log::Warning("The window was closed from outside");
  FrameLoop::Quit();
}

/// The driver's textures and the decoded pictures are large, and come and go with each scene. Left to itself, the
/// allocator raises its threshold for mapping a block whenever such a block is freed, and later ones of that size
/// then come from the heap, whose freed room is seldom given back.
void MapLargeBlocks() {
  static const bool once = mallopt(M_MMAP_THRESHOLD, MAPPED_BLOCK_BYTES) == 1;
  if (!once) Log::Warning("Cannot set the allocator's threshold for mapping blocks");
}

void StartVideo(bool offscreen) {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(fmt::format("Cannot open a window: there is no display ({})", SDL_GetError()));
  }
  // Left to itself, SDL falls back on a driver that shows nothing.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("Cannot open a window: there is no display");
  }
}

/// The usable area of each screen, the main one first.
std::vector<DesktopRect> UsableAreas() {
  std::vector<DesktopRect> areas;
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(display, &area) == 0 && area.w > 0 && area.h > 0) {
      areas.push_back({area.x, area.y, area.w, area.h});
    }
  }
  return areas;
}

/// Where the window was left, when that was kept and can be read.
std::optional<WindowPlacement> ReadKept(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return std::nullopt;
  try {
    return ReadPlacement(ReadFileText(file));
  } catch (const std::exception& failure) {
    Log::Warning("The window opens at its usual place: {}", failure.what());
    return std::nullopt;
  }
}

std::optional<WindowBorders> BordersOf(SDL_Window* window) {
  WindowBorders borders;
  if (SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom, &borders.right) != 0) {
    return std::nullopt;
  }
  return borders;
}

bool IsExposed(SDL_Window* window) {
  std::array<SDL_Event, 64> events{};
  const int count =
      SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
  return std::any_of(events.begin(), events.begin() + std::max(count, 0), [&](const SDL_Event& event) {
    return event.window.windowID == SDL_GetWindowID(window) && event.window.event == SDL_WINDOWEVENT_EXPOSED;
  });
}

/// The desktop frames a window once it has it, and only then tells how: this waits, a little, until it has shown the
/// window, so that the frame can be fitted before anything is drawn. What comes meanwhile stays for the frame loop.
void AwaitFrame(SDL_Window* window) {
  const Uint64 until = SDL_GetTicks64() + FRAME_WAIT_MS;
  while (SDL_GetTicks64() < until) {
    SDL_PumpEvents();
    const std::optional<WindowBorders> borders = BordersOf(window);
    if (!borders || *borders != WindowBorders{} || IsExposed(window)) return;
    SDL_Delay(FRAME_POLL_MS);
  }
}

}  // namespace

Window::Window(const Options& options) : m_offscreen(options.offscreen), m_placementFile(options.placementFile) {
  if (s_current) throw std::logic_error("A window is open already");
  MapLargeBlocks();
  StartVideo(m_offscreen);

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const Uint32 flags = m_offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (m_offscreen) m_placementFile.clear();
  const std::vector<DesktopRect> screens = m_offscreen ? std::vector<DesktopRect>{} : UsableAreas();
  m_awaitsFrame = !m_placementFile.empty() && !screens.empty();
  if (m_awaitsFrame) {
    m_kept = ReadKept(m_placementFile);
    m_written = m_kept;
    m_placement = ChoosePlacement(m_kept, screens, SMALLEST_WIDTH, SMALLEST_HEIGHT);
  } else if (m_offscreen) {
    m_placement = {0, 0, options.width, options.height};
  } else {
    m_placement = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
  }
  m_opened = m_placement;
  m_window = SDL_CreateWindow(options.title.c_str(), m_placement.x, m_placement.y, m_placement.width,
                              m_placement.height, SDL_WINDOW_OPENGL | flags);
  if (m_window) m_context = SDL_GL_CreateContext(m_window);
  if (!m_context) {
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error("Cannot open a window with OpenGL ES 3: " + reason);
  }

  if (!m_offscreen) {
    WatchForLostX11Window(m_window, &OnWindowLost);
    SDL_SetWindowMinimumSize(m_window, SMALLEST_WIDTH, SMALLEST_HEIGHT);
    if (SDL_GL_SetSwapInterval(ADAPTIVE_SYNC) != 0) SDL_GL_SetSwapInterval(1);
    m_placement.fullScreen =
        m_placement.fullScreen && SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
    if (m_awaitsFrame && !m_placement.fullScreen) AwaitFrame(m_window);
    FitFrame();
    NotePlacement();
  }
  m_gpu = std::make_unique<Gpu>();
  // The graphics driver is loaded by now, with its code generator, and linked.
  ReleaseLinkingTables();
  s_current = this;
  UpdateScreenSize();
}

Window::~Window() {
  s_current = nullptr;
  if (m_window && !IsX11WindowLost()) SavePlacement();
  Close();
}

Window* Window::Current() { return s_current; }

Window& Window::EnsureContext() {
  static std::unique_ptr<Window> offscreen;
  if (!s_current) offscreen = std::make_unique<Window>(Options{.width = 1, .height = 1, .offscreen = true});
  return *s_current;
}

void Window::Present() {
  // Nothing is drawn for a window that is no longer there: on a cut connection, drawing crashes.
  if (m_offscreen || IsX11WindowLost() || (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED)) return;
  Rendering::DrawToWindow();
  SDL_GL_SwapWindow(m_window);
  m_gpu->EndFrame();
  Texture::ForgetUndrawn();
}

float Window::PixelDensity() const {
  int points = 0;
  int pixels = 0;
  SDL_GetWindowSize(m_window, &points, nullptr);
  SDL_GL_GetDrawableSize(m_window, &pixels, nullptr);
  return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1;
}

void Window::UpdateScreenSize() const {
  if (m_offscreen) return;
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(m_window, &width, &height);
  Screen::SetSize(width, height);
}

bool Window::IsFullScreen() const { return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::ToggleFullScreen() {
  if (m_offscreen || IsX11WindowLost()) return;
  const bool toFullScreen = !IsFullScreen();
  NotePlacement();
  if (SDL_SetWindowFullscreen(m_window, toFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    return Log::Warning("Cannot change to or from full screen: {}", SDL_GetError());
  }
  m_placement.fullScreen = toFullScreen;
  SavePlacement();
}

void Window::NotePlacement() {
  // A full-screen window keeps the place of the window that it was; so does a minimised or maximised one.
  if (m_offscreen || IsFullScreen() || (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED))) {
    return;
  }
  SDL_GetWindowPosition(m_window, &m_placement.x, &m_placement.y);
  SDL_GetWindowSize(m_window, &m_placement.width, &m_placement.height);
  // The place is that of the frame, which the desktop puts where the window is opened, and the inside below its title.
  int top = 0;
  int left = 0;
  if (SDL_GetWindowBordersSize(m_window, &top, &left, nullptr, nullptr) == 0) {
    m_placement.x -= left;
    m_placement.y -= top;
  }
  if (m_placement != m_written) m_changedAt = Time::Real();
}

void Window::KeepSettledPlacement() {
  if (!m_changedAt || Time::Real() - *m_changedAt < PLACEMENT_SETTLE_SECONDS) return;
  SavePlacement();
}

void Window::FitFrame() {
  if (!m_awaitsFrame || m_offscreen || IsX11WindowLost() || IsFullScreen() ||
      (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED))) {
    return;
  }
  const std::optional<WindowBorders> borders = BordersOf(m_window);
  // A driver that cannot tell has no frame to fit, and nor has a desktop that does not frame windows.
  if (!borders) m_awaitsFrame = false;
  if (!borders || *borders == WindowBorders{}) return;
  m_awaitsFrame = false;
  const std::vector<DesktopRect> screens = UsableAreas();
  if (screens.empty()) return;
  NotePlacement();
  const WindowPlacement framed =
      RefitToFrame(m_kept, m_opened, m_placement, screens, SMALLEST_WIDTH, SMALLEST_HEIGHT, *borders);
  if (framed == m_placement) return;
  Log::Info("The window is fitted to its frame: {}x{} at {},{}", framed.width, framed.height, framed.x, framed.y);
  if (framed.width != m_placement.width || framed.height != m_placement.height) {
    SDL_SetWindowSize(m_window, framed.width, framed.height);
  }
  // SDL places what is inside the frame, which is then drawn around it.
  SDL_SetWindowPosition(m_window, framed.x + borders->left, framed.y + borders->top);
  m_placement = framed;
}

void Window::SavePlacement() {
  // A write that fails is not tried again until the window changes once more.
  m_changedAt.reset();
  if (m_placementFile.empty() || m_placement == m_written) return;
  try {
    WriteFileAtomically(m_placementFile, AsBytes(WritePlacement(m_placement)));
    m_written = m_placement;
  } catch (const std::exception& error) {
    Log::Warning("Cannot keep the window's size and place: {}", error.what());
  }
}

void Window::Close() {
  m_gpu.reset();
  if (IsX11WindowLost()) return;
  if (m_context) SDL_GL_DeleteContext(m_context);
  if (m_window) SDL_DestroyWindow(m_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
