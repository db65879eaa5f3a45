// What Root tells the player when the server or a download fails.

#include "engine/core/frame_loop.h"
#include "engine/device/device.h"
#include "engine/device/storage_fault.h"
#include "engine/format/strings.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/root/root_proxy.h"
#include "proxies/tracking/event_tracking_proxy.h"
#include "records/settings/system_config_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/root/root.h"
#include "scenes/web_view/outside_page.h"
#include "server/api/api_protocol.h"
#include "server/load/load_error_info.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

// The detail is read according to the type: as an exact code for a response, as free text in any
// letter case for a web request. Other types never count as timeouts.
bool IsTimeoutError(const LoadErrorInfo& error) {
  if (error.type == LoadErrorTypes::ResponseCodeNotOK) return error.detail == "-1001";
  return error.type == LoadErrorTypes::WebRequest && ToLower(error.detail).find("timeout") != std::string::npos;
}

std::string DescribeLoadError(const LoadErrorInfo& error) {
  // Shown in the texts that have no detail of their own, so that a player's report still tells the
  // types apart.
  const int number = static_cast<int>(error.type);
  switch (error.type) {
    case LoadErrorTypes::StorageCapacityShortage:
      return GetText("root/download_error_storage", error.detail, error.roomToMake);
    case LoadErrorTypes::WebRequest: return GetText("root/download_error_web_request", error.detail);
    case LoadErrorTypes::ResponseCodeNotOK: return GetText("root/download_error_server", error.detail);
    case LoadErrorTypes::FailedToUpdateLocalAssetVersion: return GetText("root/download_error_sqlite", number);
    case LoadErrorTypes::FailedToLoadAssetBundle:
    case LoadErrorTypes::FailedToLoadCpk:
      // Only the bare file name is shown: "sound/song/song_30_0001_0001.cpk" becomes
      // "song_30_0001_0001".
      return GetText("root/download_error_file", number, std::filesystem::path(error.path).stem().string());
    default: return GetText("root/download_error_body", number);
  }
}

}  // namespace

void Root::OnApiFailure(int errorCode, const std::string& message, Action<> onRetry) {
  // Interrupts come first, then storage faults; each shows its own dialog, so nothing more may be
  // shown here. onRetry is copied into the check, as it is still needed below when neither
  // applies.
  if (CheckInterrupt(errorCode) || CheckStorageFault(errorCode, onRetry)) return;
  const std::string title = GetText("root/server_error_title", errorCode);
  // Codes of 0 and below get the fatal text, 1 and above the general one. Either is used only when
  // the server sent no message.
  const std::string fallback = GetText(errorCode < 1 ? "root/server_error_fatal" : "root/server_error_body");
  const std::string& body = message.empty() ? fallback : message;
  // Only a request that can be repeated offers a choice; without onRetry, closing the dialog leads
  // to the title.
  if (onRetry) return Retry(title, body, std::move(onRetry), Bind(this, &Root::ReturnTop));
  ShowError(title, body, Bind(this, &Root::ReturnTop));
}

// Each row pairs a code with its text and with what happens once the dialog is closed. 1003 alone
// goes by way of the store, and 1000 sets maintenance mode first. To add an interrupt, add a row
// and raise the array's size.
bool Root::CheckInterrupt(int errorCode) {
  struct Interrupt {
    int code;
    const char* textCode;
    void (Root::*onClosed)();
  };
  static constexpr std::array<Interrupt, 6> INTERRUPTS{{
      {1000, "root/server_error_maintenance", &Root::GoToMaintenance},
      {1001, "root/server_error_master_version", &Root::ReturnTop},
      {1002, "root/server_error_asset_version", &Root::ReturnTop},
      {1003, "root/server_error_app_version", &Root::OpenStoreAndReturnTop},
      {1004, "root/server_error_change_date", &Root::ReturnTop},
      {1005, "root/server_error_master_version", &Root::ReturnTop},
  }};
  const auto* interrupt = std::ranges::find(INTERRUPTS, errorCode, &Interrupt::code);
  // Not an interrupt: the caller goes on to handle the code itself.
  if (interrupt == INTERRUPTS.end()) return false;
  // Requests that were under way together are all told the same: one dialog takes the player to the title for all.
  if (m_interruptDialog) return true;
  // The empty title selects the dialog without one. Keeping the reference is what lets the check
  // above swallow further interrupts.
  m_interruptDialog = ShowError("", GetText(interrupt->textCode), Bind(this, interrupt->onClosed));
  return true;
}

