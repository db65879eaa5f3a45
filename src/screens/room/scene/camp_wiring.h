#pragma once

#include "screens/room/characters/camp_characters.h"
#include "screens/room/popups/pop_up_manager.h"
#include "screens/room/popups/shop/camp_shop.h"
#include "screens/room/scene/camp_manager.h"
#include "screens/room/scene/camp_rooms.h"
#include "screens/room/scene/camp_share.h"
#include "screens/room/scene/camp_thumbnails.h"
#include "screens/room/scene/camp_tutorial.h"
#include "screens/room/visit/camp_visit.h"
#include "screens/room/work/camp_production.h"
#include "screens/room/world/field/camp_camera_manager.h"
#include "screens/room/world/field/camp_field_manager.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"
#include "screens/room/world/objects/camp_object_manager.h"

namespace tunora {

class RoomObjectMasterDTO;

/// The room's composition root: what the scene hands each of its parts, the managers of the world and the interface,
/// built in one place from the parts that the scene's layout binds and from what the scene keeps (the rooms' record,
/// the funds, the save queue, the lesson). No part is handed the scene or a sibling: each gets values and callbacks.
/// The scene calls these as its start-up sets each part up (`CampManager::Initialize`).
class CampWiring {
 public:
  static CampCameraManager::Room CameraRoom(CampManager& scene);
  /// What the room's objects tell and do for the field.
  static CampFieldManager::Objects FieldObjects(CampManager& scene);
  /// What the camera tells the field: what lies under the finger.
  static CampFieldManager::Camera FieldCamera(CampManager& scene);
  static CampChibiCharaManager::Room FiguresRoom(CampManager& scene);
  /// What the field and the camera tell and do for the figures, each figure's grid and camera among it.
  static CampChibiCharaManager::World FiguresWorld(CampManager& scene);
  /// With the requests of the placed objects, which the works hand on.
  static CampObjectManager::Room ObjectsRoom(CampManager& scene);
  /// What the field and the camera tell and do for the objects.
  static CampObjectManager::World ObjectsWorld(CampManager& scene);
  static CampCharacters::Room CharactersRoom(CampManager& scene);
  static CampProduction::Room ProductionRoom(CampManager& scene);
  static CampShop::Room ShopRoom(CampManager& scene);
  static CampRooms::Room RoomsRoom(CampManager& scene);
  static CampVisit::Room VisitRoom(CampManager& scene);
  static CampShare::Room ShareRoom(CampManager& scene);
  static CampTutorial::Room TutorialRoom(CampManager& scene);
  /// What the scene and its parts tell and do for the interface that the popups build, and how the main canvas that
  /// they load is taken: the canvas is set up with it, the main menu that it gives with the room's part of it, and the
  /// command bar and the objects with that menu and the popups.
  static PopUpManager::Room InterfaceRoom(CampManager& scene);

 private:
  using ObjectMastersQuery = std::function<const std::map<std::string, Shared<RoomObjectMasterDTO>>&()>;
  /// The room objects' masters by code, as the scene keeps them; none once the scene has gone.
  static ObjectMastersQuery ObjectMasters(CampManager& scene);
  /// Until the global menu stands over the scene, as a task of its own; at once without the scene.
  static Task UntilMenuStandsOver(Ref<CampManager> scene);
  /// The lesson's save of the room, as a task of its own; at once without the scene.
  static Task SaveLessonRoomOf(Ref<CampManager> scene);
};

}  // namespace tunora
