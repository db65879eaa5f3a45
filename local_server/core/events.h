#pragma once

#include <vector>

namespace tunora::local {

class Player;

/// Lets a feature take part in something that another one does, without that one knowing of it:
///   const On<LoginVO> ADD_FAN_CLUB([](Player& player, LoginVO& login) { login.fanclub = IsMember(player); });
template <class Event>
class On {
 public:
  using Listener = void (*)(Player&, Event&);

  explicit On(Listener listener) { Listeners().push_back(listener); }

  static std::vector<Listener>& Listeners() {
    static std::vector<Listener> listeners;
    return listeners;
  }
};

template <class Event>
void Raise(Player& player, Event&& event) {
  for (const auto listener : On<std::remove_cvref_t<Event>>::Listeners()) listener(player, event);
}

/// The player has just been created, and has the starting cards, decks and items.
struct PlayerCreated {};

}  // namespace tunora::local
