#include "scenes/web_view/outside_page.h"

#include "engine/device/device.h"
#include "foundation/localization/localization_manager.h"
#include "scenes/dialog/dialog_builder.h"

namespace tunora {

void OpenOutsidePage(const std::string& url) {
  if (Device::Current().OpenUrl(url)) return;
  DialogBuilder::OpenOkDialog(LocalizationManager::GetText("outside_page/title"),
                              LocalizationManager::GetText("outside_page/not_opened", url));
}

}  // namespace tunora
