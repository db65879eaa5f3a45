#pragma once

#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "scenes/dialog/base_dialog.h"
#include "scenes/icons/ui_icon.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Animator;
}  // namespace engine

namespace tunora {

class EventInfo;
class EventMasterDTO;
class EventReturnDTO;
class EventReturnRewardDTO;
class RewardDTO;
class Slide;
class UICharacterListIcon;
class UIIconBuilder;

class EventReturnCharacterIcon;

struct EventReturnCharacterListManagerEvent {
  /// A character's receive button, with its icon, which the list marks as received once the release has played.
  static constexpr ViewEvent<Ref<EventReturnCharacterIcon>> EVENT_RECEIVE{"EVENT_RETURN_RECEIVE"};
};

/// One character of the list: the small card picture, the name, and either the receive or the story button.
class EventReturnCharacterIcon : public UIIcon {
  COMPONENT(EventReturnCharacterIcon, UIIcon);

 public:
  void SetData(const Shared<EventReturnRewardDTO>& entry, const Ref<GameObject>& schoolLine);
  void OnStory();
  void OnReceive();
  const Shared<EventReturnRewardDTO>& Reward() const { return m_EventReturnReward; }
  /// The reward has been received and its release shown.
  void MarkReceived();

 private:
  void ShowReceived(bool isReceived);

  /// Text keys, as are the other words of these views.
  std::string m_StoryButtonWord, m_ReceiveButtonWord;
  Ref<RawImage> m_Icon;
  Ref<Text> m_CharacterName;
  Ref<GameObject> m_SchoolLineParentObj;
  Ref<Text> m_StoryButtonText, m_ReceiveButtonText;
  Ref<Button> m_StoryButton, m_ReceiveButton;
  Shared<EventReturnRewardDTO> m_EventReturnReward;
};

/// Plays the opening effect of a received story, then offers to read it now or later.
/// The effect that opens a received story, played by the states of its animator.
class EventReturnReleaseEffect : public Component {
  COMPONENT(EventReturnReleaseEffect, Component);

 public:
  /// A state that the animator lacks leaves it as it is.
  void Play(const std::string& state);

 private:
  Ref<Animator> m_animator;
};

class EventReturnReleaseDialog : public BaseDialog {
  COMPONENT(EventReturnReleaseDialog, BaseDialog);

 public:
  static constexpr float EFFECT_DELAY = 0.2f;  // seconds
  static constexpr float EFFECT_LENGTH = 8;    // seconds
  /// In seconds, as is the closing.
  static constexpr float FADE = 0.5f;
  static constexpr float CLOSING = 1;

  void Preset();
  void Setup(const Shared<EventReturnRewardDTO>& entry, Action<> closed);
  void Play(Action<> played);
  void OnStory();
  void OnTapPlace();
  void OnReadLater();

  bool IsSkipped() const { return m_IsSkip; }

 private:
  Task ReleaseEffectCO(Action<> played);
  Task CloseCO(Action<> closed);
  void PlayEffectState(const std::string& state);
  Task FadeButtons(float from, float to);

  std::string m_ReadStoryButtonWord, m_ReadAfterButtonWord;
  Ref<Text> m_StoryTitleText, m_ReadStoryButtonText, m_ReadAfterButtonText;
  Ref<GameObject> m_ButtonGroup;
  Ref<GameObject> m_EffectParent;
  Ref<EventReturnReleaseEffect> m_ReleaseEffectPrefab;
  Ref<GameObject> m_TapPlaceButton;
  Ref<EventReturnReleaseEffect> m_releaseEffect;
  Shared<EventReturnRewardDTO> m_EventReturnReward;
  bool m_IsSkip = false;
  Action<> m_closed;
};

/// Announces the event's condition reward, a background picture.
class EventReturnRewardDialog : public BaseDialog {
  COMPONENT(EventReturnRewardDialog, BaseDialog);

 public:
  void Setup(const Shared<RewardDTO>& reward, UIIconBuilder& icons, Action<> closed);
  void Preset(Shared<Texture> titlePicture);

 private:
  std::string m_RewardWord, m_SubWord, m_CloseButtonWord;
  Ref<Text> m_RewardText, m_NameText, m_SubText, m_CloseButtonText;
  Ref<RawImage> m_TitleImage;
  Ref<GameObject> m_IconParent;
};

/// The return-gift event's page: the characters who each give one story, received once and then read from here.
class EventReturnCharacterListManager : public UIBasePage {
  COMPONENT(EventReturnCharacterListManager, UIBasePage);

 public:
  static constexpr float ANNOUNCE_DELAY = 1;  // seconds

  void Setup(const EventReturnDTO& record, const EventMasterDTO& eventMaster, Shared<RewardDTO> reward);
  Task SetupSync(Shared<EventMasterDTO> eventMaster);
  Ref<EventReturnCharacterIcon> CreateCharacter(const Ref<GameObject>& parent,
                                                const Shared<EventReturnRewardDTO>& entry);
  void OpenRewardDialog(const Shared<RewardDTO>& reward, Action<> closed);
  void OpenReleaseDialog(const Shared<EventReturnRewardDTO>& entry, Action<> played);

  void SlideIn(Action<> done = {});
  void SlideOut(Action<> done = {});
  void OnInformation();
  void OnInformationClose();

  const std::vector<Ref<EventReturnCharacterIcon>>& Icons() const { return m_IconList; }

 protected:
  void OnStart() override;

 private:
  static void SetIconTransform(const Ref<GameObject>& icon, const Ref<GameObject>& parent);
  Task Announce();
  Task Receive(Ref<EventReturnCharacterIcon> icon);
  Shared<Texture> LoadPicture(const std::string& name);

  std::string m_DescriptionWord, m_PeriodTitleWord;
  Ref<RawImage> m_DescriptionImage;
  Ref<Text> m_DescriptionText, m_PeriodTitleText, m_PeriodText;
  Ref<RawImage> m_EmptyImage;
  Ref<RawImage> m_BgImage;
  Ref<GameObject> m_ScrollViewContent;
  Ref<Slide> m_Slide;
  Ref<UICharacterListIcon> m_CharacterListIcon;
  Ref<EventReturnRewardDialog> m_EventReturnRewardDialog;
  Ref<EventReturnReleaseDialog> m_EventReturnReleaseDialog;
  Ref<EventInfo> m_EventInfo;
  std::vector<Ref<EventReturnCharacterIcon>> m_IconList;
  std::vector<Shared<EventReturnRewardDTO>> m_CharacterDTOs;
  Shared<RewardDTO> m_Reward;
};

}  // namespace tunora
