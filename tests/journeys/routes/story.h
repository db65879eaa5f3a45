#pragma once

#include <string>
#include <vector>

#include "tests/journeys/routes/common.h"

namespace tunora::journey {

/// From wherever SettleAtHome starts, by Home's Story button, to the menu's top page at rest.
void OpenStoryMenu(Player& player);
/// From the top page, by the event tile, to the stories of the event chapter of that title.
void OpenEventChapter(Player& player, const std::string& title);
/// Back in the menu after a story: the chapter's stories again, once they have slid in.
void BackOnTheStories(Player& player, int row);
/// Closes the rewards of a story just read, back on the chapter's stories.
void CloseRewardsBackOnTheStories(Player& player, int row);
/// The path of a chapter's story row, counted from 1.
std::string StoryRow(int n);
/// Until the end arrow asks for a tap: the script waits for one, with its text typed out whole.
void WaitForTheEndArrow(Player& player);
/// Until a story just begun asks for its first tap at rest, with the menu that shows itself a second after the start.
void WaitForTheFirstTap(Player& player);
/// Until the line is typed out whole and the end arrow asks for a tap, which then goes on to what follows it.
void WaitForTheWholeLine(Player& player, const std::string& line);
/// Taps through the lines of a script, each once it has been typed out (a tap before only completes the line).
void ReadStoryLines(Player& player, const std::vector<std::string>& lines);
/// Taps a story's row and reads the given lines of its script.
void ReadStory(Player& player, const std::string& row, const std::vector<std::string>& lines);
/// The path of a part ("Held", "Release", "Condition") of a special event's unlock pop-up where it offers a story's
/// keys.
std::string KeyRelease(const std::string& part);
/// Taps a locked story's row of a special event's story tab, and waits for the unlock pop-up to offer its keys.
void OpenKeyRelease(Player& player, const std::string& row);
/// On the page that spends a locked story's keys: spends them, and waits until it shows the story unlocked.
void SpendStoryKeys(Player& player);
/// Taps through a story's script, each tap once the script takes one, until the script has ended or its scene gone.
void ReadTheScriptThrough(Player& player);
/// Taps through a story until its scene has gone and the given scene is back.
void ReadToTheEnd(Player& player, const std::string& scene);

}  // namespace tunora::journey
