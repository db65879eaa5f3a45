/*
 * Answers what a client asks about the server itself: its configuration, maintenance, the time
 * left until the daily reset and the list of servers. Answers are worked out afresh from the
 * call's clock, the world's conditions and the Tuning constants, and nothing is stored. The
 * address and the maintenance notice come from the conditions, so a change made through
 * LocalServer::ChangeConditions shows in the next answer.
 */
#include "engine/format/date_time.h"
#include "local_server/core/routes.h"
#include "local_server/rules/calendar.h"
#include "local_server/rules/tuning.h"
#include "server/vo/system_vo.h"

namespace tunora::local {
namespace {

constexpr int DOWNLOAD_CONFIRMATION_KB = 10 * 1024;
constexpr int MAINTENANCE_ANNOUNCEMENT = 2;

// The links follow conditions.address, which LocalServer sets once its listener has a port. The
// /web and /cdn paths must keep matching the prefixes that LocalServer::Answer serves itself,
// before a call would reach the Api.
SystemConfigVO GetConfig(Call& call) {
  const std::string web = call.world.conditions.address + "/web";
  return {
      .web_view_base_url = web,
      .web_contents_base_url = web,
      .cdn_host = call.world.conditions.address + "/cdn",
      .store_url = web + "/store",
      .help_url = web + "/help/index",
      .policy_url = web + "/terms",
      .privacy_policy_url = web + "/privacy",
      .act_on_settlement_url = web + "/payment_services",
      .specified_law_url = web + "/commercial_transactions",
      .review_url = web + "/store",
      .inquiry_url = web + "/contact",
      .present_box_expire_date = Tuning::PRESENT_LIFETIME_DAYS,
      .present_box_quantity_per_page = Tuning::PRESENTS_PER_PAGE,
      .action_point_recovery_time = Tuning::ACTION_POINT_RECOVERY_SECONDS,
      .card_limit_quantity = Tuning::CARD_LIMIT,
      .action_point_recovery_cost = Tuning::ACTION_POINT_RECOVERY_COST,
      .game_continue_cost = Tuning::GAME_CONTINUE_COST,
      .room_object_set_limit_quantity = Tuning::ROOM_OBJECT_LIMIT,
      .age_price_pairs = {MakeShared<AgePriceVO>(AgePriceVO{.age_cap = 15, .limit_price = 5'000}),
                          MakeShared<AgePriceVO>(AgePriceVO{.age_cap = 19, .limit_price = 20'000})},
      .substitute_play_cost = Tuning::SUBSTITUTE_PLAY_COST,
      .day_reset_time = Calendar::NextDayStart(call.now),
      .friend_to_request_max_count = Tuning::FRIEND_REQUEST_LIMIT,
      .friend_from_request_max_count = Tuning::FRIEND_REQUEST_LIMIT,
      .download_assets_kb = DOWNLOAD_CONFIRMATION_KB,
  };
}

MaintenanceVO GetMaintenance(Call& call) {
  const std::string& notice = call.world.conditions.maintenance;
  if (notice.empty()) return {};
  // Rounded down to the full hour, so the window holds the present moment and moves on while the
  // notice stands: with an hour of 3,600 seconds, 1,000,000 gives 997,200 to 1,000,800.
  const int64_t thisHour = call.now - call.now % TimeSpan::HOUR;
  return {.start_at = thisHour,
          .end_at = thisHour + TimeSpan::HOUR,
          .message = notice,
          .announcement_id = MAINTENANCE_ANNOUNCEMENT,
          .is_maintenance = 1};
}

DailyResetVO GetDailyReset(Call& call) {
  // The seconds left, where GetConfig sends the moment itself as day_reset_time.
  return {.limit_sec_by_daily_reset = static_cast<int>(Calendar::NextDayStart(call.now) - call.now)};
}

ServerNamesVO ListServers(Call& call) {
  const ServerNameVO self{.name = "local", .comment = "This machine", .domain = call.world.conditions.address};
  return {.list = {MakeShared<ServerNameVO>(self)}};
}

/// For calls where a record would mean an objection or a special title, and all that counts otherwise is the headers.
RawAnswer AnswerNothing(Call&) { return {}; }

// No handler here asks for call.Me(), so the open routes do not depend on a player.
const Routes ROUTES{
    Get("/api/system_configs", GetConfig, Access::Open),
    Get("/api/system_configs/check_start", AnswerNothing, Access::Open),
    Get("/api/system_configs/confirm_twitter", AnswerNothing),
    Get("/api/system_configs/limit_sec_by_daily_reset", GetDailyReset),
    Get("/api/check_version", AnswerNothing),
    Get("/api/information/maintenance", GetMaintenance, Access::Open),
    Get("/api/debug/get_branches", ListServers, Access::Open),
};

}  // namespace
}  // namespace tunora::local
