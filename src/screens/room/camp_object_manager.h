#pragma once

#include <map>

#include "presentation/chibi/chibi_chara_animation_holder.h"
#include "scenes/view/base_page.h"
#include "screens/room/camp_menu_state.h"
#include "screens/room/camp_object_actions.h"
#include "screens/room/camp_object_data.h"
#include "screens/room/camp_object_records.h"
#include "screens/room/camp_object_room.h"
#include "screens/room/camp_object_work.h"

namespace engine {
class Animator;
class SpriteAtlas;
}  // namespace engine

namespace tunora {

class CampArea;
class CampCameraManager;
class CampFieldManager;
class CampFloorData;
class CampObject;
class CampObjectActionCell;
class CampObjectControlMenu;
class CampObjectLevelupPopup;
class CampObjectPresentBox;
class CampObjectReceiveItemPopup;
class CampOjbectTimeLimitReceiveItemPopup;
class CampShopBuyDTO;
class CampWallData;
class IAssetsBinder;
class RoomActionCellMasterDTO;

/// The room's object controller: the catalogues of the player's and the shop's objects, the per-room object IDs, the
/// loading of objects, floors, wallpapers, backgrounds and pedestals from their packs, and the placement of the thing
/// in hand. The placement state machine itself comes with the placement controller.
class CampObjectManager : public BasePage {
  COMPONENT(CampObjectManager, BasePage);

 public:
  using CampObjectData = tunora::CampObjectData;

  enum class ControlState {
    STATE_NONE = -1,
    STATE_SELECT,
    STATE_SELECTED,
    STATE_MOVE,
    STATE_INFO,
    STATE_RECEIPT,
    STATE_CANCEL,
    STATE_ROTATE,
    STATE_LEVELUP,
    STATE_LEVELUP_CANCEL,
    STATE_LEVELUP_COMPLETE,
    STATE_FLOOR_OBJECT_SET,
    STATE_WALL_OBJECT_SET,
    STATE_PURCHASE_CHECK,
    STATE_FLOOR_CHANGE,
    STATE_WALL_CHANGE,
    STATE_FOUNDATION_CHANGE,
    STATE_BG_CHANGE,
    STATE_WALL_CHANGE_ALART,
    STATE_SELECT_CANCEL,
  };

  static constexpr char ObjectAssetBundlePath[] = "in_game/camp/objects/prefab/";

  /// The catalogues, the numbers of the placed objects and their counts.
  CampObjectRecords& Records() { return m_records; }
  const CampObjectRecords& Records() const { return m_records; }
  // The records that the scene, the lists and the shop ask for by these names.
  void AddCampObjectData(const Shared<RoomObjectMasterDTO>& master, Shared<CampObjectData> data) {
    m_records.AddCampObjectData(master, std::move(data));
  }
  Shared<CampObjectData> GetCampObjectData(const std::string& code) const { return m_records.GetCampObjectData(code); }
  std::vector<Shared<CampObjectData>> GetCampObjectDataList() const { return m_records.GetCampObjectDataList(); }
  void AddCampShopObjectData(const std::string& key, Shared<CampObjectData> data) {
    m_records.AddCampShopObjectData(key, std::move(data));
  }
  Shared<CampObjectData> GetCampShopObjectData(const std::string& key) const {
    return m_records.GetCampShopObjectData(key);
  }
  std::vector<Shared<CampObjectData>> GetCampShopObjectDataList() const {
    return m_records.GetCampShopObjectDataList();
  }
  void UpdateCampShopObjectData(const std::string& key, int statusType) {
    m_records.UpdateCampShopObjectData(key, statusType);
  }

  /// The player's placed objects in the folder's order; with `checkHash`, the one in hand left out.
  std::vector<Ref<CampObject>> GetAllCampObject(bool checkHash) const;
  std::vector<std::string> GetStatusUpObjectList() const;
  /// Queues the room's save (after its quiet frames); `callback` runs once the queue has run empty.
  void SaveCampData(Action<> callback);
  std::vector<Ref<GameObject>> GetObjectPopupIconList() const;
  void ResetObjectState();

  using Room = CampObjectRoom;
  using Menus = CampObjectMenus;
  void SetRoom(Room room);

  /// The menus that follow the thing in hand; also opens the page's named events to the placed objects.
  void Initialize(Menus menus, Ref<CampObjectControlMenu> controlMenu);

