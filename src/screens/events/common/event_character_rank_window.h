#pragma once

#include <string>
#include <vector>

#include "engine/core/fwd.h"

namespace tunora {

class EventCharacterListDTO;
class EventCharacterRankMasterDTO;
class EventCharacterRankRewardMasterDTO;
class MasterProxy;

/// The window's rank that a total experience reaches when it is at most `cap`, else the window's rank at the cap.
Shared<EventCharacterRankMasterDTO> RankMasterForTotalExp(
    const std::vector<Shared<EventCharacterRankMasterDTO>>& window, int total, int cap);

/// The ranks of one character of a special or valentine event, as its detail page sees them: the masters from the rank
/// that the page opened with up to the cap, and the lookups of ranks, experience and rank rewards.
class EventCharacterRankWindow {
 public:
  /// Builds the window at the first call, in ascending rank; later calls keep it, so that after rank-ups it still
  /// begins at the rank that the page opened with. The masters outlive every page.
  void CreateEventCharacterRankMasters(MasterProxy& masters, const std::string& eventCode,
                                       const EventCharacterListDTO& character);

  Shared<EventCharacterRankMasterDTO> GetCharacterRankMaster(int rank) const;
  Shared<EventCharacterRankMasterDTO> GetCharacterRankMasterTotalExp(int total, int cap) const {
    return RankMasterForTotalExp(m_eventCharacterRankMasters, total, cap);
  }
  /// 0 at or above the cap, and for a rank without a master.
  int GetCharacterRankNextExp(int rank, int cap) const;
  /// The count-up after a gift does not run for a character at its limit.
  bool IsLimitCharacterRank(int rank, int cap) const;
  /// The total experience at which its rank begins, and its experience within the rank.
  int TotalExpOf(const EventCharacterListDTO& character) const;
  /// What it still takes to reach the cap; never below 0.
  int MissingToCap(const EventCharacterListDTO& character) const;
  /// The reward for reaching that rank, if the rank has one.
  Shared<EventCharacterRankRewardMasterDTO> RankReward(const std::string& characterMasterCode, int rank) const;
  /// The rewards of the ranks after `previousRank` up to `rank`, in order; ranks without one are left out.
  std::vector<Shared<EventCharacterRankRewardMasterDTO>> RankRewards(const std::string& characterMasterCode,
                                                                     int previousRank, int rank) const;

 private:
  MasterProxy* m_masters = nullptr;
  std::string m_eventCode;
  std::vector<Shared<EventCharacterRankMasterDTO>> m_eventCharacterRankMasters;
};

}  // namespace tunora
