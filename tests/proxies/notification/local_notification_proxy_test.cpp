/*
 * Registers timed events and reads from a recording device which notifications result. An event
 * remembers its time apart from the switches in the settings, so after a switch changes,
 * UpdateEvents brings the device into line with both.
 */
#include "proxies/notification/local_notification_proxy.h"

#include <gmock/gmock.h>

#include "engine/device/recording_device.h"
#include "proxies/settings/system_setting_proxy.h"
#include "records/settings/system_setting_dto.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

using testing::ElementsAre;

class LocalNotificationTest : public ProxyTest {
 protected:
  LocalNotificationProxy& Notifications() { return Proxy<LocalNotificationProxy>(); }

  /// In minutes, soonest first.
  std::vector<int> Scheduled() {
    StepFrames(2);
    std::vector<int> delays;
    for (const auto& [id, notification] : RecordingDevice::Current().notifications) {
      // Adding 30 before dividing rounds to the nearest minute, so a second lost on the way does
      // no harm: 1199 gives 1229 / 60 = 20, as 1200 does.
      delays.push_back((notification.delaySeconds + 30) / 60);
    }
    std::ranges::sort(delays);
    return delays;
  }
};

TEST_F(LocalNotificationTest, EachKindIsScheduledOnceAndOnlyWhileItIsWanted) {
  const auto settings = Proxy<SystemSettingProxy>().SystemSetting();
  Notifications().Init(settings);
  settings->SetIsApLocalNotifyEnabled(true);
  settings->SetIsCampLocalNotifyEnabled(true);
  Notifications().RegisterApEvent(600);
  Notifications().RegisterApEvent(1200);
  Notifications().RegisterLevelUpEvent(3600);
  Notifications().RegisterCampEvent("no_such_master", 300);
  // The second AP time replaces the first, leaving 20 minutes and not 10. The level-up gives 60,
  // and the camp event without a master gives nothing.
  EXPECT_THAT(Scheduled(), ElementsAre(20, 60));

  settings->SetIsCampLocalNotifyEnabled(false);
  Notifications().UpdateEvents();
  // The level-up notification hangs on the camp switch, so it goes while the AP one stays.
  EXPECT_THAT(Scheduled(), ElementsAre(20));

  // A negative time withdraws the AP notification.
  Notifications().RegisterApEvent(-1);
  EXPECT_THAT(Scheduled(), ElementsAre());
}

TEST_F(LocalNotificationTest, TheSwitchesOfAnEditedCopyAndOfAResetAreHeeded) {
  auto& settings = Proxy<SystemSettingProxy>();
  Notifications().Init(settings.SystemSetting());
  Notifications().RegisterApEvent(600);

  const auto edited = MakeShared<SystemSettingDTO>(*settings.SystemSetting());
  edited->SetIsApLocalNotifyEnabled(false);
  // Puts another object in place of the one given to Init, so the switches have to be read from
  // the new one.
  settings.SetSystemSetting(edited);
  Notifications().UpdateEvents();
  EXPECT_THAT(Scheduled(), ElementsAre());

  EXPECT_TRUE(*Await(settings.Reset()));
  Notifications().UpdateEvents();
  // The AP event is back at its 600 seconds without being registered again.
  EXPECT_THAT(Scheduled(), ElementsAre(10));
}

}  // namespace
}  // namespace tunora
