/*
 * Builds the web addresses that need parameters and works out billing limits and reset times from
 * the server's configuration. The announcement addresses share one query string, and the weekly
 * and monthly resets are both derived from the daily one.
 */
#include "records/settings/system_config_dto.h"

#include "engine/format/url.h"
#include "foundation/device/device_info.h"
#include "foundation/localization/localization_manager.h"
#include "server/vo/system_vo.h"

namespace tunora {

std::string SystemConfigDTO::InquiryURL(std::string_view userId) const {
  const DeviceInfo& device = DeviceInfo::Instance();
  return fmt::format("{}?a=2000&platform={}&user_id={}&device_name={}&os_version={}&app_version={}", m_vo->inquiry_url,
                     device.Platform(), userId, device.DeviceName(), device.OSVersion(), device.AppVersionName());
}

std::string SystemConfigDTO::GetAnnouncementsDetailUrl(int id) const {
  return fmt::format("{}/announcements/{}{}", WebViewBaseURL(), id, AnnouncementParamString());
}

// For the page "update" this gives the base address, then "/announcements/android/update", then
// the query.
std::string SystemConfigDTO::AnnouncementsUrl(std::string_view page) const {
  return fmt::format("{}{}/{}{}", WebViewBaseURL(), DEVICE_URL, page, AnnouncementParamString());
}

std::string SystemConfigDTO::AnnouncementParamString() {
  // The time zone is escaped because zone names can hold characters such as "/" and "+", which
  // have a meaning of their own in an address.
  return fmt::format("?locale={}&timezone={}", EnumName(LocalizationManager::Locale()),
                     EscapeUrl(DeviceInfo::Instance().TimeZone()));
}

bool SystemConfigDTO::OverBillingLimit(int age, int monthlyBilling) const {
  // The first pair whose cap reaches the age decides, so the pairs must come in ascending order of
  // age. With caps 15 and 19, an age of 16 takes the second. Billing equal to the limit is not
  // over it, and an age above all caps has no limit.
  for (const Shared<AgePriceVO>& pair : m_vo->age_price_pairs) {
    if (pair->age_cap >= age) return pair->limit_price < monthlyBilling;
  }
  return false;
}

DateTime SystemConfigDTO::WeeklyResetTime() const {
  const DateTime daily = DailyResetDateTime();
  // Turns a week that starts with Sunday as 0 into days since Monday: Monday 1 gives 0, Wednesday
  // 3 gives 2, Sunday 0 gives 6.
  const int daysSinceMonday = (daily.DayOfWeek() + 6) % 7;
  const DateTime monday = daily.Date().AddDays(-daysSinceMonday).AddHours(daily.Hour());
  // A daily reset on Wednesday at 4:00 finds Monday 4:00 already past and gives the next Monday;
  // one on Monday at 4:00 is itself the answer.
  return monday < daily ? monday.AddDays(7) : monday;
}

DateTime SystemConfigDTO::MonthlyResetTime() const {
  const DateTime daily = DailyResetDateTime();
  const DateTime first = DateTime::Local(daily.Year(), daily.Month(), 1, daily.Hour());
  // A daily reset on 15 March at 4:00 gives 1 April at 4:00, while one on 1 March at 4:00 stays.
  return first < daily ? first.AddMonths(1) : first;
}

}  // namespace tunora
