/*
 * Gathers what the home screen shows, along with the pop-up, the saved settings and the login
 * bonuses. HomeVO and LoginBonusListVO are the two large roots; the smaller structs hang below
 * them through Shared members and arrays. HomeSettingVO is the part used in both directions, since
 * the home state, the request and the response all hold a list of it.
 */
#pragma once

#include "engine/core/record.h"

// The home screen, banners and login bonuses.

namespace tunora {

// Declared but not defined in this header. Shared members accept that, yet code that looks inside
// a reward or background image needs the full type.
struct AppealAnimationVO;
struct BgImageVO;
struct BirthdayCharacterVO;
struct CostumeListVO;
struct IndexRewardVO;
struct NewMarkVO;
struct RewardVO;

struct BannerVO;
struct HomeInfomationVO;
struct HomeSettingVO;
struct LoginBonusVO;
struct LoginBonusWithStoryVO;
struct OnetimeLoginBonusVO;
struct PanelListVO;
struct TotalLoginRewardVO;
struct TotalLoginVO;
struct WeekdayBonus;

struct HomeVO {
  int gacha_remain_count = 0;
  int present_count = 0;
  int complete_mission_count = 0;
  // Codes only, whereas LoginBonusListVO holds birthday characters as objects. The two can't be
  // exchanged directly.
  Array<std::string> birthday_character_master_codes;
  bool is_birthday_story = false;
  int latest_announcement_id = 0;
  Array<Shared<HomeInfomationVO>> home_informations;
  Shared<NewMarkVO> new_mark_list;
  Array<Shared<HomeSettingVO>> user_home_settings;
  Array<Shared<BgImageVO>> bg_images;
  Array<Shared<BannerVO>> banners;
  // One banner apart from the banners list, though of the same type. Code that goes through
  // banners alone does not see it.
  Shared<BannerVO> appeal_banner;
  int popup = 0;
  Array<Shared<AppealAnimationVO>> appeal_animations;
  bool comeback_gacha = false;
  bool free_per_day_gacha_available = false;
  // An int, while the free daily gacha just above is a bool. Assigning it to a bool would turn 2
  // into true and lose the number.
  int free_10_gacha_available = 0;
  Array<Shared<WeekdayBonus>> weekday_bonus;
  bool shop_sale = false;
  bool shop_bonus = false;
  Array<std::string> holding_event_master_codes;
  RECORD_FIELDS(gacha_remain_count, present_count, complete_mission_count, birthday_character_master_codes,
                is_birthday_story, latest_announcement_id, home_informations, new_mark_list, user_home_settings,
                bg_images, banners, appeal_banner, popup, appeal_animations, comeback_gacha,
                free_per_day_gacha_available, free_10_gacha_available, weekday_bonus, shop_sale, shop_bonus,
                holding_event_master_codes)
};

struct HomeInfomationVO {
  std::string description_title;
  std::string description_file_name;
  RECORD_FIELDS(description_title, description_file_name)
};

struct HomePopUpVO {
  Array<Shared<OnetimeLoginBonusVO>> onetime_login_bonuses;
  // The same figure name as in HomeVO, but a separate copy: updating one leaves the other as it
  // was.
  int present_count = 0;
  RECORD_FIELDS(onetime_login_bonuses, present_count)
};

// The list is called data_list here and user_home_settings in HomeResponseVO, though the element
// type is the same. Code that builds one from the other has to map the name.
struct HomeRequestVO {
  Array<Shared<HomeSettingVO>> data_list;
  RECORD_FIELDS(data_list)
};

struct HomeResponseVO {
  Array<Shared<HomeSettingVO>> user_home_settings;
  RECORD_FIELDS(user_home_settings)
};

struct HomeSettingVO {
  int category_type = 0;
  std::string category_code;
  std::string costume_master_code;
  // An int used beside string codes, with 0 as its starting value, so a setting built without
  // touching it is not marked for view.
  int is_view = 0;
  Array<Shared<CostumeListVO>> costume_list;
  Array<std::string> play_voice_master_code;
  RECORD_FIELDS(category_type, category_code, costume_master_code, is_view, costume_list, play_voice_master_code)
};

struct BannerVO {
  std::string file_name;
  int link_type = 0;
  std::string link_target;
  std::string link_param;
  int view_category = 0;
  int view_priority = 0;
  int64_t period_start_at = 0;
  int64_t period_end_at = 0;
  RECORD_FIELDS(file_name, link_type, link_target, link_param, view_category, view_priority, period_start_at,
                period_end_at)
};

// The kinds of bonus are separate members, and only special is an array. Code that handles every
// bonus has to visit each member, and total_login and with_story have types of their own.
struct LoginBonusListVO {
  Shared<LoginBonusVO> start_dash;
  Shared<LoginBonusVO> normal;
  Array<Shared<LoginBonusVO>> special;
  Shared<LoginBonusVO> comeback;
  Shared<LoginBonusWithStoryVO> with_story;
  Shared<TotalLoginVO> total_login;
  Array<Shared<BirthdayCharacterVO>> birthday_characters;
  // Compare this with the member of the same name in TotalLoginRewardVO, which belongs to a single
  // reward. With 12 here, a reward at 10 is reached and one at 15 is not.
  int total_login_days = 0;
  RECORD_FIELDS(start_dash, normal, special, comeback, with_story, total_login, birthday_characters, total_login_days)
};

struct LoginBonusVO {
  std::string name;
  // A single number on the bonus, while each PanelListVO entry has a panel_number of its own. The
  // struct does not check that an entry with the same number exists.
  int panel_number = 0;
  std::string file_name;
  Array<Shared<PanelListVO>> panel_list;
  std::string character_master_code;
  std::string voice_master_code;
  std::string costume_master_code;
  int64_t start_at = 0;
  int64_t end_at = 0;
  RECORD_FIELDS(name, panel_number, file_name, panel_list, character_master_code, voice_master_code,
                costume_master_code, start_at, end_at)
};

struct PanelListVO {
  std::string login_bonus_master_code;
  int line_index = 0;
  int panel_number = 0;
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  RECORD_FIELDS(login_bonus_master_code, line_index, panel_number, gain_category, gain_master_code, gain_quantity)
};

struct LoginBonusWithStoryVO {
  std::string story_master_code;
  std::string story_file_name;
  std::string message;
  int64_t start_at = 0;
  int64_t end_at = 0;
  // Held as a RewardVO object, unlike the panels and the total login rewards, which spell out
  // category, code and quantity themselves. Code that grants or draws rewards meets both shapes.
  Shared<RewardVO> reward;
  RECORD_FIELDS(story_master_code, story_file_name, message, start_at, end_at, reward)
};

// Its rewards use IndexRewardVO rather than RewardVO, so they can't go into a list meant for the
// story bonus reward.
struct OnetimeLoginBonusVO {
  std::string title;
  std::string body;
  Array<Shared<IndexRewardVO>> rewards;
  RECORD_FIELDS(title, body, rewards)
};

struct TotalLoginVO {
  Array<Shared<TotalLoginRewardVO>> rewards;
  RECORD_FIELDS(rewards)
};

struct TotalLoginRewardVO {
  std::string code;
  std::string name;
  int total_login_days = 0;
  std::string gain_category;
  std::string gain_master_code;
  int gain_quantity = 0;
  RECORD_FIELDS(code, name, total_login_days, gain_category, gain_master_code, gain_quantity)
};

struct WeekdayBonus {
  int bonus_type = 0;
  int view_type = 0;
  RECORD_FIELDS(bonus_type, view_type)
};

}  // namespace tunora
