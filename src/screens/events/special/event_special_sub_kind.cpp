/*
 * Handles events of the SPECIAL type in the event sub scene. Gather fetches the record and ranking
 * rewards, Build creates the manager and sets its header from that record, and Show picks the
 * view, so they have to run in this order.
 */
#include "foundation/async/answer.h"
#include "records/event/event_ranking_reward_master_dto.h"
#include "records/event/event_special_dto.h"
#include "screens/events/common/event_sub_page.h"
#include "screens/events/special/event_special_sub_page_manager.h"

// The special event in the event sub scene: its ranking and rewards, under its header.
namespace tunora {
namespace {

using Page = EventProxy::EventSubPage;

class SpecialSub : public EventSubKind {
 public:
  Task Gather(EventSubPage& scene, Page page) override {
    EventProxy& events = scene.GetProxy<EventProxy>();
    // Turns the request's callback into something to await; as a local of the coroutine it lives
    // until the answer arrives.
    Answer<Shared<EventSpecialDTO>> answer;
    events.RequestEventSpecial(events.EventMasterData()->Code(), answer.Setter());
    const auto record = co_await answer;
    // m_record stays empty here, so HasRecord reports false.
    if (!record) co_return;  // the root has told the player and leads away
    m_record = *record;
    m_rankingRewards = scene.GatherPointPage(page, m_record->EventChapter(), nullptr);
  }

  bool HasRecord() const override { return static_cast<bool>(m_record); }

  Task Build(EventSubPage& scene, Page) override {
    m_manager = co_await scene.CreateManager<EventSpecialSubPageManager>();
    if (m_manager) m_manager->SetupHeader(m_record);
  }

  void Show(EventSubPage& scene, Page page, Action<> done) override {
    // Calling done even without a manager keeps the caller from waiting forever.
    if (!m_manager) return done();
    switch (page) {
      case Page::PointRanking: return m_manager->ShowRanking(m_rankingRewards, std::move(done));
      // Every page but the ranking shows the rewards.
      default:
        return m_manager->ShowMainReward(scene.PointRewards(), m_rankingRewards, scene.UserRepeatPointReward(),
                                         std::move(done));
    }
  }

 private:
  Shared<EventSpecialDTO> m_record;
  std::vector<Shared<EventRankingRewardMasterDTO>> m_rankingRewards;
  Ref<EventSpecialSubPageManager> m_manager;
};

// Constructed during static initialization; the factory makes a new object per call, so no record
// carries over.
const EventSubKind::Registration SPECIAL_SUB{EventMasterDTO::Types::SPECIAL,
                                             [] { return std::make_unique<SpecialSub>(); }};

}  // namespace
}  // namespace tunora
