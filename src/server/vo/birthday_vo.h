#pragma once

#include "engine/core/record.h"

// Birthday rooms and situation cards.

namespace tunora {

struct BirthdayRoomCharacterVO;
struct SituationCardVO;

struct BirthdayRoomVO {
  int is_new = 0;
  Array<Shared<BirthdayRoomCharacterVO>> birthday_characters;
  RECORD_FIELDS(is_new, birthday_characters)
};

struct BirthdayRoomCharacterVO {
  std::string character_master_code;
  int birthday_comment = 0;
  RECORD_FIELDS(character_master_code, birthday_comment)
};

struct BirthdayCharacterVO {
  std::string character_master_code;
  std::string voice_master_code;
  std::string costume_master_code;
  bool is_birthday_story = false;
  int unread_story = 0;
  RECORD_FIELDS(character_master_code, voice_master_code, costume_master_code, is_birthday_story, unread_story)
};

struct BirthdayStoryVO {
  std::string character_master_code;
  std::string chapter_code;
  int is_new = 0;
  RECORD_FIELDS(character_master_code, chapter_code, is_new)
};

struct SituationCardsVO {
  Array<Shared<SituationCardVO>> situation_card;
  RECORD_FIELDS(situation_card)
};

struct SituationCardVO {
  std::string code;
  int is_new = 0;
  RECORD_FIELDS(code, is_new)
};

}  // namespace tunora
