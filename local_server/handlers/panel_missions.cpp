/*
 * Runs the panel campaigns that a player has for thirty days after registering. COUNT_DEED adds up
 * deeds by kind in PanelState, and StatusOf sets a cell's mission against those totals, so cells
 * store no progress of their own. Campaigns builds the sheets from that, both for the route here
 * and for the mission list when a MissionsVO is raised. ReceiveRewards pays cells first and then,
 * if asked, a sheet.
 */
#include "engine/format/date_time.h"
#include "local_server/core/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/calendar.h"
#include "local_server/rules/deeds.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/user.h"
#include "server/vo/item_master_vo.h"
#include "server/vo/mission_vo.h"

namespace tunora::local {
namespace {

enum Status { NOT_CLEAR = 1, CLEARED = 2, RECEIVED = 3 };

/// A campaign runs for so long from the day on which the player first came.
constexpr int64_t CAMPAIGN_LENGTH = 30 * TimeSpan::DAY;
constexpr char PRESENT_MESSAGE[] = "Panel Mission reward";

struct PanelState {
  /// By Deed::Kind.
  std::vector<int> deedCounts;
  /// The codes of missions and of sheets.
  std::vector<std::string> received;
  int64_t shownAt = 0;
  RECORD_FIELDS(deedCounts, received, shownAt)

  bool HasReceived(const std::string& code) const { return std::ranges::find(received, code) != received.end(); }
  // Grows the list to reach the kind: with 3 counts and kind 5 it becomes 6 long, the new ones 0.
  // The kind must not be negative, and the reference holds only until the next growth.
  int& CountOf(int kind) {
    if (std::ssize(deedCounts) <= kind) deedCounts.resize(kind + 1);
    return deedCounts[kind];
  }
};

// Only the kind and the amount are kept, so cell missions with the same action type move together,
// whichever song the deed names.
const On<Deed> COUNT_DEED([](Player& player, Deed& deed) {
  player.State<PanelState>().CountOf(deed.kind) += deed.count;
});

int64_t EndOfCampaigns(Player& player) { return player.State<UserState>().registeredAt + CAMPAIGN_LENGTH; }

Status StatusOf(Player& player, const MissionMasterVO& mission) {
  PanelState& state = player.State<PanelState>();
  if (state.HasReceived(mission.code)) return RECEIVED;
  return state.CountOf(mission.action_type) >= mission.complete_count ? CLEARED : NOT_CLEAR;
}

// A sheet starts as CLEARED and falls to NOT_CLEAR at a single unfinished cell; CLEARED and
// RECEIVED cells leave it alone. Its own receipt is looked up last because that overrides what the
// cells say.
PanelSheetVO DescribeSheet(Player& player, const std::string& code) {
  const Masters& masters = player.world.masters;
  PanelSheetVO sheet{.panel_sheet_master_code = code, .status = CLEARED};
  for (const auto* cell : masters.Where(&PanelMemberMasterVO::panel_sheet_master_code, code)) {
    const Status status = StatusOf(player, masters.Get<MissionMasterVO>(cell->mission_master_code));
    if (status == NOT_CLEAR) sheet.status = NOT_CLEAR;
    sheet.panels.push_back(MakeShared<PanelMemberVO>(PanelMemberVO{cell->code, status}));
  }
  if (player.State<PanelState>().HasReceived(code)) sheet.status = RECEIVED;
  return sheet;
}

std::vector<Shared<PanelMissionVO>> Campaigns(Player& player) {
  if (player.world.now >= EndOfCampaigns(player)) return {};
  const Masters& masters = player.world.masters;
  std::vector<Shared<PanelMissionVO>> campaigns;
  for (const auto& master : masters.All<PanelMissionMasterVO>()) {
    PanelMissionVO campaign{.panel_mission_master_code = master.code, .end_at = EndOfCampaigns(player)};
    for (const auto* sheet : masters.Where(&PanelSheetMasterVO::panel_mission_master_code, master.code)) {
      campaign.panel_sheets.push_back(MakeShared<PanelSheetVO>(DescribeSheet(player, sheet->code)));
    }
    campaigns.push_back(MakeShared<PanelMissionVO>(std::move(campaign)));
  }
  return campaigns;
}

const On<MissionsVO> ADD_CAMPAIGNS([](Player& player, MissionsVO& list) { list.panel_missions = Campaigns(player); });

/// Unfinished campaigns are shown on the way home once a day, but not on the player's first, which is busy enough.
PanelMissionsVO ListCampaigns(Call& call) {
  Player& player = call.Me();
  PanelMissionsVO answer{.panel_missions = Campaigns(player)};
  bool isUnfinished = false;
  for (const auto& campaign : answer.panel_missions) {
    for (const auto& sheet : campaign->panel_sheets) isUnfinished |= sheet->status != RECEIVED;
  }
  const int64_t lastShownAt = std::exchange(player.State<PanelState>().shownAt, call.now);
  // A player who registers on Monday gets false all that day, since registeredAt is not before the
  // day's start. Tuesday's first call can pass, but it has moved shownAt, so the second one fails.
  answer.view_panel_mission =
      isUnfinished && std::max(lastShownAt, player.State<UserState>().registeredAt) < Calendar::DayStart(call.now);
  return answer;
}

// Missions and sheets go into one `received` list, so their codes must differ from each other.
// Nothing is checked here; the caller tests for CLEARED first.
template <class Row>
void Pay(Player& player, const Row& row) {
  player.State<PanelState>().received.push_back(row.code);
  Deliver(player, RewardOf(row), PRESENT_MESSAGE);
}

void ReceiveRewards(Call& call) {
  Require(call.now < EndOfCampaigns(call.Me()), "These missions are over.");
  for (const std::string& code : call.Value<std::vector<std::string>>("mission_master_codes")) {
    const auto& mission = call.masters.Get<MissionMasterVO>(code);
    // MissionMasterVO also holds missions that are in no panel, and StatusOf could call one
    // CLEARED on deed counts alone. A repeated code fails as well, since its first payment made it
    // RECEIVED.
    const bool isCell = !call.masters.Where(&PanelMemberMasterVO::mission_master_code, code).empty();
    Require(isCell && StatusOf(call.Me(), mission) == CLEARED, "That panel has no reward to give.");
    Pay(call.Me(), mission);
  }
  if (!call.Has("panel_sheet_master_code")) return;
  const auto& sheet = call.masters.Get<PanelSheetMasterVO>(call.Text("panel_sheet_master_code"));
  Require(DescribeSheet(call.Me(), sheet.code).status == CLEARED, "That sheet has no reward to give.");
  Pay(call.Me(), sheet);
}

const Routes ROUTES{
    Get("/api/panel_missions", ListCampaigns),
    Put("/api/panel_missions/add_clear_rewards", ReceiveRewards),
};

}  // namespace
}  // namespace tunora::local
