#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/window_placement.h"

struct SDL_Window;

namespace engine {

class Gpu;

/// The game's window and its OpenGL ES 3 context. There is at most one; nothing can be drawn without it, and
/// everything else works. While it is shown, it keeps Screen's size equal to its own.
class Window {
 public:
  struct Options {
    std::string title = "Tunora";
    int width = 1280;
    int height = 720;
    bool offscreen = false;  // a context only, with no display needed: frames are seen through Rendering::Capture
    /// Keeps the window's size, place and full-screen state between starts. With it, the window opens as it was left,
    /// or at the largest size of the game's shape that fits the main screen, and `width` and `height` go unused.
    std::filesystem::path placementFile;
  };

  /// Throws a one-line std::runtime_error when there is no display or no OpenGL ES 3.
  explicit Window(const Options& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  static Window* Current();
  /// Opens an offscreen window for the rest of the process, unless a window is open.
  static Window& EnsureContext();

  /// Draws the scene and shows it, in the Draw phase of each frame. An offscreen or minimised window draws nothing,
  /// and nor does one that was destroyed from outside.
  void Present();
  /// Screen pixels for each unit of the positions in SDL's mouse events: more than 1 on a dense display.
  float PixelDensity() const;
  void UpdateScreenSize() const;
  /// Into full screen on the screen that it is on, or back into the window that it was.
  void ToggleFullScreen();
  /// Notes the size and place of the window after a move or a change of size. They are kept once they have settled,
  /// so that a game that is killed, rather than closed, opens again as the player left it.
  void NotePlacement();
  /// Keeps what NotePlacement noted once nothing has changed for a moment: a drag moves or sizes the window by many
  /// small steps, each with its event, and only where it ends is worth a write.
  void KeepSettledPlacement();
  /// Once the desktop has told how it frames the window, brings the whole frame inside the screen, as the window would
  /// have opened had the frame been known: only once, so as not to undo what the player does with the window after.
  void FitFrame();
  Gpu& GetGpu() const { return *m_gpu; }

 private:
  void Close();
  bool IsFullScreen() const;
  void SavePlacement();

  SDL_Window* m_window = nullptr;
  void* m_context = nullptr;
  std::unique_ptr<Gpu> m_gpu;
  bool m_offscreen = false;
  std::filesystem::path m_placementFile;
  WindowPlacement m_placement;
  /// As chosen on opening, from what was kept, before the desktop's frame was known.
  WindowPlacement m_opened;
  std::optional<WindowPlacement> m_kept;
  /// What the placement file holds, as this window last wrote or read it.
  std::optional<WindowPlacement> m_written;
  /// When the placement last changed, in real seconds, while it differs from what is written.
  std::optional<double> m_changedAt;
  bool m_awaitsFrame = false;
};

}  // namespace engine
