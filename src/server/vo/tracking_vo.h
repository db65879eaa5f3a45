/*
 * Carries usage counts in three levels: a result holds dates, a date holds one list for each kind
 * of use, and a row in a list pairs a code with its count. The remaining records are small and
 * independent of these.
 */
#pragma once

#include "engine/core/record.h"

// Tutorial steps, usage counters, hash logs, new marks and sort settings.

namespace tunora {

// Enough for the Shared in TrackResultVO; code that reads a field of system_settings must also
// include system_vo.h, which defines the type.
struct SystemSettingVO;

struct HashLogVO;
struct NewMarkVO;
struct TrackDateVO;
struct TrackVO;

struct TutorialVO {
  // The nested records have no fields, yet each is a distinct type, so templates and overloads can
  // tell them apart.
  struct Empty {
    RECORD_FIELDS()
  };

  struct RoomObject {
    RECORD_FIELDS()
  };

  struct CharaRankUp {
    RECORD_FIELDS()
  };

  RECORD_FIELDS()
};

struct TrackResultVO {
  Array<Shared<TrackDateVO>> tracks;
  Shared<SystemSettingVO> system_settings;
  RECORD_FIELDS(tracks, system_settings)
};

struct TrackDateVO {
  int64_t date = 0;
  // A row does not say what kind of use it counts; only the list that holds it does, so rows must
  // not be mixed between lists.
  Array<Shared<TrackVO>> scene_transitions;
  Array<Shared<TrackVO>> story_readings;
  Array<Shared<TrackVO>> voice_playings;
  Array<Shared<TrackVO>> chara_tappings;
  Array<Shared<TrackVO>> home_tappings;
  Array<Shared<TrackVO>> chara_pickings;
  RECORD_FIELDS(date, scene_transitions, story_readings, voice_playings, chara_tappings, home_tappings, chara_pickings)
};

struct TrackVO {
  std::string code;
  int count = 0;
  RECORD_FIELDS(code, count)
};

struct HashLogsVO {
  Array<Shared<HashLogVO>> hash_logs;
  RECORD_FIELDS(hash_logs)
};

struct HashLogVO {
  std::string name;
  std::string value;
  RECORD_FIELDS(name, value)
};

struct NewMarkListVO {
  // One record of flags and not a list, in spite of its name.
  Shared<NewMarkVO> new_mark_list;
  bool shop_sale = false;
  bool shop_bonus = false;
  RECORD_FIELDS(new_mark_list, shop_sale, shop_bonus)
};

struct NewMarkVO {
  bool music = false;
  bool room = false;
  bool character = false;
  bool story = false;
  bool card = false;
  // The underscore is needed because friend is a C++ keyword.
  bool friend_ = false;
  bool parade = false;
  RECORD_FIELDS(music, room, character, story, card, friend_, parade)
};

struct RemoveNewMarkVO {
  Array<std::string> removed;
  RECORD_FIELDS(removed)
};

struct SortParamVO {
  Array<int> filters;
  int sort = 0;
  int sort_order = 0;
  RECORD_FIELDS(filters, sort, sort_order)
};

struct TitleVO {
  std::string display_file_name;
  std::string voice_master_code;
  RECORD_FIELDS(display_file_name, voice_master_code)
};

struct TwitterConfirmVO {
  std::string error;
  RECORD_FIELDS(error)
};

}  // namespace tunora
