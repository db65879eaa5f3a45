#pragma once

#include <string>

#include "engine/core/object.h"

namespace tunora {

class SystemDialog;

/// Opens system dialogs, above everything else. A dialog destroys itself after its callback, which may be empty.
namespace DialogBuilder {

Ref<SystemDialog> OpenOkDialog(const std::string& title, const std::string& description, Action<> callback = {});
Ref<SystemDialog> OpenOkDialog(const std::string& title, const std::string& description, const std::string& okText,
                               Action<> callback);

Ref<SystemDialog> OpenNoTitleOkDialog(const std::string& description, Action<> callback = {});
Ref<SystemDialog> OpenNoTitleOkDialog(const std::string& description, const std::string& okText, Action<> callback);

Ref<SystemDialog> OpenYesNoDialog(const std::string& title, const std::string& description, Action<> onYes,
                                  Action<> onNo = {});
Ref<SystemDialog> OpenYesNoDialog(const std::string& title, const std::string& description, const std::string& yesText,
                                  const std::string& noText, Action<> onYes, Action<> onNo);

Ref<SystemDialog> OpenNoTitleYesNoDialog(const std::string& description, Action<> onYes, Action<> onNo = {});
Ref<SystemDialog> OpenNoTitleYesNoDialog(const std::string& description, const std::string& yesText,
                                         const std::string& noText, Action<> onYes, Action<> onNo);

/// Only the system's own download (`isSystem`) can be cancelled.
Ref<SystemDialog> OpenDownloadDialog(const std::string& title, const std::string& description, bool isSystem,
                                     Action<> onExecute, Action<> onCancel);

}  // namespace DialogBuilder
}  // namespace tunora
