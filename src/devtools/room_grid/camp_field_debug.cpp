/*
 * Draws the state of a room grid as coloured cells, one set for each kind of information.
 * Initialize keeps the grid and clones a named cell per grid position into each overlay; the
 * update methods then read the grid and pass a colour function to Paint, which finds the cells by
 * those names. Updates need Initialize first, since it supplies the grid and the top weight.
 * Showing an overlay does not refresh it, so a caller who wants current data updates before
 * switching. The inspector component forwards its switches to the overlay component.
 */
#include "devtools/room_grid/camp_field_debug.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/world_text.h"

namespace tunora {
namespace {

/// The opacity of the cells, from 0 (clear) to 1 (solid).
constexpr float OVERLAY_ALPHA = 0.5f;
constexpr Color WHITE{1, 1, 1, OVERLAY_ALPHA};
constexpr Color RED{1, 0, 0, OVERLAY_ALPHA};

// Calls each(x, y) for all 24 × 24 = 576 cells, with y running fastest.
template <class Each>
void ForEachCell(const Each& each) {
  for (int x = 0; x < ICampFieldGrid::SIZE; ++x) {
    for (int y = 0; y < ICampFieldGrid::SIZE; ++y) each(x, y);
  }
}

}  // namespace

DESCRIBE(CampFieldDebug) {
  REQUIRED_FIELDS(m_WeightCheck, m_WeightCheckPanel, m_OccupancyCheck, m_OccupancyCheckPanel, m_KeepOutAreaCheck,
                  m_KeepOutAreaCheckPanel, m_ActionCellCheck, m_ActionCellCheckPanel, m_CharaExistCellCheck,
                  m_CharaExistCellCheckPanel);
  ACTIONS(SWITCH_WeightChecker, SWITCH_OccupancyCheck, SWITCH_KeepOutAreaCheck, SWITCH_ActionCellCheck,
          SWITCH_CharaExistCellCheck, DEBUG_UpdateWeightChecker, DEBUG_UpdateOccupancyCheck,
          DEBUG_UpdateKeepOutAreaCheck, DEBUG_UpdateActionCellCheck, DEBUG_UpdateCharaExistCellCheck);
}

DESCRIBE(CampFieldDebugInspector) {
  FIELDS(m_FieldDebug);
  ACTIONS(SWITCH_WeightChecker, SWITCH_OccupancyCheck, SWITCH_KeepOutAreaCheck, SWITCH_ActionCellCheck,
          SWITCH_CharaExistCellCheck);
}

// The padding keeps names distinct: (1, 12) gives "0112" and (11, 2) gives "1102", where plain
// numbers would both give "112". Initialize and Paint must build names the same way.
std::string CampFieldDebug::CellName(int x, int y) { return fmt::format("{:02}{:02}", x, y); }

Color CampFieldDebug::WeightColor(int weight, int maxWeight) {
  // Whole-number division: a maximum of 46 gives 15, so the bands end at 15, 30 and 46. Weight 15
  // is full blue, 30 full green and 46 full red.
  const int third = maxWeight / 3;
  const float w = static_cast<float>(weight);
  const float d = static_cast<float>(third);
  // Below a maximum of 3 the third is 0, and the test avoids dividing by it. The middle band is
  // then empty, so its division by d is not reached.
  if (weight <= third) return {0, 0, third == 0 ? 1.f : w / d, OVERLAY_ALPHA};
  if (weight <= 2 * third) {
    const float t = (w - d) / d;
    return {0, t, 1 - t, OVERLAY_ALPHA};
  }
  // The last band takes what the division left over: 46 - 30 = 16 steps instead of 15.
  const float rest = static_cast<float>(maxWeight - 2 * third);
  // Weights above the maximum stay full red: 60 would give 30 / 16, which is cut to 1.
  const float t = std::min((w - 2 * d) / rest, 1.f);
  return {t, 1 - t, 0, OVERLAY_ALPHA};
}

// Meant to run once for a set of overlays: it adds 576 cells to each of the five and removes none,
// so a second run would leave two cells under each name.
void CampFieldDebug::Initialize(std::shared_ptr<const ICampFieldGrid> grid) {
  m_CampFieldManager = std::move(grid);
  const std::pair<Ref<GameObject>, Ref<GameObject>> overlays[] = {
      {m_WeightCheck, m_WeightCheckPanel},
      {m_OccupancyCheck, m_OccupancyCheckPanel},
      {m_KeepOutAreaCheck, m_KeepOutAreaCheckPanel},
      {m_ActionCellCheck, m_ActionCellCheckPanel},
      {m_CharaExistCellCheck, m_CharaExistCellCheckPanel},
  };
  ForEachCell([&](int x, int y) {
    const Vec2 where = m_CampFieldManager->CellPosition(x, y);
    for (const auto& [root, cellTemplate] : overlays) {
      const Ref<GameObject> cell = cellTemplate->Clone(root);
      cell->SetActive(true);
      cell->SetName(CellName(x, y));
      // The grid answers in world coordinates, so the world position is set, whatever the place
      // and scale of the overlay's root.
      cell->GetTransform().SetWorldPosition({where.x, where.y, OVERLAY_Z});
    }
  });
  // Until this line the top weight is 0, and WeightColor would paint every weight above 0 red.
  m_MaxWeight = MAX_WEIGHT;
}

void CampFieldDebug::Paint(const Ref<GameObject>& overlay, const std::function<Color(int x, int y)>& color,
                           const std::function<int(int x, int y)>& number) {
  ForEachCell([&](int x, int y) {
    const Ref<GameObject> cell = overlay->Find(CellName(x, y));
    // A cell that is not found is skipped, and the others are still painted.
    if (!cell) return;
    cell->GetComponent<SpriteRenderer>()->SetColor(color(x, y));
    // The number goes to the cell's first child, provided that it carries a WorldText; otherwise
    // the cell is only coloured.
    if (number && cell->ChildCount() > 0) {
      if (const Ref<WorldText> text = cell->Child(0).GetComponent<WorldText>())
        text->SetText(std::to_string(number(x, y)));
    }
  });
}

void CampFieldDebug::DEBUG_UpdateWeightChecker() {
  // Weights are stored in one row, x first: cell (3, 12) is at 3 × 24 + 12 = 84. The same function
  // feeds the colour and the number, so they agree.
  const auto weight = [this](int x, int y) { return m_CampFieldManager->GetWeight(x * ICampFieldGrid::SIZE + y); };
  Paint(m_WeightCheck, [&](int x, int y) { return WeightColor(weight(x, y), m_MaxWeight); }, weight);
}

void CampFieldDebug::DEBUG_UpdateOccupancyCheck() {
  Paint(m_OccupancyCheck, [this](int x, int y) {
    const auto panel = m_CampFieldManager->GetCampPanel(x, y);
    // A cell without a panel looks the same as a free one.
    return panel && panel->isOccupied ? Color{0, 0, 1, OVERLAY_ALPHA} : WHITE;
  });
}

void CampFieldDebug::DEBUG_UpdateKeepOutAreaCheck() {
  Paint(m_KeepOutAreaCheck, [this](int x, int y) {
    const auto panel = m_CampFieldManager->GetCampPanel(x, y);
    return panel && panel->isKeepOut ? RED : WHITE;
  });
}

void CampFieldDebug::DEBUG_UpdateActionCellCheck() {
  const auto count = [this](int x, int y) { return m_CampFieldManager->GetActionCellNum(x, y); };
  // The count is written in white cells too, so those show 0.
  Paint(m_ActionCellCheck, [&](int x, int y) { return count(x, y) >= 1 ? RED : WHITE; }, count);
}

void CampFieldDebug::DEBUG_UpdateCharaExistCellCheck() {
  Paint(m_CharaExistCellCheck, [this](int x, int y) {
    return m_CampFieldManager->IsCharaExistCell(x, y) ? Color{0, 1, 0, OVERLAY_ALPHA} : WHITE;
  });
}

void CampFieldDebugInspector::Initialize() {
  // Looks the component up on the same object when the field is still empty. Each switch calls
  // this first, so no order of calls is needed.
  if (!m_FieldDebug) m_FieldDebug = GetComponent<CampFieldDebug>();
}

void CampFieldDebugInspector::SWITCH_WeightChecker() {
  Initialize();
  m_FieldDebug->SWITCH_WeightChecker();
}

void CampFieldDebugInspector::SWITCH_OccupancyCheck() {
  Initialize();
  m_FieldDebug->SWITCH_OccupancyCheck();
}

void CampFieldDebugInspector::SWITCH_KeepOutAreaCheck() {
  Initialize();
  m_FieldDebug->SWITCH_KeepOutAreaCheck();
}

void CampFieldDebugInspector::SWITCH_ActionCellCheck() {
  Initialize();
  m_FieldDebug->SWITCH_ActionCellCheck();
}

void CampFieldDebugInspector::SWITCH_CharaExistCellCheck() {
  Initialize();
  m_FieldDebug->SWITCH_CharaExistCellCheck();
}

}  // namespace tunora
