#pragma once

#include <optional>

#include "engine/core/math.h"

namespace tunora {

/// What the room world keeps about each cell of its grid, as the grid overlays read it. Cells go by x and y, both
/// 0 to SIZE - 1. The overlays read any grid that implements it.
class ICampFieldGrid {
 public:
  static constexpr int SIZE = 24;

  struct Panel {
    bool isOccupied = false;
    bool isKeepOut = false;
  };

  virtual ~ICampFieldGrid() = default;

  /// Where in the world the panel of that cell lies.
  virtual Vec2 CellPosition(int x, int y) const = 0;
  /// The draw-order weight at x × SIZE + y.
  virtual int GetWeight(int index) const = 0;
  /// None where the cell has no panel.
  virtual std::optional<Panel> GetCampPanel(int x, int y) const = 0;
  virtual int GetActionCellNum(int x, int y) const = 0;
  /// Whether a figure stands there.
  virtual bool IsCharaExistCell(int x, int y) const = 0;
};

}  // namespace tunora
