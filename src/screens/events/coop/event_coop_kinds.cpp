/*
 * Registers the co-op event's kind with the event top scene. One CoopTop holds the record and its
 * figures between calls: Request fetches them and names the assets to load, HandOver gives them to
 * the page, and SceneIn and SceneOut start and stop what runs while the page shows. SceneIn reads
 * the record unchecked, so Request must have succeeded first, which HasRecord tells.
 */
#include "foundation/async/answer.h"
#include "proxies/user/user_proxy.h"
#include "records/coop/event_coop_dto.h"
#include "records/event/event_info_dto.h"
#include "records/event/event_master_dto.h"
#include "records/user/login_dto.h"
#include "screens/events/common/event_page.h"
#include "screens/events/coop/event_coop_page_manager.h"
#include "screens/events/coop/event_coop_start.h"

// The co-op event in the event top scene.
namespace tunora {
namespace {

class CoopTop : public EventTopKind {
 public:
  Task Request(EventPage& scene) override {
    EventProxy& events = scene.GetProxy<EventProxy>();
    const auto record = co_await events.RequestEventCoop(events.EventMasterData()->Code());
    if (!record) co_return;  // the root has told the player and leads away
    m_record = *record;
    scene.SetEventStatus(m_record->EventStatus());
    m_figures = CoopFigures(*m_record);
    for (const auto& name : CoopPacks(events, *m_record, m_figures)) scene.AddAsset(name);
    const bool isResult = m_record->EventStatus() == EventStatus::RESULT;
    // A visit forced in the result period keeps the ordinary music, because the page then still
    // shows the balloon before its burst.
    scene.SetBgmCode(isResult && !IsForcedEventTop(scene) ? m_record->ResultBgmCode() : m_record->BgmCode());
  }

  bool HasRecord() const override { return static_cast<bool>(m_record); }

  Task HandOver(EventPage& scene, Ref<BasePage> page) override {
    const auto coop = page.As<EventCoopPageManager>();
    // The figures and the information flag go in before SetData, which lays out the figures and
    // decides from the flag whether the balloon starts frozen.
    coop->SetCharacterMasters(m_figures);
    coop->SetIsDispInfo(scene.GetProxy<EventProxy>().IsDispEventInfo());
    coop->SetData(m_record);
    co_return;
  }

  void OpenInformation(const Ref<BasePage>& page) override {
    const auto coop = page.As<EventCoopPageManager>();
    coop->StopBalloonAnimation();
    coop->SetInfoCloseCallback(Bind(coop, &EventCoopPageManager::FinishInfoOpen));
    coop->StartTask(coop->OpenOnInformation());
  }

  void SceneIn(EventPage& scene, const Ref<BasePage>& page, bool isInfoShown) override {
    const auto coop = page.As<EventCoopPageManager>();
    switch (m_record->EventStatus()) {
      case EventStatus::OPEN:
        // The scene runs the task, but the page gets its handle, so that SceneOut can have it
        // stopped through the page.
        if (isInfoShown) coop->SetCountUpCoroutine(scene.StartTask(coop->CoStartCountupPoint()));
        return;
      case EventStatus::RESULT: coop->StartLoopVoice(); return;
      default: return;
    }
  }

  void SceneOut(const Ref<BasePage>& page) override {
    const auto coop = page.As<EventCoopPageManager>();
    coop->StopCountUpCoroutine();
    coop->StopCountSE();
  }

 private:
  static bool IsForcedEventTop(EventPage& scene) {
    const auto& info = scene.GetProxy<UserProxy>().LoginInfo()->EventInfo();
    return info && info->ForceEventTop();
  }

  Shared<EventCoopDTO> m_record;
  std::vector<Shared<EventCoopCharacterMasterDTO>> m_figures;
};

const EventTopKind::Registration COOP_TOP{EventMasterDTO::Types::COOP, [] { return std::make_unique<CoopTop>(); }};

}  // namespace
}  // namespace tunora
