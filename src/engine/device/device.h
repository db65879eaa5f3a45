#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/device/settings_store.h"

namespace engine {

struct DeviceFolders {
  // data/ and cache/ inside one folder.
  static DeviceFolders Under(const std::filesystem::path& root);
  // The user's XDG data and cache folders.
  static DeviceFolders ForUser(std::string_view applicationName);

  std::filesystem::path data;     // Kept until the player removes it.
  std::filesystem::path cache;    // May be emptied between runs.
  std::filesystem::path package;  // The files shipped with the program; read-only.
};

struct LocalNotification {
  int id = 0;  // Scheduling an id again replaces its notification.
  int delaySeconds = 0;
  std::string title;
  std::string message;
};

struct SharedPost {
  std::string text;
  std::string url;
  std::filesystem::path picture;
};

// The machine that the game runs on: DesktopDevice in play, RecordingDevice in tests.
class Device {
 public:
  // Until one is installed this is a RecordingDevice in a scratch folder. Installing none goes back to a fresh one.
  static Device& Current();
  static void Install(std::unique_ptr<Device> device);

  virtual ~Device() = default;

  const DeviceFolders& Folders() const { return m_folders; }
  SettingsStore& Settings() { return m_settings; }
  // Random at first use, then the same for as long as the data folder lasts.
  std::string UniqueIdentifier();

  virtual int64_t FreeBytes(const std::filesystem::path& path) const;
  virtual bool HasPermission(std::string_view permission) const = 0;

  virtual std::string ClipboardText() const = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  // Opens an http or https address in the browser. False for anything else, or when there is no browser.
  bool OpenUrl(const std::string& url);
  // Hands the post to the system's share sheet. A device without one keeps the post in a folder and gives that folder,
  // for the game to tell the player where it went; empty when a sheet took it.
  virtual std::filesystem::path Share(const SharedPost& post) = 0;

  virtual bool CanNotify() const = 0;
  virtual void ScheduleNotification(const LocalNotification& notification) = 0;
  virtual bool HasNotification(int id) const = 0;
  virtual void CancelNotification(int id) = 0;

  // What an attribution, push or crash service would be told. It stays on this machine.
  virtual void Report(std::string_view service, std::string_view message) = 0;

  virtual void KeepScreenAwake(bool awake) = 0;
  // A desktop neither turns nor notices a headset.
  virtual void SetAutoRotation(bool /*enabled*/) {}
  void SetHeadsetHandler(std::function<void(bool plugged)> handler) { m_onHeadset = std::move(handler); }

 protected:
  // Creates the data and cache folders where the storage lets it.
  explicit Device(DeviceFolders folders);

  virtual bool OpenInBrowser(const std::string& url) = 0;

  std::function<void(bool)> m_onHeadset;

 private:
  DeviceFolders m_folders;
  SettingsStore m_settings;
};

}  // namespace engine
