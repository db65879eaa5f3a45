#pragma once

#include "presentation/chibi/chibi_chara_animation_holder.h"
#include "scenes/view/base_page.h"
#include "screens/room/common/camp_menu_state.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/common/camp_object_room.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_actions.h"
#include "screens/room/world/objects/camp_object_cells.h"
#include "screens/room/world/objects/camp_object_field.h"
#include "screens/room/world/objects/camp_object_intake.h"
#include "screens/room/world/objects/camp_object_packs.h"
#include "screens/room/world/objects/camp_object_placement.h"
#include "screens/room/world/objects/camp_object_records.h"
#include "screens/room/world/objects/camp_object_size_marker.h"
#include "screens/room/world/objects/camp_object_storage.h"
#include "screens/room/world/objects/camp_object_surfaces.h"
#include "screens/room/world/objects/camp_object_work.h"

namespace tunora {

class CampArea;
class CampFloorData;
class CampObject;
class CampObjectActionCell;
class CampShopBuyDTO;
class CampWallData;

/// The room's object controller: the placed objects, the records, what is in hand, and the wiring of its parts, each
/// handed what it uses: the records (the catalogues, the numbers and counts), the packs (the templates and the shared
/// atlas), the intake (what comes into hand from a record), the cells (the piece in hand on the grid and its set), the
/// storage (the way out of the room), the floors and wallpapers shown, the size marker (the tint, the panels and the
/// alerts), the placement (the state machine that the menus drive), the works and the action cells. It keeps the
/// operations that the scene and the menus call as one-line forwards.
class CampObjectManager : public BasePage {
  COMPONENT(CampObjectManager, BasePage);

 public:
  using CampObjectData = tunora::CampObjectData;

  using ControlState = CampObjectPlacement::ControlState;

  /// The catalogues, the numbers of the placed objects and their counts.
  CampObjectRecords& Records() { return *m_records; }
  /// The player's record of that object, as the scene, the lists and the shop ask for it.
  Shared<CampObjectData> GetCampObjectData(const std::string& code) const { return m_records->GetCampObjectData(code); }

  /// The player's placed objects in the folder's order; with `checkHash`, the one in hand left out.
  std::vector<Ref<CampObject>> GetAllCampObject(bool checkHash) const;
  /// Queues the room's save (after its quiet frames); `callback` runs once the queue has run empty.
  void SaveCampData(Action<> callback);
  std::vector<Ref<GameObject>> GetObjectPopupIconList() const;
  void ResetObjectState();

  using Room = CampObjectRoom;
  using Menus = CampObjectMenus;
  void SetRoom(Room room);

  /// What the field and the camera tell and do for the objects, which the scene builds from them: for the parts
  /// (`CampObjectField`, `CampObjectCamera`) and for each placed piece (`CampObject::Field`). Without it the parts
  /// work on no field: nothing is taken, shown or glided to.
  struct World {
    CampObjectField field;
    CampObjectCamera camera;
    CampObject::Field forObject;
  };
  /// Sets up the parts that work on them; the scene does so before it sets the room.
  void SetWorld(const World& world);

  /// The menus that follow the thing in hand; also opens the page's named events to the placed objects.
  void Initialize(Menus menus);
  /// The shop's and the storage's lists, which the records keep in step with the counts and the floors and
  /// wallpapers laid.
  void SetLists(CampObjectLists lists);

  // The placement state machine, done by its own part: menus ask for a state, and the next frame's step acts on it.
  /// One step; runs each frame, and for the tutorial's sequence.
  void ControlObject() { m_Placement->ControlObject(); }
  void ExecuteControlCancel(bool isMenuClose, bool update_cell_state) {
    m_Placement->ExecuteControlCancel(isMenuClose, update_cell_state);
  }
  bool IsPopupEnable() const { return m_Placement->IsPopupEnable(); }

  void ObjectQuantityUpdate(const Shared<CampObjectData>& data, int getNum, int useNum,
                            const Shared<CampShopBuyDTO>& shop_dto) {
    m_records->ObjectQuantityUpdate(data, getNum, useNum, shop_dto);
  }

