/*
 * Connects the series event to the event top scene. A static registration offers a factory for the
 * SERIES type; Request fetches the record and keeps it in m_record, and HandOver passes that same
 * record to the page's SetData. HandOver therefore needs a Request that succeeded, which HasRecord
 * tells.
 */
#include "foundation/async/answer.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_ranking_reward_master_dto.h"
#include "records/reward/reward_dto.h"
#include "records/series/event_series_dto.h"
#include "screens/events/common/event_page.h"
#include "screens/events/series/series_top.h"

// The series event in the event top scene.
namespace tunora {
namespace {

class SeriesTop : public EventTopKind {
 public:
  Task Request(EventPage& scene) override {
    EventProxy& events = scene.GetProxy<EventProxy>();
    const auto record = co_await events.RequestEventSeries(events.EventMasterData()->Code());
    if (!record) co_return;  // the root has told the player and leads away
    m_record = *record;
    scene.SetPlayingStory(m_record->PlayingStory());
    scene.SetEventStatus(m_record->EventStatus());
    // The two rewards and their null tests are those of the panels in DispTotalScore and
    // DispHiScore, so change them together.
    if (const auto& next = m_record->NextPointReward(); next && next->Reward())
      scene.AddAsset(next->Reward()->AssetName());
    if (const auto& reward = m_record->RankingReward(); reward && reward->Reward())
      scene.AddAsset(reward->Reward()->AssetName());
  }

  bool HasRecord() const override { return static_cast<bool>(m_record); }

  Task HandOver(EventPage&, Ref<BasePage> page) override {
    page.As<EventSeriesPageManager>()->SetData(m_record);
    co_return;
  }

  void OpenInformation(const Ref<BasePage>& page) override { page.As<EventSeriesPageManager>()->onInformation(); }
  bool UsesHeaderPatternA() const override { return true; }

 private:
  Shared<EventSeriesDTO> m_record;
};

// Registers during static initialisation; the factory makes a new object on each call, so no
// record carries over.
const EventTopKind::Registration SERIES_TOP{EventMasterDTO::Types::SERIES,
                                            [] { return std::make_unique<SeriesTop>(); }};

}  // namespace
}  // namespace tunora
