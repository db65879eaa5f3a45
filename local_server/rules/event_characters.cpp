/*
 * Turns the experience that an event's characters were given into ranks. ExpOf reads a player's
 * stored experience, and Describe measures an amount against the event's rank rows; nothing here
 * changes the experience.
 */
#include "local_server/rules/event_characters.h"

#include "server/vo/card_master_vo.h"

namespace tunora::local {

std::vector<const EventCharacterRankMasterVO*> RankRows(const World& world, const std::string& eventCode) {
  auto rows = world.masters.Where(&EventCharacterRankMasterVO::event_master_code, eventCode);
  // Describe depends on this order, since it lets later rows override earlier ones.
  std::ranges::sort(rows, {}, &EventCharacterRankMasterVO::rank);
  return rows;
}

std::vector<std::string> EventCharacters(const World& world, const EventMasterVO& event) {
  std::vector<std::string> characters;
  for (const auto* member : world.masters.Where(&CharacterGroupMemberMasterVO::character_group_master_code,
                                                event.character_group_master_code))
    characters.push_back(member->character_master_code);
  return characters;
}

int ExpOf(Player& player, const std::string& eventCode, const std::string& character) {
  for (const auto& entry : player.State<SpecialEventState>().characters[eventCode]) {
    if (entry.character == character) return entry.exp;
  }
  // A character who has been given nothing has no entry and counts as 0.
  return 0;
}

EventCharactertListVO Describe(const World& world, const std::string& eventCode, const std::string& character,
                               int exp) {
  EventCharactertListVO vo{.rank = 1, .rank_exp = exp, .rank_cap = 1, .character_master_code = character};
  for (const auto* row : RankRows(world, eventCode)) {
    vo.rank_cap = std::max(vo.rank_cap, row->rank);
    // The last row reached wins, and the cap is the highest rank of all rows. With ranks 1, 2 and
    // 3 at totals 0, 100 and 300, an experience of 150 gives rank 2, 50 within the rank and a cap
    // of 3.
    if (row->total_exp <= exp) {
      vo.rank = row->rank;
      vo.rank_exp = exp - row->total_exp;
    }
  }
  return vo;
}

}  // namespace tunora::local
