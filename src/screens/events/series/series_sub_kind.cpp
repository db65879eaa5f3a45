/*
 * Connects the series event to the event sub scene through a registered kind. The steps build on
 * each other: Gather fetches the record and the ranking rewards, Build creates the manager and
 * gives it the record for its header, and Show opens the page asked for. If a step gets nothing,
 * its member stays empty, and HasRecord and Show check for that.
 */
#include "foundation/async/answer.h"
#include "records/event/event_ranking_reward_master_dto.h"
#include "records/series/event_series_dto.h"
#include "records/story/story_dto.h"
#include "screens/events/common/event_sub_page.h"
#include "screens/events/series/series_sub.h"

// The series event in the event sub scene: its story list, rankings and rewards.
namespace tunora {
namespace {

using Page = EventProxy::EventSubPage;

/// The series' sub pages gather what the point event's do.
Page GatheredAs(Page page) {
  switch (page) {
    case Page::SeriesStory: return Page::PointStory;
    case Page::SeriesRanking: return Page::PointRanking;
    // The series' reward page falls here, together with any page not named above.
    default: return Page::PointReward;
  }
}

class SeriesSub : public EventSubKind {
 public:
  Task Gather(EventSubPage& scene, Page page) override {
    EventProxy& events = scene.GetProxy<EventProxy>();
    const auto record = co_await events.RequestEventSeries(events.EventMasterData()->Code());
    if (!record) co_return;  // the root has told the player and leads away
    m_record = *record;
    // Only the ranking rewards are kept here; Show takes the stories and the point rewards from
    // the scene.
    m_rankingRewards = scene.GatherPointPage(GatheredAs(page), m_record->EventChapter(), nullptr);
  }

  bool HasRecord() const override { return static_cast<bool>(m_record); }

  Task Build(EventSubPage& scene, Page) override {
    if (const auto prefab = co_await scene.LoadManagerTemplate())
      m_manager = scene.CreateManager<EventSeriesSubPageManager>(*prefab);
    // The header is awaited before Build ends, so the manager holds the record by the time Show
    // opens the reward page.
    if (m_manager) co_await m_manager->SetHeaderInfo(m_record);
  }

  void Show(EventSubPage& scene, Page page, Action<> done) override {
    // Without a manager there is nothing to show, but the callback still runs, so that the caller
    // is not left waiting.
    if (!m_manager) return done();
    switch (page) {
      case Page::SeriesStory: return m_manager->ShowEventStory(scene.Stories(), m_record->StoryKeys(), std::move(done));
      // The rewards are passed as a copy, so they are still there when a page is shown again.
      case Page::SeriesRanking: return m_manager->ShowEventRanking(m_rankingRewards, std::move(done));
      default: return m_manager->ShowEventReward(scene.PointRewards(), m_rankingRewards, std::move(done));
    }
  }

 private:
  Shared<EventSeriesDTO> m_record;
  std::vector<Shared<EventRankingRewardMasterDTO>> m_rankingRewards;
  Ref<EventSeriesSubPageManager> m_manager;
};

// The registration happens as this static object is constructed. Each call of the factory makes a
// new SeriesSub, which starts without a record or manager from an earlier visit.
const EventSubKind::Registration SERIES_SUB{EventMasterDTO::Types::SERIES,
                                            [] { return std::make_unique<SeriesSub>(); }};

}  // namespace
}  // namespace tunora
