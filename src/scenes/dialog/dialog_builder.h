#pragma once

#include <string>

#include "engine/core/object.h"
#include "foundation/async/answer.h"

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

// The same, for a task to await: whether the player said yes, or that the dialog was closed. A dialog that is
// destroyed unanswered, as it is with its scene, fails.
Answer<bool> AskYesNo(const std::string& title, const std::string& description);
Answer<bool> AskYesNo(const std::string& title, const std::string& description, const std::string& yesText,
                      const std::string& noText);
Answer<bool> AskNoTitleYesNo(const std::string& description);
Answer<> ShowNoTitleOk(const std::string& description);

/// Only the system's own download (`isSystem`) can be cancelled.
Ref<SystemDialog> OpenDownloadDialog(const std::string& title, const std::string& description, bool isSystem,
                                     Action<> onExecute, Action<> onCancel);

}  // namespace DialogBuilder
}  // namespace tunora
