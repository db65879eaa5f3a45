/*
 * Carries the point event through the event sub scene. Gather fetches the record and the ranking
 * rewards, Build makes the page manager and fills its header from that record, and Show opens the
 * part that the chosen page asks for. The three share their results through the members, so they
 * count on that order.
 */
#include "foundation/async/answer.h"
#include "records/event/event_point_dto.h"
#include "records/event/event_ranking_reward_master_dto.h"
#include "records/story/story_chapter_dto.h"
#include "screens/events/common/event_sub_page.h"
#include "screens/events/point/event_point_sub_page_manager.h"
#include "server/master/master_proxy.h"

// The point event in the event sub scene: its story list, ranking and rewards.
namespace tunora {
namespace {

using Page = EventProxy::EventSubPage;

class PointSub : public EventSubKind {
 public:
  Task Gather(EventSubPage& scene, Page page) override {
    EventProxy& events = scene.GetProxy<EventProxy>();
    const std::string code = events.EventMasterData()->Code();
    const auto record = co_await events.RequestEventPoint(code);
    if (!record) co_return;  // the root has told the player and leads away
    m_record = *record;
    m_rankingRewards = scene.GatherPointPage(page, m_record->EventChapter(), &m_record->AcquiredItemCodes());
  }

  // Stays false when the request in Gather failed, as m_record is then never set.
  bool HasRecord() const override { return static_cast<bool>(m_record); }

  Task Build(EventSubPage& scene, Page) override {
    if (const auto prefab = co_await scene.LoadManagerTemplate())
      m_manager = scene.CreateManager<EventPointSubPageManager>(*prefab);
    if (m_manager) co_await m_manager->SetHeaderInfo(m_record);
  }

  void Show(EventSubPage& scene, Page page, Action<> done) override {
    // Without a manager `done` is still called, so whoever waits for the page goes on.
    if (!m_manager) return done();
    switch (page) {
      case Page::PointStory: return m_manager->ShowEventStory(scene.Stories(), m_record->StoryKeys(), std::move(done));
      case Page::PointRanking: return m_manager->ShowEventRanking(m_rankingRewards, std::move(done));
      // Any page other than the story and the ranking opens the rewards.
      default:
        return m_manager->ShowEventReward(scene.PointRewards(), m_rankingRewards, scene.UserRepeatPointReward(),
                                          std::move(done));
    }
  }

 private:
  Shared<EventPointDTO> m_record;
  // Show passes this list by copy, so it can serve the ranking and the rewards again and again.
  std::vector<Shared<EventRankingRewardMasterDTO>> m_rankingRewards;
  Ref<EventPointSubPageManager> m_manager;
};

const EventSubKind::Registration POINT_SUB{EventMasterDTO::Types::POINT, [] { return std::make_unique<PointSub>(); }};

}  // namespace
}  // namespace tunora
