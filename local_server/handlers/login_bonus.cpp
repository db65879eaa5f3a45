#include "local_server/core/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/calendar.h"
#include "local_server/rules/deeds.h"
#include "local_server/rules/rewards.h"
#include "server/vo/all_vo.h"

namespace tunora::local {
namespace {

/// A day of the sheet, which starts over after its last. The day's character hands the reward over.
struct LoginBonusMasterVO : BaseMasterVO {
  std::string code;
  std::string name;
  std::string file_name;
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  std::string character_master_code;
  std::string voice_master_code;
  std::string costume_master_code;
  RECORD_FIELDS(code, name, file_name, gain_category, gain_master_code, gain_quantity, character_master_code,
                voice_master_code, costume_master_code)
};

/// A reward for a total number of days.
struct TotalLoginMasterVO : TotalLoginRewardVO {
  RECORD_FIELDS(code, name, total_login_days, gain_category, gain_master_code, gain_quantity)
};

struct LoginBonusState {
  int64_t lastClaimAt = 0;
  int days = 0;
  RECORD_FIELDS(lastClaimAt, days)
};

Shared<LoginBonusVO> StampSheet(Call& call, int daysBefore) {
  const auto& days = call.masters.All<LoginBonusMasterVO>();
  if (days.empty()) return nullptr;
  const int index = daysBefore % static_cast<int>(days.size());
  const LoginBonusMasterVO& today = days[index];
  Deliver(call.Me(), RewardOf(today), today.name);

  LoginBonusVO sheet{.name = today.name,
                     .panel_number = index + 1,
                     .file_name = today.file_name,
                     .character_master_code = today.character_master_code,
                     .voice_master_code = today.voice_master_code,
                     .costume_master_code = today.costume_master_code};
  for (const LoginBonusMasterVO& day : days) {
    sheet.panel_list.push_back(MakeShared<PanelListVO>(PanelListVO{
        .login_bonus_master_code = day.code,
        .line_index = 1,
        .panel_number = static_cast<int>(sheet.panel_list.size()) + 1,
        .gain_category = day.gain_category,
        .gain_master_code = day.gain_master_code,
        .gain_quantity = day.gain_quantity,
    }));
  }
  return MakeShared<LoginBonusVO>(std::move(sheet));
}

Shared<TotalLoginVO> RewardTotal(Call& call, int days) {
  const auto total = MakeShared<TotalLoginVO>();
  for (const auto& row : call.masters.All<TotalLoginMasterVO>()) {
    if (row.total_login_days != days) continue;
    Deliver(call.Me(), RewardOf(row), row.name);
    total->rewards.push_back(MakeShared<TotalLoginRewardVO>(row));
  }
  return total;
}

LoginBonusListVO ClaimBonuses(Call& call) {
  LoginBonusState& state = call.Me().State<LoginBonusState>();
  if (state.lastClaimAt >= Calendar::DayStart(call.now)) return {.total_login_days = state.days};
  state.lastClaimAt = call.now;
  const Shared<LoginBonusVO> sheet = StampSheet(call, state.days++);
  Raise(call.Me(), Deed{Deed::LOG_IN});
  return {.normal = sheet, .total_login = RewardTotal(call, state.days), .total_login_days = state.days};
}

const Routes ROUTES{Put("/api/login_bonuses", ClaimBonuses)};

}  // namespace
}  // namespace tunora::local
