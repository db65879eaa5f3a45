#pragma once

#include "engine/core/object.h"

namespace tunora {

class LoadingView;

/// One show of the loading view, taken back exactly once: by Release, or when the hold ends, however the task that
/// keeps it ends (it returns, throws, or stops with its page while it waits). A hold made before the view was last
/// cleared of all its shows, as a jump to another scene clears it, takes nothing back.
///
///   Task OrderPage::PreloadCards(...) {
///     const LoadingViewHold loading = HoldLoadingView();
///     co_await RequestPreload(std::move(packs));
///   }
class [[nodiscard]] LoadingViewHold {
 public:
  /// Holds nothing.
  LoadingViewHold() = default;
  /// Shows the view, in its normal look.
  explicit LoadingViewHold(Ref<LoadingView> view);
  LoadingViewHold(LoadingViewHold&& other) noexcept;
  LoadingViewHold& operator=(LoadingViewHold&& other) noexcept;
  LoadingViewHold(const LoadingViewHold&) = delete;
  LoadingViewHold& operator=(const LoadingViewHold&) = delete;
  ~LoadingViewHold() { Release(); }

  void Release();
  bool IsHeld() const { return static_cast<bool>(m_view); }
  /// The hold as a callback for a page or dialog that opens over the view: it takes the show back when it is first
  /// called, or once its last copy has gone uncalled, dropped with whatever was to call it.
  Action<> AsCallback() &&;

 private:
  Ref<LoadingView> m_view;
  /// How often the view had been cleared when this was shown.
  int m_clearings = 0;
};

}  // namespace tunora
