#pragma once

#include "presentation/chibi/chibi_chara_page_base.h"
#include "scenes/view/view_event.h"
#include "screens/events/common/event_character_exp_display.h"
#include "screens/events/common/event_character_rank_window.h"

namespace engine {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace tunora {

class EventCharacterListDTO;
class EventDetailMasterDTO;
class EventMasterDTO;
class EventSendAmount;
struct EventUsePointParam;
class EventSpecialDTO;
class EventSpecialHeader;
class EventSpecialLevelupRewardDialog;
class EventSpecialSendConfirmDialog;
class EventSpecialTotalPossession;
class EventUsePointDTO;
class Slide;

/// What the detail pages ask of their scene.
struct EventSpecialCharacterDetailEvent {
  static constexpr ViewEvent<> EVENT_EVENTSPECIALCHARACTERDETAIL_STORY{"EVENT_EVENTSPECIALCHARACTERDETAIL_STORY"};
  static constexpr ViewEvent<> EVENT_EVENTSPECIALCHARACTERDETAIL_REWARD{"EVENT_EVENTSPECIALCHARACTERDETAIL_REWARD"};
  /// Comes with a UsePointParam.
  static constexpr ViewEvent<Shared<EventUsePointParam>> EVENT_EVENTSPECIALCHARACTERDETAIL_USE_POINT{
      "EVENT_EVENTSPECIALCHARACTERDETAIL_USE_POINT"};

  using UsePointParam = EventUsePointParam;
};

/// One character of the special event: its rank and the way to the next, the next reward, the gifts received and its
/// figure; the amount to give, set by buttons that repeat while held, a slider or the number pad; and the gift itself,
/// confirmed, counted up and rewarded.
class EventSpecialCharacterDetailPage : public ChibiCharaPageBase {
  COMPONENT(EventSpecialCharacterDetailPage, ChibiCharaPageBase);

 public:
  static constexpr int PRESENT_LIMIT = 99'999'999;
  static constexpr float DurationTime = 1.0f;
  enum class MotionKinds { Idle, Levelup, Get };
  static inline const std::vector<std::string> AnimationNames{"IDLE", "LEVELUP", "GET"};
  static inline const std::vector<std::string> BaseMotionCodes{"IDLE_0001_R_START_R_LOOP_R_END", "SP_LVUP_R",
                                                               "SP_GET_R"};
  static constexpr char DEFAULT_MOTION[] = "M_H4001_00_00_R_loop";
  static constexpr char ANIMATOR_NAME[] = "EventSpecialCharacterDetail";

  void Setup(const Shared<EventSpecialDTO>& record, const Shared<EventCharacterListDTO>& character);
  Task SetupSync(Shared<EventMasterDTO> eventMaster, Shared<EventDetailMasterDTO> eventDetailMaster,
                 Shared<EventCharacterListDTO> character);
  void UpdateEventSpecial(const Shared<EventSpecialDTO>& record);
  void UpdateUserInfo(int usablePoint);
  void CheckNewMark(bool isNew);
  void SlideIn(Action<> callback = {});
  void SlideOut(Action<> callback = {});

  /// The most that the character can take, up to its rank cap.
  int GetMaxSendNumber(const EventCharacterListDTO& character);

  void OnStory();
  void OnReward();
  void OnPresent();
  void SetSkip();
  void PlayChibiChara(MotionKinds kind) { ChibiCharaPageBase::PlayChibiChara(static_cast<int>(kind)); }

 protected:
  void OnStart() override;

 private:
  void UpdateCharacterInfo(const Shared<EventCharacterListDTO>& character);
  void UpdateUserble();
  void UpdatePresentButton(int amount, int max);
  void SetLevelText(int rank, bool isChange);
  void SetActivePresentButton(bool isOn);
  /// The rank, experience and total that the amount would reach.
  void PreviewAmount(int amount);
  void GiftLayersUpdate(int rank);
  void UpdateGift(int rank) { GiftLayersUpdate(rank); }
  Task GiftLayersInit(Shared<EventMasterDTO> eventMaster);

