#pragma once

#include "screens/room/common/camp_object_room.h"
#include "screens/room/world/objects/camp_object_field.h"
#include "screens/room/world/objects/camp_object_placement.h"

namespace tunora {

class CampObjectRecords;
class IAssetsBinder;

/// The floors and wallpapers that the room shows: the new floor shown on an area where its preview is dropped, a new
/// floor or wallpaper laid in every area, the new ones on show dropped, and the records of those in use.
class CampObjectSurfaces {
 public:
  /// Shared with the objects: the hand, whose preview is laid, and the records that count the floors and wallpapers
  /// in use; and what the field does.
  struct Parts {
    Shared<CampObjectHand> hand;
    CampObjectField field;
    Shared<CampObjectRecords> records;
  };
  /// What the objects do for the floors and wallpapers: a pack's binder (at once or once loaded), and a piece forced
  /// into the storage.
  struct Objects {
    Action<std::string, Action<Shared<IAssetsBinder>>> withBinder;
    Action<Ref<CampObject>> forceOut;
  };
  void Setup(Parts parts, Objects objects);
  /// A visit counts nothing in use.
  void SetRoom(const CampObjectRoom& room) { m_isVisit = room.state.isVisit; }
  void SetMenus(const CampObjectMenus& menus);

  /// The area under a dropped floor preview shows the new floor. A new floor cannot be laid under a piece that is
  /// levelling up: while one on show covers such a piece, the set button takes no taps and the alert says why.
  void CreateNewFloorOn(const Ref<CampArea>& area);
  /// A new floor or wallpaper goes into every area; the records of the old and new ones learn it. A wallpaper with
  /// nowhere to hang anything takes down what hung on the old one.
  void ConfirmNewFloorEverywhere(const std::string& code);
  void ConfirmNewWallEverywhere(const std::string& code);
  /// Drops the new floor, wallpaper, background or foundation on show.
  void ResetNewFloorAndWall();
  /// The floors and wallpapers that the room shows now: their records are marked in use.
  void UpdateUsedWallData(const std::vector<std::string>& old_walls, const std::vector<std::string>& new_walls);

 private:
  Parts m_parts;
  Objects m_objects;
  /// What the main menu does for a new floor on show: its set button taking no taps (true) or taps, and the alert of
  /// a piece levelling up under it.
  struct Menus {
    Action<bool> disableSetButton;
    Action<bool> levelupAlert;
  };
  /// Looks over the areas that show a new floor for a piece levelling up under it.
  static void LevelupObjectAlart(const std::vector<Ref<CampArea>>& areas, const Menus& menus);

  bool m_isVisit = false;
  Menus m_menus;
};

}  // namespace tunora
