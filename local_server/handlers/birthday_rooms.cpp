#include "local_server/core/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/birthdays.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/rewards.h"
#include "server/vo/birthday_master_vo.h"
#include "server/vo/birthday_vo.h"
#include "server/vo/home_vo.h"
#include "server/vo/reward_vo.h"

// The birthday rooms, open on their character's birthday: who has been in which, and whose lines were heard there.

namespace tunora::local {
namespace {

struct BirthdayRoomState {
  /// The rooms that the player has been in.
  std::vector<std::string> visited;
  /// Of each room, the voices of the guests whose lines the player has heard.
  std::map<std::string, std::vector<std::string>> heard;
  RECORD_FIELDS(visited, heard)
};

/// The room that the call names under that key, provided that it is open today.
const BirthdayRoomMasterVO& OpenRoom(Call& call, std::string_view key) {
  const auto* room = call.masters.Find<BirthdayRoomMasterVO>(call.Text(key));
  Require(room != nullptr, "There is no such birthday room.");
  Require(IsBirthday(call.masters, room->character_master_code, call.now), "This birthday room is not open today.");
  return *room;
}

BirthdayRoomVO GetInfo(Call& call) {
  const BirthdayRoomMasterVO& room = OpenRoom(call, "birthday_room_code");
  BirthdayRoomState& state = call.Me().State<BirthdayRoomState>();
  BirthdayRoomVO info{.is_new = std::ranges::count(state.visited, room.code) == 0 ? 1 : 0};
  if (info.is_new) state.visited.push_back(room.code);
  const std::vector<std::string>& heard = state.heard[room.code];
  for (const auto* guest : call.masters.Where(&BirthdayRoomCharacterMasterVO::birthday_room_master_code, room.code)) {
    const bool isHeard = !guest->voice_master_code.empty() && std::ranges::count(heard, guest->voice_master_code) > 0;
    info.birthday_characters.push_back(MakeShared<BirthdayRoomCharacterVO>(guest->character_master_code, int{isHeard}));
  }
  return info;
}

/// The line is the player's once: hearing it again grants nothing more.
void HearComment(Call& call) {
  const BirthdayRoomMasterVO& room = OpenRoom(call, "birthday_room_master_code");
  const std::string voice = call.Text("voice_master_code");
  bool isGuestsLine = false;
  for (const auto* guest : call.masters.Where(&BirthdayRoomCharacterMasterVO::birthday_room_master_code, room.code)) {
    isGuestsLine = isGuestsLine || (!voice.empty() && guest->voice_master_code == voice);
  }
  Require(isGuestsLine, "No guest of this room says that.");
  std::vector<std::string>& heard = call.Me().State<BirthdayRoomState>().heard[room.code];
  if (std::ranges::count(heard, voice) > 0) return;
  heard.push_back(voice);
  if (!Owns(call.Me(), Category::VOICE, voice)) Grant(call.Me(), RewardVO{Category::VOICE, voice, 1});
}

/// Home offers today's rooms by their characters.
const On<HomeVO> NAME_TODAYS_ROOMS([](Player& player, HomeVO& home) {
  for (const std::string& character : BirthdayCharacters(player.world.masters, player.world.now)) {
    if (!player.world.masters.Where(&BirthdayRoomMasterVO::character_master_code, character).empty())
      home.birthday_character_master_codes.push_back(character);
  }
});

const Routes ROUTES{
    Get("/api/birthday_rooms/info", GetInfo),
    Put("/api/birthday_rooms/character_comment", HearComment),
};

}  // namespace
}  // namespace tunora::local
