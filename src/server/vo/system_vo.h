/*
 * Plain data records for the server's settings and the player's, where each struct declares its
 * fields with defaults and then names them again in RECORD_FIELDS. A new field therefore has to be
 * added in both places to belong to the record. Lists hold their rows through Shared, so a list
 * type may stand above its row type once the row is declared. Nothing here checks or orders
 * values, which is left to the code that reads them.
 */
#pragma once

#include "engine/core/record.h"

// The server's configuration, the player's settings, maintenance and versions.

namespace tunora {

// Declared ahead because the structs that hold these rows through Shared come before the rows' own
// definitions further down.
struct AgePriceVO;
struct MasterVersionVO;
struct ServerNameVO;

struct SystemConfigVO {
  std::string api_host;
  std::string web_view_base_url;
  std::string web_contents_base_url;
  std::string cdn_host;
  std::string store_url;
  std::string help_url;
  std::string policy_url;
  std::string privacy_policy_url;
  std::string act_on_settlement_url;
  std::string specified_law_url;
  std::string review_url;
  std::string inquiry_url;
  int present_box_expire_date = 0;
  int present_box_quantity_per_page = 0;
  int action_point_recovery_time = 0;
  int card_limit_quantity = 0;
  int action_point_recovery_cost = 0;
  int game_continue_cost = 0;
  int port = 0;
  int room_object_set_limit_quantity = 0;
  Array<std::string> item_master_category;
  // Each element pairs an age_cap with a limit_price. The type keeps no order among them, so code
  // that looks for the pair of a given age cannot take one for granted.
  Array<Shared<AgePriceVO>> age_price_pairs;
  int substitute_play_cost = 0;
  int64_t day_reset_time = 0;
  int friend_to_request_max_count = 0;
  int friend_from_request_max_count = 0;
  int download_assets_kb = 0;
  RECORD_FIELDS(api_host, web_view_base_url, web_contents_base_url, cdn_host, store_url, help_url, policy_url,
                privacy_policy_url, act_on_settlement_url, specified_law_url, review_url, inquiry_url,
                present_box_expire_date, present_box_quantity_per_page, action_point_recovery_time, card_limit_quantity,
                action_point_recovery_cost, game_continue_cost, port, room_object_set_limit_quantity,
                item_master_category, age_price_pairs, substitute_play_cost, day_reset_time,
                friend_to_request_max_count, friend_from_request_max_count, download_assets_kb)
};

struct AgePriceVO {
  int age_cap = 0;
  int limit_price = 0;
  RECORD_FIELDS(age_cap, limit_price)
};

struct SystemSettingVO {
  // The level and the mute flag are held apart: setting mute_bgm leaves bgm_volume at, say, 70, so
  // unmuting needs no level remembered elsewhere.
  int bgm_volume = 70;
  int se_volume = 70;
  int voice_volume = 70;
  bool mute_bgm = false;
  bool mute_se = false;
  bool mute_voice = false;
  // Three independent flags rather than one mode, so code that changes the mode has to write each
  // flag it wants changed.
  bool display_rotate_auto = true;
  bool display_rotate_lsd = false;
  bool display_rotate_rsd = false;
  bool ap_local_notify_enabled = true;
  bool camp_local_notify_enabled = true;
  RECORD_FIELDS(bgm_volume, se_volume, voice_volume, mute_bgm, mute_se, mute_voice, display_rotate_auto,
                display_rotate_lsd, display_rotate_rsd, ap_local_notify_enabled, camp_local_notify_enabled)
};

struct GameSettingVO {
  // Being static, this is no part of a record's data and stays out of RECORD_FIELDS. Code can name
  // the starting speed without making a record.
  static constexpr int DefaultMusicSpeed = 50;

  int music_speed = DefaultMusicSpeed;
  bool should_show_normal_effect = true;
  bool should_show_skill_effect = true;
  bool should_show_special_effect = true;
  int brightness = 5;
  int rythm_icon_color = 0;
  int tap_sound = 0;
  // Separate from the volumes of the same name in SystemSettingVO; a change to one record leaves
  // the other as it is.
  int se_volume = 70;
  int voice_volume = 70;
  int song_volume = 70;
  bool mute_se = false;
  bool mute_voice = false;
  bool mute_song = false;
  int tap_timing = 0;
  bool first_april_access = true;
  bool is_skip_point_gacha_animation = false;
  RECORD_FIELDS(music_speed, should_show_normal_effect, should_show_skill_effect, should_show_special_effect,
                brightness, rythm_icon_color, tap_sound, se_volume, voice_volume, song_volume, mute_se, mute_voice,
                mute_song, tap_timing, first_april_access, is_skip_point_gacha_animation)
};

struct MaintenanceVO {
  // All three times start at zero, so a reader cannot tell a zero extend_at that was set from one
  // that was never filled.
  int64_t start_at = 0;
  int64_t end_at = 0;
  int64_t extend_at = 0;
  std::string message;
  int announcement_id = 0;
  int is_maintenance = 0;
  RECORD_FIELDS(start_at, end_at, extend_at, message, announcement_id, is_maintenance)
};

struct DailyResetVO {
  int limit_sec_by_daily_reset = 0;
  RECORD_FIELDS(limit_sec_by_daily_reset)
};

struct MasterVersionsVO {
  Array<Shared<MasterVersionVO>> masters;
  RECORD_FIELDS(masters)
};

struct MasterVersionVO {
  std::string name;
  // Text and not a number: comparing for equality works, but a less-than would put "10" before
  // "9".
  std::string version;
  RECORD_FIELDS(name, version)
};

struct ServerNamesVO {
  Array<Shared<ServerNameVO>> list;
  RECORD_FIELDS(list)
};

struct ServerNameVO {
  std::string name;
  std::string comment;
  std::string domain;
  RECORD_FIELDS(name, comment, domain)
};

}  // namespace tunora
