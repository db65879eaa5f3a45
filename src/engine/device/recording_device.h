#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/device/device.h"

namespace engine {

// A device with real folders and settings that only notes whatever else it is asked to do.
class RecordingDevice : public Device {
 public:
  struct ReportEntry {
    std::string service;
    std::string message;
  };

  // Throws std::bad_cast when another kind of device is installed.
  static RecordingDevice& Current() { return dynamic_cast<RecordingDevice&>(Device::Current()); }

  explicit RecordingDevice(DeviceFolders folders) : Device(std::move(folders)) {}

  int64_t FreeBytes(const std::filesystem::path& path) const override {
    return freeBytes ? *freeBytes : Device::FreeBytes(path);
  }
  bool HasPermission(std::string_view permission) const override { return !deniedPermissions.contains(permission); }
  std::string ClipboardText() const override { return clipboard; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  std::filesystem::path Share(const SharedPost& post) override {
    posts.push_back(post);
    return shareFolder;
  }
  bool CanNotify() const override { return true; }
  void ScheduleNotification(const LocalNotification& added) override { notifications[added.id] = added; }
  bool HasNotification(int id) const override { return notifications.contains(id); }
  void CancelNotification(int id) override { notifications.erase(id); }
  void Report(std::string_view service, std::string_view message) override {
    reports.push_back({std::string(service), std::string(message)});
  }
  void KeepScreenAwake(bool awake) override { isScreenKeptAwake = awake; }
  void SetAutoRotation(bool enabled) override { isAutoRotating = enabled; }

  void PlugHeadset(bool plugged) {
    if (m_onHeadset) m_onHeadset(plugged);
  }

  // What a test may arrange.
  std::optional<int64_t> freeBytes;
  std::set<std::string, std::less<>> deniedPermissions;
  bool hasBrowser = true;
  // Where posts are kept, as on a device without a share sheet; empty for a device whose sheet takes them.
  std::filesystem::path shareFolder;

  // What the game asked for.
  std::string clipboard;
  std::vector<std::string> openedUrls;
  std::vector<SharedPost> posts;
  std::map<int, LocalNotification> notifications;
  std::vector<ReportEntry> reports;
  bool isScreenKeptAwake = false;
  bool isAutoRotating = true;

 private:
  bool OpenInBrowser(const std::string& url) override {
    if (!hasBrowser) return false;
    openedUrls.push_back(url);
    return true;
  }
};

}  // namespace engine
