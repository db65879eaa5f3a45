/*
 * Keeps the program's one table of hooks, made on the first Get so that start-up registrations can
 * fill it in any order.
 */
#include "scenes/ui_scene/feature_hooks.h"

#include "foundation/localization/localization_manager.h"
#include "scenes/dialog/dialog_builder.h"

namespace tunora {

FeatureHooks& FeatureHooks::Get() {
  static FeatureHooks hooks;
  return hooks;
}

void FeatureHooks::ShowUnavailable() {
  DialogBuilder::OpenOkDialog(LocalizationManager::GetText("unavailable/title"),
                              LocalizationManager::GetText("unavailable/note"));
}

}  // namespace tunora
