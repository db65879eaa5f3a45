#pragma once

#include "foundation/utils/orvex_utils.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/events/common/event_character_exp_display.h"
#include "screens/events/common/event_character_rank_window.h"

namespace engine {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace tunora {

class ChocolateGradeup;
class ChocolateMaking;
class EventCharacterListDTO;
class EventDetailMasterDTO;
class EventMasterDTO;
class EventSendAmount;
struct EventUsePointParam;
class EventUsePointDTO;
class EventValentineDTO;
class EventValentineHeader;
class EventValentineLevelupRewardDialog;
class EventValentineSendConfirmDialog;
class EventValentineTotalPossession;
class Slide;

/// What the valentine detail page asks of its scene.
struct EventValentineCharacterDetailEvent {
  static constexpr ViewEvent<> EVENT_EVENTVALENTINECHARACTERDETAIL_STORY{"EVENT_EVENTVALENTINECHARACTERDETAIL_STORY"};
  static constexpr ViewEvent<> EVENT_EVENTVALENTINECHARACTERDETAIL_REWARD{"EVENT_EVENTVALENTINECHARACTERDETAIL_REWARD"};
  /// Named for the twin's sake; the valentine page shows a picture of its own and never asks for a figure.
  static constexpr char EVENT_EVENTVALENTINECHARACTERDETAIL_CREATE_CHIBICHARA[] =
      "EVENT_EVENTVALENTINECHARACTERDETAIL_CREATE_CHIBICHARA";
  /// Comes with a UsePointParam.
  static constexpr ViewEvent<Shared<EventUsePointParam>> EVENT_EVENTVALENTINECHARACTERDETAIL_USE_POINT{
      "EVENT_EVENTVALENTINECHARACTERDETAIL_USE_POINT"};
  /// The chocolate is to be handed over in the room.
  static constexpr ViewEvent<> EVENT_EVENTVALENTINECHARACTERDETAIL_PRESENT{
      "EVENT_EVENTVALENTINECHARACTERDETAIL_PRESENT"};

  using UsePointParam = EventUsePointParam;
};

/// One character of the valentine event: its level and the way to the next, the next reward, the chocolate of its
/// grade with the days left; the chocolate to make, set by buttons that repeat while held, a slider or the number pad;
/// the making itself, confirmed, counted up and rewarded; and the hand-over of the chocolate, which waits for the day
/// and for a grade good enough.
class EventValentineCharacterDetailPage : public UIBasePage {
  COMPONENT(EventValentineCharacterDetailPage, UIBasePage);

 public:
  static constexpr int USE_POINT_LIMIT = 99'999'999;
  static constexpr int USE_POINT_LIMIT_OVER_CAP = -1;
  static constexpr float DurationTime = 1.0f;

  void Setup(const Shared<EventValentineDTO>& record, const Shared<EventCharacterListDTO>& character);
  Task SetupSync(Shared<EventMasterDTO> eventMaster, Shared<EventDetailMasterDTO> eventDetailMaster);
  void UpdateEventValentine(const Shared<EventValentineDTO>& record);
  void UpdateUserInfo(int usablePoint);
  void CheckNewMark(bool isNew);
  void SlideIn(Action<> callback = {});
  void SlideOut(Action<> callback = {});
  /// Shows the days-left calendar when the days left have dropped since it was last shown, with no taps taken
  /// meanwhile; then calls back.
  void Calender(Action<> callback);

  /// The most that may be given: the points held, and below the rank cap no more than it takes to reach it.
  int GetMaxSendNumber(const EventCharacterListDTO& character);
  int UsablePointTotal() { return GetMaxSendNumber(*m_eventCharacterListDTO); }

  /// The grade of the chocolate that a character of this rank makes.
  void UpdateChocolateGrade(int rank);
  /// Handing over waits for the day, then for the rank of a grade that may be handed over.
  void UpdatePresentButton(int remainDays, int rank);

  void OnStory();
  void OnReward();
  void OnUsePoint();
  void OnPresent();
  void SetSkip();

  int ChocolateGrade() const { return m_ChocolateGrade; }
  const Shared<EventCharacterListDTO>& Character() const { return m_eventCharacterListDTO; }

