#pragma once

#include <span>

#include "engine/core/json.h"

/// What rounds of play leave behind, worked out from the memory held after each.
namespace tunora::bench {

struct RoundsGrowth {
  /// Counted from 1, both ends included.
  int firstEndFrom = 0, firstEndTo = 0;
  int lastEndFrom = 0, lastEndTo = 0;
  /// The median of each end's readings.
  double firstMb = 0;
  double lastMb = 0;
  double growthMb = 0;
};

/// `afterRounds` holds a reading for each round from the first. Each end is the median of `roundsAtEachEnd` readings,
/// from `firstCounted` on and up to the last: what a single round holds for a while moves an end no further than the
/// other rounds there differ, and memory that grows moves the last end as far as it has grown.
RoundsGrowth GrowthOverRounds(std::span<const double> afterRounds, int firstCounted, int roundsAtEachEnd);
/// The figures of a growth, with the readings that it comes from.
JsonObject GrowthFigures(const RoundsGrowth& growth, std::span<const double> afterRounds);

}  // namespace tunora::bench
