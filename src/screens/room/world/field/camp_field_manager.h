#pragma once

#include <array>
#include <map>

#include "engine/core/component.h"

namespace tunora {

class CampArea;
class CampDTO;
class CampCell;
class CampObject;
class CampObjectActionCell;
class CommonInput;

/// One rectangle that is sorted into depth: an object's keep-out area.
class WeightCheckData {
 public:
  bool CheckTarget() const { return isCheckTarget; }
  void SetCheckTarget(bool value) { isCheckTarget = value; }
  void SetWeight(int value) { weight = value; }
  Vec2 CellID() const { return cellID; }
  void SetCellID(Vec2 cell) { cellID = cell; }
  Vec2 Size() const { return size; }
  void SetSize(Vec2 value) {
    size = value;
    diff = static_cast<int>(value.x) + static_cast<int>(value.y) - 2;
  }
  int Diff() const { return diff; }

 private:
  bool isCheckTarget = true;
  int weight = 0;
  Vec2 cellID{};
  Vec2 size{};
  int diff = 0;
};

/// The room's floor grid in cells, and the size of a cell in world units.
namespace camp_grid {
inline constexpr int FIELD_LIMIT_X = 24;
inline constexpr int FIELD_LIMIT_Y = 24;
inline constexpr int CELL_WIDTH = 128;
inline constexpr int CELL_WIDTH_HALF = 64;
inline constexpr int CELL_HEIGHT = 64;
inline constexpr int CELL_HEIGHT_HALF = 32;
}  // namespace camp_grid

/// The floor grid of one room: 24 × 24 isometric cells, each a panel of the scene, the two walls along the far edges,
/// the holders of the background and the pedestal, and the floor areas. Cell (x, y) has its centre at
/// ((y − x) · 64, (x + y) · 32); (0, 0) is nearest, x grows to the upper left and y to the upper right. The right wall
/// is addressed by wall cells (i, 24), the left by (24, i). It keeps the per-cell flags, the depth weights, and writes
/// the room's layout into the room record before a save.
class CampFieldManager : public Component {
  COMPONENT(CampFieldManager, Component);

 public:
  enum class AreaSizeType { AREA_S, AREA_M, AREA_L, AREA_LL };

  /// The state of one cell.
  class CampPanel {
   public:
    explicit CampPanel(Ref<GameObject> panel) : m_Panel(std::move(panel)) {}
    const Ref<GameObject>& Panel() const { return m_Panel; }
    bool CharaExistCell() const { return m_CharaExistCell; }
    void SetCharaExistCell(bool value) { m_CharaExistCell = value; }
    /// No area covers the cell.
    bool EnableAreaCell() const { return m_EnableAreaCell; }
    void SetEnableAreaCell(bool value) { m_EnableAreaCell = value; }
    bool OccupancyCellStatus() const { return m_OccupancyCellStatus; }
    void SetOccupancyCellStatus(bool value) { m_OccupancyCellStatus = value; }
    bool KeepOutCellStatus() const { return m_KeepOutCellStatus; }
    void SetKeepOutCellStatus(bool value) { m_KeepOutCellStatus = value; }

   private:
    Ref<GameObject> m_Panel;
    bool m_CharaExistCell = false;
    bool m_EnableAreaCell = true;
    bool m_OccupancyCellStatus = false;
    bool m_KeepOutCellStatus = false;
  };

  /// The world position of a cell's centre, and of an offset of cells.
  static Vec3 CellPosition(Vec2 cell);

  /// The room camera's touch input.
  Ref<CommonInput> Input() const;

