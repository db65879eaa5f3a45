/*
 * Lists an event's stories and runs the unlocking of locked ones. Init clones a row for each story
 * and keeps the held keys in m_HaveStoryKeys. View events then open the character popup, the
 * unlock popup or the key page; the key page reports back through UpdateStoryKeys and
 * UpdateEventStories, so the counts and the released row change without rebuilding the list.
 */
#include "screens/events/stories/event_story_manager.h"

#include "engine/widgets/scroll_view.h"
#include "proxies/story/story_proxy.h"
#include "records/item/item_master_dto.h"
#include "records/story/story_dto.h"
#include "records/story/story_master_dto.h"
#include "scenes/view/story_events.h"
#include "screens/events/common/event_story_list_icons.h"
#include "screens/story/menu/scroll_set_postion.h"
#include "screens/story/menu/story_character_popup.h"
#include "screens/story/scene/story_unlock.h"

namespace tunora {

DESCRIBE(EventStoryManager) {
  REQUIRED_FIELDS(m_StoryNode, m_StoryScrollView, m_StoryCharPopUp, m_StoryUnLockPopUp, m_ScrollSetPosition);
}

void EventStoryManager::OnStart() {
  AddViewEventHandler(StoryListEvent::UnlockPopupOpen, &EventStoryManager::ShowUnlockPopup);
  AddViewEventHandler(StoryListEvent::CharacterPopup,
                      [this](const Shared<StoryDTO>& story) { m_StoryCharPopUp->SetData(story); });
  AddViewEventHandler(StoryListEvent::ReleaseStoryPopup, &EventStoryManager::ShowReleaseStoryPopup);
}

Task EventStoryManager::Init(std::vector<Shared<StoryDTO>> stories, std::map<std::string, int> haveStoryKeys,
                             Action<> callback) {
  m_Proxy = &GetProxy<StoryProxy>();
  m_HaveStoryKeys = std::move(haveStoryKeys);
  // One time is read for the whole list, so that all rows are judged at the same moment.
  const int64_t now = m_Proxy->ServerTime();
  const std::string lastRead = m_Proxy->StoryMasterCode();

  Ref<Transform> lastReadRow;
  // The clones become siblings of the template row, in its own parent.
  const Ref<GameObject> content = m_StoryNode->Owner().Parent();
  for (const auto& story : stories) {
    const Ref<GameObject> row = m_StoryNode->Owner().Clone(content);
    row->SetActive(true);
    row->GetComponent<EventStoryChapterListIcon>()->SetData(story, now);
    // If no code matches, lastReadRow stays null and SetPos below is still called with it.
    if (!lastRead.empty() && story->StoryMaster()->Code() == lastRead) lastReadRow = &row->GetTransform();
  }
  SetActive(true);
  // The scroll comes a tenth of a second after the list is shown, and the callback only after the
  // scroll.
  co_await Seconds{0.1};
  m_ScrollSetPosition->SetPos(lastReadRow);
  if (callback) callback();
}

std::vector<Ref<EventStoryChapterListIcon>> EventStoryManager::Rows() {
  std::vector<Ref<EventStoryChapterListIcon>> rows;
  for (const auto& child : m_StoryScrollView->Content()->Owner().Children()) {
    // Hidden children are not part of the list, which also leaves out a template row that is
    // inactive; children without the row component are passed over below.
    if (!child->IsActiveSelf()) continue;
    if (const auto row = child->GetComponent<EventStoryChapterListIcon>()) rows.push_back(row);
  }
  return rows;
}

// The task takes the story by value, because the reference given here need not outlive the wait
// inside it.
void EventStoryManager::ShowUnlockPopup(const Shared<StoryDTO>& story) { StartTask(ShowUnlockPopupTask(story)); }

Task EventStoryManager::ShowUnlockPopupTask(Shared<StoryDTO> story) {
  co_await m_ReleaseItemAssets.Open(*this, story);
  // The keys are counted after the wait, so a change made by UpdateStoryKeys in the meantime is
  // included.
  const int keys = StoryKeyPacks::Held(m_HaveStoryKeys, *story);
  m_StoryUnLockPopUp->SetData(story, keys);
}

void EventStoryManager::ShowReleaseStoryPopup(const Shared<StoryDTO>& story, int haveStoryKeys) {
  ReleaseStoryManager::Create(
      AssetsBinder(), &Owner(), Bind(this, [this, story, haveStoryKeys](Ref<ReleaseStoryManager> page) {
        // Creation can end without a page; then nothing opens and no callbacks are set.
        if (!page) return;
        page->Init(story, haveStoryKeys, false, Bind(this, &EventStoryManager::ShowUnlockPopup));
        page->SetUpdateStoryKeys(Bind(this, &EventStoryManager::UpdateStoryKeys));
        page->SetUpdateStoryList(Bind(this, &EventStoryManager::UpdateEventStories));
      }));
}

void EventStoryManager::UpdateStoryKeys(const std::string& itemMasterCode, int quantity) {
  // The quantity replaces the count and is not added to it: with 5 held, a call with 2 leaves 2.
  if (const auto held = m_HaveStoryKeys.find(itemMasterCode); held != m_HaveStoryKeys.end()) held->second = quantity;
}

void EventStoryManager::UpdateEventStories(const Shared<StoryDTO>& released) {
  const std::string& code = released->StoryMaster()->Code();
  const int64_t now = GetProxy<StoryProxy>().ServerTime();
  const auto rows = Rows();
  // The row is matched by story code, since the released record may be another object than the one
  // the row holds.
  const auto releasedRow =
      std::ranges::find_if(rows, [&](const auto& row) { return row->Story()->StoryMaster()->Code() == code; });
  if (releasedRow != rows.end()) (*releasedRow)->SetData(released, now);
  // The story that waits for this one stays shut to keys until this one has been read: a fresh list shows it then.
}

}  // namespace tunora
