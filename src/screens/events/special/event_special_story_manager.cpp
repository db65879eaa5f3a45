/*
 * Shows the stories of an event chapter in one of two views, the chapter's own or a character's.
 * MainInit and AnotherInit each switch to their view, fill its heading and hand over to FillList,
 * which makes the rows, scrolls to the story last read and calls back. FillList also keeps the
 * server time and the held keys that the unlock pop-up is given later, so a list has to be filled
 * before that pop-up opens.
 */
#include "screens/events/special/event_special_story_manager.h"

#include "engine/format/format.h"
#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "proxies/event/event_proxy.h"
#include "proxies/story/story_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_special_dto.h"
#include "records/story/story_chapter_dto.h"
#include "records/story/story_chapter_master_dto.h"
#include "records/story/story_dto.h"
#include "records/story/story_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/view/story_events.h"
#include "screens/events/common/event_story_list_icons.h"
#include "screens/story/menu/scroll_set_postion.h"
#include "screens/story/menu/story_change_popup.h"
#include "screens/story/scene/event_special_story_unlock_popup.h"

namespace tunora {
namespace {

// The wait between showing the filled page and scrolling it.
constexpr float SETTLE_SECONDS = 0.1f;

}  // namespace

DESCRIBE(EventSpecialStoryManager) {
  REQUIRED_FIELDS(m_MainView, m_BaseThumnail, m_ChapterTitle, m_Period, m_MainNode, m_MainList, m_MainScrollPosition,
                  m_AnotherView, m_BaseCharaThumnail, m_CharacterTitle, m_CharacterPeriod, m_AnotherNode, m_AnotherList,
                  m_AnotherScrollPosition, m_StoryUnlockPopUp, m_ChangeStory, m_ChangeStoryPopUp);
  ACTIONS(ShowChangeStoryPopUp);
}

void EventSpecialStoryManager::OnStart() {
  Super::OnStart();
  AddViewEventHandler(StoryListEvent::SpecialUnlockPopupOpen, &EventSpecialStoryManager::ShowUnlockPopup);
  AddViewEventHandler(StoryChangePopUp::EventChangeStory, &EventSpecialStoryManager::ChangeStory);
}

void EventSpecialStoryManager::ShowChangeStoryPopUp() { m_ChangeStoryPopUp->ShowAndOpen(); }

void EventSpecialStoryManager::ChangeStory(const std::string& schoolName) {
  // Inactive children are searched too, so the name is written even while the label is hidden.
  if (const Ref<Text> label = m_ChangeStory->GetComponentInChildren<Text>(engine::Search::IncludeInactive))
    label->SetText(schoolName);
}

// Empty when the chapter has no first story or that story has no event. Months and days are padded
// to two digits: 5 March to 12 April 2024 reads "2024/03/05 〜 2024/04/12".
std::string EventSpecialStoryManager::PeriodText(const StoryChapterDTO& chapter) {
  const Shared<StoryMasterDTO> first = chapter.StoryMaster();
  const Shared<EventMasterDTO> event = first ? first->EventMaster() : nullptr;
  if (!event) return "";
  const DateTime start = event->StartTime();
  const DateTime end = event->EndTime();
  return Format("{0}/{1:D2}/{2:D2} 〜 {3}/{4:D2}/{5:D2}", start.Year(), start.Month(), start.Day(), end.Year(),
                end.Month(), end.Day());
}

Task EventSpecialStoryManager::MainInit(Shared<StoryChapterDTO> chapter, Action<> callback) {
  // Exactly one view is left active, and Rows relies on this to choose its list.
  m_MainView->SetActive(true);
  m_AnotherView->SetActive(false);
  m_ChapterTitle->SetText(chapter->StoryChapterMaster() ? chapter->StoryChapterMaster()->Title() : "");
  m_Period->SetText(PeriodText(*chapter));
  if (chapter->StoryChapterMaster()) {
    IconBuilder()->CreateStoryChapter(m_BaseThumnail, chapter->StoryChapterMaster(),
                                      StoryChapterMasterDTO::Types::EVENT);
  }
  co_await FillList(chapter, m_MainNode, m_MainList, m_MainScrollPosition, std::move(callback));
}

// Without a character the portrait and name stay as they were; the period and the list are filled
// all the same.
Task EventSpecialStoryManager::AnotherInit(Shared<StoryChapterDTO> chapter, Shared<CharacterMasterDTO> character,
                                           Action<> callback) {
  m_AnotherView->SetActive(true);
  m_MainView->SetActive(false);
  if (character) {
    IconBuilder()->CreateCharacter3(m_BaseCharaThumnail, AssetsBinder(), character);
    m_CharacterTitle->SetText(character->Name());
  }
  m_CharacterPeriod->SetText(PeriodText(*chapter));
  co_await FillList(chapter, m_AnotherNode, m_AnotherList, m_AnotherScrollPosition, std::move(callback));
}

// The arguments are taken by value so that the coroutine still holds them after its wait.
Task EventSpecialStoryManager::FillList(Shared<StoryChapterDTO> chapter, Ref<GameObject> node, Ref<ScrollView> list,
                                        Ref<ScrollSetPostion> position, Action<> callback) {
  m_ServerTime = GetProxy<EventProxy>().ServerTime();
  // Read through the virtual RecordKeys, so a derived class can supply the keys of another record.
  m_HaveStoryKeys = RecordKeys();
  const std::string lastRead = GetProxy<StoryProxy>().StoryMasterCode();
  Ref<Transform> lastReadRow;
  const Ref<GameObject> content = list->Content()->GetObject();
  for (const auto& story : chapter->StoryList()) {
    const Ref<GameObject> row = node->Clone(content);
    row->SetActive(true);
    row->GetComponent<EventStoryChapterListIcon>()->SetData(story, m_ServerTime);
    // Stays unset when the story last read is not in this chapter, as can happen after reading
    // elsewhere.
    if (story->StoryMaster()->Code() == lastRead) lastReadRow = &row->GetTransform();
  }
  // The page is shown before the wait, so the new rows have been active for a moment when SetPos
  // gets one of them.
  SetActive(true);
  co_await Seconds{SETTLE_SECONDS};
  position->SetPos(lastReadRow);
  if (callback) callback();
}

std::vector<Ref<EventStoryChapterListIcon>> EventSpecialStoryManager::Rows() {
  const Ref<ScrollView> list = m_MainView->IsActiveSelf() ? m_MainList : m_AnotherList;
  std::vector<Ref<EventStoryChapterListIcon>> rows;
  for (const auto& child : list->Content()->Owner().Children()) {
    // Inactive children are passed over, so a hidden template row in the content would not count
    // as a story.
    if (!child->IsActiveSelf()) continue;
    if (const auto row = child->GetComponent<EventStoryChapterListIcon>()) rows.push_back(row);
  }
  return rows;
}

void EventSpecialStoryManager::ShowUnlockPopup(const Shared<StoryDTO>& story) {
  // Other story types keep the base class's handling; only the special event's own need the pop-up
  // below.
  if (story->StoryMaster()->StoryType() != StoryMasterDTO::StoryTypes::Special_Event)
    return Super::ShowUnlockPopup(story);
  StartTask(CoShowUnlockPopup(story));
}

// The pop-up gets its data only once Open has finished. The time passed is the one read when the
// list was filled, not the moment of opening.
Task EventSpecialStoryManager::CoShowUnlockPopup(Shared<StoryDTO> story) {
  co_await m_ReleaseItemAssets.Open(*this, story);
  m_StoryUnlockPopUp->SetData(story, StoryKeyPacks::Held(m_HaveStoryKeys, *story), m_ServerTime, *IconBuilder());
}

// Both copies must change together: FillList takes its keys from the record again, so a record
// left behind would bring the old quantity back.
void EventSpecialStoryManager::UpdateStoryKeys(const std::string& itemMasterCode, int quantity) {
  Super::UpdateStoryKeys(itemMasterCode, quantity);
  UpdateRecordKeys(itemMasterCode, quantity);
}

std::map<std::string, int> EventSpecialStoryManager::RecordKeys() {
  const auto& record = GetProxy<EventProxy>().EventSpecialData();
  // The keys are returned as a copy, so changing the result does not touch the record; without a
  // record there are none.
  return record ? record->StoryKeys() : std::map<std::string, int>();
}

void EventSpecialStoryManager::UpdateRecordKeys(const std::string& itemMasterCode, int quantity) {
  if (const auto& record = GetProxy<EventProxy>().EventSpecialData()) record->UpdateStoryKeys(itemMasterCode, quantity);
}

}  // namespace tunora
