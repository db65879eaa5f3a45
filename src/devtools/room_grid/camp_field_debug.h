#pragma once

#include "devtools/room_grid/camp_field_grid.h"
#include "engine/core/component.h"

namespace tunora {

/// Five half-transparent overlays over the room's grid, one cell for each cell, which show what the room world keeps
/// about it: the draw-order weight, occupancy, keep-out cells, action cells and the figures' cells. Each shows the grid
/// as it was at its last DEBUG_Update...; the SWITCH_... show and hide them.
class CampFieldDebug : public Component {
  COMPONENT(CampFieldDebug, Component);

 public:
  /// In front of the room: a depth, in world units.
  static constexpr float OVERLAY_Z = -4000.f;
  static constexpr int MAX_WEIGHT = 46;

  /// Lays out every overlay's cells, named by their cell ("0312" is x 3, y 12).
  void Initialize(std::shared_ptr<const ICampFieldGrid> grid);

  void SWITCH_WeightChecker() { Flip(m_WeightCheck); }
  void SWITCH_OccupancyCheck() { Flip(m_OccupancyCheck); }
  void SWITCH_KeepOutAreaCheck() { Flip(m_KeepOutAreaCheck); }
  void SWITCH_ActionCellCheck() { Flip(m_ActionCellCheck); }
  void SWITCH_CharaExistCellCheck() { Flip(m_CharaExistCellCheck); }

  void DEBUG_UpdateWeightChecker();
  void DEBUG_UpdateOccupancyCheck();
  void DEBUG_UpdateKeepOutAreaCheck();
  void DEBUG_UpdateActionCellCheck();
  void DEBUG_UpdateCharaExistCellCheck();

  /// Black to blue to green to red as the weight rises to `maxWeight`, at half opacity.
  static Color WeightColor(int weight, int maxWeight);
  static std::string CellName(int x, int y);

 private:
  static void Flip(const Ref<GameObject>& overlay) { overlay->SetActive(!overlay->IsActiveSelf()); }
  /// Colours each cell of the overlay, and writes its number when it has one.
  void Paint(const Ref<GameObject>& overlay, const std::function<Color(int x, int y)>& color,
             const std::function<int(int x, int y)>& number = {});

  Ref<GameObject> m_WeightCheck;
  Ref<GameObject> m_WeightCheckPanel;
  Ref<GameObject> m_OccupancyCheck;
  Ref<GameObject> m_OccupancyCheckPanel;
  Ref<GameObject> m_KeepOutAreaCheck;
  Ref<GameObject> m_KeepOutAreaCheckPanel;
  Ref<GameObject> m_ActionCellCheck;
  Ref<GameObject> m_ActionCellCheckPanel;
  Ref<GameObject> m_CharaExistCellCheck;
  Ref<GameObject> m_CharaExistCellCheckPanel;
  int m_MaxWeight = 0;
  std::shared_ptr<const ICampFieldGrid> m_CampFieldManager;
};

/// The developer's switches call these, on a CampFieldDebug of the same object.
class CampFieldDebugInspector : public Component {
  COMPONENT(CampFieldDebugInspector, Component);

 public:
  void Initialize();
  void SWITCH_WeightChecker();
  void SWITCH_OccupancyCheck();
  void SWITCH_KeepOutAreaCheck();
  void SWITCH_ActionCellCheck();
  void SWITCH_CharaExistCellCheck();

 private:
  Ref<CampFieldDebug> m_FieldDebug;
};

}  // namespace tunora
