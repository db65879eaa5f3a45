#pragma once

#include "tests/journeys/routes/common.h"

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

}  // namespace tunora::journey
