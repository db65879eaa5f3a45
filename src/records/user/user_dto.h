#pragma once

#include "foundation/scene_name/scene_name.h"
#include "records/user/tutorial_statuses.h"
#include "server/database/kept_value.h"
#include "server/vo/user_vo.h"

namespace tunora {

class IMasterFinder;
class UserRankMasterDTO;
struct RecoveryActionPointVO;

/// The player's account values. There is one for the whole run, which every answer updates in place.
class UserDTO {
 public:
  /// The step of the tutorial that the title starts from. The server has it too.
  static constexpr char TutorialStatusKey[] = "tutorial_status";
  static constexpr KeptValue TutorialStatusKept{"The tutorial's step"};

  static std::string SolbriteCoinName();
  static std::string GoldName();
  static std::string PulseGemName();
  static std::string PaidPulseGemName();

  void SetVO(Shared<UserVO> vo, IMasterFinder& finder);
  /// Replaces the counters and keeps the name, the comment and the profile.
  void SetVO(const Shared<UserParamVO>& vo, IMasterFinder& finder);
  Shared<UserVO> CloneVO() const { return DeepCopy(m_vo); }

  void UpdateActionPoint(int actionPoints, int recoverySeconds);
  void UpdateActionPoint(const Shared<RecoveryActionPointVO>& vo);
  void UpdatePulseGem(const Shared<PulseGemUpdatedVO>& vo);
  void UpdateGachaPoint(const Shared<GachaPointUpdatedVO>& vo) { m_vo->gacha_point = vo->gacha_point; }
  void UpdateGrowthPoint(const Shared<GrowthPointUpdatedVO>& vo) { m_vo->card_growth_point = vo->card_growth_point; }
  void UpdateUserName(std::string name) { m_vo->name = std::move(name); }
  void UpdateUserComment(std::string comment) { m_vo->comment = std::move(comment); }
  void UpdateGold(int gold) { m_vo->gold = gold; }
  void UpdateSolbriteCoin(int coins) { m_vo->solbrite_coin = coins; }

  const std::string& DisplayCode() const { return m_vo->display_code; }
  int InquiryId() const { return m_vo->inquiry_id; }
  const std::string& Name() const { return m_vo->name; }
  const std::string& Comment() const { return m_vo->comment; }
  int Rank() const { return m_vo->rank; }
  int RankExp() const { return m_vo->rank_exp; }
  /// None for a rank without a row.
  const Shared<UserRankMasterDTO>& UserRankMaster() const { return m_userRankMaster; }
  int Gold() const { return m_vo->gold; }
  int GachaPoint() const { return m_vo->gacha_point; }
  int CardGrowthPoint() const { return m_vo->card_growth_point; }
  int LastActivedAt() const { return m_vo->last_actived_at; }
  int FreePulseGem() const { return m_vo->free_pulse_gem; }
  int PaidPulseGem() const { return m_vo->paid_pulse_gem; }
  int PulseGemNum() const { return FreePulseGem() + PaidPulseGem(); }
  int MonthlyBilling() const { return m_vo->monthly_billing; }
  int SolbriteCoin() const { return m_vo->solbrite_coin; }
  const std::vector<int64_t>& ProfileCardIds() const { return m_vo->profile_cards; }
  const std::vector<int64_t>& ProfileDecorationIds() const { return m_vo->profile_decorations; }

  /// As last received, or as the header has counted them up since.
  int CurrentActionPoint() const { return m_currentActionPoint; }
  void SetCurrentActionPoint(int value) { m_currentActionPoint = value; }
  /// Until the action points are full, counted down from the last update.
  int RestActionPointRecoverySeconds() const;
  /// The callback gets the seconds as they were received, now and at every update, which during a login happens on a
  /// worker. An empty one ends the subscription.
  void SubscribeApRecoverySeconds(const std::string& key, Action<int> callback);

  TutorialStatuses TutorialStatus() const { return static_cast<TutorialStatuses>(m_vo->tutorial_status); }
  void SetTutorialStatus(TutorialStatuses status) { m_vo->tutorial_status = static_cast<int>(status); }
  bool IsDuringTutorial() const { return TutorialStatus() < TutorialStatuses::AllClear; }
  /// Where an interrupted tutorial goes on.
  SceneName TutorialSceneName() const;

 private:
  void UpdateMembers();

  Shared<UserVO> m_vo;
  Shared<UserRankMasterDTO> m_userRankMaster;
  int64_t m_updatedTime = 0;
  int m_currentActionPoint = 0;
  std::map<std::string, Action<int>> m_onApRecoverySecondsChanged;
};

}  // namespace tunora
