#pragma once

#include "screens/events/special/event_character_detail_page_base.h"

namespace tunora {

class EventDetailMasterDTO;

/// One character of the special event: its rank and the way to the next, the next reward, the gifts received and its
/// figure; the amount to give, set by buttons that repeat while held, a slider or the number pad; and the gift itself,
/// confirmed, counted up and rewarded.
class EventSpecialCharacterDetailPage : public EventCharacterDetailPageBase<ChibiCharaPageBase> {
  COMPONENT(EventSpecialCharacterDetailPage, EventCharacterDetailPageBase<ChibiCharaPageBase>);

 public:
  static constexpr int PRESENT_LIMIT = 99'999'999;
  enum class MotionKinds { Idle, Levelup, Get };
  static inline const std::vector<std::string> AnimationNames{"IDLE", "LEVELUP", "GET"};
  static inline const std::vector<std::string> BaseMotionCodes{"IDLE_0001_R_START_R_LOOP_R_END", "SP_LVUP_R",
                                                               "SP_GET_R"};
  static constexpr char DEFAULT_MOTION[] = "M_H4001_00_00_R_loop";
  static constexpr char ANIMATOR_NAME[] = "EventSpecialCharacterDetail";

  Task SetupSync(Shared<EventMasterDTO> eventMaster, Shared<EventDetailMasterDTO> eventDetailMaster,
                 Shared<EventCharacterListDTO> character);

  /// The most that the character can take, up to its rank cap.
  int GetMaxSendNumber(const EventCharacterListDTO& character) override;

  void OnPresent() { OpenSendConfirm(); }
  void PlayChibiChara(MotionKinds kind) { ChibiCharaPageBase::PlayChibiChara(static_cast<int>(kind)); }

 protected:
  void OnStart() override;

 private:
  void SetupOwn(const EventCharacterListDTO& character) override;
  std::vector<Ref<Slide>> CompanionSlides() const override { return {m_chibiCanvasSlide}; }
  int PointsLimit() override { return m_usablePoint; }
  bool MayBeGiven(const EventCharacterListDTO& character) const override;
  void ShowLevel(int rank, int cap, bool isChange) override;
  Shared<EventCharacterListDTO> TakeGiven(const EventUsePointDTO& result,
                                          const Shared<EventCharacterListDTO>& before) override;
  Task GivingSequence(Shared<EventCharacterListDTO> now, Shared<EventCharacterListDTO> before, int before0,
                      int after) override;

  void GiftLayersUpdate(int rank);
  void UpdateGift(int rank) { GiftLayersUpdate(rank); }
  Task GiftLayersInit(Shared<EventMasterDTO> eventMaster);
  Task PlayRankupEffect();
  template <class T>
  void LoadPicture(const std::string& name, Action<Shared<T>> apply);

  // Words, by text code.
  std::string m_sendButtonWord;

  Ref<Slide> m_chibiCanvasSlide;
  Ref<RawImage> m_statusBgImage;
  Ref<RawImage> m_levelIconImage;
  Ref<RawImage> m_sendGroupBgImage;
  Ref<Text> m_characterNameRomanText;
  std::vector<Ref<GameObject>> m_schoolLine;
  Ref<Text> m_presentButtonText;
  Ref<GameObject> m_effectParent;
  Ref<GameObject> m_rankupEffectPrefab;
  Ref<GameObject> m_presentEffectPrefab;
  Ref<GameObject> m_GiftLaysersPrefab;

  Ref<GameObject> m_rankupEffect;
  Ref<GameObject> m_presentEffect;
  Ref<GameObject> m_GiftLayers;
};

}  // namespace tunora
