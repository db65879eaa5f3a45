#pragma once

#include "foundation/utils/orvex_utils.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/events/special/event_character_detail_page_base.h"

namespace tunora {

class ChocolateGradeup;
class ChocolateMaking;
class EventDetailMasterDTO;

/// What the valentine detail page asks of its scene beside what every detail page asks.
struct EventValentineCharacterDetailEvent {
  /// The chocolate is to be handed over in the room.
  static constexpr ViewEvent<> EVENT_EVENTVALENTINECHARACTERDETAIL_PRESENT{
      "EVENT_EVENTVALENTINECHARACTERDETAIL_PRESENT"};
};

/// One character of the valentine event: its level and the way to the next, the next reward, the chocolate of its
/// grade with the days left; the chocolate to make, set by buttons that repeat while held, a slider or the number pad;
/// the making itself, confirmed, counted up and rewarded; and the hand-over of the chocolate, which waits for the day
/// and for a grade good enough.
class EventValentineCharacterDetailPage : public EventCharacterDetailPageBase<UIBasePage> {
  COMPONENT(EventValentineCharacterDetailPage, EventCharacterDetailPageBase<UIBasePage>);

 public:
  static constexpr int USE_POINT_LIMIT = 99'999'999;
  static constexpr int USE_POINT_LIMIT_OVER_CAP = -1;

  Task SetupSync(Shared<EventMasterDTO> eventMaster, Shared<EventDetailMasterDTO> eventDetailMaster);
  /// Shows the days-left calendar when the days left have dropped since it was last shown, with no taps taken
  /// meanwhile; then calls back.
  void Calender(Action<> callback);

  /// The most that may be given: the points held, and below the rank cap no more than it takes to reach it.
  int GetMaxSendNumber(const EventCharacterListDTO& character) override;
  int UsablePointTotal() { return GetMaxSendNumber(*m_eventCharacterListDTO); }

  /// The grade of the chocolate that a character of this rank makes.
  void UpdateChocolateGrade(int rank);
  /// Handing over waits for the day, then for the rank of a grade that may be handed over.
  void UpdatePresentButton(int remainDays, int rank);

  void OnUsePoint() { OpenSendConfirm(); }
  void OnPresent();

  int ChocolateGrade() const { return m_ChocolateGrade; }

 private:
  void SetupOwn(const EventCharacterListDTO& character) override;
  std::vector<Ref<Slide>> CompanionSlides() const override {
    return {m_ChocolateMakingLayerSlide, m_ChocolateMakingOverLayerSlide};
  }
  int PointsLimit() override { return UsablePointTotal(); }
  bool MayBeGiven(const EventCharacterListDTO& character) const override;
  /// The number, or the max-level word at the cap.
  void ShowLevel(int rank, int cap, bool isChange) override;
  /// Every rank of the count-up, so that the cap shows its word as soon as it is reached.
  void ShowCountedLevel(int rank, int cap, bool) override { ShowLevel(rank, cap, false); }
  Shared<EventCharacterListDTO> TakeGiven(const EventUsePointDTO& result,
                                          const Shared<EventCharacterListDTO>& before) override;
  Task GivingSequence(Shared<EventCharacterListDTO> now, Shared<EventCharacterListDTO> before, int before0,
                      int after) override;
  void OnSending() override { SetActivePresentButton(false); }
  void OnSendCancelled() override;

  void SetActivePresentButton(bool isOn);
  int CurrentLimit(const EventCharacterListDTO& character) const;
  Task MakingEffectFor(float seconds);
  Task ChocolateGradeupCO();

  // Words, by text code.
  std::string m_nameHonorific, m_LockPresentDayWord, m_LockPresentLvWord, m_ConfirmPresentWord, m_MaxLevelWord;
  std::vector<int> m_ChocolateGradesForRank;

  Ref<Slide> m_ChocolateMakingLayerSlide;
  Ref<Slide> m_ChocolateMakingOverLayerSlide;
  Ref<Text> m_MaxLevelText;
  Ref<Button> m_presentButton;
  Ref<Text> m_LockPresentText;
  Ref<GameObject> m_presentButtonDisableMask;
  Ref<GameObject> m_ValentineCalenderPrefab;
  Ref<GameObject> m_ChocolateGradeupPrefab;
  Ref<ChocolateMaking> m_ChocolateMaking;
  Ref<GameObject> m_LevelupEffectParent;
  Ref<GameObject> m_LevelupEffectPrefab;

  Ref<GameObject> m_LevelupEffect;
  Ref<ChocolateGradeup> m_ChocolateGradeup;
  int m_ChocolateGrade = 0;
  /// Kept while the calendar shows.
  OrvexUtils::InputOffHold m_calenderHold;
};

}  // namespace tunora
