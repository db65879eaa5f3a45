/*
 * Turns table weights and load rates into a weighted random pattern index, and holds the idle or
 * walk choice until Forget clears it.
 */
#include "screens/room/world/figures/camp_figure_patterns.h"

#include <algorithm>

#include "screens/room/world/objects/camp_object_action_cell.h"

namespace tunora {

int CampFigurePatterns::CalcPatternWeight(const std::vector<int>& weights) {
  return std::max(CampCell::CalcWeight(weights), 0);
}

std::vector<int> CampFigurePatterns::IdlePatternWeight() const {
  std::vector<int> weights(3);
  // Integer division makes the rate a switch: 99 / 100 is 0 and drops the pattern, 100 / 100 is 1
  // and keeps its full weight.
  for (int i = 0; i < 3; ++i) weights[i] = BaseMotionPatternWeight[0][i] * (IdlePatternDelayRate[i] / 100);
  return weights;
}

std::vector<int> CampFigurePatterns::WalkPatternWeight() const {
  std::vector<int> weights(3);
  for (int i = 0; i < 3; ++i) weights[i] = BaseMotionPatternWeight[1][i] * (WalkPatternDelayRate[i] / 100);
  return weights;
}

std::vector<int> CampFigurePatterns::PickupPatternWeight() const {
  return {BaseMotionPatternWeight[2][0], BaseMotionPatternWeight[2][1]};
}

int CampFigurePatterns::ChooseIdle() {
  // Idle and walk share this ID, so without Forget between them a walk would keep the idle's
  // index.
  if (MotionPatternID < 0) MotionPatternID = CalcPatternWeight(IdlePatternWeight());
  return MotionPatternID;
}

int CampFigurePatterns::ChooseWalk() {
  if (MotionPatternID < 0) MotionPatternID = CalcPatternWeight(WalkPatternWeight());
  return MotionPatternID;
}

int CampFigurePatterns::ChoosePickup() {
  CurrentPickupPattern = CalcPatternWeight(PickupPatternWeight());
  return CurrentPickupPattern;
}

}  // namespace tunora
