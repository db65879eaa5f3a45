#pragma once

#include "tests/journeys/routes/common.h"

namespace tunora::local {
class Player;
}

namespace tunora::journey {

/// The event code of the home banner in view; "" for a banner of no event.
std::string ShownEventBanner();
/// Drags the home banners on by one banner: a longer drag turns them by two or more, and with an even number of
/// banners a round of such drags never shows half of them.
void ShowNextBanner(Player& player);
/// From the home screen at rest: turns the banners round to the one that names that event, and taps it. A target
/// ("EventPage", "EventSubPage") picks among the banners of one event.
void TapEventBanner(Player& player, const std::string& eventCode, const std::string& target = "");
/// SettleAtHome, the banner of that event, and past the information pop-up of a first visit, to its top page at rest.
void OpenEventTop(Player& player, const std::string& eventCode);
/// From home, with that many points gathered in the event, to its top page.
void OpenEventTopWithPoints(Player& player, const std::string& eventCode, int points);
/// On the server: the player has just come back after an absence, to whom the return gift is offered.
void WelcomeBack(local::Player& player);

/// On the first page of an event's ranking of more than a hundred, the player last: on to the next page, which holds
/// the player's row (a `row` of the page) and the last rank, and takes a shot of it; back; then to the player's own
/// page.
void PageRankingByHundreds(Player& player, const std::string& row, const std::string& shot);
/// On a page of an event's ranking: the favourite characters of the first row's player, with a shot, closed again;
/// then the row's card, to the player's profile.
void ShowFavouritesThenProfile(Player& player, const std::string& row, const std::string& shot);

/// On a character's page of the special or the valentine event: what the number pad hands over, as a paste would.
void EnterSendAmount(Player& player, const std::string& text);
/// On such a page, with the question before a gift open for more points than are left once `left` remain (spent on
/// another device meanwhile): yes twice. The server's refusal is told, the question stays, and the previewed level
/// (`level`, in the change colour) stays as it was; a shot "refused".
void RefuseGiftWithTwoYeses(Player& player, const std::string& eventCode, int left, const std::string& level);

/// An event's period as its top page writes it, in the device's time: "MM/DD HH:MM 〜 MM/DD HH:MM".
std::string EventPeriodText(int64_t startAt, int64_t endAt);
/// The first button at that path is there and takes taps.
bool Reacts(const std::string& path);
/// Drags the object at `path` until its centre lies on the centre of the one at `target`, on a screen of any shape.
void DragOnto(Player& player, const std::string& path, const std::string& target);

}  // namespace tunora::journey
