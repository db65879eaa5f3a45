/*
 * Shows a special event in three pages: its characters, its main stories and the stories of one
 * character. The stories of a chapter are fetched once, split into groups by character and kept,
 * so moving between the pages reuses them until another chapter is asked for. Each page is filled
 * first and slid in last; leaving slides it out, and only the slide's callback hides it and starts
 * the next. An unlocked story is written both to its visible row and to the kept group, and marks
 * the character icons for rebuilding.
 */
#include "screens/story/menu/story_special_event.h"

#include <algorithm>
#include "scenes/view/asset_answer.h"
#include "scenes/view/story_events.h"
#include "screens/story/menu/story_menu_events.h"

#include "engine/animation/tweens.h"
#include "engine/format/format.h"
#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/utils.h"
#include "proxies/story/story_proxy.h"
#include "records/character/character_group_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/story/story_chapter_master_dto.h"
#include "records/story/story_lists.h"
#include "scenes/icons/character_icons.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/events/common/event_story_list_icons.h"
#include "screens/story/menu/scroll_set_postion.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

constexpr float BG_FADE_SECONDS = 0.5f;

// Stories without a character share the main story key, so this one function decides which page a
// story ends up on.
std::string GroupKeyOf(const StoryDTO& story) {
  const auto& character = story.StoryMaster()->CharacterMaster();
  return character ? character->Code() : StorySpecialEvent::MainStoryKey;
}

// Month and day are padded to two digits: 5 March 2024 gives 2024/03/05.
std::string DateText(const DateTime& date) {
  return Format("{0}/{1:D2}/{2:D2}", date.Year(), date.Month(), date.Day());
}

}  // namespace

DESCRIBE(StorySpecialEvent) {
  REQUIRED_FIELDS(m_Slide, m_EventBg, m_Characters, m_CharactersContent, m_MainStoryButtonFrame, m_MainStories,
                  m_MainStoryNode, m_MainStoriesContent, m_MainStoryScrollManager, m_MainChapterThumnail,
                  m_MainChapterTitle, m_MainChapterPeriod, m_CharacterStories, m_CharacterStoryNode,
                  m_CharacterStoriesContent, m_CharacterStoryScrollManager, m_CharacterChapterThumnail,
                  m_CharacterChapterTitle, m_CharacterChapterPeriod);
  ACTIONS(OnMainStories, OnBack);
}

std::string StorySpecialEvent::PeriodText(const DateTime& startAt, const DateTime& endAt) {
  return DateText(startAt) + " 〜 " + DateText(endAt);
}

// Replaces the kept groups, the period and the event master with those of the given chapter.
// InitCharacters and ShowStories call it only when the chapter differs from the selected one.
Task StorySpecialEvent::GetSpecialEventStories(std::string chapterCode) {
  const LoadingViewHold loading = HoldLoadingView();
  const auto stories = co_await GetProxy<StoryProxy>().RequestEventStories(chapterCode);
  if (!stories) co_return;  // the root has told the player, and leads away
  m_StartAt = (*stories)->StartAt();
  m_EndAt = (*stories)->EndAt();

  m_Chapters.clear();
  for (const auto& story : (*stories)->Chapter()->StoryList()) {
    // Indexing inserts a null entry for a key seen for the first time, which the next line fills.
    // Stories A (character x), B (no character) and C (character x) give two groups: x with A and
    // C, and the main group with B.
    Shared<StoryChapterDTO>& group = m_Chapters[GroupKeyOf(*story)];
    if (!group) group = MakeShared<StoryChapterDTO>();
    group->AddStory(story);
  }
  SetEventMaster();

  // Has to follow SetEventMaster, since EventCharacters reads the event master to find whose card
  // packs to load.
  PackPaths packs;
  for (const auto& character : EventCharacters()) packs.push_back(character->CharacterCardAssetBundleName());
  co_await RequestPreload(packs);
}

// Takes the event master from the first group that has one. It is reset beforehand, so a chapter
// without one does not keep the previous event's.
void StorySpecialEvent::SetEventMaster() {
  m_eventMaster = nullptr;
  for (const auto& [key, group] : m_Chapters) {
    if (!group->EventMaster()) continue;
    m_eventMaster = group->EventMaster();
    return;
  }
}

