#pragma once

#include "proxies/encounter/encounter_proxy.h"
#include "scenes/icons/card_marks.h"
#include "scenes/view/base_page.h"

namespace tunora {

/// Where a page's card icons show their event bonus: an encounter event has its own display, so then nowhere.
inline SceneCardIconSp::Mode EventBadgeMode(BasePage& page, SceneCardIconSp::Mode usualMode) {
  const EncounterProxy& encounter = page.GetProxy<EncounterProxy>();
  return encounter.EncounterInfo() && encounter.IsEncounterPeriod(0) ? SceneCardIconSp::Mode::NONE : usualMode;
}

}  // namespace tunora
