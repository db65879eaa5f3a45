/*
 * Creates stories from the player's records or from masters alone, and decides whether a locked
 * one may be released.
 */
#include "records/story/story_dto.h"

#include "server/vo/story_vo.h"

namespace tunora {

StoryDTO::StoryDTO(const Shared<StoryVO>& vo, IMasterFinder& finder)
    : m_vo(vo), m_master(finder.FindMaster<StoryMasterDTO>(vo->code)) {
  // Without a master there is no code to follow, so the next story stays null.
  if (m_master) m_nextmaster = finder.FindMaster<StoryMasterDTO>(m_master->NextStoryCode());
}

void StoryDTO::UpdateStory(const StoryDTO& other) {
  // A fresh record marked new makes IsNew true and IsRead false. The master, the next story and
  // the release flag stay as they were.
  m_vo = MakeShared<StoryVO>(StoryVO{.code = other.StoryMaster()->Code(), .is_new = 1});
  m_lock = other.m_lock;
  m_reserve = other.m_reserve;
}

Stories CreateStories(const std::vector<Shared<StoryVO>>& vos, IMasterFinder& finder) {
  Stories stories;
  for (const Shared<StoryVO>& vo : vos) stories.push_back(MakeShared<StoryDTO>(vo, finder));
  // Later code reads the master without a check, so stories lacking one are removed here.
  std::erase_if(stories, [](const auto& story) { return !story->StoryMaster(); });
  return stories;
}

bool IsReadAmong(const std::string& code, const Stories& stories) {
  return std::ranges::any_of(
      stories, [&](const auto& story) { return story->StoryMaster()->Code() == code && story->IsRead(); });
}

Shared<StoryDTO> OwnedOrLockedStory(const Shared<StoryMasterDTO>& master, const Stories& owned) {
  const auto story =
      std::ranges::find(owned, master->Code(), [](const auto& story) { return story->StoryMaster()->Code(); });
  // This is the owned object itself, not a copy, so changes to it show in both places.
  if (story != owned.end()) return *story;
  const auto locked = MakeShared<StoryDTO>(master, false);
  // As the server asks before it takes keys: the story it requires open but still new is unread.
  locked->SetCanRelease(master->RequireStoryCode().empty() || IsReadAmong(master->RequireStoryCode(), owned));
  return locked;
}

}  // namespace tunora