// Lists the event's character group and not the characters that have stories, so a character may
// appear without a group in m_Chapters. Members without a character master are left out, and the
// list is empty when there is no event master.
std::vector<Shared<CharacterMasterDTO>> StorySpecialEvent::EventCharacters() const {
  std::vector<Shared<CharacterMasterDTO>> characters;
  if (!m_eventMaster) return characters;
  for (const auto& member : m_eventMaster->CharacterGroupMemberMaster()) {
    if (member->CharacterMaster()) characters.push_back(member->CharacterMaster());
  }
  std::ranges::stable_sort(characters, {}, [](const auto& character) { return character->OrderIndex(); });
  return characters;
}

Task StorySpecialEvent::InitCharacters(std::string chapterCode) {
  m_Characters->SetActive(true);
  m_NowPage = Page::Characters;
  // The icons are kept only if no story was unlocked since they were built, the chapter is the
  // same and there are icons at all. The background is still loaded on this path, because OnBack
  // clears its texture on leaving the event.
  if (!m_ExistsUpdate && m_SelectedChapterCode == chapterCode && m_CharactersContent->Owner().ChildCount() > 0) {
    co_await LoadEventBg();
    SetupCharacterListMainStoryButton();
    SetUpCharactersPage();
    co_return;
  }

  const LoadingViewHold loading = HoldLoadingView();
  m_CharactersContent->Owner().DestroyChildren();
  // After an unlock in the same chapter the icons are rebuilt from the kept groups without a new
  // request; UpdateStory has already brought those groups up to date.
  if (m_SelectedChapterCode != chapterCode) {
    co_await GetSpecialEventStories(chapterCode);
    m_SelectedChapterCode = chapterCode;
  }
  for (const auto& character : EventCharacters()) {
    const auto group = m_Chapters.find(character->Code());
    // One new story in the group is enough to mark the character; a character without a group is
    // not marked.
    const bool isNew =
        group != m_Chapters.end() &&
        std::ranges::any_of(group->second->StoryList(), [](const auto& story) { return story->IsNew(); });
    const auto icon =
        IconBuilder()->CreateCharacter2(&m_CharactersContent->Owner(), AssetsBinder(), character, isNew, false);
    // The code is copied into the handler, as the loop variable is gone by the time the player
    // taps.
    icon->SetOnClick(Bind(this, [this, code = character->Code()] { OnPushIcon(code); }));
  }
  co_await LoadEventBg();
  SetupCharacterListMainStoryButton();
  SetUpCharactersPage();
  m_ExistsUpdate = false;
}

void StorySpecialEvent::SetupCharacterListMainStoryButton() {
  m_MainStoryButtonFrame->SetActive(m_Chapters.contains(MainStoryKey));
}

void StorySpecialEvent::SetUpCharactersPage() {
  UpdateHeader();
  Header()->SetLayoutPatternA(GetText("common/character_selection"), true, Bind(this, &StorySpecialEvent::OnBack),
                              [] {});
  // The slide in comes last, after the icons, background and header are set, so the page arrives
  // complete.
  m_Slide->onRightIn();
}

Task StorySpecialEvent::InitMainStories(std::string chapterCode, std::string storyCode, Action<> action) {
  co_await ShowStories(Page::MainStories, std::move(chapterCode), MainStoryKey, std::move(storyCode),
                       std::move(action));
}

Task StorySpecialEvent::InitCharacterStories(std::string chapterCode, std::string characterCode, std::string storyCode,
                                             Action<> action) {
  co_await ShowStories(Page::CharacterStories, std::move(chapterCode), std::move(characterCode), std::move(storyCode),
                       std::move(action));
}

