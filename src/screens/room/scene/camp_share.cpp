/*
 * Ties the capture, the server's answer and the loading view into one chain of callbacks.
 * ShareScreenShot hands the capture a confirm step, a failure step and a notice of the folder;
 * confirm starts ConfirmShare, which ends in the finish step that lets the capture share its file.
 */
#include "screens/room/scene/camp_share.h"

#include "engine/format/format.h"
#include "engine/format/strings.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/root/root_proxy.h"
#include "screens/room/common/camp_event.h"
#include "screens/room/scene/camp_screen_shot_capture.h"

namespace tunora {

DESCRIBE(CampShare) { REQUIRED_FIELDS(m_capture); }

void CampShare::OnCreate() {
  Super::OnCreate();
  AddViewEventHandler(CampEvent::ShareCampScreenShot, &CampShare::ShareScreenShot);
}

void CampShare::Setup(Room room) {
  m_room = std::move(room);
  m_capture->SetCanvas(m_room.canvas);
}

void CampShare::ShareScreenShot() {
  // One hold on the loading view serves both endings: finish and failed each release it before
  // they go on.
  const Action<> loaded = HoldLoadingView().AsCallback();
  const Action<> finish = Bind(this, [this, loaded] {
    loaded();
    m_capture->FinishAPIRequest();
  });
  const Action<> confirm = Bind(this, [this, finish] { StartTask(ConfirmShare(finish)); });
  const Action<> failed = Bind(this, [this, loaded] {
    loaded();
    m_room.okDialog(LocalizationManager::GetText("common/error"),
                    LocalizationManager::GetText("camp_main_menu/share_not_saved"), {});
  });
  // Without a share sheet to show it, the player is told where the picture went.
  const Action<std::string> kept = Bind(this, [this](const std::string& folder) {
    m_room.okDialog("", Format(LocalizationManager::GetText("camp_main_menu/share_kept"), folder), {});
  });
  m_capture->ShareCaptureImage(confirm, failed, kept);
}

Task CampShare::ConfirmShare(Action<> finish) {
  const auto objection = co_await RootProxy()->RequestConfirmTwitter();
  if (!objection) co_return;
  if (objection->empty()) co_return finish();
  // The text carries line breaks as a backslash and an n, which become real ones here. The share
  // goes on after the objection too, once OK is tapped.
  m_room.okDialog(" ", ReplaceAll(*objection, "\\n", "\n"), finish);
}

}  // namespace tunora
