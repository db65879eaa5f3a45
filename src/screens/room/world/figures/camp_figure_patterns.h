#pragma once

#include <array>
#include <vector>

namespace tunora {

/// A figure's choice among its motion patterns: the weights of its idle, walk and pick-up patterns from the room's
/// motion table, how far the late loads of each pattern's clips have come, and the patterns chosen for the motions
/// that play.
struct CampFigurePatterns {
  /// By row (idle, walk, pick-up) the weight of each pattern; -1 where the table has none.
  using Weights = std::array<std::array<int, 3>, 3>;

  /// The weighted random index; 0 when no weight qualifies.
  static int CalcPatternWeight(const std::vector<int>& weights);

  // A pattern weighs its table's weight once all its clips are loaded, and nothing before.
  std::vector<int> IdlePatternWeight() const;
  std::vector<int> WalkPatternWeight() const;
  std::vector<int> PickupPatternWeight() const;
  /// The idle or walk pattern of the motion that plays, chosen by weight when the motion starts anew.
  int ChooseIdle();
  int ChooseWalk();
  /// A new motion chooses its pattern again.
  void Forget() { MotionPatternID = -1; }
  /// Chooses the pose of a pick-up: 0 the character's own, 1 the common one.
  int ChoosePickup();
  /// Whether the walk that plays has start and end motions.
  bool WalkTurns() const { return IsRotateWalk[MotionPatternID < 0 ? 0 : MotionPatternID]; }

  // Load rates in percent: a pattern is choosable at 100, and the late loads of its clips add to them.
  std::array<int, 3> IdlePatternDelayRate{100, 0, 0};
  std::array<int, 3> WalkPatternDelayRate{100, 0, 0};
  /// Walk pattern i has start and end motions.
  std::array<bool, 3> IsRotateWalk{};
  Weights BaseMotionPatternWeight{};
  /// Of the idle or walk that plays; -1 until one is chosen.
  int MotionPatternID = -1;
  int CurrentPickupPattern = 0;
};

}  // namespace tunora
