/*
 * Sorts the stories listed for a card into a first and a latter part, and logs the entries that do
 * not fit. All the work is done in the constructor, and a part that no entry fills keeps its
 * default state.
 */
#include "records/card/card_story_dto.h"

#include <array>

#include "foundation/logging/debug.h"
#include "records/story/story_master_dto.h"
#include "server/vo/story_vo.h"

namespace tunora {
namespace {

using StoryTypes = StoryMasterDTO::StoryTypes;

// Names a type for the log: number 4 gives "Card_FirstPart", and a number outside 1 to 9 is
// written as digits.
std::string TypeName(StoryTypes type) {
  static constexpr std::array NAMES = {"Main",     "Character",     "Event",       "Card_FirstPart", "Card_LatterPart",
                                       "Birthday", "Special_Event", "Login_Bonus", "Extra"};
  const int number = static_cast<int>(type);
  return number >= 1 && number <= std::ssize(NAMES) ? NAMES[number - 1] : std::to_string(number);
}

}  // namespace

// `vo` must not be null, since its stories are read at once.
CardStoryDTO::CardStoryDTO(Shared<CardStorysVO> vo, IMasterFinder& finder) {
  m_vo = std::move(vo);
  for (const auto& entry : m_vo->story) {
    const auto story = finder.FindMaster<StoryMasterDTO>(entry->code);
    // A code without a story record is passed over without a log entry.
    if (!story) continue;
    const bool isFirst = story->StoryType() == StoryTypes::Card_FirstPart;
    // For a story that belongs to neither part this refers to m_latter, but the type check comes
    // first and keeps it from being written.
    Half& half = isFirst ? m_first : m_latter;
    if (!isFirst && story->StoryType() != StoryTypes::Card_LatterPart) {
      Debug::LogError(story->Title() + ":" + TypeName(story->StoryType()) +
                      ":ストーリータイプがカードになっていません。");
    } else if (half.master) {
      // The first story found for a part stays, and a second one is logged and dropped.
      Debug::LogError(story->Title() +
                      (isFirst ? ":カード前編が２つ設定されています。" : ":カード後編が２つ設定されています。"));
    } else {
      half = {story, entry->is_new > 0};
    }
  }
}

}  // namespace tunora
