/*
 * Shows the event points of a play and the jackets of a series. ResultEventPoint::Setup chooses
 * the normal or the co-op form and turns it into a list of stages, which StartCountup then walks
 * and Skip brings to its end state. Setup has to come first, because both work on the stages and
 * the counter that it stores.
 */
#include "screens/result/score/event_panels.h"

#include "engine/format/format.h"
#include "engine/graphics/texture.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_reward_dto.h"
#include "records/music/music_master_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/series/series_result_dto.h"

namespace tunora {

DESCRIBE(ResultEventPoint) {
  REQUIRED_FIELDS(m_eventTotal, m_gainEventPt, m_baseEventPt, m_scoreBonusPt, m_spBonusPt, m_scoreBonusRate,
                  m_spBonusRate, m_Normal);
  REQUIRED_FIELDS(m_coopEventTotal, m_coopGainEventPt, m_coopScoreBonusPt, m_coopScoreBonusRate, m_CoopEvent);
}

void ResultEventPoint::Setup(const ResultDTO& result, Ref<CountUpSE> countUpSE,
                             const Shared<EventDetailMasterDTO>& eventDetail) {
  m_countUpSE = std::move(countUpSE);
  const auto& reward = result.RhythmEnd()->EventReward();
  // The counter is already stored and the stages stay empty, so a later Skip finds nothing to set.
  if (!reward) return;
  const bool isCoop = reward->EventMaster()->EventType() == EventMasterDTO::Types::COOP;
  m_Normal->SetActive(!isCoop);
  m_CoopEvent->SetActive(isCoop);
  m_stages = StagesOf(*reward, isCoop);
  for (const Stage& stage : m_stages) {
    stage.number->Setup(0, CountNumber::FormatType::Comma);
    if (isCoop && eventDetail) stage.number->SetUnit(eventDetail->ItemUnitName());
    if (stage.rateText) stage.rateText->SetText("");
  }
}

// The order of the list is the order of counting. A stage without a rate leaves its rateText null,
// and ShowRate then does nothing.
std::vector<ResultEventPoint::Stage> ResultEventPoint::StagesOf(const EventRewardDTO& reward, bool isCoop) const {
  if (isCoop) {
    return {{m_coopScoreBonusPt, reward.ScoreBonusPt(), m_coopScoreBonusRate, reward.ScoreBonusRate()},
            {m_coopGainEventPt, reward.GainEventPt()},
            {m_coopEventTotal, reward.EventTotal()}};
  }
  return {{m_baseEventPt, reward.BaseEventPt()},
          {m_scoreBonusPt, reward.ScoreBonusPt(), m_scoreBonusRate, reward.ScoreBonusRate()},
          {m_spBonusPt, reward.SpBonusPt(), m_spBonusRate, reward.SpBonusRate()},
          {m_gainEventPt, reward.GainEventPt()},
          {m_eventTotal, reward.EventTotal()}};
}

Task ResultEventPoint::CountStages() {
  for (const Stage& stage : m_stages) {
    // The stage is captured by value, so the callback doesn't depend on the loop's reference.
    m_countUpSE->Roll(stage.number, stage.value, Bind(this, [stage] { stage.ShowRate(); }));
    co_await Seconds{CountUpSE::INTERVAL};
  }
}

void ResultEventPoint::Skip() {
  // The task is stopped before the counter is cleared, or it could start another roll afterwards.
  // This also works when StartCountup was never called.
  m_coroutine.Stop();
  m_countUpSE->ClearCountUpSE();
  for (const Stage& stage : m_stages) {
    stage.number->CountUp(stage.value, 0);
    stage.ShowRate();
  }
}

void ResultEventPoint::Stage::ShowRate() const {
  if (rateText) rateText->SetText(RateFormat(rate));
}

// A negative number brings its own sign: 12.5 gives "+12.5%", 0 gives "+0%", -5 gives "-5%".
std::string ResultEventPoint::RateFormat(float rate) { return Format(rate < 0 ? "{0:#0.##}%" : "+{0:#0.##}%", rate); }

DESCRIBE(SeriesSongInfo) { REQUIRED_FIELDS(m_Images); }

void SeriesSongInfo::Setup(const SeriesResultDTO& result) {
  const auto musics = result.MusicMasters();
  // Stops at the shorter list: five songs with three images show the first three.
  for (size_t i = 0; i < std::min(musics.size(), m_Images.size()); ++i) {
    const std::string jacket = musics[i]->MusicProfileMaster()->SmallJacketTextureName();
    m_Images[i]->SetTexture(AssetsBinder()->LoadAsset<Texture>(jacket));
  }
}

}  // namespace tunora
