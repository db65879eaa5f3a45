#pragma once

#include "scenes/dialog/base_dialog.h"
#include "scenes/view/view_event.h"

namespace tunora {

class DrumlistScroll;
class EventRankingRewardMasterDTO;

/// Lets the player jump, in an event's ranking, to the first place of one of its reward tiers.
class SelectRankingPopUp : public BaseDialog {
  COMPONENT(SelectRankingPopUp, BaseDialog);

 public:
  /// Carries the chosen place, as an int.
  static constexpr ViewEvent<int> SetRankingCount{"SetRankingCount"};

  void Open(const std::vector<Shared<EventRankingRewardMasterDTO>>& tiers);

 private:
  void CreateList(const std::vector<Shared<EventRankingRewardMasterDTO>>& tiers);

  int InitValue = 0;
  /// Copied for each opening.
  Ref<DrumlistScroll> m_drumlist;
  std::vector<int> m_Rank;
  bool isSetting = false;
};

}  // namespace tunora
