/*
 * Keeps a list of timed events and mirrors it on the device. A registration finds the master,
 * moves to the main thread, replaces the event of the same code, stores the list, then cancels and
 * schedules everything anew. The time left is worked out from the moment each delay was set, so a
 * list loaded after a restart has gone on counting.
 */
#include "proxies/notification/local_notification_proxy.h"

#include "foundation/localization/emoji.h"
#include "foundation/utils/orvex_utils.h"
#include "foundation/utils/unix_time.h"
#include "proxies/notification/local_notification_manager.h"
#include "records/settings/system_setting_dto.h"
#include "records/user/user_dto.h"

namespace tunora {
namespace {

using NotificationType = PushNotificationMasterDTO::NotificationType;

constexpr char LocalNotificationEventsKey[] = "LocalNotificationEvents";
// The events are kept only so that a restart schedules them again: the device announces this run's all the same.
constexpr KeptValue SCHEDULE{"The notifications' schedule"};

}  // namespace

int64_t LocalNotificationProxy::EventVO::NowDelayTime() const {
  // A delay of 600 set 200 seconds ago leaves 400; after 700 seconds the result is 0, not -100.
  return std::max<int64_t>(0, delay - (UnixTime::Now() - time));
}

void LocalNotificationProxy::RegisterUser(const Shared<UserDTO>& user) {
  const auto stored = LoadWritableClass<EventsVO>(LocalNotificationEventsKey);
  m_events = stored ? stored->events : std::vector<EventVO>();
  std::erase_if(m_events, [this](const EventVO& event) { return !GetNotificationMaster(event.code); });
  user->SubscribeApRecoverySeconds("ActionPoint", Bind(this, &LocalNotificationProxy::RegisterApEvent));
}

void LocalNotificationProxy::RegisterByType(NotificationType type, int delay) {
  const auto masters = MasterFinder().FindAllMasters<PushNotificationMasterDTO>();
  // Searched from the back, so the last master of the type is used when there are several.
  const auto last =
      std::find_if(masters.rbegin(), masters.rend(), [type](const auto& m) { return m->PushType() == type; });
  if (last != masters.rend()) RegisterCampEvent((*last)->Code(), delay);
}

void LocalNotificationProxy::RegisterCampEvent(const std::string& code, int delay) {
  // The list has no lock, so a registration from another thread changes it on the main thread.
  OrvexUtils::PerformOnMainThread(Bind(this, [=, this] { RegisterEvent(code, delay); }));
}

void LocalNotificationProxy::RegisterEvent(const std::string& code, int delay) {
  const auto master = GetNotificationMaster(code);
  if (!master) return;
  // Removed before the delay is tested, so that -1 withdraws the event and the shortened list is
  // still saved.
  std::erase_if(m_events, [&code](const EventVO& event) { return event.code == code; });
  if (delay >= LimitDelayTime) m_events.push_back({static_cast<int>(master->PushType()), code, delay, UnixTime::Now()});
  SaveWritableClass(SCHEDULE, LocalNotificationEventsKey, EventsVO{m_events});
  UpdateEvents();
}

void LocalNotificationProxy::UpdateEvents() {
  LocalNotificationManager::CancelAll();
  // A delay of 100 set 75 seconds ago has 25 left and is dropped here.
  std::erase_if(m_events, [](const EventVO& event) { return event.NowDelayTime() < LimitDelayTime; });
  for (const EventVO& event : m_events) {
    if (!IsWanted(event)) continue;
    LocalNotificationManager::Register(static_cast<int>(event.NowDelayTime()), GetMessage(event.code), "");
  }
}

bool LocalNotificationProxy::IsWanted(const EventVO& event) const {
  const auto master = GetNotificationMaster(event.code);
  // Until Init has supplied the settings, nothing is scheduled, though events are still kept.
  if (!master || !m_settings) return false;
  // Every type other than ActionPoint follows the camp setting, level-ups included.
  return master->PushType() == NotificationType::ActionPoint ? m_settings->IsApLocalNotifyEnabled()
                                                             : m_settings->IsCampLocalNotifyEnabled();
}

std::string LocalNotificationProxy::GetMessage(const std::string& code) const {
  const auto master = GetNotificationMaster(code);
  return master ? Emoji::Convert(master->Sentence()) : "";
}

Shared<PushNotificationMasterDTO> LocalNotificationProxy::GetNotificationMaster(const std::string& code) const {
  return MasterFinder().FindMaster<PushNotificationMasterDTO>(code);
}

}  // namespace tunora
