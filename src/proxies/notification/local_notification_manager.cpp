/*
 * Gives each new notification the lowest free one of the device's slots 0 to 19, and empties them
 * all together.
 */
#include "proxies/notification/local_notification_manager.h"

#include "engine/device/device.h"

namespace tunora::LocalNotificationManager {

bool IsNotificationPermitted() { return Device::Current().CanNotify(); }

void Register(int delayTime, const std::string& message, const std::string& title) {
  Device& device = Device::Current();
  for (int slot = 0; slot < MaxRegisterNum; ++slot) {
    // The return also ends the search; without it one message would fill every free slot.
    if (!device.HasNotification(slot)) return device.ScheduleNotification({slot, delayTime, title, message});
  }
}

void CancelAll() {
  for (int slot = 0; slot < MaxRegisterNum; ++slot) Device::Current().CancelNotification(slot);
}

}  // namespace tunora::LocalNotificationManager
