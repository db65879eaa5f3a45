#pragma once

#include "engine/widgets/scroll_view.h"
#include "scenes/dialog/base_dialog.h"
#include "scenes/feature_dialogs/reward_dialogs.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tunora {

class CharacterMasterDTO;
class EventCharacterListDTO;
class EventCharacterRankRewardMasterDTO;
class EventSpecialDTO;
class UIIconBuilder;

/// Asks before points go to a character. Its OK does not close it: the page closes it once the points are given.
class EventSpecialSendConfirmDialog : public BaseDialog {
  COMPONENT(EventSpecialSendConfirmDialog, BaseDialog);

 public:
  void Setup(int amount, const EventCharacterListDTO& character, const EventSpecialDTO& record, Action<> decide,
             Action<> closed);
  void Open();
  void Close();
  void OnDecide();

 protected:
  /// The character's name before the question; the valentine event asks without it.
  virtual bool ShowsName() const { return true; }

 private:
  std::string m_numberColor;
  std::string m_confirmWord1, m_confirmWord2, m_confirmWord3;
  std::string m_sendButtonWord, m_cancelButtonWord;
  Ref<Text> m_confirmText;
  Ref<Text> m_sendButtonText;
  Ref<Text> m_cancelButtonText;
  Action<> m_decideCallback;
  Action<> m_closedCallback;
};

/// The valentine event's question, without the name.
class EventValentineSendConfirmDialog : public EventSpecialSendConfirmDialog {
  COMPONENT(EventValentineSendConfirmDialog, EventSpecialSendConfirmDialog);

 protected:
  bool ShowsName() const override { return false; }
};

/// One reward of a rank reached: the rank's name, its number and the template's word, then the reward.
class EventSpecialLevelupRewardDialogItem : public AchievementRewardDialogItemBase {
  COMPONENT(EventSpecialLevelupRewardDialogItem, AchievementRewardDialogItemBase);

 public:
  void Setup(int level, const Shared<RewardDTO>& rewardDTO, const Ref<UIIconBuilder>& iconBuilder,
             const std::string& characterName, const EventSpecialDTO& eventSpecial);

 private:
  std::string m_achievementPointWard2;
};

/// The rewards of every rank that one gift passed, in the order given; the list starts at its top.
class EventSpecialLevelupRewardDialog : public AchievementRewardDialogBase {
  COMPONENT(EventSpecialLevelupRewardDialog, AchievementRewardDialogBase);

 public:
  void Preset(Shared<Sprite> titleSprite);
  void Setup(const std::vector<Shared<EventCharacterRankRewardMasterDTO>>& dtos, const Ref<UIIconBuilder>& iconBuilder,
             Action<> closedCallback, const CharacterMasterDTO& characterMaster, const EventSpecialDTO& eventSpecial);
  /// Shows itself over the rewards when there are any and the character has a master, and hides itself again once
  /// closed, before `closed` is called. Whether it opened.
  bool OpenOver(const std::vector<Shared<EventCharacterRankRewardMasterDTO>>& rewards,
                const Ref<UIIconBuilder>& iconBuilder, const EventCharacterListDTO& character,
                const EventSpecialDTO& eventSpecial, Action<> closed);

  const std::vector<Ref<EventSpecialLevelupRewardDialogItem>>& Items() const { return m_items; }

 private:
  Ref<GameObject> m_content;
  Ref<GameObject> m_dialogItem;
  Ref<ScrollView> m_ScrollRect;
  Ref<Image> m_titleImage;
  std::vector<Ref<EventSpecialLevelupRewardDialogItem>> m_items;
};

/// The valentine event's twin.
class EventValentineLevelupRewardDialog : public EventSpecialLevelupRewardDialog {
  COMPONENT(EventValentineLevelupRewardDialog, EventSpecialLevelupRewardDialog);
};

}  // namespace tunora
