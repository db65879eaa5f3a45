#pragma once

#include <string>

#include "tests/journeys/routes/common.h"

namespace tunora::journey {

/// From wherever SettleAtHome starts, by Home's Story button, to the menu's top page at rest.
void OpenStoryMenu(Player& player);
/// From the top page, by the event tile, to the stories of the event chapter of that title.
void OpenEventChapter(Player& player, const std::string& title);
/// Back in the menu after a story: the chapter's stories again, once they have slid in.
void BackOnTheStories(Player& player, int row);
/// The path of a chapter's story row, counted from 1.
std::string StoryRow(int n);

}  // namespace tunora::journey
