#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <thread>

#include "engine/device/device.h"

namespace engine {

// A Linux desktop. Shared posts and reports become files in the data folder. Notifications go to the desktop's
// notifier when they fall due, for as long as the game is running.
class DesktopDevice : public Device {
 public:
  explicit DesktopDevice(DeviceFolders folders);

  bool HasPermission(std::string_view /*permission*/) const override { return true; }
  std::string ClipboardText() const override;
  void SetClipboardText(const std::string& text) override;
  std::filesystem::path Share(const SharedPost& post) override;
  bool CanNotify() const override;
  void ScheduleNotification(const LocalNotification& notification) override;
  bool HasNotification(int id) const override;
  void CancelNotification(int id) override;
  void Report(std::string_view service, std::string_view message) override;
  void KeepScreenAwake(bool awake) override;

 private:
  struct Scheduled {
    std::chrono::system_clock::time_point due;
    LocalNotification notification;
  };

  bool OpenInBrowser(const std::string& url) override;
  void DeliverNotifications(const std::stop_token& stop);

  mutable std::mutex m_lock;
  std::map<int, Scheduled> m_scheduled;
  std::condition_variable_any m_tick;
  std::jthread m_notifier;  // Last, so that it stops before the rest goes.
};

}  // namespace engine