  // The placement state machine: menus ask for a state, and the next frame's step acts on it.
  /// One step; runs each frame, and for the tutorial's sequence.
  void ControlObject();
  /// Abandons what is in hand: a new piece goes, a placed one goes back where and as it stood.
  void ExecuteControlCancel(bool isMenuClose, bool update_cell_state);
  /// Reopens the list the thing in hand came from, unless `isMenuClose`.
  void MenuControl(bool isMenuClose);
  bool IsRelease() const;
  Ref<GameObject> GetTapObject() const;
  /// Nothing in hand and no picture change waiting: taps on objects' popups may count.
  bool IsPopupEnable() const;
  bool IsAllNewWall() const;
  /// A tapped node of another object, selected once the one in hand is back.
  const Ref<GameObject>& AlternateObject() const { return m_AlternateObject; }
  const Ref<CampObjectControlMenu>& ObjectControlMenu() const { return m_ObjectControlMenu; }
  void SetObjectControlMenu(Ref<CampObjectControlMenu> menu) { m_ObjectControlMenu = std::move(menu); }

  void UpdateCampObjectData(const Shared<CampObjectData>& data, const Shared<CampShopBuyDTO>& buy) {
    m_records.UpdateCampObjectData(data, buy);
  }
  void ObjectQuantityUpdate(const Shared<CampObjectData>& data, int getNum, int useNum,
                            const Shared<CampShopBuyDTO>& shop_dto) {
    m_records.ObjectQuantityUpdate(data, getNum, useNum, shop_dto);
  }

  ControlState CurrentControlState() const { return m_ControlState; }
  void SetCurrentControlState(ControlState state) { m_ControlState = state; }
  /// A request for the next frame's step.
  void SetState(ControlState state) { m_NextState = state; }
  void SetState(int state) { SetState(static_cast<ControlState>(state)); }
  ControlState NextState() const { return m_NextState; }
  /// Placements build the stored room rather than follow the player.
  bool IsInitSetup() const { return m_IsInitSetup; }
  void SetIsInitSetup(bool value) { m_IsInitSetup = value; }
  bool IsViewer() const { return m_IsViewer; }
  bool IsShopObjectControl() const { return m_IsShopObjectControl; }
  void SetIsShopObjectControl(bool value) { m_IsShopObjectControl = value; }
  const Ref<CampObject>& CurrentObject() const { return m_CurrentObject; }
  void SetCurrentObject(Ref<CampObject> object) { m_CurrentObject = std::move(object); }
  // The floor and wallpaper previews in hand.
  const Ref<CampFloorData>& CurrentFloorData() const { return m_CurrentFloorData; }
  void SetCurrentFloorData(Ref<CampFloorData> floor) { m_CurrentFloorData = std::move(floor); }
  const Ref<CampWallData>& CurrentWallData() const { return m_CurrentWallData; }
  void SetCurrentWallData(Ref<CampWallData> wall) { m_CurrentWallData = std::move(wall); }
  /// A touch began on the object in hand, so a drag moves it.
  bool IsObjectDrag() const { return m_CanObjectDrag; }
  void SetIsObjectDrag(bool drag) { m_CanObjectDrag = drag; }
  const Ref<GameObject>& GetObjectFolder() const { return m_ObjectFolder; }

  // Loading.
  /// Loads the record's pack unless the scene holds it, and hands on what it made: none for a missing asset, or when
  /// a thing of that kind is in hand already.
  void AddObject(const Shared<CampObjectData>& objectData, Action<Ref<GameObject>> callback);
  void LoadObject(const Shared<IAssetsBinder>& binder, const Shared<CampObjectData>& objectData,
                  Action<Ref<GameObject>> callback);
  /// The scene keeps the pack's binder under the pack's name.
  void LoadAssetBundle(const std::string& prefabName, Action<Shared<IAssetsBinder>> bin);
  /// Copies the pictures of the furniture of these held packs, term marks too, onto the room's atlas, and has their
  /// templates draw from it: the bodies that stand side by side then share draw calls.
  void ShareObjectPictures(const std::vector<std::string>& packs);
  /// Template `prefabName` of pack `assetName`, named after it; none when missing.
  static Ref<GameObject> LoadObjectData(IAssetsBinder& binder, const std::string& assetName,
                                        const std::string& prefabName);
  static Ref<GameObject> LoadObjectData(IAssetsBinder& binder, const CampObjectData& objectData);
  /// A term-mark view of the object keeps the binder, to load the marks with.
  static Ref<CampObject> LoadCampObject(const Shared<IAssetsBinder>& binder, const std::string& prefabName);
  static Ref<CampWallData> LoadWallData(IAssetsBinder& binder, const CampObjectData& objectData);
  static Ref<CampFloorData> LoadFloorData(IAssetsBinder& binder, const CampObjectData& objectData);
  /// The floor or wallpaper in hand, hidden until its tile is dragged onto an area; the menus step aside for it.
  void InitCampFloorData(const Shared<CampObjectData>& objectData, const Ref<CampFloorData>& preview);
  void InitCampWallData(const Shared<CampObjectData>& objectData, const Ref<CampWallData>& preview);
  /// The template of an area's floor: the floor's file and the area's size.
  static std::string FloorPieceName(const std::string& floorCode, int sizeType);
  /// The area's floor as the stored room has it: the floor's piece for the area's size, as the area's new floor.
  void CreateFloorData(const Ref<CampArea>& area, const std::string& floorCode, Action<> func);
  /// The area's wallpaper as the stored room has it; nothing for an empty name.
  void CreateWall(const Ref<CampArea>& area, const std::string& wallName, Action<> func);

