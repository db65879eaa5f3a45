#pragma once

#include "engine/core/named_enum.h"

namespace tunora {

/// The last finished step of the first-time tutorial. The server may send numbers that have no name here.
NAMED_ENUM(TutorialStatuses, UserRegistration = 0, MusicClear1 = 5, StoryEnd1 = 9, CardObtaining = 10, MusicClear2 = 29,
           ResultEnd = 30, StoryEnd2 = 35, TrainingPointObtaining = 40, CardLevelUp = 50, Training = 59,
           CardInstructionEnd = 60, RoomObjectPut = 70, CharaGiftPresent = 79, CharaRankUpItemUse = 80,
           CharaInstructionEnd = 90, AllClear = 999);

}  // namespace tunora