  void OnDecide();
  void OnUsePointResult(const Shared<EventUsePointDTO>& result);
  Task PresentActionCO(Shared<EventCharacterListDTO> now, Shared<EventCharacterListDTO> before, int before0, int after,
                       int consumed);
  Task ParameterActionCO(Shared<EventCharacterListDTO> before, int before0, int consumed);
  Task ShowEffectFor(Ref<GameObject> effect, float seconds);
  Task PlayRankupEffect();
  /// Whether a dialog opened; `closed` is called when it closes.
  bool OpenRewardDialog(const EventCharacterListDTO& now, int previousRank, Action<> closed);
  template <class T>
  void LoadPicture(const std::string& name, Action<Shared<T>> apply);

  // Words, by text code.
  std::string m_nextRewardWord, m_expRerainWord, m_howManyWord, m_limitWord, m_sendTotalTitleWord;
  std::string m_sendTotalUnitFontSize, m_storyButtonWord, m_rewardButtonWord, m_changeNumberColor, m_sendButtonWord;

  Ref<RawImage> m_bg;
  Ref<Slide> m_slide;
  Ref<Slide> m_chibiCanvasSlide;
  Ref<RawImage> m_statusBgImage;
  Ref<RawImage> m_levelIconImage;
  Ref<RawImage> m_sendGroupBgImage;
  Ref<Text> m_characterNameText;
  Ref<Text> m_characterNameRomanText;
  std::vector<Ref<GameObject>> m_schoolLine;
  Ref<GameObject> m_nextRewardIconBase;
  Ref<RawImage> m_nextRewardBalloonImage;
  Ref<Text> m_nextRewardBalloonText;
  Ref<GameObject> m_nextRewardBalloon;
  Ref<Text> m_levelText;
  Ref<Text> m_expText;
  Ref<Image> m_expBar;
  Ref<Text> m_remainExpText;
  Ref<Text> m_howManyText;
  Ref<EventSendAmount> m_sendAmount;
  Ref<Text> m_sendTotalTitleText;
  Ref<Text> m_sendTotalText;
  Ref<Button> m_presendButton;
  Ref<Text> m_storyButtonText;
  Ref<GameObject> m_storyNew;
  Ref<Text> m_rewardButtonText;
  Ref<Text> m_presentButtonText;
  Ref<GameObject> m_presendButtonDisableMask;
  Ref<GameObject> m_totalPossessionBase;
  Ref<GameObject> m_totalPossessionPrefab;
  Ref<GameObject> m_effectParent;
  Ref<GameObject> m_rankupEffectPrefab;
  Ref<GameObject> m_presentEffectPrefab;
  Ref<EventSpecialSendConfirmDialog> m_eventSpecialSendConfirmDialog;
  Ref<EventSpecialLevelupRewardDialog> m_eventSpecialLevelupRewardDialog;
  Ref<GameObject> m_GiftLaysersPrefab;

  Shared<EventSpecialDTO> m_eventSpecialDTO;
  Shared<EventCharacterListDTO> m_eventCharacterListDTO;
  int m_usablePoint = 0;
  EventCharacterRankWindow m_ranks;
  EventCharacterExpDisplay m_expDisplay;
  std::string m_unitWord;
  Ref<EventSpecialTotalPossession> m_totalPossession;
  Ref<EventSpecialHeader> m_header;
  Ref<GameObject> m_rankupEffect;
  Ref<GameObject> m_presentEffect;
  Ref<GameObject> m_GiftLayers;
  /// From the decide until the page has taken in the gift, so that a second tap gives nothing.
  bool m_isSending = false;
  /// The server has taken the gift, so the dialog's closing belongs to the sequence.
  bool m_isAnswered = false;
};

}  // namespace tunora
