/*
 * Lets a journey enter the story scene directly or from a list of rows, and works the unlock
 * pop-ups those rows ask for. OnStart ties the rows' view events to the scene call, to OpenUnlock
 * or to OpenRelease, so it has to have run before a row is tapped. The counts given to List stay
 * in m_keys: OpenUnlock reads them, and the release page writes new quantities back. A released
 * story is put into its row by Refresh, without the list being built again.
 */
#include "tests/journeys/story/story_scene_gallery.h"

#include "proxies/story/story_proxy.h"
#include "records/item/item_master_dto.h"
#include "scenes/view/story_events.h"
#include "screens/events/common/event_story_list_icons.h"
#include "screens/story/scene/event_special_story_unlock_popup.h"
#include "screens/story/scene/story_unlock.h"
#include "server/vo/story_vo.h"

namespace tunora::journey {

StorySceneGallery& GalleryOf(Player& player) {
  player.WaitForScene("StorySceneGallery");
  return *player.WaitFor("StorySceneGallery")->GetComponent<StorySceneGallery>();
}

DESCRIBE(StorySceneGallery) { REQUIRED_FIELDS(m_row, m_unlock, m_specialUnlock); }

// The proxy gets the story before the scene is called, so the choice is already in place when that
// scene starts.
void StorySceneGallery::Read(const std::string& storyMasterCode, bool isNew) {
  GetProxy<StoryProxy>().SetStoryMasterCode(storyMasterCode, isNew);
  CallScene(SceneName::VazararovScene, true);
}

void StorySceneGallery::SceneIn() {
  Super::SceneIn();
  ShowBg();
}

void StorySceneGallery::OnStart() {
  AddViewEventHandler(StoryListEvent::GoToVazararov, [this](Shared<StoryDTO> story) {
    GetProxy<StoryProxy>().SetStoryMaster(story->StoryMaster(), story->IsNew());
    CallScene(SceneName::VazararovScene, true);
  });
  AddViewEventHandler(StoryListEvent::UnlockPopupOpen,
                      [this](Shared<StoryDTO> story) { StartTask(OpenUnlock(story, false)); });
  AddViewEventHandler(StoryListEvent::SpecialUnlockPopupOpen,
                      [this](Shared<StoryDTO> story) { StartTask(OpenUnlock(story, true)); });
  AddViewEventHandler(StoryListEvent::ReleaseStoryPopup,
                      [this](Shared<StoryDTO> story, int keys) { OpenRelease(story, keys); });
  // The rows' character event is answered by doing nothing here.
  AddViewEventHandler(StoryListEvent::CharacterPopup, [](Shared<StoryDTO>) {});
}

void StorySceneGallery::List(const std::vector<std::string>& open, const std::vector<std::string>& locked,
                             std::map<std::string, int> keys, const std::vector<std::string>& reserved) {
  m_keys = std::move(keys);
  // Emptying m_rows first means it holds no destroyed row, and a second List replaces the first.
  // The pattern m_row is not among them and survives.
  for (const auto& row : std::exchange(m_rows, {})) row->Owner().Destroy();
  StoryProxy& proxy = GetProxy<StoryProxy>();
  Stories owned;
  for (const std::string& code : open)
    owned.push_back(
        MakeShared<StoryDTO>(MakeShared<StoryVO>(StoryVO{.code = code, .is_new = 1}), proxy.MasterFinder()));
  // A copy, so that owned keeps the open stories alone: locked ones are judged against it while
  // stories grows.
  Stories stories = owned;
  for (const std::string& code : locked)
    stories.push_back(OwnedOrLockedStory(proxy.MasterFinder().FindMaster<StoryMasterDTO>(code), owned));
  for (const std::string& code : reserved)
    stories.push_back(MakeShared<StoryDTO>(proxy.MasterFinder().FindMaster<StoryMasterDTO>(code), true));
  for (const auto& story : stories) {
    const Ref<EventStoryChapterListIcon> row = Clone(m_row, m_row->Owner().Parent());
    row->SetActive(true);
    row->SetData(story, ServerTime());
    m_rows.push_back(row);
  }
}

// A story without a release item, or with one that List was given no count for, shows 0 keys. The
// item's pack is awaited before SetData, so it is loaded when the pop-up is filled.
Task StorySceneGallery::OpenUnlock(Shared<StoryDTO> story, bool isSpecial) {
  int keys = 0;
  if (const auto& item = story->StoryMaster()->ReleaseItem()) {
    co_await RequestPreload({item->AssetBundleName()});
    keys = m_keys.contains(item->Code()) ? m_keys.at(item->Code()) : 0;
  }
  if (isSpecial) {
    m_specialUnlock->SetData(story, keys, ServerTime(), *IconBuilder());
  } else {
    m_unlock->SetData(story, keys);
  }
}

void StorySceneGallery::OpenRelease(Shared<StoryDTO> story, int keys) {
  ReleaseStoryManager::Create(AssetsBinder(), GetObject(), [this, story, keys](Ref<ReleaseStoryManager> page) {
    page->Init(story, keys, false, [this](Shared<StoryDTO> again) { StartTask(OpenUnlock(again, false)); });
    page->SetUpdateStoryKeys([this](std::string code, int quantity) {
      // The quantity replaces the old count, so 5 becomes 2 when 2 is reported. Codes that List
      // was not given are ignored, which keeps Keys() to the given ones.
      if (m_keys.contains(code)) m_keys[code] = quantity;
    });
    page->SetUpdateStoryList([this](Shared<StoryDTO> released) { Refresh(released); });
  });
}

// Matches by master code and stops at the first row; a story that is not listed changes nothing.
void StorySceneGallery::Refresh(const Shared<StoryDTO>& released) {
  for (const auto& row : m_rows) {
    if (row->Story()->StoryMaster()->Code() != released->StoryMaster()->Code()) continue;
    row->SetData(released, ServerTime());
    break;
  }
}

}  // namespace tunora::journey
