/*
 * Puts the Device interface on SDL, files in the data folder and two helper programs that are
 * started without a shell. Scheduled notifications wait in a map until a background thread, which
 * looks about once a second, shows those that are due and removes them. One mutex guards that map
 * and also keeps reports from mixing in the log.
 */
#include "engine/device/desktop_device.h"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include <fmt/format.h>

#include "engine/device/file_io.h"
#include "engine/format/date_time.h"
#include "engine/format/strings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;

constexpr const char* NOTIFIER = "notify-send";
constexpr const char* OPENER = "xdg-open";
constexpr const char* APPLICATION_NAME = "Tunora";
constexpr uintmax_t MAX_REPORT_LOG_BYTES = 1024 * 1024;
// A notification can come up to about this much late.
constexpr std::chrono::seconds NOTIFICATION_TICK(1);

bool IsInstalled(const char* program) {
  const char* folders = std::getenv("PATH");
  return std::ranges::any_of(Split(folders ? folders : "", ':'), [&](const std::string& folder) {
    return access((fs::path(folder) / program).c_str(), X_OK) == 0;
  });
}

// Starts a program directly, with no shell to interpret the arguments, and does not wait for it.
bool Launch(std::vector<std::string> command) {
  // These point into `command`, a copy of its own that lives until the spawn returns; the list
  // must end with null.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
  // Someone must collect the child's exit status or it stays behind as a zombie; a thread of its
  // own keeps the caller from waiting.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

void Notify(const std::string& title, const std::string& message) {
  // `--` ends the options, so a title that begins with a dash is still shown as text.
  Launch({NOTIFIER, "--app-name", APPLICATION_NAME, "--", title.empty() ? APPLICATION_NAME : title, message});
}

std::string Timestamp(std::string_view pattern) {
  return DateTime::LocalFromUnix(Clock::to_time_t(Clock::now())).ToString(pattern);
}

}  // namespace

DesktopDevice::DesktopDevice(DeviceFolders folders)
    : Device(std::move(folders)), m_notifier([this](const std::stop_token& stop) { DeliverNotifications(stop); }) {}

std::string DesktopDevice::ClipboardText() const {
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void DesktopDevice::SetClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

std::filesystem::path DesktopDevice::Share(const SharedPost& post) {
  const fs::path folder = Folders().data / "shared";
  const std::string stamp = Timestamp("yyyyMMdd-HHmmss");
  std::string name = stamp;
  // Posts within one second share a stamp: the second becomes `stamp-2`, the third `stamp-3`.
  for (int copy = 2; fs::exists(folder / (name + ".txt")); ++copy) name = fmt::format("{}-{}", stamp, copy);

  WriteFileAtomically(folder / (name + ".txt"), AsBytes(post.text + "\n" + (post.url.empty() ? "" : post.url + "\n")));
  // Also false for an empty path, which is a post with no picture.
  if (fs::is_regular_file(post.picture)) {
    fs::copy_file(post.picture, folder / (name + post.picture.extension().string()), fs::copy_options::skip_existing);
  }
  Notify("", "Saved to " + folder.string());
  return folder;
}

bool DesktopDevice::CanNotify() const { return IsInstalled(NOTIFIER); }

void DesktopDevice::ScheduleNotification(const LocalNotification& notification) {
  const std::scoped_lock lock(m_lock);
  // The delay becomes a moment on the system clock, so 0 or less is due at the next tick.
  // Assigning replaces an earlier notification with this id.
  m_scheduled[notification.id] = {Clock::now() + std::chrono::seconds(notification.delaySeconds), notification};
}

bool DesktopDevice::HasNotification(int id) const {
  const std::scoped_lock lock(m_lock);
  return m_scheduled.contains(id);
}

void DesktopDevice::CancelNotification(int id) {
  const std::scoped_lock lock(m_lock);
  m_scheduled.erase(id);
}

void DesktopDevice::DeliverNotifications(const std::stop_token& stop) {
  std::unique_lock lock(m_lock);
  // Gives false at each timeout, with the lock held again for the body. A stop request wakes it at
  // once and ends the loop, and what is still scheduled is dropped.
  while (!m_tick.wait_for(lock, stop, NOTIFICATION_TICK, [&] { return stop.stop_requested(); })) {
    std::erase_if(m_scheduled, [](const auto& entry) {
      const auto& [due, notification] = entry.second;
      if (due > Clock::now()) return false;
      Notify(notification.title, notification.message);
      return true;
    });
  }
}

// Crash reports come this way, so a failure here must not raise another.
void DesktopDevice::Report(std::string_view service, std::string_view message) {
  const std::scoped_lock lock(m_lock);
  const fs::path path = Folders().data / "reports.log";
  std::error_code error;
  // A missing log sets `error` and so is not renamed. The rename overwrites the previous `.old`,
  // so at most one is kept.
  const uintmax_t size = fs::file_size(path, error);
  if (!error && size > MAX_REPORT_LOG_BYTES) fs::rename(path, path.string() + ".old", error);
  std::ofstream(path, std::ios::app) << Timestamp("yyyy-MM-dd HH:mm:ss") << " [" << service << "] " << message << '\n';
}

void DesktopDevice::KeepScreenAwake(bool awake) {
  if (awake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

// True means that the opener started, not that a page was shown.
bool DesktopDevice::OpenInBrowser(const std::string& url) { return Launch({OPENER, url}); }

}  // namespace engine