  // Placement of the object in hand.
  void MoveObject(Vec2 cellID, bool setCheck);
  void MoveWallObject(Vec2 cellID, bool setCheck);
  /// False when it cannot be set where it is.
  bool SetObject(bool set_effect);
  bool SetWallObject(bool set_effect);
  void SetObjectOccupancy(bool state);
  void CheckWallParam(bool& right, int& index, int& wid, bool& reverse) const;
  /// Clamps each coordinate to the grid.
  static void AdjustPosition(Vec2& cellID);
  void RemoveCampObject(const Ref<CampObject>& object);

  // What shows whether the object in hand can be set: its tint, the panels of its size under it and the alerts.
  /// White and blue panels when `enable`, else reddened with red panels; `set_alert` lets SetAlart say why.
  void ChangeObjectColor(const Ref<CampObject>& campObject, bool enable, bool set_alert);
  void SetAlart();
  /// One panel per cell that the object in hand takes, or per wall cell along its width, with the grid shown.
  void CreateSizeObject();
  void MoveSizeObject(Vec3 pos);
  void RotateSizePanel(Vec3 pos);
  void RotateSizeWall(Vec3 pos, bool right);
  void DestroySizeObject();
  const Ref<GameObject>& SizeObject() const { return m_SizeObject; }
  /// Lifts the pictures of the object in hand, or puts them down.
  void ObjectPickupState(bool up);
  bool IsObjectEnable() const { return m_ObjectEnable; }
  /// Puts the object away (the given one, or the one in hand). `buy`: back for a purchase flow; `is_all`: one of all;
  /// `force_remove`: forced out, as when a stored object finds no place; `irregular`: the room load put it out. Cells
  /// are freed only where the object itself holds them. The player's own put-away saves the room before `end_func`.
  void ReceiptObject(bool buy, bool is_all, bool force_remove, bool irregular, Ref<CampObject> targetObject,
                     Action<> end_func);
  /// Puts away every placed object of the ticked kinds, one after the other, then saves once.
  Task ReceiptAllCampObject(bool floor, bool wall, bool effect, Action<> done);
  void StartReceiptAll(bool floor, bool wall, bool effect, Action<> done);
  /// Objects under an upgrade and boxes with items waiting stay when everything is put away.
  bool IsReceiptAllowed(const Ref<CampObject>& object) const;
  /// The floors and wallpapers that the room shows now: their records are marked in use.
  void UpdateUsedWallData(const std::vector<std::string>& old_walls, const std::vector<std::string>& new_walls);

  // The works of the placed objects, done by their own part.
  const Ref<CampObjectWork>& Work() const { return m_Work; }
  void RequestCampObjectLevelup();
  void RequestCampObjectLevelupCancel();
  void RestoreObjectTimers();
  /// Unregisters a collect object, holding the room's save meanwhile; with `save` the room is saved before `end_func`.
  void RequestRemoveCollectObject(const std::string& code, int room_object_id, bool save, Action<> end_func);

  /// Finishes a floor, wallpaper, background or foundation that was bought (or, in the tutorial, taken) to stay.
  void LateSetupObject(bool IsFloorChkFlg, bool isPurchase);
  /// Drops the new floor, wallpaper, background or foundation on show.
  void ResetNewFloorAndWall();
  /// The piece in hand now belongs to the player where it stands; the hand is emptied.
  void AdoptPurchasedObject();