  void SetCurrentControlState(ControlState state) { m_Placement->SetCurrentControlState(state); }
  /// A request for the next frame's step.
  void SetState(ControlState state) { m_Placement->SetState(state); }
  /// Placements build the stored room rather than follow the player.
  void SetIsInitSetup(bool value) { m_IsInitSetup = value; }
  bool IsInitSetup() const { return m_IsInitSetup; }
  /// The room is shown and nothing in it is edited: no tap selects a piece, while the works still take theirs.
  void SetIsViewer(bool viewer) { m_IsViewer = viewer; }
  bool IsViewer() const { return m_IsViewer; }
  void SetIsShopObjectControl(bool value) { m_hand->fromShop = value; }
  const Ref<CampObject>& CurrentObject() const { return m_hand->object; }
  // The floor and wallpaper previews in hand.
  const Ref<CampFloorData>& CurrentFloorData() const { return m_hand->floor; }
  const Ref<CampWallData>& CurrentWallData() const { return m_hand->wall; }
  /// A touch began on the object in hand, so a drag moves it.
  bool IsObjectDrag() const { return m_hand->drag; }
  void SetIsObjectDrag(bool drag) { m_hand->drag = drag; }
  const Ref<GameObject>& GetObjectFolder() const { return m_ObjectFolder; }

  // What comes into hand from a record, done by its own part.
  /// Loads the record's pack unless the scene holds it, and hands on what it made: none for a missing asset, or when
  /// a thing of that kind is in hand already.
  void AddObject(const Shared<CampObjectData>& objectData, Action<Ref<GameObject>> callback) {
    m_Intake->AddObject(objectData, std::move(callback));
  }
  /// The same for the room's load (SetIsInitSetup), as a task that ends once `made` has the piece.
  Task MakeStoredObject(Shared<CampObjectData> objectData, Action<Ref<GameObject>> made) {
    return m_Intake->MakeStoredObject(std::move(objectData), std::move(made));
  }
  /// A piece of furniture for viewer mode, made without the loading view.
  void AddViewerObject(const Shared<CampObjectData>& objectData, Action<Ref<GameObject>> callback) {
    m_Intake->AddViewerObject(objectData, std::move(callback));
  }

  // The packs and their templates, kept by their own part.
  const Ref<CampObjectPacks>& Packs() const { return m_Packs; }
  /// An icon held in an object's own pack, the pack loaded first when the scene has none for it; none when missing.
  void LoadIconTexture(const std::string& prefabName, const std::string& iconName, Action<Shared<Texture>> res) {
    m_Packs->LoadIconTexture(prefabName, iconName, std::move(res));
  }
  /// The area's floor and wallpaper as the stored room has them.
  Task CreateFloorData(Ref<CampArea> area, std::string floorCode) {
    return m_Packs->CreateFloorData(std::move(area), std::move(floorCode));
  }
  Task CreateWall(Ref<CampArea> area, std::string wallName) {
    return m_Packs->CreateWall(std::move(area), std::move(wallName));
  }

  // The piece in hand on the grid, done by its own part.
  void MoveObject(Vec2 cellID, bool setCheck) { m_Cells->MoveObject(cellID, setCheck); }
  void MoveWallObject(Vec2 cellID, bool setCheck) { m_Cells->MoveWallObject(cellID, setCheck); }
  /// False when it cannot be set where it is.
  bool SetObject(bool set_effect) { return m_Cells->SetObject(set_effect); }
  bool SetWallObject(bool set_effect) { return m_Cells->SetWallObject(set_effect); }

  // The way of a piece out of the room, done by its own part.
  void ReceiptObject(bool buy, bool is_all, bool force_remove, bool irregular, Ref<CampObject> targetObject,
                     Action<> end_func) {
    m_Storage->ReceiptObject(buy, is_all, force_remove, irregular, std::move(targetObject), std::move(end_func));
  }
  Task ForceReceiptObject(Ref<CampObject> targetObject) {
    return m_Storage->ForceReceiptObject(std::move(targetObject));
  }
  void StartReceiptAll(bool floor, bool wall, bool effect, Action<> done) {
    m_Storage->StartReceiptAll(floor, wall, effect, std::move(done));
  }

