#pragma once

#include "engine/core/record.h"

// Decks.

namespace tunora {

struct CharacterVO;

struct DeckVO;
struct MemberVO;
struct OrderListVO;
struct PutCardVO;
struct PutDeckVO;

struct DecksVO {
  Array<Shared<DeckVO>> decks;
  RECORD_FIELDS(decks)
};

struct DeckVO {
  int deck_index = 0;
  std::string name;
  int is_main = 0;
  int64_t card_id1 = 0;
  int64_t card_id2 = 0;
  int64_t card_id3 = 0;
  int64_t card_id4 = 0;
  int64_t card_id5 = 0;
  std::string costume_master_code1;
  std::string costume_master_code2;
  std::string costume_master_code3;
  std::string costume_master_code4;
  std::string costume_master_code5;
  RECORD_FIELDS(deck_index, name, is_main, card_id1, card_id2, card_id3, card_id4, card_id5, costume_master_code1,
                costume_master_code2, costume_master_code3, costume_master_code4, costume_master_code5)
};

struct DeckCostumeVO {
  Array<std::string> costume_master_codes;
  Array<std::string> user_costume_master_codes;
  RECORD_FIELDS(costume_master_codes, user_costume_master_codes)
};

struct PutDecksVO {
  Array<Shared<PutDeckVO>> decks;
  int main_deck_index = 0;
  RECORD_FIELDS(decks, main_deck_index)
};

struct PutDeckVO {
  int deck_index = 0;
  std::string name;
  Shared<PutCardVO> card_id1;
  Shared<PutCardVO> card_id2;
  Shared<PutCardVO> card_id3;
  Shared<PutCardVO> card_id4;
  Shared<PutCardVO> card_id5;
  RECORD_FIELDS(deck_index, name, card_id1, card_id2, card_id3, card_id4, card_id5)
};

struct PutCardVO {
  int64_t card_id = 0;
  std::string costume_master_code;
  RECORD_FIELDS(card_id, costume_master_code)
};

struct PutChangeNameVO {
  int deck_index = 0;
  std::string name;
  RECORD_FIELDS(deck_index, name)
};

struct OrderListArrayVO {
  Array<Shared<OrderListVO>> orders;
  RECORD_FIELDS(orders)
};

struct OrderListVO {
  int id = 0;
  int user_id = 0;
  int main_order = 0;
  int order_index = 0;
  int captain = 0;
  int sub_captain = 0;
  Array<Shared<MemberVO>> members;
  RECORD_FIELDS(id, user_id, main_order, order_index, captain, sub_captain, members)
};

struct MemberVO {
  int index = 0;
  Shared<CharacterVO> character;
  RECORD_FIELDS(index, character)
};

struct OrderSetRequestVO {
  int main_order = 0;
  int member1 = 0;
  int member2 = 0;
  int member3 = 0;
  int member4 = 0;
  int member5 = 0;
  int member6 = 0;
  int member7 = 0;
  int captain = 0;
  int sub_captain = 0;
  RECORD_FIELDS(main_order, member1, member2, member3, member4, member5, member6, member7, captain, sub_captain)
};

}  // namespace tunora
