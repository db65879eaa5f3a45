#include "engine/format/date_time.h"
#include "engine/format/strings.h"
#include "local_server/core/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/birthdays.h"
#include "local_server/rules/calendar.h"
#include "local_server/rules/deeds.h"
#include "local_server/rules/logins.h"
#include "local_server/rules/rewards.h"
#include "server/vo/base_master_vo.h"
#include "server/vo/birthday_vo.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/home_vo.h"
#include "server/vo/reward_vo.h"

namespace tunora::local {
namespace {

constexpr int BIRTHDAY_GEMS = 50;

constexpr char NORMAL[] = "normal";
constexpr char START_DASH[] = "start_dash";
constexpr char COMEBACK[] = "comeback";

/// A day of a sheet. The day's character, if it has one, hands the reward over.
struct LoginBonusMasterVO : BaseMasterVO {
  std::string code;
  /// One of the three above, or else the name of a special sheet, which runs from `start_at` to `end_at`.
  std::string sheet;
  int line_index = 1;
  int64_t start_at = 0;
  int64_t end_at = 0;
  std::string name;
  std::string file_name;
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  std::string character_master_code;
  std::string voice_master_code;
  std::string costume_master_code;
  RECORD_FIELDS(code, sheet, line_index, start_at, end_at, name, file_name, gain_category, gain_master_code,
                gain_quantity, character_master_code, voice_master_code, costume_master_code)
};

/// A reward for a total number of days.
struct TotalLoginMasterVO : TotalLoginRewardVO {
  RECORD_FIELDS(code, name, total_login_days, gain_category, gain_master_code, gain_quantity)
};

/// A bonus that a short story presents: the first claim in its period tells the story and pays the reward with the
/// day's other bonuses.
struct LoginBonusStoryMasterVO : BaseMasterVO {
  std::string code;
  /// A story master of the login-bonus type.
  std::string story_master_code;
  /// Names the title picture.
  std::string story_file_name;
  std::string message;
  int64_t start_at = 0;
  int64_t end_at = 0;
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  RECORD_FIELDS(code, story_master_code, story_file_name, message, start_at, end_at, gain_category, gain_master_code,
                gain_quantity)
};

/// The story bonuses that a player has been given.
struct LoginBonusStoryState {
  std::vector<std::string> told;
  RECORD_FIELDS(told)
};

/// None for a sheet that is full or does not run now. Only the normal one starts over.
Shared<LoginBonusVO> StampSheet(Call& call, const std::string& name) {
  const auto days = call.masters.Where(&LoginBonusMasterVO::sheet, name);
  int& stamps = call.Me().State<LoginBonusState>().stamps[name];
  if (name == NORMAL && stamps >= std::ssize(days)) stamps = 0;
  if (stamps >= std::ssize(days) || !IsWithin(call.now, days[0]->start_at, days[0]->end_at)) return nullptr;
  const LoginBonusMasterVO& today = *days[stamps++];
  Deliver(call.Me(), RewardOf(today), today.name);

  LoginBonusVO sheet{.name = today.name,
                     .panel_number = stamps,
                     .file_name = today.file_name,
                     .character_master_code = today.character_master_code,
                     .voice_master_code = today.voice_master_code,
                     .costume_master_code = today.costume_master_code,
                     .start_at = today.start_at,
                     .end_at = today.end_at};
  for (const LoginBonusMasterVO* day : days) {
    sheet.panel_list.push_back(MakeShared<PanelListVO>(PanelListVO{
        .login_bonus_master_code = day->code,
        .line_index = day->line_index,
        .panel_number = static_cast<int>(sheet.panel_list.size()) + 1,
        .gain_category = day->gain_category,
        .gain_master_code = day->gain_master_code,
        .gain_quantity = day->gain_quantity,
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

Shared<LoginBonusVO> StampComeback(Call& call, LoginBonusState& state) {
  if (state.days > 0 && call.now - state.lastClaimAt >= COMEBACK_AFTER) {
    state.cameBackAt = call.now;
    state.stamps[COMEBACK] = 0;
  }
  const Shared<LoginBonusVO> sheet =
      call.now - state.cameBackAt < COMEBACK_LASTS ? StampSheet(call, COMEBACK) : nullptr;
  if (sheet) {
    sheet->start_at = state.cameBackAt;
    sheet->end_at = state.cameBackAt + COMEBACK_LASTS;
  }
  return sheet;
}

void StampSpecials(Call& call, LoginBonusListVO& list) {
  std::set<std::string> done{NORMAL, START_DASH, COMEBACK};
  for (const auto& day : call.masters.All<LoginBonusMasterVO>()) {
    if (!done.insert(day.sheet).second) continue;
    if (const auto sheet = StampSheet(call, day.sheet)) list.special.push_back(sheet);
  }
}

void CelebrateBirthdays(Call& call, LoginBonusListVO& list) {
  for (const std::string& character : BirthdayCharacters(call.masters, call.now)) {
    const std::string number = ReplaceAll(character, "chara_", "");
    Deliver(call.Me(), {"ItemMaster", "PULSE_GEM", BIRTHDAY_GEMS}, "A birthday treat");
    list.birthday_characters.push_back(MakeShared<BirthdayCharacterVO>(
        BirthdayCharacterVO{character, fmt::format("cv_26_{}_0092", number), fmt::format("costume_{}_02", number)}));
  }
}

/// The first story bonus of the period that the player has not had yet; one a day at most.
Shared<LoginBonusWithStoryVO> TellStory(Call& call) {
  auto& told = call.Me().State<LoginBonusStoryState>().told;
  for (const auto& row : call.masters.All<LoginBonusStoryMasterVO>()) {
    if (!IsWithin(call.now, row.start_at, row.end_at) || std::ranges::find(told, row.code) != told.end()) continue;
    told.push_back(row.code);
    const RewardVO reward = RewardOf(row);
    Deliver(call.Me(), reward, row.message);
    return MakeShared<LoginBonusWithStoryVO>(LoginBonusWithStoryVO{.story_master_code = row.story_master_code,
                                                                   .story_file_name = row.story_file_name,
                                                                   .message = row.message,
                                                                   .start_at = row.start_at,
                                                                   .end_at = row.end_at,
                                                                   .reward = MakeShared<RewardVO>(reward)});
  }
  return nullptr;
}

LoginBonusListVO ClaimBonuses(Call& call) {
  LoginBonusState& state = call.Me().State<LoginBonusState>();
  if (state.lastClaimAt >= Calendar::DayStart(call.now)) return {.total_login_days = state.days};

  LoginBonusListVO list{
      .normal = StampSheet(call, NORMAL), .comeback = StampComeback(call, state), .with_story = TellStory(call)};
  // A first day is busy enough without these.
  if (state.days > 0) {
    list.start_dash = StampSheet(call, START_DASH);
    StampSpecials(call, list);
    CelebrateBirthdays(call, list);
  }
  state.lastClaimAt = call.now;
  list.total_login_days = ++state.days;
  list.total_login = RewardTotal(call, state.days);
  Raise(call.Me(), Deed{Deed::LOG_IN});
  return list;
}

const Routes ROUTES{Put("/api/login_bonuses", ClaimBonuses)};

}  // namespace
}  // namespace tunora::local
