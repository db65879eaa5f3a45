#pragma once

#include "engine/core/fwd.h"

namespace tunora {

class UISceneBase;

/// Asks whether to go on with the series that is in its interval: yes runs `yesFunc` and calls the interval scene, no
/// runs `noFunc`. Bind the callbacks. A menu jump to the song list during the interval asks this first too.
void OpenConfirRestartSeries(UISceneBase& scene, Action<> yesFunc = {}, Action<> noFunc = {});

}  // namespace tunora
