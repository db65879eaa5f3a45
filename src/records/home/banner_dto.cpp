/*
 * Builds banners from a server record or as a placeholder, and answers whether a banner is in its
 * period.
 */
#include "records/home/banner_dto.h"

#include "engine/format/format.h"
#include "foundation/settings/settings.h"
#include "foundation/utils/unix_time.h"
#include "server/vo/home_vo.h"

namespace tunora {

BannerDTO::BannerDTO()
    : m_vo(MakeShared<BannerVO>(BannerVO{.file_name = "bnr_home_39_9999_0001",
                                         .link_type = static_cast<int>(Types::URL),
                                         .link_target = Settings::Current().webSiteUrl})),
      m_start(DateTime::Local(2000, 1, 1)),
      m_end(DateTime::Local(2100, 1, 1)) {}

// m_vo is declared before the two dates, so it is already set, and not null, when they read it.
BannerDTO::BannerDTO(Shared<BannerVO> vo)
    : m_vo(vo ? std::move(vo) : MakeShared<BannerVO>()),
      m_start(UnixTime::FromOptionalUnixTime(m_vo->period_start_at)),
      m_end(UnixTime::FromOptionalUnixTime(m_vo->period_end_at)) {}

// Only the minutes are padded: five past nine on 2 January 2030 gives "2030/1/2 9:05".
std::string BannerDTO::DateText(const DateTime& dateTime) {
  return Format("{0}/{1}/{2} {3}:{4:D2}", dateTime.Year(), dateTime.Month(), dateTime.Day(), dateTime.Hour(),
                dateTime.Minute());
}

// Both ends count: with a period of 100 to 200, 100 and 200 are inside and 201 is not.
bool BannerDTO::IsDuringPeriod(int64_t now) const {
  return !HasEndPeriod() || (m_vo->period_start_at <= now && now <= m_vo->period_end_at);
}

}  // namespace tunora
