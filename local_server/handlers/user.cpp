#include "local_server/rules/user.h"

#include "local_server/core/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/cards.h"
#include "server/vo/user_vo.h"

namespace tunora::local {
namespace {

/// The answer is raised as an event, for the room's bonuses, the event information and the fan club.
LoginVO LogIn(Call& call) {
  Player& player = call.Me();
  player.State<UserState>().lastActiveAt = call.now;
  LoginVO login{.user = MakeShared<UserVO>(User(player)),
                .cards = player.State<CardsState>().cards,
                .characters = player.State<CharactersState>().characters,
                .decks = player.State<DecksState>().decks,
                .user_room_status_up_master_codes = Array<std::string>::Empty(),
                .event_info = MakeShared<EventInfoVO>()};
  Raise(player, login);
  return login;
}

const Routes ROUTES{Put("/api/user/login", LogIn)};

}  // namespace
}  // namespace tunora::local
