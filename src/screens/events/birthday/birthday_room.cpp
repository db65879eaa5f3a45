#include "screens/events/birthday/birthday_room.h"

#include "proxies/room/camp_proxy.h"
#include "records/birthday/birthday_room_dto.h"
#include "screens/events/birthday/birthday_room_manager.h"
#include "server/master/master_proxy.h"

namespace tunora {

DESCRIBE(BirthdayRoom) {}

Task BirthdayRoom::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  CampProxy& camps = GetProxy<CampProxy>();
  Shared<BirthdayRoomDTO> room;
  if (PrevSceneName() == SceneName::BirthdayRoom) {
    camps.SetBirthdayRoomCode(m_BirthdayRoomCode);
    room = BirthdayRoomDTO::FromMasters(m_BirthdayRoomCode, GetProxy<MasterProxy>());
  } else {
    const auto info = co_await camps.RequestBirthdayRoomInfo();
    // The root has told the player why, as with a room that is not open today, and leaves for the title.
    if (!info) co_return;
    room = *info;
  }
  co_await RequestPreload(room->AssetBundleNames());
  m_Manager = co_await RequestChangePage<BirthdayRoomManager>(ManagerAssetPath, false);
  m_Manager->SetDTO(room);
  m_IsFirstVisit = room->IsFirstVisit();
  SetBgmCode(room->BirthdayRoomMaster()->BgmFile());
}

void BirthdayRoom::SceneIn() {
  if (!m_Manager) return;
  // The room's camera fills the screen.
  HideBg();
  AddViewEventHandler(OnBackEvent, [this] { FadeOutAndReturnScene(false); });
  StartTask(BuildRoom());
}

Task BirthdayRoom::BuildRoom() {
  co_await m_Manager->BuildRoom();
  Super::SceneIn();
}

}  // namespace tunora
