#pragma once

#include <string_view>

namespace tunora {

/// What comes of a value that the device's storage does not take, because it is full or can only be read.
enum class WhenNotKept {
  /// The game goes on without keeping it: it holds until the game ends, as if it had been kept, and the log names it.
  HeldForTheRun,
  /// The game goes on as if it had never been written: what a restart reads back (a play to take up again) is only
  /// what the storage took. The log names it.
  Forgotten,
  /// The game cannot go on without it: the player is told why and asked to try again, and the game goes on once it is
  /// kept. Written on the main thread only.
  AskToTryAgain,
  /// The write's error goes on to its caller: the value is a part of something greater that is told as a whole, as
  /// the tables and versions stored with a server's answer are (which the transport reads again once there is room).
  Thrown,
};

/// A value that the game keeps on the device: what the log calls it, and what comes of a write that the storage does
/// not take. It is declared once, beside the code that keeps it, and every write of it goes by that: the local store
/// applies it, and no caller wraps its own write. The log names each value that was not kept once, until it is kept
/// again, however often the game writes it meanwhile.
///
///   constexpr KeptValue PAGE_AND_ORDER{"The present box's page and order"};
///   SaveWritableClass(PAGE_AND_ORDER, CurrentPageKey, PresentBoxState{...});
struct KeptValue {
  std::string_view what;
  WhenNotKept whenNotKept = WhenNotKept::HeldForTheRun;
};

}  // namespace tunora
