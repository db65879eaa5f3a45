#pragma once

#include <optional>

#include "scenes/view/base_page.h"
#include "screens/room/common/camp_object_room.h"
#include "screens/room/world/objects/camp_object_field.h"
#include "screens/room/world/objects/camp_object_placement.h"

namespace tunora {

class CampObject;
class CampObjectActions;
class CampObjectRecords;
class RoomObjectMasterDTO;

/// The way of a piece out of the room: put into the storage (one, or all of the ticked kinds, one after the other),
/// with the server told to forget what a producing piece makes; a piece new to the room dropped; and a bought piece
/// made the player's where it stands.
/// A component for the tasks that it runs and the callbacks that it binds to itself, which end with it; its owner
/// hands it all it works on.
class CampObjectStorage : public BasePage {
  COMPONENT(CampObjectStorage, BasePage);

 public:
  /// Shared with the objects: the hand, the records whose numbers and counts a put-away changes, the action cells
  /// that go with a piece; and what the field does and the folder of the placed objects.
  struct Parts {
    Shared<CampObjectHand> hand;
    CampObjectField field;
    Ref<GameObject> folder;
    Shared<CampObjectRecords> records;
    Shared<CampObjectActions> actions;
  };
  /// What the objects tell and do for the storage: whether the stored room is being laid out, the placed objects,
  /// the cells of the piece in hand freed, the size marker's panels taken away; of the works, whether a master is of
  /// an event that runs now, and the longest wait of the event's placed objects.
  struct Objects {
    std::function<bool()> isInitSetup;
    std::function<std::vector<Ref<CampObject>>()> placed;
    Action<bool> setCellsInHand;
    Action<> dropMarker;
    std::function<bool(const Shared<RoomObjectMasterDTO>&)> isEventObject;
    std::function<int()> longestEventWait;
  };
  void Setup(Parts parts, Objects objects);
  void SetRoom(const CampObjectRoom& room) { m_room = room; }
  void SetMenus(const CampObjectMenus& menus) { m_menu = menus; }

  /// Puts the object away (the given one, or the one in hand). `buy`: back for a purchase flow; `is_all`: one of all;
  /// `force_remove`: forced out, as when a stored object finds no place; `irregular`: the room load put it out. Cells
  /// are freed only where the object itself holds them. The player's own put-away saves the room before `end_func`.
  void ReceiptObject(bool buy, bool is_all, bool force_remove, bool irregular, Ref<CampObject> targetObject,
                     Action<> end_func);
  /// The object forced into the storage as `ReceiptObject` puts it, ending once it is away: a producing object once
  /// the server has answered its removal, which goes on as the room's own if the one who awaits it stops.
  Task ForceReceiptObject(Ref<CampObject> targetObject);
  /// Puts away every placed object of the ticked kinds, one after the other, then saves once.
  Task ReceiptAllCampObject(bool floor, bool wall, bool effect, Action<> done);
  void StartReceiptAll(bool floor, bool wall, bool effect, Action<> done);
  /// Unregisters a collect object, holding the room's save meanwhile; with `save` the room is saved before `end_func`.
  /// An event's object tells of the event's next notice once it is removed.
  Task RemoveCollectObject(Shared<CampObjectData> data, int room_object_id, bool save, Action<> end_func);
  /// Detaches and destroys the piece; the placed pieces' spots follow.
  void RemoveCampObject(const Ref<CampObject>& object);
  /// A piece new to the room leaves it: its action cells' motions and its number go with it.
  void DiscardObject(const Ref<CampObject>& object);
  /// The piece in hand now belongs to the player where it stands; the hand is emptied.
  void AdoptPurchasedObject();

 private:
  /// An object just taken out of the room, with the id of its collect that the server is still to forget (-1 for
  /// none).
  struct Receipt {
    Shared<CampObjectData> data;
    int collectId = -1;
  };
  /// The immediate part of a put-away (the given object or the one in hand, as `ReceiptObject` says); none without
  /// an object.
  std::optional<Receipt> TakeIntoStorage(bool buy, bool is_all, bool force_remove, Ref<CampObject> targetObject);
  /// A put-away that is one of all (`is_all`) or forced (`force_remove`), ending once the object is away: a producing
  /// object once the server has answered its removal, without a save, which the one who awaits it makes.
  Task PutIntoStorage(bool is_all, bool force_remove, Ref<CampObject> targetObject);
  /// Objects under an upgrade and boxes with items waiting stay when everything is put away.
  bool IsReceiptAllowed(const Ref<CampObject>& object) const;
  void SaveCampData(Action<> callback);
  void SetBaseUI(bool shown);
  bool InRoom() const { return static_cast<bool>(m_room.saves.save); }
  bool IsInitSetup() const { return m_objects.isInitSetup && m_objects.isInitSetup(); }
  void DropMarker() const {
    if (m_objects.dropMarker) m_objects.dropMarker();
  }

  Parts m_parts;
  Objects m_objects;
  CampObjectRoom m_room;
  CampObjectMenus m_menu;
};

}  // namespace tunora