// Fills either story list; the two differ in their nodes, thumbnail and header text. The page can
// be entered from the characters page, with the groups already kept, or directly for a remembered
// story, in which case the stories are fetched first.
Task StorySpecialEvent::ShowStories(Page page, std::string chapterCode, std::string groupKey, std::string storyCode,
                                    Action<> action) {
  const bool isMain = page == Page::MainStories;
  (isMain ? m_MainStories : m_CharacterStories)->SetActive(true);
  m_NowPage = page;
  const Ref<GameObject> thumbnail = isMain ? m_MainChapterThumnail : m_CharacterChapterThumnail;
  const Ref<Transform> content = isMain ? m_MainStoriesContent : m_CharacterStoriesContent;
  if (thumbnail->ChildCount() > 0) thumbnail->Children().front()->Destroy();
  content->Owner().DestroyChildren();

  if (m_SelectedChapterCode != chapterCode) co_await GetSpecialEventStories(chapterCode);
  m_SelectedChapterCode = chapterCode;

  const auto found = m_Chapters.find(groupKey);
  // An unknown key gets an empty group, so the code below runs without null checks and shows a
  // list with no rows.
  const Shared<StoryChapterDTO> group = found == m_Chapters.end() ? MakeShared<StoryChapterDTO>() : found->second;
  if (isMain) {
    if (group->StoryChapterMaster()) {
      IconBuilder()->CreateStoryChapter(thumbnail, group->StoryChapterMaster(), StoryChapterMasterDTO::Types::EVENT);
      m_MainChapterTitle->SetText(group->StoryChapterMaster()->Title());
    }
    m_MainChapterPeriod->SetText(PeriodText(m_StartAt, m_EndAt));
  } else if (!group->StoryList().empty()) {
    // The first story can speak for the whole group, because GroupKeyOf put only stories of the
    // same character there.
    const Shared<CharacterMasterDTO>& character = group->StoryList().front()->StoryMaster()->CharacterMaster();
    IconBuilder()->CreateCharacter3(thumbnail, AssetsBinder(), character);
    m_CharacterChapterTitle->SetText(character->Name());
    m_CharacterChapterPeriod->SetText(PeriodText(m_StartAt, m_EndAt));
  }

  Ref<EventStoryChapterListIcon> remembered;
  for (const auto& story : group->StoryList()) {
    const Ref<EventStoryChapterListIcon> row =
        Clone(isMain ? m_MainStoryNode : m_CharacterStoryNode, &content->Owner());
    row->SetActive(true);
    row->SetData(story, ServerTime());
    if (story->StoryMaster()->Code() == storyCode) remembered = row;
  }

  // Lets one frame pass between cloning the rows and setting the scroll position, so the position
  // is worked out on rows that have already been through a frame.
  co_await NextFrame{};
  const Ref<ScrollSetPostion> scroll = isMain ? m_MainStoryScrollManager : m_CharacterStoryScrollManager;
  // When no row matches the remembered code, an empty reference is passed instead of a target row.
  scroll->SetPos(remembered ? Ref<Transform>(&remembered->Owner().GetTransform()) : Ref<Transform>());
  co_await LoadEventBg();

  UpdateHeader();
  Header()->SetLayoutPatternA(GetText(isMain ? "common/event_story" : "common/another_character_story"), true,
                              Bind(this, &StorySpecialEvent::OnBack), [] {});
  m_Slide->onRightIn();
  // Runs when the slide in has been started, not when it has ended, as onRightIn is not awaited.
  Utils::Call(action);
}

// Does nothing while a texture is set, so changing pages within the event neither reloads the
// background nor sends the music event again. OnBack empties the texture, which is what makes the
// next visit load it.
Task StorySpecialEvent::LoadEventBg() {
  if (!m_eventMaster || m_EventBg->Texture()) co_return;
  const LoadingViewHold loading = HoldLoadingView();
  const std::string pack = m_eventMaster->AssetBundleName();
  // Each pack is preloaded once and then remembered here; a later visit goes straight to the
  // texture.
  if (std::ranges::count(m_EventBgCaches, pack) == 0) {
    co_await RequestPreload({pack});
    m_EventBgCaches.push_back(pack);
  }
  const auto texture = AssetAnswer<Texture>(*this, m_eventMaster->OtherTextureName());
  const auto loaded = co_await texture;
  // Two things can be missing: the answer itself, or the texture inside it. Either way the
  // background and the music stay as they were.
  if (!loaded || !*loaded) co_return;
  m_EventBg->SetTexture(*loaded);
  m_EventBg->Owner().SetActive(true);
  DispatchViewEvent(StoryListEvent::SetEventBgm, m_eventMaster->BgmName());
  engine::Tweens::Fade(m_EventBg, 1, BG_FADE_SECONDS);
}

void StorySpecialEvent::OnPushIcon(const std::string& characterCode) {
  PlaySe(SE::COM_OK);
  LeaveFor([this, characterCode] {
    m_Characters->SetActive(false);
    const auto group = m_Chapters.find(characterCode);
    const auto& chapter = group == m_Chapters.end() ? nullptr : group->second->StoryChapterMaster();
    // Uses the chapter of the group's own master when there is one. If that code differs from the
    // selected chapter, ShowStories fetches the stories again.
    StartTask(InitCharacterStories(chapter ? chapter->Code() : m_SelectedChapterCode, characterCode, "", {}));
  });
}

void StorySpecialEvent::OnMainStories() {
  PlaySe(SE::COM_OK);
  LeaveFor([this] {
    m_Characters->SetActive(false);
    StartTask(InitMainStories(m_SelectedChapterCode, "", {}));
  });
}

