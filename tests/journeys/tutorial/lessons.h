#pragma once

#include "records/user/tutorial_statuses.h"
#include "tests/journeys/routes/common.h"

namespace tunora::local {
class LocalServer;
}  // namespace tunora::local

/// A new player who does what the tutorial asks, wherever it is: from the first start, or from wherever a restart took
/// up the lessons again.
namespace tunora::journey {

/// Does the one thing that the screen asks for next, if anything: a tap on what the overlay points at, the next tip,
/// a line of a story, a part of a song; then lets a few frames pass.
void TakeNextLesson(Player& player);

/// The control whose copy the overlay shows to be tapped, or "".
std::string PointedControl();

/// Takes the lessons until the condition holds, and fails when it does not in time.
void TakeLessonsUntil(Player& player, const std::string& what, const std::function<bool()>& condition);

/// As the server has it, and as the device has it.
TutorialStatuses StatusOnServer(Player& player);
TutorialStatuses StatusOnDevice();

/// What the lessons pay and take, as the server keeps it, and where it has the player.
struct Books {
  int gold = 0;
  int growthPoints = 0;
  int lessonCardLevel = 0;
  int lessonSongPlays = 0;
  bool hasReadFirstStory = false;
  /// The room's lesson: the chair that it buys, the gift that it hands out to be given, and the rank it brings.
  int lessonChairs = 0;
  int lessonGifts = 0;
  int lessonCharacterRank = 0;
  int status = 0;
  RECORD_FIELDS(gold, growthPoints, lessonCardLevel, lessonSongPlays, hasReadFirstStory, lessonChairs, lessonGifts,
                lessonCharacterRank, status)
};
/// Of the player who made the last call.
Books ReadBooks(local::LocalServer& server);

}  // namespace tunora::journey
