/*
 * Hands the six story row types to RegisterMasterTables during static initialisation; initialising
 * a variable lets the call run at namespace scope.
 */
#include "server/vo/story_master_vo.h"

#include "server/master/master_tables.h"

namespace tunora {
namespace {

const bool REGISTERED =
    RegisterMasterTables<StoryMasterVO, StoryChapterMasterVO, StoryEditionMasterVO, StoryMemberMasterVO,
                         StoryFirstClearRewardMasterVO, AdventStoryCharacterMasterVO>();

}  // namespace
}  // namespace tunora
