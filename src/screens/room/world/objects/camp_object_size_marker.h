#pragma once

#include "engine/core/component.h"
#include "screens/room/common/camp_object_room.h"

namespace tunora {

class CampObject;

/// What shows whether the object in hand can be set where it stands: its tint, the panels of its size under it (one
/// per cell that it takes on the floor, or per wall cell along its width) with the grid shown meanwhile, its pictures
/// lifted while it is in hand, and the alerts that say why it cannot be set. Its panels' templates come with its
/// layout.
class CampObjectSizeMarker : public Component {
  COMPONENT(CampObjectSizeMarker, Component);

 public:
  /// What the objects tell the marker: the object in hand; of the field, whether the room is full (no cell or no
  /// object more may be placed) and its grid shown (on the floor or the walls) or hidden; and the command bar's set
  /// button turned off or on.
  struct Objects {
    std::function<Ref<CampObject>()> inHand;
    std::function<bool()> roomFull;
    Action<bool, bool> showGrid;
    Action<bool> setButtonDisabled;
  };
  void Setup(Objects objects) { m_objects = std::move(objects); }
  void SetMenus(const CampObjectMenus& menus) { m_menu = menus; }

  /// White and blue panels when `enable`, else reddened with red panels; `set_alert` lets SetAlart say why.
  void ChangeObjectColor(const Ref<CampObject>& campObject, bool enable, bool set_alert);
  /// The alert of a full room, of a piece too large for its area, or of taken cells.
  void SetAlart();
  /// One panel per cell that the object in hand takes, or per wall cell along its width, with the grid shown.
  void CreateSizeObject();
  void MoveSizeObject(Vec3 pos);
  /// The panels turn with a floor piece, and the balloon of what it makes turns with them.
  void RotateSizePanel(Vec3 pos);
  void RotateSizeWall(Vec3 pos, bool right);
  void DestroySizeObject();
  /// Lifts the pictures of the object in hand, or puts them down.
  void ObjectPickupState(bool up);
  void SetCellsTaken(bool taken) { m_OccupancyObject = taken; }

 private:
  Ref<CampObject> InHand() const;

  // Set by the layout.
  Ref<GameObject> m_BaseSizePanel;
  Ref<GameObject> m_BaseSizeWall;

  Objects m_objects;
  CampObjectMenus m_menu;
  Ref<GameObject> m_SizeObject;
  bool m_ObjectEnable = false;
  bool m_OccupancyObject = false;
};

}  // namespace tunora
