#pragma once

#include "engine/core/record.h"
#include "records/system/push_notification_master_dto.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class SystemSettingDTO;
class UserDTO;

/// Keeps the events that the device should announce (full action points, things ready in the room), at most one for
/// each notification master, stores them across restarts, and schedules them all again whenever one changes.
class LocalNotificationProxy : public MasterUsableProxy {
 public:
  /// In seconds. A shorter delay, such as -1, withdraws the event.
  static constexpr int LimitDelayTime = 30;

  void Init(Shared<SystemSettingDTO> settings) { m_settings = std::move(settings); }
  /// After a login: loads the stored events and follows the user's action points.
  void RegisterUser(const Shared<UserDTO>& user);

  // Safe on any thread. An event without a master is ignored.
  void RegisterApEvent(int delay) { RegisterByType(PushNotificationMasterDTO::NotificationType::ActionPoint, delay); }
  void RegisterLevelUpEvent(int delay) {
    RegisterByType(PushNotificationMasterDTO::NotificationType::CampItemLevelUp, delay);
  }
  void RegisterCampEvent(const std::string& code, int delay);

  /// Schedules everything again, as after a change of the settings.
  void UpdateEvents();
  std::string GetMessage(const std::string& code) const;
  Shared<PushNotificationMasterDTO> GetNotificationMaster(const std::string& code) const;

 private:
  struct EventVO {
    int64_t NowDelayTime() const;

    int type = 0;
    std::string code;
    int delay = 0;
    /// When the delay was set, in Unix seconds.
    int64_t time = 0;
    RECORD_FIELDS(type, code, delay, time)
  };
  struct EventsVO {
    std::vector<EventVO> events;
    RECORD_FIELDS(events)
  };

  void RegisterByType(PushNotificationMasterDTO::NotificationType type, int delay);
  void RegisterEvent(const std::string& code, int delay);
  bool IsWanted(const EventVO& event) const;

  std::vector<EventVO> m_events;
  Shared<SystemSettingDTO> m_settings;
};

}  // namespace tunora
