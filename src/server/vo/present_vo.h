#pragma once

#include "engine/core/record.h"

// The present box: what waits in it, what has been taken from it, and the answers to taking.

namespace tunora {

// Other features' records, named here and defined in their own headers. A source that reads, writes or copies a
// record of the box includes those headers too.
struct CardVO;
struct CharacterVO;
struct RewardVO;
struct UserParamVO;

struct PresentBoxCountVO {
  int count = 0;
  RECORD_FIELDS(count)
};

struct PresentBoxVO {
  std::string body;
  int present_box_id = 0;
  int present_box_type = 0;
  int64_t send_at = 0;
  int64_t expire_time = 0;
  std::string gain_category;
  std::string gain_master_code;
  int quantity = 0;
  RECORD_FIELDS(body, present_box_id, present_box_type, send_at, expire_time, gain_category, gain_master_code, quantity)
};

struct PresentBoxesVO {
  int current_page = 0;
  int all_page = 0;
  Array<Shared<PresentBoxVO>> present_boxes;
  RECORD_FIELDS(current_page, all_page, present_boxes)
};

struct PresentBoxOpenVO {
  Shared<UserParamVO> user;
  Array<Shared<CardVO>> cards;
  Array<Shared<CharacterVO>> characters;
  std::string recive_error_message;
  std::string present_out_term_error_message;
  RECORD_FIELDS(user, cards, characters, recive_error_message, present_out_term_error_message)
};

struct PresentBoxOpenAllParamVO {
  int present_box_type = 0;
  int present_box_id = 0;
  RECORD_FIELDS(present_box_type, present_box_id)
};

struct PresentBoxOpenAllParamsVO {
  Array<Shared<PresentBoxOpenAllParamVO>> present_boxes;
  RECORD_FIELDS(present_boxes)
};

struct PresentBoxOpenAllVO {
  Shared<UserParamVO> user;
  Array<Shared<CardVO>> cards;
  Array<Shared<CharacterVO>> characters;
  int receive_count = 0;
  int limit_over_item_count = 0;
  std::string recive_error_message;
  std::string present_out_term_error_message;
  Array<Shared<RewardVO>> rewards;
  RECORD_FIELDS(user, cards, characters, receive_count, limit_over_item_count, recive_error_message,
                present_out_term_error_message, rewards)
};

struct PresentReceivedBoxVO {
  std::string body;
  int64_t received_at = 0;
  std::string gain_category;
  std::string gain_master_code;
  int quantity = 0;
  RECORD_FIELDS(body, received_at, gain_category, gain_master_code, quantity)
};

struct PresentReceivedBoxesVO {
  Array<Shared<PresentReceivedBoxVO>> present_boxes;
  RECORD_FIELDS(present_boxes)
};

}  // namespace tunora
