#pragma once

#include "records/reward/reward_dto.h"
#include "scenes/dialog/base_dialog.h"

namespace engine {
class RawImage;
class ScrollView;
class Text;
class Texture;
}  // namespace engine

namespace tunora {

class MusicProfileMasterDTO;
class StoryRewardsDTO;
class UIIconBuilder;

/// What the reward pop-up asks of the story scene: the play of the song that the story opened.
namespace StoryRewardEvent {
inline constexpr ViewEvent<Shared<MusicProfileMasterDTO>> GoToGame{"gotoGame"};
}  // namespace StoryRewardEvent

/// One row of the reward pop-up: a reward's icon and name, or one difficulty of a song that the story opened.
class StoryRewardNode : public Component {
  COMPONENT(StoryRewardNode, Component);

 public:
  void CreateRewardIcon(const Shared<RewardDTO>& reward, UIIconBuilder& iconBuilder);
  /// A difficulty outside EASY to EXPERT shows no name.
  void CreateRewardIcon(const Shared<RewardDTO>& reward, int difficulty, const Shared<Texture>& jacket);

  Ref<GameObject> m_Icon;
  /// The name, and a second line that only song rows show.
  std::vector<Ref<Text>> m_ItemNames;
};

/// What a story gave when it was read to its end, a row a reward. A song gives four rows, and the button that leads
/// to the song list when the caller allows it.
class StoryRewardPopup : public BaseDialog {
  COMPONENT(StoryRewardPopup, BaseDialog);

 public:
  static std::string DifficultyName(int difficulty);

  void Open(const Shared<StoryRewardsDTO>& dto, Ref<UIIconBuilder> iconBuilder, bool enableMoveMusicSelectButton);
  Task Preload(Shared<StoryRewardsDTO> dto, Ref<UIIconBuilder> iconBuilder, bool enableMoveMusicSelectButton);
  void CreateRewardNode(const Rewards& rewards, UIIconBuilder& iconBuilder);
  /// The first list in the subtree, the transform's own object included.
  static Ref<ScrollView> GetScrollRect(Transform& transform);
  void GoToGame();
  void SetTutorialDescription();

  Ref<Text> m_Description;
  Ref<GameObject> m_Node;
  Ref<Transform> m_Spacer;
  Ref<GameObject> m_MoveMusicSelectButton;
  Ref<Transform> m_WhiteFrame;
  Ref<GameObject> m_ButtonFrame;

 private:
  Shared<MusicProfileMasterDTO> m_musicProfileMaster;
  Shared<Texture> m_JacketTexture;
};

}  // namespace tunora
