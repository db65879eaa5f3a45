/*
 * Wraps the configuration that the server sent and gives read access to it. Most getters pass a
 * field through unchanged, while the addresses with parameters, the billing check and the resets
 * are computed at each call. Nothing here is cached or changed, so the answers follow the shared
 * value object that the record holds.
 */
#pragma once

#include "engine/format/date_time.h"
#include "server/vo/system_vo.h"

namespace tunora {

/// The server's configuration for this client: addresses, costs, limits and the times of the resets.
class SystemConfigDTO {
 public:
  // Goes between the base address and the page name in the list addresses; the address of a single
  // announcement does without it.
  static constexpr char DEVICE_URL[] = "/announcements/android";

  // The value object must not be null, since the getters read through it without a check.
  explicit SystemConfigDTO(Shared<SystemConfigVO> vo) : m_vo(std::move(vo)) {}

  // The plain addresses are returned by reference into the value object, so a caller that may
  // outlive it has to take a copy. The composed ones below are new strings.
  const std::string& WebViewBaseURL() const { return m_vo->web_view_base_url; }
  const std::string& WebContentsBaseURL() const { return m_vo->web_contents_base_url; }
  const std::string& CdnHost() const { return m_vo->cdn_host; }
  const std::string& StoreUrl() const { return m_vo->store_url; }
  const std::string& HelpUrl() const { return m_vo->help_url; }
  const std::string& PolicyUrl() const { return m_vo->policy_url; }
  const std::string& PrivacyPolicyUrl() const { return m_vo->privacy_policy_url; }
  const std::string& ActOnSettlementUrl() const { return m_vo->act_on_settlement_url; }
  const std::string& SpecifiedLawUrl() const { return m_vo->specified_law_url; }
  const std::string& ReviewUrl() const { return m_vo->review_url; }
  std::string InquiryURL(std::string_view userId) const;

  std::string GetAnnouncementsDetailUrl(int id) const;
  std::string AnnouncementsUpdateUrl() const { return AnnouncementsUrl("update"); }
  std::string AnnouncementsEventUrl() const { return AnnouncementsUrl("event"); }
  std::string AnnouncementsDefectUrl() const { return AnnouncementsUrl("defect"); }
  // Static because it depends on the device and the locale alone, not on the configuration.
  static std::string AnnouncementParamString();

  /// Seconds for each point.
  int ActionPointRecoveryTime() const { return m_vo->action_point_recovery_time; }
  int ActionPointRecoveryCost() const { return m_vo->action_point_recovery_cost; }
  int GameContinueCost() const { return m_vo->game_continue_cost; }
  int SubstitutePlayCost() const { return m_vo->substitute_play_cost; }
  int PresentBoxQuantityPerPage() const { return m_vo->present_box_quantity_per_page; }
  int RoomObjectSetLimitQuantity() const { return m_vo->room_object_set_limit_quantity; }
  int FriendToRequsetMax() const { return m_vo->friend_to_request_max_count; }
  int FriendFromRequsetMax() const { return m_vo->friend_from_request_max_count; }
  int DownloadAssetsKB() const { return m_vo->download_assets_kb; }
  // Whether this month's billing is above the limit for the age; exactly at the limit is still
  // allowed.
  bool OverBillingLimit(int age, int monthlyBilling) const;

  // Converted to local time first, so the weekday, the month and the hour that the two resets
  // below take from it are local as well.
  DateTime DailyResetDateTime() const { return DateTime::LocalFromUnix(m_vo->day_reset_time); }
  /// The first reset on a Monday, or on the first of a month, that is not before the daily one.
  DateTime WeeklyResetTime() const;
  DateTime MonthlyResetTime() const;

 private:
  // The three public list addresses differ only in the page name that they pass here.
  std::string AnnouncementsUrl(std::string_view page) const;

  Shared<SystemConfigVO> m_vo;
};

}  // namespace tunora
