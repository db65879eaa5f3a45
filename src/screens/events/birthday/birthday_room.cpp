#include "screens/events/birthday/birthday_room.h"

#include "engine/graphics/camera.h"
#include "engine/platform/screen.h"
#include "proxies/room/camp_proxy.h"
#include "records/birthday/birthday_room_dto.h"
#include "screens/events/birthday/birthday_room_manager.h"
#include "server/master/master_proxy.h"

namespace tunora {

namespace {

/// In pixels.
constexpr float ROOM_HALF_WIDTH = 640;
constexpr float ROOM_HALF_HEIGHT = 360;

}  // namespace

DESCRIBE(BirthdayRoom) { REQUIRED_FIELDS(m_RoomCamera); }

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
  FitRoomCamera();
  m_Manager = co_await RequestChangePage<BirthdayRoomManager>(ManagerAssetPath, false);
  m_Manager->SetDTO(room);
  m_IsFirstVisit = room->IsFirstVisit();
  SetBgmCode(room->BirthdayRoomMaster()->BgmFile());
}

void BirthdayRoom::SceneIn() {
  if (!m_Manager) return;
  // Beside the room on a screen wider than the menus.
  ShowBg();
  AddViewEventHandler(OnBackEvent, [this] { FadeOutAndReturnScene(false); });
  StartTask(BuildRoom());
}

void BirthdayRoom::FitRoomCamera() {
  const Vec2 screen = Screen::Size();
  m_RoomCamera->SetOrthographicSize(std::max(ROOM_HALF_HEIGHT, ROOM_HALF_WIDTH * screen.y / screen.x));
}

Task BirthdayRoom::BuildRoom() {
  co_await m_Manager->BuildRoom();
  Super::SceneIn();
}

}  // namespace tunora