bool Root::CheckStorageFault(int errorCode, Action<> onRetry) {
  std::optional<StorageFault> fault;
  if (errorCode == static_cast<int>(ApiStorageCode::Full)) fault = StorageFault::Full;
  if (errorCode == static_cast<int>(ApiStorageCode::ReadOnly)) fault = StorageFault::ReadOnly;
  // Any other code is left to the caller, with no dialog shown.
  if (!fault) return false;
  RetryWrite(*fault, std::move(onRetry), Bind(this, &Root::ReturnTop));
  return true;
}

// Static, and uses no root: when SetUp throws, Create has already dropped it. That is why
// declining quits the game here, where CheckStorageFault returns to the title.
bool Root::AskToTryAgain(const std::exception& error, Action<> retry) {
  const auto fault = StorageFaultOf(error);
  if (!fault) return false;
  Log::Warning("The game cannot begin: {}", error.what());
  RetryWrite(*fault, std::move(retry), &FrameLoop::Quit);
  return true;
}

void Root::RetryWrite(StorageFault fault, Action<> onRetry, Action<> onCancel) {
  const char* text = fault == StorageFault::Full ? "root/storage_error_full" : "root/storage_error_read_only";
  Retry(GetText("root/storage_error_title"), GetText(text), std::move(onRetry), std::move(onCancel));
}

// Without a configuration or a store address, it goes straight to the title. The flag is only
// reached, and so only used up, when the device could not open the address.
void Root::OpenStoreAndReturnTop() {
  const Shared<SystemConfigDTO>& config = m_rootProxy->SystemConfig();
  const std::string url = config ? config->StoreUrl() : "";
  // The title asks the server again, which asks for the update again: the address is given once, and the title waits
  // until its box is closed, so that boxes do not pile up.
  if (url.empty() || Device::Current().OpenUrl(url) || std::exchange(m_isStoreAddressGiven, true)) return ReturnTop();
  // Kept in the same field as the interrupt's dialog, so that interrupts arriving while the
  // address is shown open nothing over it.
  m_interruptDialog = ShowOutsideAddress(url, Bind(this, &Root::ReturnTop));
}

// Only recorded for tracking; the player sees nothing from here.
void Root::OnInvalidResponse(const std::string& apiName) {
  m_rootProxy->GetProxy<EventTrackingProxy>().PushEvent(TrackCategories::InvalidResponse, apiName);
}

Ref<SystemDialog> Root::ShowError(const std::string& title, const std::string& message, Action<> onClosed) {
  const std::string body = "\n" + message + GetText("root/server_error_close") + "\n";
  if (title.empty()) return DialogBuilder::OpenNoTitleOkDialog(body, std::move(onClosed));
  return DialogBuilder::OpenOkDialog(title, body, std::move(onClosed));
}

// Yes runs onRetry and no runs onCancel, so a caller has to supply both ways out.
void Root::Retry(const std::string& title, const std::string& message, Action<> onRetry, Action<> onCancel) {
  const std::string body = "\n" + message + GetText("root/server_error_retry") + "\n";
  DialogBuilder::OpenYesNoDialog(title, body, std::move(onRetry), std::move(onCancel));
}

Action<const LoadErrorInfo&> Root::GetRetryAction(Action<> onRetry, Action<> onCancel) {
  // Holds copies of both actions, since it is called long after GetRetryAction has returned. The
  // text is made only then, from the error that actually occurred.
  return [=](const LoadErrorInfo& error) {
    Retry(GetText("root/download_error_title"), ConvertErrorMessage(error), onRetry, onCancel);
  };
}

std::string Root::ConvertErrorMessage(const LoadErrorInfo& error) {
  // The timeout text is added to the description, not put in its place, so the code or detail
  // stays visible.
  return DescribeLoadError(error) + (IsTimeoutError(error) ? GetText("root/download_error_timeout") : "");
}

}  // namespace tunora
