#pragma once

#include "engine/graphics/raw_image.h"
#include "screens/result/common/count_number.h"

namespace tunora {

class EventDetailMasterDTO;
class EventRewardDTO;
class ResultDTO;
class SeriesResultDTO;

/// The event points of a play, counted up part by part. A co-op event has a shorter form.
class ResultEventPoint : public BaseView {
  COMPONENT(ResultEventPoint, BaseView);

 public:
  void Setup(const ResultDTO& result, Ref<CountUpSE> countUpSE, const Shared<EventDetailMasterDTO>& eventDetail);
  void StartCountup() { m_coroutine = StartTask(CountStages()); }
  void Skip();
  /// "+12.5%".
  static std::string RateFormat(float rate);

 private:
  /// One number, and the rate that is written beside it when it has counted.
  struct Stage {
    Ref<CountNumber> number;
    int value;
    Ref<Text> rateText = nullptr;
    float rate = 0;

    void ShowRate() const;
  };

  std::vector<Stage> StagesOf(const EventRewardDTO& reward, bool isCoop) const;
  Task CountStages();

  Ref<CountNumber> m_eventTotal, m_gainEventPt, m_baseEventPt, m_scoreBonusPt, m_spBonusPt;
  Ref<Text> m_scoreBonusRate, m_spBonusRate;
  Ref<CountNumber> m_coopEventTotal, m_coopGainEventPt, m_coopScoreBonusPt;
  Ref<Text> m_coopScoreBonusRate;
  Ref<GameObject> m_Normal, m_CoopEvent;

  std::vector<Stage> m_stages;
  Ref<CountUpSE> m_countUpSE;
  TaskHandle m_coroutine;
};

/// The jackets of a series' songs, in a row.
class SeriesSongInfo : public BaseView {
  COMPONENT(SeriesSongInfo, BaseView);

 public:
  void Setup(const SeriesResultDTO& result);

 private:
  std::vector<Ref<RawImage>> m_Images;
};

}  // namespace tunora
