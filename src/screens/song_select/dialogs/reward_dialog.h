#pragma once

#include "records/music/music_types.h"
#include "scenes/dialog/base_dialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tunora {

class IconImageTable;
class MusicDTO;
class MusicPlayRewardMasterDTO;
class NumberFont;
class UIIconBuilder;

/// One threshold of a song, marked once it is reached. A tap asks for its reward to be shown.
class RewardElement : public BaseView {
  COMPONENT(RewardElement, BaseView);

 public:
  void SetValue(int best, int threshold, MusicMissionTypes type, MusicRanks rank);
  void OnClick();

 private:
  Ref<Text> m_ValueText;
  Ref<GameObject> m_noClearImage, m_clearImage, m_rankImage;
  MusicMissionTypes m_missionType = MusicMissionTypes::Score;
  MusicRanks m_rank = MusicRanks::None;
};

/// The player's best at one kind of goal, and its thresholds from C to S.
class RewardContent : public BaseView {
  COMPONENT(RewardContent, BaseView);

 public:
  void SetContent(const MusicDTO& music, MusicMissionTypes type, int best);

 private:
  void SetScore(int value);

  Ref<NumberFont> m_Score;
  std::vector<Ref<RewardElement>> m_Elements;
};

/// The three rows of thresholds.
class RewardContentManager : public BaseView {
  COMPONENT(RewardContentManager, BaseView);

 public:
  void SetContents(const MusicDTO& music);

 private:
  Ref<RewardContent> m_Score, m_Combo, m_Clear;
};

/// Which of a song's twelve reward steps the player has reached.
class RewardDialog : public BaseDialog {
  COMPONENT(RewardDialog, BaseDialog);

 public:
  void Open(const Shared<MusicDTO>& music);

 private:
  Ref<Text> m_TitleLabel;
  Ref<Image> m_difficultyImage;
  Ref<IconImageTable> m_difficultyImages;
  Ref<RewardContentManager> m_rewardContentManager;
};

/// What one step asks for and gives. The reward's pack must be open.
class RewardAchievementDialog : public BaseDialog {
  COMPONENT(RewardAchievementDialog, BaseDialog);

 public:
  void Open(const MusicPlayRewardMasterDTO& step, const std::string& threshold, const Ref<UIIconBuilder>& builder);

 private:
  Ref<Text> m_ConditionText, m_ContentText;
  Ref<GameObject> m_ItemIcon;
};

}  // namespace tunora
