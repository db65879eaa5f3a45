/*
 * Switches the story menu between its five sub pages, opens the popups that view events ask for,
 * and leads the player through the choice of a main-story edition. OnStart ties the events to the
 * methods here; most page changes activate one sub page and then start that page's own filling
 * task on it. InitStoryTop has to run before the other page methods, because it sets the proxy
 * pointer that they dereference without a check. The release popup reports back through callbacks
 * that refresh the lists or open the unlock popup again.
 */
#include "screens/story/menu/story_menu_manager.h"

#include "engine/graphics/sprite.h"
#include "foundation/logging/debug.h"
#include "proxies/story/story_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/item/item_master_dto.h"
#include "records/story/story_chapter_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/paging/slide.h"
#include "scenes/view/asset_answer.h"
#include "scenes/view/story_events.h"
#include "screens/story/menu/select_edition_popup.h"
#include "screens/story/menu/story_character_popup.h"
#include "screens/story/menu/story_characters.h"
#include "screens/story/menu/story_event.h"
#include "screens/story/menu/story_main.h"
#include "screens/story/menu/story_menu_events.h"
#include "screens/story/menu/story_special_event.h"
#include "screens/story/menu/story_top.h"
#include "screens/story/scene/event_special_story_unlock_popup.h"
#include "screens/story/scene/story_unlock.h"