// The next step runs from the slide's callback, after this method has returned, so whatever it
// needs must be captured by value or be a field.
void StorySpecialEvent::LeaveFor(Action<> next) {
  Header()->OnOutAnimation();
  m_Slide->onRightOut(Bind(this, std::move(next)));
}

// Goes back one level: from a story list to the characters, and from the characters to the event
// chapters. Only the second leaves the event, so only there do the music and the background change
// back.
void StorySpecialEvent::OnBack() {
  if (m_NowPage != Page::Characters) {
    return LeaveFor([this] {
      (m_NowPage == Page::MainStories ? m_MainStories : m_CharacterStories)->SetActive(false);
      // The list has to be hidden before this line, because InitCharacters sets m_NowPage to
      // Characters and the choice of which list to hide depends on the old value.
      StartTask(InitCharacters(m_SelectedChapterCode));
    });
  }
  Header()->OnOutAnimation();
  DispatchViewEvent(StoryListEvent::SetStoryBgm);
  if (m_EventBg->Texture()) {
    engine::Tweens::Fade(m_EventBg, 0, BG_FADE_SECONDS).OnComplete(Bind(this, [this] {
      // Cleared only when the fade has ended, so the picture does not vanish at once; the empty
      // texture also tells LoadEventBg to load again.
      m_EventBg->SetTexture(nullptr);
    }));
  }
  m_Slide->onRightOut(Bind(this, [this] {
    m_Characters->SetActive(false);
    DispatchViewEvent(StoryMenuEvents::SHOW_EVENT_CHAPTERS);
  }));
}

std::vector<Ref<EventStoryChapterListIcon>> StorySpecialEvent::RowsOf(const Ref<Transform>& content) const {
  std::vector<Ref<EventStoryChapterListIcon>> rows;
  for (const Ref<GameObject>& child : content->Owner().Children()) {
    if (const auto row = child->GetComponent<EventStoryChapterListIcon>()) rows.push_back(row);
  }
  return rows;
}

// Refreshes the visible rows after an unlock. For an ordinary story the loop ends at its own row.
// Unlocking episode 0 also opens the row with episode 999: with rows 0, 1 and 999, row 0 is
// refreshed, row 1 is passed over and row 999 gets new data. The loop stops there, so row 0 has to
// come before it.
void StorySpecialEvent::UpdateEventStories(const Shared<StoryDTO>& story) {
  const auto rows = RowsOf(m_NowPage == Page::MainStories ? m_MainStoriesContent : m_CharacterStoriesContent);
  const StoryMasterDTO& unlocked = *story->StoryMaster();
  const bool isPrologue = unlocked.Episode() == 0;
  for (const auto& row : rows) {
    const StoryMasterDTO& shown = *row->Story()->StoryMaster();
    if (shown.Code() == unlocked.Code()) {
      // Makes InitCharacters rebuild its icons on the way back, so their new marks match the
      // changed story.
      m_ExistsUpdate = true;
      if (unlocked.ChapterMaster()) GetProxy<StoryProxy>().UpdateEventChapterCode = unlocked.ChapterMaster()->Code();
      row->SetData(story, ServerTime());
      UpdateStory(story);
      // The story that waits for this one stays shut to keys until this one has been read: a fresh list shows it then.
      if (!isPrologue) return;
      continue;
    }
    if (!isPrologue) continue;
    if (shown.Episode() == 999) {
      // This row gets a record built on the spot with only the code and the new mark set; the kept
      // group is not changed, unlike for the unlocked story itself.
      const auto vo = MakeShared<StoryVO>(StoryVO{.code = shown.Code(), .is_new = 1});
      row->SetData(MakeShared<StoryDTO>(vo, GetProxy<StoryProxy>().MasterFinder()), ServerTime());
      return;
    }
  }
}

// Updates the kept story in place, so that a list built later from m_Chapters shows the unlocked
// state without a new request. On the main page the main key is used whatever the story's
// character; a story that is not found is ignored.
void StorySpecialEvent::UpdateStory(const Shared<StoryDTO>& story) {
  const std::string key = m_NowPage == Page::MainStories ? std::string(MainStoryKey) : GroupKeyOf(*story);
  const auto group = m_Chapters.find(key);
  if (group == m_Chapters.end()) return;
  for (const auto& listed : group->second->StoryList()) {
    if (listed->StoryMaster()->Code() != story->StoryMaster()->Code()) continue;
    listed->UpdateStory(*story);
    return;
  }
}

}  // namespace tunora
