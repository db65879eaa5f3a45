#pragma once

#include "engine/core/record.h"
#include "server/vo/base_master_vo.h"

// Rows of birthday rooms, situation cards and parades.

namespace tunora {

struct BirthdayRoomMasterVO : BaseMasterVO {
  std::string code;
  std::string character_master_code;
  std::string bgm_file_name;
  RECORD_FIELDS(code, character_master_code, bgm_file_name)
};

struct BirthdayRoomCharacterMasterVO : BaseMasterVO {
  std::string code;
  std::string birthday_room_master_code;
  std::string character_master_code;
  std::string costume_master_code;
  std::string voice_master_code;
  RECORD_FIELDS(code, birthday_room_master_code, character_master_code, costume_master_code, voice_master_code)
};

struct SituationCardMasterVO : BaseMasterVO {
  std::string code;
  std::string name;
  std::string file_name;
  std::string unlock_description;
  int view_type = 0;
  int order_index = 0;
  int is_original = 0;
  int is_lock = 0;
  int is_secret = 0;
  int64_t release_start_at = 0;
  int64_t release_end_at = 0;
  RECORD_FIELDS(code, name, file_name, unlock_description, view_type, order_index, is_original, is_lock, is_secret,
                release_start_at, release_end_at)
};

struct SituationRewardMasterVO : BaseMasterVO {
  std::string code;
  std::string gain_category;
  std::string gain_master_code;
  std::string gain_quantity;
  std::string situation_setting_master_group_code;
  RECORD_FIELDS(code, gain_category, gain_master_code, gain_quantity, situation_setting_master_group_code)
};

struct SituationSettingMasterVO : BaseMasterVO {
  std::string code;
  std::string group_code;
  std::string character_master_code;
  int character_rank = 0;
  RECORD_FIELDS(code, group_code, character_master_code, character_rank)
};

struct ParadeMasterVO : BaseMasterVO {
  std::string code;
  int64_t start_at = 0;
  int64_t end_at = 0;
  RECORD_FIELDS(code, start_at, end_at)
};

}  // namespace tunora
