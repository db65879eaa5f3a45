/*
 * Plugs the encounter event into two scenes by registering one factory for each under the same
 * event type. The top kind requests the event record and adds the next reward's asset to the
 * scene. The sub kind keeps its state across several calls: Gather fetches the record and the
 * ranking rewards, Build creates the manager and fills its header, and Show picks the manager's
 * page. Build hands the record on without a check, so a Gather that kept one has to come first.
 */
#include "proxies/encounter/encounter_proxy.h"
#include "records/encounter/event_encounter_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_ranking_reward_master_dto.h"
#include "records/item/item_master_dto.h"
#include "records/reward/reward_dto.h"
#include "records/story/story_chapter_dto.h"
#include "screens/events/common/event_page.h"
#include "screens/events/common/event_sub_page.h"
#include "screens/events/encounter/event_encounter_page_manager.h"
#include "screens/events/encounter/event_encounter_sub_page_manager.h"
#include "server/master/master_proxy.h"

// The encounter event in the event top scene, and in the sub scene with its story list, ranking and rewards.
namespace tunora {
namespace {

class EncounterTop : public EventRecordTopKind<EventEncounterDTO, EventEncounterPageManager> {
 public:
  Task Request(EventPage& scene) override {
    EventProxy& events = scene.GetProxy<EventProxy>();
    const Ref<EncounterProxy> encounters = &scene.GetProxy<EncounterProxy>();
    // Keep decides whether to go on: m_record is read below only after it has returned true.
    if (!Keep(scene, co_await events.RequestEventEncounter(events.EventMasterData()->Code(), encounters, true)))
      co_return;
    if (const auto& next = m_record->NextPointReward()) scene.AddAsset(next->Reward()->AssetName());
  }
};

// The factory makes a new kind on each call, so no record carries over from an earlier one.
const EventTopKind::Registration ENCOUNTER_TOP{EventMasterDTO::Types::ENCOUNTER,
                                               [] { return std::make_unique<EncounterTop>(); }};

using Page = EventProxy::EventSubPage;

class EncounterSub : public EventSubKind {
 public:
  Task Gather(EventSubPage& scene, Page page) override {
    EventProxy& events = scene.GetProxy<EventProxy>();
    const std::string code = events.EventMasterData()->Code();
    const auto record = co_await events.RequestEventEncounter(code, &scene.GetProxy<EncounterProxy>(), false);
    if (!record) co_return;  // the root has told the player and leads away
    m_record = *record;
    if (const auto& medal = m_record->MedalItem()) scene.AddAsset(medal->AssetBundleName());
    m_rankingRewards = scene.GatherPointPage(page, m_record->EventChapter(), nullptr);
  }

  // Stays false when Gather's request brought no record.
  bool HasRecord() const override { return static_cast<bool>(m_record); }

  Task Build(EventSubPage& scene, Page) override {
    // Without a template m_manager stays empty; the header is then skipped and Show only reports
    // itself done.
    if (const auto prefab = co_await scene.LoadManagerTemplate())
      m_manager = scene.CreateManager<EventEncounterSubPageManager>(*prefab);
    if (m_manager) co_await m_manager->SetHeaderInfo(m_record);
  }

  void Show(EventSubPage& scene, Page page, Action<> done) override {
    // done is called on this path too, so that a caller waiting for the page can go on.
    if (!m_manager) return done();
    switch (page) {
      case Page::PointStory:
        return m_manager->ShowEventStory(
            scene.Stories(), scene.GetProxy<EventProxy>().EventEncounterData()->StoryKeys(), std::move(done));
      case Page::PointRanking: return m_manager->ShowEventRanking(m_rankingRewards, std::move(done));
      // Takes every page but the story list and the ranking, so a new page value would open the
      // rewards.
      default:
        return m_manager->ShowEventReward(scene.PointRewards(), m_rankingRewards, scene.UserRepeatPointReward(),
                                          std::move(done));
    }
  }

 private:
  Shared<EventEncounterDTO> m_record;
  std::vector<Shared<EventRankingRewardMasterDTO>> m_rankingRewards;
  Ref<EventEncounterSubPageManager> m_manager;
};

const EventSubKind::Registration ENCOUNTER_SUB{EventMasterDTO::Types::ENCOUNTER,
                                               [] { return std::make_unique<EncounterSub>(); }};

}  // namespace
}  // namespace tunora
