/*
 * Tries the device's browser first and falls back to a one-button box with the address in its
 * text, so a page that does not open still leaves the player something.
 */
#include "scenes/web_view/outside_page.h"

#include "engine/device/device.h"
#include "foundation/localization/localization_manager.h"
#include "scenes/dialog/dialog_builder.h"

namespace tunora {

void OpenOutsidePage(const std::string& url) {
  if (!Device::Current().OpenUrl(url)) ShowOutsideAddress(url);
}

Ref<SystemDialog> ShowOutsideAddress(const std::string& url, Action<> onClosed) {
  return DialogBuilder::OpenOkDialog(LocalizationManager::GetText("outside_page/title"),
                                     LocalizationManager::GetText("outside_page/not_opened", url), std::move(onClosed));
}

}  // namespace tunora