  // The action cells of the objects and the object clips that the figures play at them, kept by their own part.
  CampObjectActions& Actions() { return m_actions; }
  void CreateActionOrder(int pattern, const Ref<CampObjectActionCell>& actionCell) {
    m_actions.CreateActionOrder(pattern, actionCell);
  }
  void AddChibiCharaAnimation(const std::string& chara_code, const std::string& state_code,
                              const AnimationClips& clips) {
    m_actions.AddChibiCharaAnimation(chara_code, state_code, clips);
  }
  AnimationClips GetChibiCharaAnimation(const std::string& chara_code, const std::string& state_code) const {
    return m_actions.GetChibiCharaAnimation(chara_code, state_code);
  }
  void ClearOjectAnimationDictionary() { m_actions.ClearOjectAnimationDictionary(); }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void SwitchMenu(CampMenuType type, int pattern = -1);
  void SelectTappedObject();
  void StepSelected();
  void StepMove();
  void StepLevelupMenu();
  void StepFloorObjectSet();
  void StepPurchaseCheck();
  void StepFloorChange();
  void StepWallChange();
  void StepChangeRequest();
  void OpenWallChangeAlert();
  void PurchaseCheck(int pattern);
  /// Back to editing after a declined purchase: the piece in hand, or the preview of its kind.
  void ReturnToEditing(bool checkOccupancy);
  void MoveToTouch();
  /// The cells of the object in hand, on the floor or on its wall: freed as it is lifted or put away, taken again as
  /// it goes back.
  void SetCellsInHand(bool occupied);
  /// The box of the object in hand counts again, when it counted as it was taken and its period runs.
  void ResumePresentBoxInHand();
  /// The area under a dropped floor preview shows the new floor.
  void CreateNewFloorOn(const Ref<CampArea>& area);
  /// The command bar of a selected object; none for an upgrade that waits to be finished.
  int SelectedCommandLayout(const Ref<CampObject>& object) const;
  /// The object's action cells join the grid's cells or leave them.
  void UpdateActionCellOf(const Ref<CampObject>& object, bool state);
  void FollowCommandBar();
  /// A new floor or wallpaper goes into every area; the records of the old and new ones learn it.
  void ConfirmNewFloorEverywhere(const std::string& code);
  void ConfirmNewWallEverywhere(const std::string& code);
  /// After a floor or wallpaper was laid from the warehouse: the menus come back.
  void EndPictureChange(bool destroyFloor);
  Ref<GameObject> Instantiate(IAssetsBinder& binder, const std::string& assetName, const std::string& prefabName);
  void SetupCampObject(const Ref<CampObject>& obj, const Shared<CampObjectData>& data);
  void SetupCampWallObject(const Ref<CampObject>& obj, const Shared<CampObjectData>& data);
  void SetupCommon(const Ref<CampObject>& obj, const Shared<CampObjectData>& data);
  void FinishSet(const Ref<CampObject>& obj);
  void AfterSet(const Ref<CampObject>& obj);
  void TakeInHand();
  void SetBaseUI(bool shown);
  /// The placed objects' growth and present boxes ask for their popups, saves and finishes by view events.
  void RegisterWorkEvents();
  CampObjectWork::Objects WorkObjects();

  /// The scene has handed what it tells and does.
  bool InRoom() const { return static_cast<bool>(m_room.save); }
  bool IsTutorial() const { return m_room.isTutorial && m_room.isTutorial(); }

  // Set by the scene's layout.
  Ref<CampFieldManager> m_FieldManager;
  Ref<CampCameraManager> m_CameraManager;
  Ref<GameObject> m_ObjectFolder;
  Ref<GameObject> m_BaseSizePanel;
  Ref<GameObject> m_BaseSizeWall;
  Ref<CampObjectWork> m_Work;

  CampObjectRecords m_records;
  Shared<engine::SpriteAtlas> m_ObjectAtlas;
  ControlState m_ControlState = ControlState::STATE_SELECT;
  ControlState m_NextState = ControlState::STATE_NONE;
  bool m_IsInitSetup = false;
  bool m_IsViewer = false;
  bool m_IsShopObjectControl = false;
  bool m_ObjectEnable = false;
  bool m_OccupancyObject = false;
  Ref<CampObject> m_CurrentObject;
  Ref<GameObject> m_SizeObject;
  Ref<CampFloorData> m_CurrentFloorData;
  Ref<CampWallData> m_CurrentWallData;
  Room m_room;
  Menus m_menu;
  Ref<CampObjectControlMenu> m_ObjectControlMenu;
  bool m_CanObjectDrag = false;
  Vec2 m_BeforeCell{-1, -1};
  int m_BeforeRotateState = -1;
  Ref<GameObject> m_AlternateObject;
  /// The box of the object in hand was counting when it was taken.
  bool m_BoxWasCounting = false;
  bool m_CameraMove = false;
  Action<> m_WallChangeCallback_YES;
  Action<> m_WallChangeCallback_NO;
  CampObjectActions m_actions;
};

}  // namespace tunora
