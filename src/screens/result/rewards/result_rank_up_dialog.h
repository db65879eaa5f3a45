#pragma once

#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "scenes/dialog/base_dialog.h"

namespace tunora {

class ResultDTO;
class StoryEditionMasterDTO;
class UserRankMasterDTO;

/// Compares the player's limits before and after a rank-up, and lists what the new rank has opened.
class ResultRankUpDialog : public BaseDialog {
  COMPONENT(ResultRankUpDialog, BaseDialog);

 public:
  /// The values from before the play are the result's.
  void SetData(const ResultDTO& result, const UserRankMasterDTO& after, int actionPointsAfter,
               const std::vector<Shared<StoryEditionMasterDTO>>& releaseEditions);

 private:
  void AddRankupRewards(const ResultDTO& result);
  void AddText(const std::string& line);

  std::string m_ReleaseExtraEditionFormat;
  Ref<Text> m_RankBefore, m_RankAfter;
  Ref<Text> m_StaminaMaxBefore, m_StaminaMaxAfter;
  Ref<Text> m_StaminaBefore, m_StaminaAfter;
  Ref<Text> m_FriendBefore, m_FriendAfter;
  Ref<Text> m_releaseInfoText;
  Ref<ScrollView> m_RewardList;
};

}  // namespace tunora