namespace tunora {
namespace {

/// Clears the flag however the task ends.
struct FlagHold {
  // Holds a reference, not a copy, so the flag has to outlive this object. A local in a coroutine
  // lives in the coroutine's frame, so the flag stays set across every co_await until the task
  // ends.
  explicit FlagHold(bool& flag) : flag(flag) { flag = true; }
  ~FlagHold() { flag = false; }
  bool& flag;
};

}  // namespace

DESCRIBE(StoryMenuManager) {
  REQUIRED_FIELDS(m_Slide, m_StoryTop, m_StoryMain, m_StoryEvent, m_StorySpecialEvent, m_StoryCharacter,
                  m_AdventCharaPopup, m_UnlockPopup, m_SpecialUnlockPopup, m_SelectEditionPopUp);
}

void StoryMenuManager::OnStart() {
  Super::OnStart();
  AddViewEventHandler(StoryMenuEvents::SHOW_STORY_TOP, &StoryMenuManager::ShowStoryTop);
  AddViewEventHandler(StoryTop::EVENT_SHOW_MAIN_CHAPTERS, &StoryMenuManager::ShowMainChapters);
  AddViewEventHandler(StoryMenuEvents::SHOW_EVENT_CHAPTERS, &StoryMenuManager::ShowEventChapters);
  // The event carries only the chapter code, so the lambda supplies the empty action that
  // ShowEventStories also expects.
  AddViewEventHandler(StoryTop::EVENT_SHOW_EVENT_STORIES,
                      [this](const std::string& chapterCode) { ShowEventStories(chapterCode, {}); });
  AddViewEventHandler(StoryListEvent::UnlockPopupOpen, &StoryMenuManager::OnUnlockPopupOpen);
  // Both unlock events share one handler; ShowUnlockPopup picks the popup from the story's type,
  // not from the event that arrived.
  AddViewEventHandler(StoryListEvent::SpecialUnlockPopupOpen, &StoryMenuManager::OnUnlockPopupOpen);
  AddViewEventHandler(StoryListEvent::ReleaseStoryPopup, &StoryMenuManager::ShowReleaseStoryPopup);
  AddViewEventHandler(StoryTop::EVENT_SHOW_STORY_CHARACTERS, [this] { ShowStoryCharacters({}); });
  AddViewEventHandler(StoryEvent::EVENT_SHOW_SPECIAL_EVENT_CHARACTERS, &StoryMenuManager::ShowSpecialEventCharacters);
  AddViewEventHandler(StoryMenuEvents::SHOW_EVENT_CHAPTERS, &StoryMenuManager::ShowEventChapters);
  AddViewEventHandler(StoryListEvent::CharacterPopup,
                      [this](const Shared<StoryDTO>& story) { m_AdventCharaPopup->SetData(story); });
}

// The page passed in has to be one of the five listed here. A new sub page must join the list too,
// or it would neither be shown by this method nor put away when another one opens.
void StoryMenuManager::ShowOnly(const Ref<UIBasePage>& page) {
  for (const Ref<UIBasePage>& each :
       {m_StoryTop.As<UIBasePage>(), m_StoryMain.As<UIBasePage>(), m_StoryEvent.As<UIBasePage>(),
        m_StorySpecialEvent.As<UIBasePage>(), m_StoryCharacter.As<UIBasePage>()}) {
    each->SetActive(each == page);
  }
}

void StoryMenuManager::ShowEventChapters() {
  ShowOnly(m_StoryEvent);
  m_StoryEvent->StartTask(m_StoryEvent->InitChapters(true));
}

void StoryMenuManager::ShowEventStories(const std::string& chapterCode, const Action<>& action) {
  ShowOnly(m_StoryEvent);
  m_StoryEvent->StartTask(m_StoryEvent->InitStories(chapterCode, m_Proxy->StoryMasterCode(), action));
}

void StoryMenuManager::ShowStoryCharacters(const Action<>& action) {
  ShowOnly(m_StoryCharacter);
  m_StoryCharacter->StartTask(m_StoryCharacter->InitCharacters(action));
}

void StoryMenuManager::ShowSpecialEventCharacters(const std::string& chapterCode) {
  ShowOnly(m_StorySpecialEvent);
  m_StorySpecialEvent->StartTask(m_StorySpecialEvent->InitCharacters(chapterCode));
}

// Returns to the list that fits the story the proxy remembers: one with a character opens that
// character's stories, one without opens the event's main stories. The chapter code stays empty
// when there is no story or it has no chapter master.
void StoryMenuManager::ShowSpecialEventStories(const Action<>& action) {
  ShowOnly(m_StorySpecialEvent);
  const auto& story = m_Proxy->StoryMasterDTO();
  const std::string chapter = story && story->ChapterMaster() ? story->ChapterMaster()->Code() : "";
  if (story && story->CharacterMaster()) {
    m_StorySpecialEvent->StartTask(
        m_StorySpecialEvent->InitCharacterStories(chapter, story->CharacterMaster()->Code(), story->Code(), action));
  } else {
    m_StorySpecialEvent->StartTask(m_StorySpecialEvent->InitMainStories(chapter, m_Proxy->StoryMasterCode(), action));
  }
}

// Event, birthday and login bonus stories are all listed on the event page, so they share one
// branch; special events have a page of their own.
void StoryMenuManager::UpdateEventStories(const Shared<StoryDTO>& story) {
  switch (story->StoryMaster()->StoryType()) {
    case StoryMasterDTO::StoryTypes::Event:
    case StoryMasterDTO::StoryTypes::Birthday:
    case StoryMasterDTO::StoryTypes::Login_Bonus: m_StoryEvent->UpdateEventStories(story); break;
    case StoryMasterDTO::StoryTypes::Special_Event: m_StorySpecialEvent->UpdateEventStories(story); break;
    default:
      // The other lists hold no keyed stories.
      break;
  }
}

void StoryMenuManager::OnUnlockPopupOpen(const Shared<StoryDTO>& story) { StartTask(ShowUnlockPopup(story)); }

// Takes the story by value because the coroutine suspends before it uses it: the frame then keeps
// its own share, whatever happens to the caller's reference.
Task StoryMenuManager::ShowUnlockPopup(Shared<StoryDTO> story) {
  co_await m_ReleaseItemAssets.Open(*this, story);
  // Counted after the wait, so the popup gets the number of keys held when it opens and not when
  // the player tapped.
  const int keys = StoryKeyPacks::Held(m_Proxy->StoryTop->StoryKeys(), *story);
  if (story->StoryMaster()->StoryType() == StoryMasterDTO::StoryTypes::Special_Event) {
    m_SpecialUnlockPopup->SetData(story, keys, ServerTime(), *IconBuilder());
  } else {
    m_UnlockPopup->SetData(story, keys);
  }
}

// The popup is made asynchronously and set up in the creation callback, hence the captures by
// value. Its three callbacks lead back here: reopen the unlock popup for a story, refresh that
// story's row, and have the character page check for newly available stories.
void StoryMenuManager::ShowReleaseStoryPopup(const Shared<StoryDTO>& story, int haveStoryKeys) {
  ReleaseStoryManager::Create(
      AssetsBinder(), &Owner(), Bind(this, [this, story, haveStoryKeys](const Ref<ReleaseStoryManager>& page) {
        page->Init(story, haveStoryKeys, true,
                   Bind(this, [this](const Shared<StoryDTO>& again) { StartTask(ShowUnlockPopup(again)); }));
        page->SetUpdateStoryList(Bind(this, &StoryMenuManager::UpdateEventStories));
        page->SetCheckNewStoryCharacter(Bind(
            this, [this](const std::vector<std::string>& codes) { m_StoryCharacter->CheckNewStoryCharacters(codes); }));
      }));
}

Task StoryMenuManager::InitStoryTop() {
  m_Proxy = &GetProxy<StoryProxy>();
  m_StoryTop->Init(*m_Proxy->StoryTop);
  co_return;
}

void StoryMenuManager::ShowStoryTop() {
  ShowOnly(m_StoryTop);
  m_StoryTop->Show(*m_Proxy->StoryTop);
}

void StoryMenuManager::ShowMainStories() {
  ShowOnly(m_StoryMain);
  const auto& story = m_Proxy->StoryMasterDTO();
  const std::string chapter = story && story->ChapterMaster() ? story->ChapterMaster()->Code() : "";
  m_StoryMain->StartTask(m_StoryMain->InitStories(chapter, m_Proxy->StoryMasterCode()));
}

void StoryMenuManager::ShowMainChapters() {
  // Drops a repeated request while a choice is still running, which includes the time the popup is
  // open and the slide out that follows it.
  if (m_IsChoosing) return;
  StartTask(ChooseMainEdition());
}

// Ends in one of three ways: the tutorial goes straight to the chapters and leaves the selected
// edition untouched, a single open edition is taken without asking, and two or more open the
// popup. The selected code has to be stored before the chapters open.
Task StoryMenuManager::ChooseMainEdition() {
  const FlagHold choosing(m_IsChoosing);
  if (GetProxy<UserProxy>().IsDuringTutorial()) co_return co_await SlideOutAndOpenChapters();

  std::vector<Shared<StoryEditionMasterDTO>> editions;
  for (const auto& edition : m_Proxy->MasterFinder().FindAllMasters<StoryEditionMasterDTO>()) {
    if (edition->InPeriod(ServerTime())) editions.push_back(edition);
  }
  // Stable, so editions with equal order keep the order in which the finder gave them: indexes 20,
  // 10, 10 become 10, 10, 20 with the two tens unswapped.
  std::ranges::stable_sort(editions, {}, &StoryEditionMasterDTO::OrderIndex);
  if (editions.empty()) {
    Debug::LogError("There is no story_edition_masters.");
    co_return;
  }
  if (editions.size() == 1) {
    if (editions.front()->Code().empty()) {
      Debug::LogError("Master code is incorrect.");
      co_return;
    }
    m_Proxy->SelectStoryEditionCode = editions.front()->Code();
    co_return co_await SlideOutAndOpenChapters();
  }

  // The popup receives the icon map itself, so the icons have to be in it before Choose runs.
  co_await LoadEditionIcons(editions);
  m_SelectEditionPopUp->SetActive(true);
  co_await m_SelectEditionPopUp->Choose(GetProxy<UserProxy>().LoginInfo()->User()->Rank(), editions, m_EditionIcons,
                                        m_Proxy->StoryTop);
  const std::string code = m_SelectEditionPopUp->Choice();
  if (!co_await m_SelectEditionPopUp->RequestClose()) co_return;
  m_SelectEditionPopUp->SetActive(false);
  // An empty code means that nothing was chosen; the top page has not slid out yet and simply
  // stays.
  if (code.empty()) co_return;
  m_Proxy->SelectStoryEditionCode = code;
  co_await SlideOutAndOpenChapters();
}

// Requests only icons that the map does not hold yet. With A and B cached and A, B and C open,
// just C is loaded; with none missing, the loading view is not raised at all.
Task StoryMenuManager::LoadEditionIcons(std::vector<Shared<StoryEditionMasterDTO>> editions) {
  std::vector<Shared<StoryEditionMasterDTO>> missing;
  std::ranges::copy_if(editions, std::back_inserter(missing),
                       [this](const auto& edition) { return !m_EditionIcons.contains(edition->Code()); });
  if (missing.empty()) co_return;
  const LoadingViewHold loading = HoldLoadingView();
  for (const auto& edition : missing) {
    const auto icon = co_await AssetAnswer<Sprite>(*this, edition->IconTextureName());
    // A failed answer is stored as null. The key then exists, so later calls count this edition as
    // loaded and do not ask again.
    m_EditionIcons[edition->Code()] = icon ? *icon : nullptr;
  }
}

Task StoryMenuManager::SlideOutAndOpenChapters() {
  Header()->OnOutAnimation();
  // The sub pages are swapped only after the slide out has succeeded; otherwise the chapters would
  // replace the top page in full view. A refused slide leaves the current page active.
  if (!co_await m_Slide->RequestRightOut()) co_return;
  ShowOnly(m_StoryMain);
  m_StoryMain->StartTask(m_StoryMain->InitChapters(true));
}

}  // namespace tunora
