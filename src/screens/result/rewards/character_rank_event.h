#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/raw_image.h"
#include "engine/widgets/scroll_view.h"
#include "scenes/feature_dialogs/reward_dialogs.h"

namespace tunora {

class EventDetailMasterDTO;
class EventMasterDTO;
class EventPointRewardMasterDTO;
class RepeatRewardDTO;

/// The gifts that a play dropped for a character-rank event, and the player's total.
class ResultEventRewardInfo : public BaseView {
  COMPONENT(ResultEventRewardInfo, BaseView);

 public:
  void Setup(int rewardNum, float rewardRate, int gainTotalNum, int totalNum,
             const Shared<EventDetailMasterDTO>& eventDetail, const EventMasterDTO& eventMaster);
  void UpdateRewardNumber(int number);
  void UpdateGainTotalNumber(int number);
  void UpdateTotalNumber(int number);

 private:
  std::string m_unitWord, m_spUnitWord;
  Ref<Text> m_rewardNumberText, m_spNumberText;
  Ref<Text> m_gainTotalNumberText, m_gainTotalUnitText, m_totalNumberText, m_totalUnitText;
  Ref<RawImage> m_iconImage, m_gainIcon, m_gainTotalIcon;
  Ref<Image> m_frameImage;
};

class CharacterRankEventRewardDialogItem : public AchievementRewardDialogItemBase {
  COMPONENT(CharacterRankEventRewardDialogItem, AchievementRewardDialogItemBase);

 public:
  void Setup(int point, const Shared<RewardDTO>& reward, const Ref<UIIconBuilder>& iconBuilder);

 private:
  /// Before and after the point.
  std::string m_achievementPointWard1, m_achievementPointWard2;
};

/// Lists the rewards of a character-rank event that a play has reached.
class CharacterRankEventRewardDialog : public AchievementRewardDialogBase {
  COMPONENT(CharacterRankEventRewardDialog, AchievementRewardDialogBase);

 public:
  /// With no path there is no title picture.
  void Setup(const std::vector<Shared<EventPointRewardMasterDTO>>& pointRewards,
             const std::vector<Shared<RepeatRewardDTO>>& repeatRewards, const std::string& titleImagePath,
             const Ref<UIIconBuilder>& iconBuilder);

 private:
  Ref<GameObject> m_content;
  Ref<CharacterRankEventRewardDialogItem> m_dialogItem;
  Ref<ScrollView> m_ScrollRect;
  Ref<Image> m_titleImage;
  /// Where the layout puts the list's top, below the picture.
  std::optional<float> m_listTop;
};

}  // namespace tunora
