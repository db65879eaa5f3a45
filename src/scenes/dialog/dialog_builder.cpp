/*
 * Builds system dialogs from three layouts in small steps. Open instantiates the layout, moves it
 * to the persistent scene and shows its texts; WithOk or WithYesNo then attaches the callbacks,
 * and Labelled changes the button texts. The last three return the dialog they were given, so the
 * public functions simply nest them. ThenDestroy wraps each callback, which is how an answer also
 * removes the dialog. The functions that return an Answer pass setters as the callbacks, for a
 * task to await.
 */
#include "scenes/dialog/dialog_builder.h"

#include "engine/assets/prefab.h"
#include "engine/core/scene.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/utils.h"
#include "scenes/dialog/system_dialog.h"

namespace tunora::DialogBuilder {
namespace {

constexpr char TITLED[] = "Common/UI/SystemDialog";
constexpr char UNTITLED[] = "Common/UI/SystemDialog2";
constexpr char DOWNLOAD[] = "Common/UI/SystemDialog3";

Action<> ThenDestroy(const Ref<SystemDialog>& dialog, Action<> callback) {
  return [dialog, callback = std::move(callback)] {
    dialog->Owner().Destroy();  // at the end of the frame, and also when the callback throws
    Utils::Call(callback);
  };
}

/// A dialog outlives the scene that it opened in: a question that vanished with its scene would leave whoever waits for
/// the answer, such as a load that failed on the way to another scene, waiting for ever.
Ref<SystemDialog> Open(const char* layout, const std::string& title, const std::string& description) {
  const auto dialog = Instantiate<SystemDialog>(LocalizationManager::LoadResource<Prefab>(layout));
  Scene::Persistent().Adopt(dialog->Owner());
  dialog->Show(title, description);
  return dialog;
}

Ref<SystemDialog> WithOk(Ref<SystemDialog> dialog, Action<> callback) {
  dialog->SetOkClicked(ThenDestroy(dialog, std::move(callback)));
  return dialog;
}

Ref<SystemDialog> WithYesNo(Ref<SystemDialog> dialog, Action<> onYes, Action<> onNo) {
  // Each button gets a wrapper of its own, so No removes the dialog even when the caller gave
  // nothing to run for it.
  dialog->SetYesNoClicked(ThenDestroy(dialog, std::move(onYes)), ThenDestroy(dialog, std::move(onNo)));
  return dialog;
}

// The number of texts picks the overload: one goes to the OK button, two go to Yes and No. It has
// to match the callbacks that were attached.
Ref<SystemDialog> Labelled(Ref<SystemDialog> dialog, const std::string& okText) {
  dialog->SetOkText(okText);
  return dialog;
}

Ref<SystemDialog> Labelled(Ref<SystemDialog> dialog, const std::string& yesText, const std::string& noText) {
  dialog->SetYesNoText(yesText, noText);
  return dialog;
}

}  // namespace

Ref<SystemDialog> OpenOkDialog(const std::string& title, const std::string& description, Action<> callback) {
  return WithOk(Open(TITLED, title, description), std::move(callback));
}

// The callback has no default here, unlike in the overload without a button text; a caller with
// nothing to run passes an empty one.
Ref<SystemDialog> OpenOkDialog(const std::string& title, const std::string& description, const std::string& okText,
                               Action<> callback) {
  // The inner call has already shown the dialog with its layout's button text; the new text
  // replaces it before the caller gets the dialog.
  return Labelled(OpenOkDialog(title, description, std::move(callback)), okText);
}

Ref<SystemDialog> OpenNoTitleOkDialog(const std::string& description, Action<> callback) {
  return WithOk(Open(UNTITLED, "", description), std::move(callback));
}

Ref<SystemDialog> OpenNoTitleOkDialog(const std::string& description, const std::string& okText, Action<> callback) {
  return Labelled(OpenNoTitleOkDialog(description, std::move(callback)), okText);
}

Ref<SystemDialog> OpenYesNoDialog(const std::string& title, const std::string& description, Action<> onYes,
                                  Action<> onNo) {
  return WithYesNo(Open(TITLED, title, description), std::move(onYes), std::move(onNo));
}

Ref<SystemDialog> OpenYesNoDialog(const std::string& title, const std::string& description, const std::string& yesText,
                                  const std::string& noText, Action<> onYes, Action<> onNo) {
  // Only the texts are added here; the choice of layout and the wrapping of both callbacks stay
  // with the shorter overload, so a change there reaches this one too.
  return Labelled(OpenYesNoDialog(title, description, std::move(onYes), std::move(onNo)), yesText, noText);
}

Ref<SystemDialog> OpenNoTitleYesNoDialog(const std::string& description, Action<> onYes, Action<> onNo) {
  return WithYesNo(Open(UNTITLED, "", description), std::move(onYes), std::move(onNo));
}

Ref<SystemDialog> OpenNoTitleYesNoDialog(const std::string& description, const std::string& yesText,
                                         const std::string& noText, Action<> onYes, Action<> onNo) {
  return Labelled(OpenNoTitleYesNoDialog(description, std::move(onYes), std::move(onNo)), yesText, noText);
}

Ref<SystemDialog> OpenDownloadDialog(const std::string& title, const std::string& description, bool isSystem,
                                     Action<> onExecute, Action<> onCancel) {
  const Ref<SystemDialog> dialog = Open(DOWNLOAD, title, description);
  const std::string download = LocalizationManager::GetText("load_proxy/download");
  // Without isSystem there is one button, which carries the download text and runs onExecute;
  // onCancel is dropped and never runs. With it, Yes downloads and No cancels.
  if (!isSystem) return Labelled(WithOk(dialog, std::move(onExecute)), download);
  return Labelled(WithYesNo(dialog, std::move(onExecute), std::move(onCancel)), download,
                  LocalizationManager::GetText("common/cancel"));
}

namespace {

/// Answers true to the first callback and false to the second.
template <class Open>
Answer<bool> Ask(Open open) {
  // Both callbacks hold a setter of this one answer, and the dialog keeps them until a button is
  // pressed. The answer itself is returned at once, while the question is still open. Pressing Yes
  // gives true, pressing No gives false.
  Answer<bool> isYes;
  open([give = isYes.Setter()] { give(true); }, [give = isYes.Setter()] { give(false); });
  return isYes;
}

}  // namespace

Answer<bool> AskYesNo(const std::string& title, const std::string& description) {
  // Capturing the texts by reference holds because Ask runs this lambda before it returns; only
  // the two callbacks live on in the dialog.
  return Ask([&](Action<> onYes, Action<> onNo) { OpenYesNoDialog(title, description, onYes, onNo); });
}

Answer<bool> AskYesNo(const std::string& title, const std::string& description, const std::string& yesText,
                      const std::string& noText) {
  return Ask([&](Action<> onYes, Action<> onNo) { OpenYesNoDialog(title, description, yesText, noText, onYes, onNo); });
}

Answer<bool> AskNoTitleYesNo(const std::string& description) {
  return Ask([&](Action<> onYes, Action<> onNo) { OpenNoTitleYesNoDialog(description, onYes, onNo); });
}

Answer<> ShowNoTitleOk(const std::string& description) {
  Answer<> closed;
  // The setter is the OK callback itself, so the answer comes with the press, when the dialog's
  // destruction has just been requested.
  OpenNoTitleOkDialog(description, closed.Setter());
  return closed;
}

}  // namespace tunora::DialogBuilder