  // The floors and wallpapers that the room shows, kept by their own part.
  /// Their records are marked in use.
  void UpdateUsedWallData(const std::vector<std::string>& old_walls, const std::vector<std::string>& new_walls) {
    m_surfaces.UpdateUsedWallData(old_walls, new_walls);
  }
  /// Drops the new floor, wallpaper, background or foundation on show.
  void ResetNewFloorAndWall() { m_surfaces.ResetNewFloorAndWall(); }

  // The works of the placed objects, done by their own part.
  void RequestCampObjectLevelup() {
    if (m_Work) m_Work->RequestCampObjectLevelup();
  }
  void RequestCampObjectLevelupCancel() {
    if (m_Work) m_Work->RequestCampObjectLevelupCancel();
  }
  void RestoreObjectTimers() {
    if (m_Work) m_Work->RestoreObjectTimers();
  }
  /// Whether the limited effect of the object in hand works now; false for one without.
  bool CheckLimitedWorkState() { return m_Work && m_Work->CheckLimitedWorkState(); }
  /// After a piece bought where it stands: the server starts counting what it makes, or what it hands out.
  void SetupWorksOfPieceInHand() {
    if (!m_Work) return;
    m_Work->SetupPresentBox();
    m_Work->SetupTimeLimitObject();
  }

  /// Finishes a floor, wallpaper, background or foundation that was bought (or, in the tutorial, taken) to stay.
  void LateSetupObject(bool /*IsFloorChkFlg*/, bool isPurchase) { m_Placement->LateSetupObject(isPurchase); }
  /// The piece in hand now belongs to the player where it stands; the hand is emptied.
  void AdoptPurchasedObject() { m_Storage->AdoptPurchasedObject(); }

  // The action cells of the objects and the object clips that the figures play at them, kept by their own part.
  void CreateActionOrder(int pattern, const Ref<CampObjectActionCell>& actionCell) {
    m_actions->CreateActionOrder(pattern, actionCell);
  }
  void AddChibiCharaAnimation(const std::string& chara_code, const std::string& state_code,
                              const AnimationClips& clips) {
    m_actions->AddChibiCharaAnimation(chara_code, state_code, clips);
  }
  void ClearOjectAnimationDictionary() { m_actions->ClearOjectAnimationDictionary(); }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  /// The placed objects' growth and present boxes ask for their popups, saves and finishes by view events.
  void RegisterWorkEvents();
  CampObjectWork::Objects WorkObjects();
  CampObjectSizeMarker::Objects MarkerObjects(const CampObjectField& field);
  CampObjectPlacement::Objects PlacementObjects();
  CampObjectIntake::Objects IntakeObjects();
  CampObjectCells::Marker CellsMarker();
  CampObjectCells::Objects CellsObjects();
  CampObjectStorage::Objects StorageObjects();

  /// The scene has handed what it tells and does.
  bool InRoom() const { return static_cast<bool>(m_room.saves.save); }

  // Set by the scene's layout; the parts that it leaves out are made bare.
  Ref<GameObject> m_ObjectFolder;
  Ref<CampObjectSizeMarker> m_SizeMarker;
  Ref<CampObjectPlacement> m_Placement;
  Ref<CampObjectWork> m_Work;
  Ref<CampObjectPacks> m_Packs;
  Ref<CampObjectCells> m_Cells;
  Ref<CampObjectStorage> m_Storage;
  Ref<CampObjectIntake> m_Intake;

  /// Shared with the parts, as the hand is.
  Shared<CampObjectRecords> m_records = MakeShared<CampObjectRecords>();
  bool m_IsInitSetup = false;
  bool m_IsViewer = false;
  /// Shared with the placement.
  Shared<CampObjectHand> m_hand = MakeShared<CampObjectHand>();
  Room m_room;
  Menus m_menu;
  Shared<CampObjectActions> m_actions = MakeShared<CampObjectActions>();
  CampObjectSurfaces m_surfaces;
};

}  // namespace tunora