 private:
  void UpdateCharacterInfo(const Shared<EventCharacterListDTO>& character);
  void UpdateUsable();
  void UpdateMakeButton(int amount, int max);
  void UpdateLevelText(int rank, int cap, const std::string& color = {});
  void SetActiveMakeButton(bool isOn);
  void SetActivePresentButton(bool isOn);
  int CurrentLimit(const EventCharacterListDTO& character) const;
  /// The level, experience and total that the amount would reach.
  void PreviewAmount(int amount);

  void OnDecide();
  void OnUsePointResult(const Shared<EventUsePointDTO>& result);
  Task UsePointActionCO(Shared<EventCharacterListDTO> now, Shared<EventCharacterListDTO> before, int before0, int after,
                        int consumed);
  Task ParameterActionCO(Shared<EventCharacterListDTO> before, int before0, int consumed);
  Task ShowFor(Ref<GameObject> object, float seconds);
  Task MakingEffectFor(float seconds);
  Task ChocolateGradeupCO();
  /// Whether a dialog opened; `closed` is called when it closes.
  bool OpenRewardDialog(const EventCharacterListDTO& now, int previousRank, Action<> closed);

  // Words, by text code.
  std::string m_nextRewardWord, m_expRerainWord, m_howManyWord, m_limitWord, m_sendTotalTitleWord;
  std::string m_sendTotalUnitFontSize, m_storyButtonWord, m_rewardButtonWord, m_changeNumberColor;
  std::string m_nameHonorific, m_LockPresentDayWord, m_LockPresentLvWord, m_ConfirmPresentWord, m_MaxLevelWord;
  std::vector<int> m_ChocolateGradesForRank;

  Ref<RawImage> m_bg;
  Ref<Slide> m_slide;
  Ref<Slide> m_ChocolateMakingLayerSlide;
  Ref<Slide> m_ChocolateMakingOverLayerSlide;
  Ref<Text> m_characterNameText;
  Ref<GameObject> m_nextRewardIconBase;
  Ref<RawImage> m_nextRewardBalloonImage;
  Ref<Text> m_nextRewardBalloonText;
  Ref<GameObject> m_nextRewardBalloon;
  Ref<Text> m_levelText;
  Ref<Text> m_MaxLevelText;
  Ref<Text> m_expText;
  Ref<Image> m_expBar;
  Ref<Text> m_remainExpText;
  Ref<Text> m_howManyText;
  Ref<EventSendAmount> m_sendAmount;
  Ref<Text> m_sendTotalTitleText;
  Ref<Text> m_sendTotalText;
  Ref<Button> m_makeButton;
  Ref<Button> m_presentButton;
  Ref<Text> m_storyButtonText;
  Ref<GameObject> m_storyNew;
  Ref<Text> m_rewardButtonText;
  Ref<Text> m_LockPresentText;
  Ref<GameObject> m_makeButtonDisableMask;
  Ref<GameObject> m_presentButtonDisableMask;
  Ref<GameObject> m_totalPossessionBase;
  Ref<GameObject> m_totalPossessionPrefab;
  Ref<EventValentineSendConfirmDialog> m_eventValentineSendConfirmDialog;
  Ref<EventValentineLevelupRewardDialog> m_eventValentineLevelupRewardDialog;
  Ref<GameObject> m_ValentineCalenderPrefab;
  Ref<GameObject> m_ChocolateGradeupPrefab;
  Ref<ChocolateMaking> m_ChocolateMaking;
  Ref<GameObject> m_LevelupEffectParent;
  Ref<GameObject> m_LevelupEffectPrefab;

  Shared<EventValentineDTO> m_eventValentineDTO;
  Shared<EventCharacterListDTO> m_eventCharacterListDTO;
  int m_usablePoint = 0;
  EventCharacterRankWindow m_ranks;
  EventCharacterExpDisplay m_expDisplay;
  std::string m_unitWord;
  Ref<EventValentineTotalPossession> m_totalPossession;
  Ref<EventValentineHeader> m_header;
  Ref<GameObject> m_LevelupEffect;
  Ref<ChocolateGradeup> m_ChocolateGradeup;
  int m_ChocolateGrade = 0;
  /// From the decide until the page has taken in the gift, so that no second gift or hand-over starts meanwhile.
  bool m_isSending = false;
  /// The server has taken the gift, so the dialog's closing belongs to the sequence.
  bool m_isAnswered = false;
  /// Kept while the calendar shows.
  OrvexUtils::InputOffHold m_calenderHold;
};

}  // namespace tunora
