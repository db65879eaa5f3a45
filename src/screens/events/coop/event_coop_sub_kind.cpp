/*
 * Connects co-op events to the event sub scene through a registered factory. Gather requests the
 * record and the reward packs, Build creates the manager and fills its header, and Show hands the
 * chosen page to that manager. They depend on that order, because the record and the manager are
 * kept in fields between the steps.
 */
#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "records/coop/event_coop_dto.h"
#include "screens/events/common/event_sub_page.h"
#include "screens/events/coop/event_coop_sub_page_manager.h"
#include "server/master/master_proxy.h"

// The co-op event in the event sub scene: its reward lists and its contribution ranking.
namespace tunora {
namespace {

using Page = EventProxy::EventSubPage;

class CoopSub : public EventSubKind {
 public:
  Task Gather(EventSubPage& scene, Page page) override {
    EventProxy& events = scene.GetProxy<EventProxy>();
    const auto record = co_await events.RequestEventCoop(events.EventMasterData()->Code());
    if (!record) co_return;  // the root has told the player and leads away
    m_record = *record;
    scene.SetTitleText(LocalizationManager::GetText(page == Page::CoopReward ? "event_coop_sub/reward_title"
                                                                             : "event_coop_sub/contribution_title"));
    // The ranking shows no reward pictures, so it needs only the record and the title.
    if (page != Page::CoopReward) co_return;
    PackPaths packs;
    scene.GetCoopRewardAssetBundleNames(scene.GetProxy<MasterProxy>(), packs);
    for (const auto& name : packs) scene.AddAsset(name);
  }

  // Stays false when the request in Gather failed, since the record is stored only after an
  // answer.
  bool HasRecord() const override { return static_cast<bool>(m_record); }

  Task Build(EventSubPage& scene, Page) override {
    // Without a template the manager stays null, the header is left out and Show has nothing to
    // display.
    if (const auto prefab = co_await scene.LoadManagerTemplate())
      m_manager = scene.CreateManager<EventCoopSubPageManager>(*prefab);
    if (m_manager) co_await m_manager->SetHeaderInfo(m_record);
  }

  void Show(EventSubPage& scene, Page page, Action<> done) override {
    // The callback still runs without a manager, so a caller that waits for it can go on.
    if (!m_manager) return done();
    if (page == Page::CoopReward)
      return m_manager->ShowCoopEventReward(scene.PointRewards(), scene.CoopPointRewards(), std::move(done));
    m_manager->ShowEventContribution(std::move(done));
  }

 private:
  Shared<EventCoopDTO> m_record;
  Ref<EventCoopSubPageManager> m_manager;
};

// Constructed during static initialisation. The factory makes a new CoopSub on each call, so no
// record or manager carries over from an earlier one.
const EventSubKind::Registration COOP_SUB{EventMasterDTO::Types::COOP, [] { return std::make_unique<CoopSub>(); }};

}  // namespace
}  // namespace tunora
