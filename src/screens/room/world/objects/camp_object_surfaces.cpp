/*
 * Shows and lays floors and wallpapers across the room's areas, and keeps the records of those in
 * use in step. A preview floor in the shared hand is first loaded from its pack and shown on one
 * area; confirming then lays a code in every area the field's grid lists, and resetting drops what
 * is on show. Both confirm methods gather one old and one new code per area and end in
 * UpdateUsedWallData. Setup has to come first, since the hand and the records are used without a
 * null check.
 */
#include "screens/room/world/objects/camp_object_surfaces.h"

#include "records/room/room_object_master_dto.h"
#include "screens/room/world/field/camp_area.h"
#include "screens/room/world/field/camp_floor_data.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_packs.h"
#include "screens/room/world/objects/camp_object_records.h"
#include "server/load/assets_binder.h"

namespace tunora {

void CampObjectSurfaces::Setup(Parts parts, Objects objects) {
  m_parts = std::move(parts);
  m_objects = std::move(objects);
}

void CampObjectSurfaces::SetMenus(const CampObjectMenus& menus) {
  // Filled by position in the order of the Menus fields. Both are Action<bool>, so a swap would
  // still compile.
  m_menus = {menus.disableSetButton, menus.levelupAlert};
}

void CampObjectSurfaces::CreateNewFloorOn(const Ref<CampArea>& area) {
  const Ref<CampFloorData>& preview = m_parts.hand->floor;
  if (!preview || !preview->ObjectData() || !area) return;
  // Code and file are copied, because the binder may arrive after the hand has let go of this
  // preview. The callback holds copies of the area list and the menus too, and does not use this
  // object.
  const std::string code = preview->ObjectData()->Master().Code();
  const std::string file = preview->ObjectData()->Master().file_name();
  const auto create = [area, code, file, areas = m_parts.field.grid.areas,
                       menus = m_menus](const Shared<IAssetsBinder>& binder) {
    if (!binder || !area) return;
    const Ref<GameObject> floor =
        CampObjectPacks::LoadObjectData(*binder, file, CampObjectPacks::FloorPieceName(code, area->SizeType()));
    if (!floor) return;
    area->SetNewFloor(floor, true);
    // Runs after SetNewFloor, so the floor just shown is part of the check.
    LevelupObjectAlart(areas ? areas() : std::vector<Ref<CampArea>>{}, menus);
  };
  if (m_objects.withBinder) m_objects.withBinder(file, create);
}

void CampObjectSurfaces::LevelupObjectAlart(const std::vector<Ref<CampArea>>& areas, const Menus& menus) {
  const bool underLevelUp = std::ranges::any_of(areas, [](const Ref<CampArea>& area) {
    return area && area->GetFloor() && area->HasNewFloor() && area->CheckExistLevelupObject();
  });
  // With a new floor on show there is something to set, unless a piece levels up under it.
  if (menus.disableSetButton) menus.disableSetButton(underLevelUp);
  if (menus.levelupAlert) menus.levelupAlert(underLevelUp);
}

void CampObjectSurfaces::ConfirmNewFloorEverywhere(const std::string& code) {
  if (!m_parts.field) return;
  std::vector<std::string> before;
  std::vector<std::string> after;
  for (const Ref<CampArea>& area : m_parts.field.grid.areas()) {
    // The return value goes down as the old code, and the new one is read back only after the
    // confirm.
    before.push_back(area->ConfirmNewFloor(code, true));
    after.push_back(area->FloorObjectMasterCode());
  }
  UpdateUsedWallData(before, after);
}

void CampObjectSurfaces::ConfirmNewWallEverywhere(const std::string& code) {
  if (!m_parts.field) return;
  std::vector<std::string> before;
  std::vector<std::string> after;
  for (const Ref<CampArea>& area : m_parts.field.grid.areas()) {
    if (area->HasRemoveObject() && m_objects.forceOut) {
      for (const Ref<CampObject>& object : area->WallObjects()) m_objects.forceOut(object);
    }
    before.push_back(area->ConfirmNewWall(code, true));
    after.push_back(area->WallObjectMasterCode());
  }
  UpdateUsedWallData(before, after);
}

void CampObjectSurfaces::ResetNewFloorAndWall() {
  const CampObjectField& field = m_parts.field;
  if (!field) return;
  if (m_parts.hand->floor) {
    for (const Ref<CampArea>& area : field.grid.areas()) area->CancelNewFloor();
  } else if (m_parts.hand->wall) {
    for (const Ref<CampArea>& area : field.grid.areas()) area->CancelNewWall();
  } else {
    field.pictures.cancelImageChange();
  }
}

void CampObjectSurfaces::UpdateUsedWallData(const std::vector<std::string>& old_walls,
                                            const std::vector<std::string>& new_walls) {
  if (m_isVisit) return;
  // Old codes go first. From {A, B} to {B, B}, B is passed false once and then true twice, so its
  // last word is in use.
  for (const std::string& code : old_walls) m_parts.records->UpdateUsedWallContent(code, false);
  for (const std::string& code : new_walls) m_parts.records->UpdateUsedWallContent(code, true);
}

}  // namespace tunora
