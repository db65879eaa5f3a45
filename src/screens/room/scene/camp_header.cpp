/*
 * Acts on the game's header through a function that looks it up at each use, so a missing header
 * simply means that nothing happens.
 */
#include "screens/room/scene/camp_header.h"

#include "scenes/header/header_manager.h"
#include "scenes/widgets/multi_tap_prevention_button.h"

namespace tunora {

// The returned action carries its own copy of the lookup and so does not need this object later.
Action<bool> CampHeader::Switch() const {
  return [header = m_header](bool show) {
    const Ref<HeaderManager> shown = header ? header() : nullptr;
    if (!shown) return;
    if (show) {
      shown->Show();
    } else {
      shown->Hide();
    }
  };
}

void CampHeader::SetActivity(bool active) const {
  // The header takes disable flags, hence the inversion of both.
  if (const Ref<HeaderManager> header = Header()) header->SetDisable(!active, !active);
}

void CampHeader::MultitapPrevention(bool enable) const {
  const Ref<HeaderManager> header = Header();
  if (!header) return;
  for (const Ref<MultiTapPreventionButton>& button :
       {header->MenuButton.As<MultiTapPreventionButton>(), header->BuyButton.As<MultiTapPreventionButton>()}) {
    if (!button) continue;
    button->SetIsDelay(enable);
    button->SetIsMultiTapPrevention(enable);
  }
}

}  // namespace tunora
