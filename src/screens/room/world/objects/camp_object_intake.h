#pragma once

#include "scenes/view/base_page.h"
#include "screens/room/common/camp_object_room.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_field.h"
#include "screens/room/world/objects/camp_object_placement.h"

namespace engine {
class SpriteAtlas;
}  // namespace engine

namespace tunora {

class CampObjectActions;
class CampObjectRecords;
class IAssetsBinder;
struct CampObjectPopupMakers;

/// What comes into hand from a record: a piece made from its pack and set up, with its number, action cells, growth
/// and count-downs; the preview of a floor or wallpaper, hidden until its tile is dragged onto an area; or a
/// background or foundation put on show. Only one thing of a kind is in hand at a time.
/// A component for the callbacks that it binds to itself, which end with it; its owner hands it all it works on.
class CampObjectIntake : public BasePage {
  COMPONENT(CampObjectIntake, BasePage);

 public:
  using ControlState = CampObjectPlacement::ControlState;

  /// Shared with the objects: the hand, the records that give a piece its number, the action cells that it gets; what
  /// the field and the camera do, what each piece is told of the field, the folder of the placed objects and the node
  /// that holds the previews.
  struct Parts {
    Shared<CampObjectHand> hand;
    CampObjectField field;
    CampObjectCamera camera;
    CampObject::Field forObject;
    Ref<GameObject> folder;
    Ref<GameObject> previews;
    Shared<CampObjectRecords> records;
    Shared<CampObjectActions> actions;
  };
  /// What the objects tell and do for the intake: whether the stored room is being laid out or only shown, the placed
  /// objects, the placement's state; of the packs, a pack's binder (at once or once loaded), a pack kept, the shared
  /// atlas; of the works, the makers of a piece's popups and whether a collect is under way; and of the cells, the
  /// first place of a new floor piece (its cell and size) and of a new wall piece (its size).
  struct Objects {
    std::function<bool()> isInitSetup;
    std::function<bool()> isViewer;
    std::function<std::vector<Ref<CampObject>>()> placed;
    Action<ControlState> setState;
    Action<std::string, Action<Shared<IAssetsBinder>>> withBinder;
    std::function<Task(std::string)> keepPack;
    std::function<Shared<engine::SpriteAtlas>()> atlas;
    std::function<CampObjectPopupMakers()> popupMakers;
    std::function<Shared<bool>()> collecting;
    Action<Ref<CampObject>, Vec2, Vec2> placeNewPiece;
    Action<Ref<CampObject>, Vec2> hangNewPiece;
  };
  void Setup(Parts parts, Objects objects);
  void SetRoom(const CampObjectRoom& room) { m_room = room; }
  void SetMenus(const CampObjectMenus& menus) { m_menu = menus; }

  /// Loads the record's pack unless the scene holds it, and hands on what it made: none for a missing asset, or when
  /// a thing of that kind is in hand already.
  void AddObject(const Shared<CampObjectData>& objectData, Action<Ref<GameObject>> callback);
  /// The same for the room's load (the stored room being laid out), under the load's own loading view, as a task that
  /// ends once `made` has the piece.
  Task MakeStoredObject(Shared<CampObjectData> objectData, Action<Ref<GameObject>> made);
  /// A piece of furniture for viewer mode: its pack loaded unless the scene holds it, and the piece made and set up
  /// as any other, with no loading view; none for a missing asset.
  void AddViewerObject(const Shared<CampObjectData>& objectData, Action<Ref<GameObject>> callback);

 private:
  /// A thing of the record's kind is in hand already.
  bool HoldsKindOf(const CampObjectData& objectData) const;
  void LoadObject(const Shared<IAssetsBinder>& binder, const Shared<CampObjectData>& objectData,
                  Action<Ref<GameObject>> callback);
  void LoadViewerObject(const Shared<IAssetsBinder>& binder, const Shared<CampObjectData>& objectData,
                        Action<Ref<GameObject>> callback);
  /// The piece made from the pack, set up on the floor or on a wall; a new wall piece waits for the camera's turn.
  void InitCampObject(const Shared<CampObjectData>& objectData, const Ref<CampObject>& object,
                      Action<Ref<GameObject>> callback);
  void SetupCommon(const Ref<CampObject>& obj, const Shared<CampObjectData>& data);
  void SetupCampObject(const Ref<CampObject>& obj, const Shared<CampObjectData>& data);
  void SetupCampWallObject(const Ref<CampObject>& obj, const Shared<CampObjectData>& data);
  /// The floor or wallpaper in hand, hidden until its tile is dragged onto an area; the menus step aside for it.
  void InitCampFloorData(const Shared<CampObjectData>& objectData, const Ref<CampFloorData>& preview);
  void InitCampWallData(const Shared<CampObjectData>& objectData, const Ref<CampWallData>& preview);
  void SetControlState(ControlState state);
  void SetBaseUI(bool shown);
  bool IsInitSetup() const { return m_objects.isInitSetup && m_objects.isInitSetup(); }

  Parts m_parts;
  Objects m_objects;
  CampObjectRoom m_room;
  CampObjectMenus m_menu;
};

}  // namespace tunora
