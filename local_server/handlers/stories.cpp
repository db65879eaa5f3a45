#include "local_server/rules/stories.h"
#include "engine/format/date_time.h"
#include "engine/format/strings.h"
#include "local_server/core/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/birthdays.h"
#include "local_server/rules/calendar.h"
#include "local_server/rules/items.h"
#include "server/vo/birthday_vo.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/home_vo.h"
#include "server/vo/story_master_vo.h"
#include "server/vo/story_vo.h"

// The story lists. Which stories a player may read and which are new is told by rules/stories.h.

namespace tunora::local {
namespace {

/// The kinds of story_type; 2, 4 and 5 are a character's and a card's two parts.
namespace StoryType {
inline constexpr int MAIN = 1;
inline constexpr int EVENT = 3;
inline constexpr int BIRTHDAY = 6;
inline constexpr int SPECIAL_EVENT = 7;
inline constexpr int LOGIN_BONUS = 8;
inline constexpr int EXTRA = 9;
}  // namespace StoryType

/// Listed at all: unlocked for the player and inside its release window. One before its available_at is only listed.
bool MayRead(Player& player, const StoryMasterVO& story, int64_t now) {
  return IsStoryUnlocked(player, story) && IsReleased(story, now);
}

bool IsReserved(const StoryMasterVO& story, int64_t now) { return story.available_at > now; }

bool IsMainList(const StoryMasterVO& story) {
  return story.story_type == StoryType::MAIN || story.story_type == StoryType::EXTRA;
}

/// The kinds that the event list shows as chapters.
bool IsEventList(const StoryMasterVO& story) {
  return story.story_type == StoryType::EVENT || story.story_type == StoryType::BIRTHDAY ||
         story.story_type == StoryType::LOGIN_BONUS || story.story_type == StoryType::SPECIAL_EVENT;
}

std::vector<const StoryMasterVO*> StoriesOfChapter(const Masters& masters, const std::string& chapterCode) {
  return masters.Where(&StoryMasterVO::chapter_master_code, chapterCode);
}

/// The readable stories of a list, split into those that may start and those that wait for their time.
StoriesVO ListStories(Player& player, const std::vector<const StoryMasterVO*>& stories, int64_t now) {
  StoriesVO list{Array<Shared<StoryVO>>::Empty(), Array<std::string>::Empty()};
  for (const StoryMasterVO* story : stories) {
    if (!MayRead(player, *story, now)) continue;
    if (IsReserved(*story, now)) {
      list.reserve_stories.push_back(story->code);
    } else {
      list.stories.push_back(MakeShared<StoryVO>(story->code, int{IsNewStory(player, *story)}));
    }
  }
  return list;
}

struct Period {
  int64_t startAt = 0;
  int64_t endAt = 0;
};

/// An event's chapter runs with its event; any other from its first story's start to its last story's end.
Period PeriodOfChapter(const Masters& masters, const std::vector<const StoryMasterVO*>& stories) {
  Period period;
  bool endless = false;
  for (const StoryMasterVO* story : stories) {
    if (story->target_category == "EventMaster") {
      if (const auto* event = masters.Find<EventMasterVO>(story->target_master_code))
        return {event->start_at, event->end_at};
    }
    if (period.startAt == 0 || (story->release_start_at > 0 && story->release_start_at < period.startAt))
      period.startAt = story->release_start_at;
    endless = endless || story->release_end_at == 0;
    period.endAt = std::max(period.endAt, story->release_end_at);
  }
  if (endless) period.endAt = 0;
  return period;
}

/// The birthday chapter of one of today's characters, with its mark; none when no chapter is about them.
Shared<BirthdayStoryVO> BirthdayStory(Player& player) {
  const Masters& masters = player.world.masters;
  const int64_t now = player.world.now;
  for (const std::string& character : BirthdayCharacters(masters, now)) {
    for (const auto& story : masters.All<StoryMasterVO>()) {
      if (story.story_type != StoryType::BIRTHDAY || story.target_master_code != character) continue;
      bool isNew = false;
      for (const StoryMasterVO* sibling : StoriesOfChapter(masters, story.chapter_master_code)) {
        isNew = isNew || (MayRead(player, *sibling, now) && IsNewStory(player, *sibling));
      }
      return MakeShared<BirthdayStoryVO>(character, story.chapter_master_code, int{isNew});
    }
  }
  return nullptr;
}

/// Every item that some story asks for, with what the player holds of it.
Array<Shared<StoryKeyVO>> StoryKeys(Call& call) {
  auto keys = Array<Shared<StoryKeyVO>>::Empty();
  std::set<std::string> named;
  for (const auto& story : call.masters.All<StoryMasterVO>()) {
    if (story.require_item_master_code.empty() || !named.insert(story.require_item_master_code).second) continue;
    keys.push_back(
        MakeShared<StoryKeyVO>(story.require_item_master_code, ItemCount(call.Me(), story.require_item_master_code)));
  }
  return keys;
}

StoryTopVO GetStoryTop(Call& call) {
  Player& player = call.Me();
  StoryTopVO top{Array<std::string>::Empty()};
  std::set<std::string> newEditions;
  for (const auto& story : call.masters.All<StoryMasterVO>()) {
    if (!MayRead(player, story, call.now) || IsReserved(story, call.now) || !IsNewStory(player, story)) continue;
    if (IsMainList(story)) {
      if (const auto* chapter = call.masters.Find<StoryChapterMasterVO>(story.chapter_master_code))
        newEditions.insert(chapter->story_edition_master_code);
    } else if (story.story_type == StoryType::SPECIAL_EVENT) {
      top.is_new_character_event_story = 1;
    } else if (IsEventList(story)) {
      top.is_new_event_story = 1;
    } else {
      top.is_new_character_story = 1;
    }
  }
  newEditions.erase("");
  for (const std::string& edition : newEditions) top.is_new_main_story.push_back(edition);
  top.birthday_story = BirthdayStory(player);
  top.story_keys = StoryKeys(call);
  return top;
}

/// The main and extra stories of one edition; the client adds the next one, locked, after the last.
StoriesVO GetMainStories(Call& call) {
  const auto& edition = call.masters.Get<StoryEditionMasterVO>(call.Text("story_edition_master_code"));
  std::vector<const StoryMasterVO*> stories;
  for (const auto& story : call.masters.All<StoryMasterVO>()) {
    const auto* chapter = call.masters.Find<StoryChapterMasterVO>(story.chapter_master_code);
    if (IsMainList(story) && chapter && chapter->story_edition_master_code == edition.code) stories.push_back(&story);
  }
  StoriesVO list = ListStories(call.Me(), stories, call.now);
  list.start_at = edition.release_start_at;
  list.end_at = edition.release_end_at;
  return list;
}

/// The chapters of the event list that have a story out, each with how many the player can read.
EventStoriesVO GetEventChapters(Call& call) {
  EventStoriesVO answer{Array<Shared<ChapterVO>>::Empty()};
  for (const auto& chapter : call.masters.All<StoryChapterMasterVO>()) {
    const auto stories = StoriesOfChapter(call.masters, chapter.code);
    const bool listed = std::ranges::any_of(
        stories, [&](const StoryMasterVO* story) { return IsEventList(*story) && IsReleased(*story, call.now); });
    if (!listed) continue;
    const StoriesVO readable = ListStories(call.Me(), stories, call.now);
    const Period period = PeriodOfChapter(call.masters, stories);
    const bool isNew = std::ranges::any_of(readable.stories, [](const auto& story) { return story->is_new > 0; });
    answer.chapters.push_back(MakeShared<ChapterVO>(chapter.code, static_cast<int>(readable.stories.size()), int{isNew},
                                                    period.startAt, period.endAt));
  }
  return answer;
}

StoriesVO GetEventStories(Call& call) {
  const std::string code = call.Text("chapter_master_code");
  const auto* chapter = call.masters.Find<StoryChapterMasterVO>(code);
  const auto stories = chapter ? StoriesOfChapter(call.masters, code) : std::vector<const StoryMasterVO*>{};
  Require(std::ranges::any_of(stories, [](const StoryMasterVO* story) { return IsEventList(*story); }),
          "There is no such story chapter.");
  StoriesVO list = ListStories(call.Me(), stories, call.now);
  const Period period = PeriodOfChapter(call.masters, stories);
  list.start_at = period.startAt;
  list.end_at = period.endAt;
  return list;
}

/// Home marks its story button while one of today's birthday characters has a birthday story to read.
const On<HomeVO> MARK_BIRTHDAY_STORY([](Player& player, HomeVO& home) {
  home.is_birthday_story = BirthdayStory(player) != nullptr;
});

const Routes ROUTES{
    Get("/api/stories", GetStoryTop),
    Get("/api/stories/main", GetMainStories),
    Get("/api/stories/event", GetEventChapters),
    Get("/api/stories/event_detail", GetEventStories),
};

}  // namespace
}  // namespace tunora::local
