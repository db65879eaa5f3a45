#pragma once

#include "tests/journeys/routes/common.h"

/// What the room's menus and pop-ups show, read as the player sees them.
namespace tunora::journey {

/// The cover shown over a card of the shop's or the storage's list at that path, by its name: "Short" (gold short),
/// "GemShort", "Locked", "SoldOut", "NoneLeft" (the storage's, all placed); empty when the card is uncovered.
std::string CoverOf(const std::string& card);
/// The first object at that path below `from`, each name at any depth below the one before, as the layouts name the
/// nodes that they bind ("Grid/Content"); none when there is none.
Ref<GameObject> Below(GameObject& from, const std::string& path);
/// Whether the object at that path below the part (as `Below` finds it) is there and active: a mask over a button.
bool ShownBelow(const Component& part, const std::string& path);
/// Whether the first button at that path takes taps: a button that the menu has turned off does not.
bool ButtonOn(Player& player, const std::string& path);
/// The names of what the frame paints after the first object at that path, where that object lies on the screen: empty
/// when the player sees all of it, and "(not drawn)" when the frame paints nothing of it.
std::vector<std::string> PaintedOver(const std::string& path);

}  // namespace tunora::journey
