#pragma once

#include <string>

/// The device's notifications, in numbered slots.
namespace tunora::LocalNotificationManager {

inline constexpr int MaxRegisterNum = 20;

bool IsNotificationPermitted();
/// After `delayTime` seconds. Does nothing when every slot is taken.
void Register(int delayTime, const std::string& message, const std::string& title);
void CancelAll();

}  // namespace tunora::LocalNotificationManager
