#pragma once

#include "engine/widgets/scroll_view.h"
#include "screens/result/common/result_page.h"

namespace tunora {

class CharacterRankEventRewardDialog;
class EventMasterDTO;
class ResultEventRewardInfo;
class ResultRankUpDialog;

/// The second result page: the player's experience and gold, what was dropped, and a rank-up.
class Result2Page : public ResultPage {
  COMPONENT(Result2Page, ResultPage);

 protected:
  void Fill() override;
  Task MainSequence() override;

 private:
  struct RewardIconData {
    Shared<BonusRewardDTO> m_rewardDTO;
    Ref<GameObject> m_icon;
  };

  void CreateRewardIcon(const Shared<BonusRewardDTO>& reward);
  void AddBadge(const Ref<GameObject>& icon, const Shared<BonusRewardDTO>& reward);
  /// None for a rank that the result does not know.
  Shared<UserRankMasterDTO> GetUserRankMaster(int rank) const;
  void ShowExp(double added);
  void ShowGold(int added);

  Task CoExpBar();
  Task CoGoldAdd();
  Task CoItemAdd();
  Task CoEventRewardAdd();
  Task CoCharacterRankEventReward();
  void OpenRankup();

  Ref<Text> m_GetExp, m_Rank, m_NextRank, m_Gold, m_TotalGold;
  Ref<Text> m_ExpRate, m_GoldRate, m_ItemRate, m_RewardRate;
  Ref<Transform> m_RankBar;
  Ref<GameObject> m_rewardContent;
  Ref<ScrollView> m_rewardScrollRect;
  /// Says so when the play found nothing, instead of an empty tray.
  Ref<GameObject> m_noDrops;
  Ref<GameObject> m_RewardItemIconSpPrefab, m_RewardItemIconSpSpecialEventPrefab;
  std::vector<Shared<Sprite>> m_spSprites;
  Ref<ResultEventRewardInfo> m_resultEventRewardInfo;
  Ref<ResultRankUpDialog> m_ResultRankUpDialog;
  Ref<CharacterRankEventRewardDialog> m_characterRankEventRewardDialog;

  /// The rank in which the bar stands.
  Shared<UserRankMasterDTO> m_CurrentRankData;
  Shared<EventMasterDTO> m_SpecialEventMaster;
  std::vector<RewardIconData> m_rewardIcons;
};

}  // namespace tunora