  // Cells. Float coordinates are truncated.
  Ref<GameObject> GetCell(int x, int y) const;
  Ref<GameObject> GetCell(float x, float y) const { return GetCell(static_cast<int>(x), static_cast<int>(y)); }
  Ref<GameObject> GetCell(Vec2 cell) const { return GetCell(cell.x, cell.y); }
  CampPanel* GetCampPanel(int x, int y);
  /// The action cells that lie on a cell; none outside the grid.
  Ref<CampCell> GetCampCell(int x, int y) const;
  Ref<CampCell> GetCampCell(Vec2 cell) const { return GetCampCell(static_cast<int>(cell.x), static_cast<int>(cell.y)); }
  /// The object's action cells for the way it faces join the cells they lie on (`state`) or leave them.
  void UpdateActionCell(const Ref<CampObject>& obj, bool state);
  /// The object, placed or in hand, under whose action cells that one lies; none for a cell of no such object.
  Ref<CampObject> ObjectOfActionCell(const Ref<CampObjectActionCell>& actionCell) const;
  /// The cell by a rounding rule that is exact at every panel's centre; not clamped to the grid.
  static Vec2 CalcCellID(Vec3 pos);
  /// The cell of the panel whose centre is nearest.
  Vec2 GetCellID(Vec3 pos) const;
  static Vec2 ConvertCellID(const std::string& name);
  static bool CheckCursorInField(Vec2 cell);
  /// The wall cell under a world position: right of x = 0 the right wall (i, 24), else the left (24, i).
  static Vec2 CalcWallID(Vec3 pos);
  /// The wall cells that a wall piece takes: which wall, the first cell and how many.
  struct WallRun {
    bool right = false;
    int index = 0;
    int width = 0;
    bool operator==(const WallRun&) const = default;
  };
  /// The run of a piece of that size (as it stands turned) hung at that wall cell: from the cell, or from as far along
  /// as keeps the piece on the wall, over its size along the wall, its second side when it is turned a quarter.
  static WallRun WallRunAt(Vec2 wallCell, Vec2 size, bool quarterTurned);
  Ref<GameObject> GetWall(bool right, int index) const;
  /// With `checkUnUse` the whole grid is searched for a cell that no figure holds or keeps out of; without, the 3 × 3
  /// cells around the position.
  Ref<GameObject> GetNearestPanel(Vec3 pos, bool checkUnUse) const;
  Ref<GameObject> GetCurrentPanel(bool checkUnUse) const;
  /// With `show` exactly one of the floor grid and the wall grid shows.
  void ShowGrid(bool show, bool is_wall);

  // The background and the pedestal: [0] is current, [1] the preview.
  void SetNewBG(const Ref<GameObject>& bg);
  void SetNewFoundation(const Ref<GameObject>& foundation);
  Ref<GameObject> GetNewBG() const;
  Ref<GameObject> GetNewFoundation() const;
  void CancelImageChange();
  /// The preview becomes current. The new picture counts as one more in use, unless the stored room is being built
  /// or a purchase already counted it, and the one it replaces as one less. True when an older picture was replaced.
  bool ConfirmNewBGs(bool isPurchase);
  bool ConfirmNewFoundations(bool isPurchase);
  const std::string& FieldBGMasterCode() const { return m_FieldBGMasterCodes[0]; }
  void SetFieldBGMasterCode(std::string code) { m_FieldBGMasterCodes[0] = std::move(code); }
  const std::string& NewFieldBGMasterCode() const { return m_FieldBGMasterCodes[1]; }
  void SetNewFieldBGMasterCode(std::string code) { m_FieldBGMasterCodes[1] = std::move(code); }
  const std::string& FieldFoundationMasterCode() const { return m_FieldFoundationMasterCodes[0]; }
  void SetFieldFoundationMasterCode(std::string code) { m_FieldFoundationMasterCodes[0] = std::move(code); }
  const std::string& NewFieldFoundationMasterCode() const { return m_FieldFoundationMasterCodes[1]; }
  void SetNewFieldFoundationMasterCode(std::string code) { m_FieldFoundationMasterCodes[1] = std::move(code); }

  /// Writes the shown layout into room `room_index` (from 1) of that record of the rooms.
  void SaveCampData(const Shared<CampDTO>& record, int room_index);

  // Depth weights: a node's depth is CAMP_Z_LIMIT + 10 × the weight of its cell, x + y before any object.
  int GetWeight(int idx) const { return m_WeightMap.at(idx); }
  int GetWeight(int x, int y) const { return GetWeight(x * 24 + y); }
  int GetWeight(float x, float y) const { return GetWeight(static_cast<int>(x), static_cast<int>(y)); }
  int GetWeight(Vec2 id) const { return GetWeight(id.x, id.y); }
  void SetWeight(int idx, int weight) { m_WeightMap.at(idx) = weight; }
  void SetWeight(int x, int y, int weight) { SetWeight(x * 24 + y, weight); }
  const std::vector<int>& WeightMap() const { return m_WeightMap; }
  /// Recomputes every depth after a change of the placed objects; none stands for the object manager's folder.
  void MovedPosSetting(Ref<GameObject> objectFolder);
  void CalcObjectWeight(std::vector<WeightCheckData>& rectangles);
  void UpdateObjectWeight(std::vector<WeightCheckData*>& list);

