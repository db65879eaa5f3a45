#pragma once

#include "tests/journeys/routes/common.h"

namespace tunora::journey {

/// The card that every new player has, which the card lessons train.
inline constexpr char LESSONS_CARD[] = "card_15_0102_2001";

/// From wherever SettleAtHome starts, by Home's card button, to the card menu with its buttons in place.
void ReachCardMenu(Player& player);
/// From the card menu, by its deck button, to the decks at rest, past the tips of a first visit.
void OpenDecksFromCardMenu(Player& player);
/// From wherever SettleAtHome starts, through the card menu, to the decks at rest.
void OpenDecks(Player& player);
/// From wherever SettleAtHome starts, through the card menu, to a card list whose icons are in place.
void ReachCardList(Player& player);
/// From the card list, a tap on the first listed card of that master, scrolled into view.
void TapListedCard(Player& player, const std::string& cardMasterCode);
/// From the card list, to the detail of the first listed card of that master.
void OpenCardDetail(Player& player, const std::string& cardMasterCode);

}  // namespace tunora::journey
