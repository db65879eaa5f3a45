#pragma once

#include "foundation/async/answer.h"
#include "foundation/utils/orvex_utils.h"
#include "presentation/model/live2d_page.h"
#include "scenes/view/view_event.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class RawImage;
class Text;
class Texture;
}  // namespace engine

namespace tunora {

class CommonTitleDialog;
class EncounterCharacterDTO;
class EncounterDTO;
class EncounterHistoryDialog;
class EventInfo2;
class EventMasterDTO;
class Slide;

/// The view events of the encounter scene.
struct EncounterEvent {
  static constexpr ViewEvent<> EVENT_INTRODUCTION_END{"EVENT_INTRODUCTION_END"};
  static constexpr ViewEvent<> EVENT_ENCOUNTER_RETIRE{"EVENT_ENCOUNTER_RETIRE"};
  static constexpr ViewEvent<> EVENT_ENCOUNTER_TIME_LIMIT{"EVENT_ENCOUNTER_TIME_LIMIT"};
  static constexpr ViewEvent<> EVENT_ENCOUNTER_EVENT{"EVENT_ENCOUNTER_EVENT"};
  static constexpr ViewEvent<> EVENT_ENCOUNTER_PLAY{"EVENT_ENCOUNTER_PLAY"};
  static constexpr ViewEvent<> EVENT_ENCOUNTER_BGM_CONTACT{"EVENT_ENCOUNTER_BGM_CONTACT"};
  static constexpr ViewEvent<> EVENT_ENCOUNTER_BGM_EVENTTOP{"EVENT_ENCOUNTER_BGM_EVENTTOP"};
  static constexpr ViewEvent<> EVENT_ENCOUNTER_SHOW_DETAIL{"EVENT_ENCOUNTER_SHOW_DETAIL"};
};

/// The card, level and name of a newly met character, in an animation that the introduction plays.
class EncounterEffect : public Component {
  COMPONENT(EncounterEffect, Component);

 public:
  void Setup(const EncounterCharacterDTO& character, const Shared<Sprite>& card);
  void AnimationStart();
  void AnimationStop();
  bool IsAnimation() const;
  void PlayFadeOut(const std::string& state);
  bool IsPlaying() const;

 private:
  Ref<Animator> m_Animator;
  std::vector<Ref<Image>> m_CardImages;
  std::vector<Ref<Text>> m_LevelTexts;
  std::vector<Ref<Text>> m_NameTexts;
};

/// Shows the newly met character over the detail page, until a tap.
class Introduction : public BaseView {
  COMPONENT(Introduction, BaseView);

 public:
  void Setup(const Shared<EncounterDTO>& encounter);

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  Task Play();

  Ref<GameObject> m_TapPlaceButton;
  Ref<GameObject> m_EffectParent;
  Ref<EncounterEffect> m_NormalEffectPrefab;
  Ref<EncounterEffect> m_RareEffectPrefab;
  /// What the page's background camera shows; off is transparent.
  Ref<CanvasGroup> m_BgCamera;
  Ref<EncounterEffect> m_EncounterEffect;
  bool m_IsRare = false;
  Shared<EncounterDTO> m_encounter;
  /// The card's picture, while it is on its way; none when there is none to load.
  std::optional<Answer<Shared<Sprite>>> m_picture;
  /// While the introduction plays, the page takes no taps.
  OrvexUtils::InputOffHold m_InputOff;
};

/// The character in contact: model and voice, level, practice score with its ranks, training marks, bonus hint and the
/// time left, with the ways to play, to the event, to give up and to the history.
class EncounterDetailPage : public Live2dPage {
  COMPONENT(EncounterDetailPage, Live2dPage);

 public:
  enum class Rank { C, B, A, S };

  void Setup(bool isPlayIntroduction);
  void SetupSync(const Shared<EventMasterDTO>& eventMaster, const Shared<Texture>& bgTex);
  void SlideIn(Action<> callback);
  void SlideOut(Action<> callback);
  void EndIntroduction();

  void OnPlay();
  void OnEvent();
  void OnRetire();
  void OnHistoryButton();
  void OnHint();
  void OnHintClose();
  void OnLive2DTouch();

  /// "01:02:05" for 3725 seconds.
  static std::string LimitTimeText(int64_t seconds);
  /// The bonus multiplier as the hint writes it: "1.5" for 50 percent.
  static std::string BonusRateText(int typeMatchBonusPercent);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  const EncounterCharacterDTO& Character();
  Task StartCameras();
  void ShowCameras();
  void UpdateScore();
  void UpdateLimitTimeText(int64_t now);
  int GetRandomVoiceAndSerifIndex();
  void UpdateSerif(int index);
  void OpenRetireDialog();

  std::vector<std::string> m_FixedStrings;
  std::vector<Ref<Text>> m_FixedText;
  /// By MusicFeelTypes: Invalid, Red, Blue, Green, All.
  std::vector<std::string> m_AttentionStrings;
  std::vector<std::string> m_RetireDialogStrings;
  std::vector<std::string> m_TimeLimitDialogStrings;
  Ref<EncounterHistoryDialog> m_HistoryDialogPrefab;
  Ref<Slide> m_SlideLeft;
  Ref<Slide> m_SlideRight;
  Ref<GameObject> m_Description;
  Ref<RawImage> m_BgImage;
  Ref<GameObject> m_EventPtChanceImage;
  Ref<GameObject> m_GaugeImage;
  std::vector<Ref<GameObject>> m_BallOnImage;
  Ref<Text> m_Level;
  Ref<Text> m_Comment;
  Ref<Text> m_Attention;
  Ref<Text> m_TimeLimit;
  Ref<Text> m_PracticeScore;
  Ref<Text> m_PracticeScoreMax;
  Ref<GameObject> m_GaugeMask;
  std::vector<Ref<GameObject>> m_GaugeRank;
  Ref<EventInfo2> m_EventInfo;
  std::vector<Shared<Texture>> m_HintTextures;
  Ref<Introduction> m_Introduction;
  /// What the background and main cameras show; off is transparent.
  Ref<CanvasGroup> m_BgCamera;
  Ref<CanvasGroup> m_MainCamera;
  Ref<CommonTitleDialog> m_CommonTitleDialogPrefab;

  int64_t m_StartTime = 0;
  int64_t m_RemainSec = 0;
  int64_t m_PrevTime = -1;
  bool m_IsPlayIntroduction = false;
  Ref<CommonTitleDialog> m_CommonTitleDialog;
};

}  // namespace tunora
