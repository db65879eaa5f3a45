/*
 * Starts a local server and a device in a temporary folder, and points the current settings at the
 * server's port. Frames are stepped until an awaited condition holds. Reported failures queue up
 * in m_failures until AwaitFailure() takes them, and the destructor fails the test for any left
 * over.
 */
#include "tests/support/server_test.h"

#include "engine/core/main_thread.h"
#include "engine/core/workers.h"
#include "engine/device/recording_device.h"
#include "engine/format/date_time.h"
#include "foundation/settings/settings.h"
#include "records/user/tutorial_statuses.h"

namespace tunora {

ServerTest::ServerTest() {
  Time::SetSteppedDate(DateTime::Local(2027, 1, 13, 12).UnixSeconds());
  UseDevice("device");
  // Port 0 lets the system choose a free port, so the settings below can be filled in only once
  // the server runs.
  StartServer(0);
  MainThread::SetStepped([this] { return m_server->StalledCount(); });

  Settings settings = Settings::Load(Settings::DefaultFile());
  settings.apiPort = m_server->Port();
  Settings::SetCurrent(std::move(settings));
}

ServerTest::~ServerTest() {
  EXPECT_TRUE(m_failures.empty()) << "Calls failed:" << DescribeFailures();
  // Replaces the callback that reads m_server before the server is destroyed. The workers then
  // finish before the device is removed.
  MainThread::SetStepped();
  m_server.reset();
  Workers::WaitUntilIdle();
  Device::Install(nullptr);
}

void ServerTest::StartServer(int port) {
  auto options = local::ServerOptions::ForThisBuild(Folder() / "server");
  options.isDeveloperServer = true;
  options.port = port;
  m_server = std::make_unique<local::LocalServer>(std::move(options));
  // The players of most tests have only their name left to give; a test of the tutorial sets its own start.
  m_server->SetCondition(&local::Conditions::newPlayerTutorialStatus,
                         static_cast<int>(TutorialStatuses::CharaInstructionEnd));
}

void ServerTest::RestartServer() {
  const int port = m_server->Port();
  // The old server has to be gone before the new one takes its port; assigning over it would
  // construct the new one first.
  m_server.reset();
  StartServer(port);
}

void ServerTest::UseDevice(const std::string& name) {
  Device::Install(std::make_unique<RecordingDevice>(DeviceFolders::Under(Folder() / name)));
}

ApiFailureCallback ServerTest::FailureRecorder() {
  return [this](int code, const std::string& message, Action<> retry) {
    m_failures.push_back({code, message, std::move(retry)});
  };
}

ServerTest::Failure ServerTest::AwaitFailure() {
  AwaitCondition([this] { return !m_failures.empty(); });
  // Takes the oldest failure off the queue, so it no longer counts against the test at its end.
  Failure failure = std::move(m_failures.front());
  m_failures.pop_front();
  return failure;
}

void ServerTest::AwaitCondition(const std::function<bool()>& condition) {
  // Gives up after StepUntil's default of 30 stepped seconds, and names the failures recorded so
  // far, which often explain the wait.
  if (!StepUntil(condition)) throw std::runtime_error("What the test awaits never came." + DescribeFailures());
}

std::string ServerTest::DescribeFailures() const {
  std::string text;
  for (const Failure& failure : m_failures) text += fmt::format(" [{} {}]", failure.code, failure.message);
  return text;
}

}  // namespace tunora