  // Occupancy. Cells outside the grid count as free.
  bool CheckOccupancyCell(int x, int y, int w, int h);
  bool CheckOccupancyCell(float x, float y, float w, float h) {
    return CheckOccupancyCell(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h));
  }
  /// The cell nearest `from` where an object of that size lies on free cells inside the grid and inside the area under
  /// it; `from` itself when it is such a cell or when there is none. With `preferred`, the nearest of those cells that
  /// it takes, or the nearest of them all when it takes none.
  Vec2 NearestFreeCell(Vec2 from, Vec2 size, const std::function<bool(Vec2)>& preferred = {});
  void SetOccupancyCellState(int x, int y, int w, int h, bool state);
  void SetOccupancyCellState(float x, float y, float w, float h, bool state) {
    SetOccupancyCellState(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h), state);
  }
  void SetKeepOutCellState(int x, int y, int w, int h, bool state);
  void SetKeepOutCellState(float x, float y, float w, float h, bool state) {
    SetKeepOutCellState(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h), state);
  }
  bool IsKeepOutCell(int x, int y);
  bool IsKeepOutCell(float x, float y) { return IsKeepOutCell(static_cast<int>(x), static_cast<int>(y)); }
  bool IsCharaExistCell(int x, int y);
  void SetCharaExistCell(int x, int y, bool exist);
  void SetCharaExistCell(float x, float y, bool exist) {
    SetCharaExistCell(static_cast<int>(x), static_cast<int>(y), exist);
  }
  bool CheckOccupancyWall(bool right, int id, int w) const;
  bool CheckOccupancyWall(bool right, float id, float w) const {
    return CheckOccupancyWall(right, static_cast<int>(id), static_cast<int>(w));
  }
  void SetOccupancyWallState(bool right, int id, int w, bool state);
  void SetOccupancyWallState(bool right, float id, float w, bool state) {
    SetOccupancyWallState(right, static_cast<int>(id), static_cast<int>(w), state);
  }
  void UpdateUsefulCellNum(int useNum, bool remove) { m_UsefulCellNum_Now += remove ? -useNum : useNum; }
  /// One more object of that many cells still fits.
  bool CheckUsefulCellNum(int size) const { return m_UsefulCellNum_Max >= size + m_UsefulCellNum_Now; }
  /// True when that many more objects than the placed ones would pass the limit.
  bool CheckMaxObjectNum(int check_offset) const;
  int UsefulCellNum_Now() const { return m_UsefulCellNum_Now; }
  void SetUsefulCellNum_Now(int value) { m_UsefulCellNum_Now = value; }
  int UsefulCellNum_Max() const { return m_UsefulCellNum_Max; }
  int MaxObjectNum() const { return m_MaxObjectNum; }
  void SetMaxObjectNum(int value) { m_MaxObjectNum = value; }
  /// The four steps a figure may take from the cell, (0, 0) where it may not.
  std::array<Vec2, 4> GetEnableDist(int x, int y);
  /// A random cell that no figure holds or keeps out of.
  Vec2 GetInitializeCellID();

  // Areas. An area lies on line 00 when its reference cell's x is 0 (its y in a mirrored room), else on line 12.
  /// An area of the stored layout, put down at once on its cells.
  void SetArea(Vec2 refCell, int areaType);
  /// A new area from its template, following the finger.
  void AddArea(int areaType);
  /// A new area for the layout mode, its floor tinted by its size.
  void AddLayoutArea(int areaType);
  Ref<CampArea> GetArea(Vec2 cell) const;
  std::vector<Ref<CampArea>> GetAreaList() const;
  /// No cell of the rectangle is covered by an area.
  bool CheckEnableAreaCell(int x, int y, int w, int h);
  bool CheckEnableAreaCell(float x, float y, float w, float h) {
    return CheckEnableAreaCell(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h));
  }
  /// Marks the cells of the rectangle as free of areas (`state`) or covered.
  void SetEnableAreaCellState(int x, int y, int w, int h, bool state);
  void SetEnableAreaCellState(float x, float y, float w, float h, bool state) {
    SetEnableAreaCellState(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h), state);
  }
  /// Whether the area may stand on that line: a small and a medium area never share one.
  bool CheckEnableSize(int line, const CampArea& area) const;
  /// The areas that the dragged area overlaps and could change places with; none without a dragged area.
  std::vector<Ref<CampArea>> CheckSwapCell(const Ref<CampArea>& baseArea);
  /// Removes every area and frees its cells.
  void DestroyAllArea();
  /// Every area takes no touches and shows its floor untinted.
  void SetAllArea();
  /// Mirrors the room: the grid's x and y change places for every area.
  void ReverseField();
  /// The first finger taps, drags or is held.
  bool IsMove() const;
  /// In the area layout mode the finger drags the areas over the grid and drops them where they fit.
  bool IsAreaLayoutMode() const { return m_AreaLayoutMode; }
  void SetIsAreaLayoutMode(bool value) { m_AreaLayoutMode = value; }
  bool FieldReverseState() const { return m_FieldReverseState; }
  /// Mirrors the room when it does not already stand so, so that the areas always show the state that is saved.
  void SetFieldReverseState(bool value);
  const Ref<CampArea>& CurrentArea() const { return currentArea; }
  void SetCurrentArea(Ref<CampArea> area) { currentArea = std::move(area); }
  /// The cells that the finger has moved since the last frame, in the layout mode.
  Vec2 DragDiff() const { return dragDiff; }
  /// The areas being dragged move by it, once a frame, until it changes.
  void SetDragDiff(Vec2 diff) { dragDiff = diff; }
  /// What the room's objects tell and do for the field and its areas: the objects placed (`withoutHand` leaves out
  /// the one in hand), the folder that holds them, the room saved, a piece put into the storage, whether the stored
  /// room is being built, and the pieces of a kind (by its code) in use counted up or down.
  struct Objects {
    std::function<std::vector<Ref<CampObject>>(bool withoutHand)> all;
    std::function<Ref<GameObject>()> folder;
    Action<> save;
    std::function<Task(Ref<CampObject>)> putAway;
    std::function<bool()> isInitSetup;
    Action<std::string, int> countUse;
  };
  void SetObjects(Objects objects) { m_objects = std::move(objects); }
  /// What the room's camera tells the field: what lies under the finger, none on the menus.
  struct Camera {
    std::function<Ref<GameObject>()> tapObject;
  };
  void SetCamera(Camera camera) { m_camera = std::move(camera); }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  /// One frame of the layout mode: an area picked up, dragged or dropped.
  void UpdateAreaLayout();
  /// Counts the sizes of the areas on each line again.
  void RecountLines();
  /// A dropped area stays where it fits, or goes.
  void DropArea();
  Ref<GameObject> FirstChild(const Ref<GameObject>& holder) const;
  template <class Flag>
  void SetCells(int x, int y, int w, int h, Flag flag);
  bool ConfirmNew(std::vector<Ref<GameObject>>& holders, std::array<std::string, 2>& codes, bool isPurchase);

  Objects m_objects;
  Camera m_camera;
  // Set by the scene's layout.
  Ref<CommonInput> m_CommonInput;
  /// [0] current, [1] preview.
  std::vector<Ref<GameObject>> m_FieldBGs;
  std::vector<Ref<GameObject>> m_FieldFoundations;
  Ref<GameObject> m_BasePanels;
  Ref<GameObject> m_BaseWalls;
  /// The right wall and the left, whose children are their panels.
  std::vector<Ref<GameObject>> wallList;
  std::vector<Ref<CampArea>> areaList;
  Ref<GameObject> areaFolder;

  bool m_AreaLayoutMode = false;
  bool m_FieldReverseState = false;
  std::array<std::string, 2> m_FieldBGMasterCodes;
  std::array<std::string, 2> m_FieldFoundationMasterCodes;
  std::map<std::string, CampPanel> m_Panels;
  std::vector<int> m_WeightMap;
  int m_UsefulCellNum_Max = 374;
  int m_UsefulCellNum_Now = 0;
  int m_MaxObjectNum = 0;
  bool cursorInField = false;
  Vec2 dragStartCell{-1, -1};
  Vec2 dragDiff{};
  std::vector<int> line00List;
  std::vector<int> line12List;
  Ref<CampArea> currentArea;
  bool isSomethingDrag = false;
  std::vector<bool> m_OccupancyRightWallStatusList;
  std::vector<bool> m_OccupancyLeftWallStatusList;
};

}  // namespace tunora
