#pragma once

#include <functional>

#include "engine/core/object.h"

namespace tunora {

class HeaderManager;

/// What the room does with the game's header above it: shown or hidden with the interface, its back and menu buttons
/// let through or not, and its menu and buy buttons kept from a second tap before the first has counted.
class CampHeader {
 public:
  /// The header of the scene, or none.
  void Setup(std::function<Ref<HeaderManager>()> header) { m_header = std::move(header); }

  /// Shows or hides the header.
  Action<bool> Switch() const;
  /// Lets the back and menu buttons be tapped, or not.
  void SetActivity(bool active) const;
  /// Holds a tap on the menu or buy button until the next can count, or lets every tap through.
  void MultitapPrevention(bool enable) const;

 private:
  Ref<HeaderManager> Header() const { return m_header ? m_header() : nullptr; }

  std::function<Ref<HeaderManager>()> m_header;
};

}  // namespace tunora
