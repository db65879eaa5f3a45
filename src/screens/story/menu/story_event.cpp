/*
 * Runs two pages in one component: a list of event chapters drawn by a small pool of rows, and the
 * stories of one chapter. A tap on a chapter arrives as a view event at ShowStories, which slides
 * the list out and starts InitStories, or dispatches a special event's code for another page. The
 * current page, the chapter type and the proxy's BirthdayStoryRoot together decide where OnBack
 * leads. UpdateEventStories notes an unlock, and InitChapters applies it to the chapter list when
 * it next runs.
 */
#include "screens/story/menu/story_event.h"

#include "engine/animation/tweens.h"
#include "engine/graphics/raw_image.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/story/story_proxy.h"
#include "records/event/event_master_dto.h"
#include "scenes/paging/slide.h"
#include "scenes/view/asset_answer.h"
#include "scenes/view/story_events.h"
#include "screens/events/common/event_story_list_icons.h"
#include "screens/story/menu/story_menu_events.h"
#include "server/vo/story_vo.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;
using Types = StoryMasterDTO::StoryTypes;

constexpr float BG_FADE_SECONDS = 0.5f;
// Episode numbers that UpdateEventStories looks for: unlocking episode 0 also refreshes the row of
// episode 999.
constexpr int PROLOGUE = 0;
constexpr int EPILOGUE = 999;

// Pads month and day to two digits: 5 March 2024 gives 2024/03/05.
std::string DateText(const DateTime& date) {
  return fmt::format("{0}/{1:02}/{2:02}", date.Year(), date.Month(), date.Day());
}

}  // namespace

DESCRIBE(StoryEvent) {
  REQUIRED_FIELDS(m_EventBg, m_ChapterNode, m_StoryNode, m_ChapterPeriod, m_BirthdayIcon);
  FIELDS(m_StoryNodeSize, m_Padding, m_Spacing, m_MaxCreateNode);
}

void StoryEvent::OnStart() {
  Super::OnStart();
  AddViewEventHandler(StoryListEvent::StoryEventChapter, &StoryEvent::ShowStories);
}

void StoryEvent::OnUpdate() {
  if (m_Pool.IsInit()) m_Pool.Recycle(m_ChaptersContent->GetTransform().AnchoredPosition().y);
}

StoryProxy& StoryEvent::Proxy() {
  if (!m_Proxy) m_Proxy = &GetProxy<StoryProxy>();
  return *m_Proxy;
}

std::string StoryEvent::Title() const { return GetText("common/event_story"); }

Task StoryEvent::GetEventChapters() {
  // A refused request leaves the member as it was, so callers test m_EventChapters after the wait.
  if (const auto chapters = co_await Proxy().RequestEventChapters()) m_EventChapters = *chapters;
}

Task StoryEvent::InitChapters(bool slideHeader) {
  Proxy();
  m_Chapters->SetActive(true);
  m_NowPage = Page::Chapters;
  // The chapter of a story unlocked meanwhile is marked new and counts it in the kept list itself: its row may be
  // drawn later by the pool, or made from that list now (back from a story the page opens on the stories first).
  if (const std::string updated = std::exchange(Proxy().UpdateEventChapterCode, "");
      !updated.empty() && m_EventChapters) {
    // The code was taken out and blanked above, so an unlock is applied once; the count was worked
    // out by UpdateEventStories.
    if (const auto chapter = m_EventChapters->GetChapter(updated)) {
      chapter->SetIsNew(true);
      chapter->UpdateReleasedStoriesCount(m_ReleasedStoriesCount);
      for (const auto& row : m_ChaptersContent->GetComponentsInChildren<EventStoryListIcon>()) {
        if (row->StoryChapter() == chapter) row->SetData(chapter);
      }
    }
  }
  // Rows from an earlier call are reused: this path makes no request and leaves the pool alone.
  if (m_ChaptersContent->ChildCount() > 0) {
    if (slideHeader) SetHeader(true);
    UpdateHeader();
    SlideIn();
    co_return;
  }

  const LoadingViewHold loading = HoldLoadingView();
  if (!m_EventChapters) co_await GetEventChapters();
  if (!m_EventChapters) co_return;  // the root has told the player, and leads away
  const StoryChapters& chapters = m_EventChapters->Chapters();
  const int count = static_cast<int>(chapters.size());
  const int created = std::min(m_MaxCreateNode, count);
  const float step = m_StoryNodeSize.y + m_Spacing;
  std::vector<Ref<Transform>> rows;
  for (int i = 0; i < created; ++i) {
    const auto row = Clone(m_ChapterNode, m_ChaptersContent);
    row->SetActive(true);
    row->SetData(chapters[i]);
    Transform& place = row->GetTransform();
    // Rows hang downwards from the top padding: with the default height of 128 and no spacing or
    // padding, the row of index 2 sits at y = -256.
    place.SetAnchoredPosition({place.AnchoredPosition().x, -static_cast<float>(i) * step - m_Padding.y});
    rows.push_back(&place);
  }
  co_await NextFrame{};
  Transform& content = m_ChaptersContent->GetTransform();
  // The height covers all chapters, not just the created rows, so that the list can scroll to the
  // last one: 20 chapters at the defaults give 2560 while 12 rows exist. The max keeps an empty
  // list from subtracting one spacing.
  content.SetSizeDelta({content.SizeDelta().x, m_Padding.y + m_Padding.w +
                                                   m_StoryNodeSize.y * static_cast<float>(count) +
                                                   m_Spacing * static_cast<float>(std::max(count - 1, 0))});
  if (slideHeader) SetHeader(true);
  UpdateHeader();
  SlideIn();
  m_Pool.Init(rows, count, step, m_MaxCreateNode, Bind(this, &StoryEvent::DrawChapter));
}

void StoryEvent::DrawChapter(const Ref<Transform>& row, int index) {
  row->Owner().GetComponent<EventStoryListIcon>()->SetData(m_EventChapters->Chapters().at(index));
}

void StoryEvent::ShowStories(const Shared<StoryChapterDTO>& chapter) {
  const std::string code = chapter->StoryChapterMaster()->Code();
  if (chapter->StoryType() == Types::Special_Event) {
    Header()->OnOutAnimation();
    m_Slide->onRightOut(Bind(this, [this, code] { DispatchViewEvent(EVENT_SHOW_SPECIAL_EVENT_CHARACTERS, code); }));
    return;
  }
  // For a birthday chapter this makes OnBack return to the chapter list rather than home or to the
  // top page.
  Proxy().BirthdayStoryRoot = StoryProxy::BirthdayRoot::EVENT;
  m_Slide->onRightOut(Bind(this, [this, code] {
    m_Chapters->SetActive(false);
    StartTask(InitStories(code, "", {}));
  }));
}

Task StoryEvent::InitStories(std::string chapterCode, std::string storyMasterCode, Action<> callback) {
  Proxy();
  m_Stories->SetActive(true);
  m_NowPage = Page::Stories;
  // A repeat of the last chapter code adds no rows, and storyMasterCode is not used on this path.
  if (chapterCode == m_SelectedChapterCode && m_EventChapters) {
    if (const auto chapter = m_EventChapters->GetChapter(chapterCode)) {
      m_StoryType = chapter->StoryType();
      // OnBack drops the texture when it leaves a chapter of another type than Birthday, so
      // picture and music have to be brought back here.
      co_await LoadEventBg(chapter->EventMaster());
    }
    SetHeader(true);
    SlideIn();
    if (callback) callback();
    co_return;
  }

  const LoadingViewHold loading = HoldLoadingView();
  m_SelectedChapterCode = chapterCode;
  if (!m_EventChapters) co_await GetEventChapters();
  const auto answer = co_await Proxy().RequestEventStories(chapterCode);
  if (!m_EventChapters || !answer) co_return;
  const Shared<EventStoriesDTO>& stories = *answer;

  const Shared<StoryChapterDTO>& chapter = stories->Chapter();
  m_StoryType = chapter->StoryType();
  ShowChapterHead(chapter, StoryChapterMasterDTO::Types::EVENT);
  const bool isBirthday = m_StoryType == Types::Birthday;
  // A birthday shows one date, the start of its first story, or nothing when the chapter has no
  // stories; other types show the period from the answer.
  if (isBirthday) {
    m_ChapterPeriod->SetText(
        chapter->StoryList().empty() ? "" : DateText(chapter->StoryList().front()->StoryMaster()->StartAt()));
  } else {
    m_ChapterPeriod->SetText(DateText(stories->StartAt()) + " 〜 " + DateText(stories->EndAt()));
  }
  m_BirthdayIcon->SetActive(isBirthday);

  co_await ScrollTo(AddStoryRows(m_StoryNode, *chapter, storyMasterCode, ServerTime()));
  co_await LoadEventBg(chapter->EventMaster());
  SetHeader(true);
  SlideIn();
  if (callback) callback();
}

Task StoryEvent::LoadEventBg(Shared<EventMasterDTO> eventMaster) {
  if (!eventMaster) co_return;
  const LoadingViewHold loading = HoldLoadingView();
  const std::string pack = eventMaster->AssetBundleName();
  // A pack is preloaded once per component; its name is noted after the wait, when the preload is
  // over.
  if (std::ranges::find(m_EventBgCaches, pack) == m_EventBgCaches.end()) {
    co_await RequestPreload({pack});
    m_EventBgCaches.push_back(pack);
  }
  const auto texture = co_await AssetAnswer<Texture>(*this, eventMaster->OtherTextureName());
  // A texture that could not be had clears the picture instead of leaving that of the former
  // event.
  m_EventBg->SetTexture(texture ? *texture : nullptr);
  m_EventBg->SetActive(true);
  DispatchViewEvent(StoryListEvent::SetEventBgm, eventMaster->BgmName());
  Tweens::Fade(Ref<Drawable>(m_EventBg), 1, BG_FADE_SECONDS);
}

void StoryEvent::OnBack() {
  if (m_NowPage == Page::Chapters) return LeaveToTop(m_Chapters);
  // For a birthday the way back follows the way in: BANNER leads home, BIRTHDAY to the top page,
  // anything else to the chapters. The reset of picture and music further down is skipped.
  if (m_StoryType == Types::Birthday) {
    switch (Proxy().BirthdayStoryRoot) {
      case StoryProxy::BirthdayRoot::BANNER: DispatchViewEvent(StoryMenuEvents::BACK_HOME); return;
      case StoryProxy::BirthdayRoot::BIRTHDAY: LeaveToTop(m_Stories); return;
      default: BackToChapters(); return;
    }
  }
  DispatchViewEvent(StoryListEvent::SetStoryBgm);
  if (m_EventBg->Texture()) {
    // The texture goes in the fade's callback; dropping it at once would leave nothing to fade.
    Tweens::Fade(Ref<Drawable>(m_EventBg), 0, BG_FADE_SECONDS).OnComplete(Bind(this, [this] {
      m_EventBg->SetTexture(nullptr);
    }));
  }
  BackToChapters();
}

std::vector<Ref<EventStoryChapterListIcon>> StoryEvent::StoryRows() const {
  std::vector<Ref<EventStoryChapterListIcon>> rows;
  for (const auto& child : m_StoriesContent->Children()) {
    if (const auto row = child->GetComponent<EventStoryChapterListIcon>()) rows.push_back(row);
  }
  return rows;
}

void StoryEvent::UpdateEventStories(const Shared<StoryDTO>& story) {
  const auto rows = StoryRows();
  const std::string& code = story->StoryMaster()->Code();
  const auto released =
      std::ranges::find_if(rows, [&](const auto& row) { return row->Story()->StoryMaster()->Code() == code; });
  if (released != rows.end()) {
    const auto& chapter = (*released)->Story()->StoryMaster()->ChapterMaster();
    Proxy().UpdateEventChapterCode = chapter ? chapter->Code() : "";
    if (m_EventChapters) {
      // The released row still holds its locked story here, hence the + 1: with two open rows the
      // count becomes 3. Counting after the row's SetData would include it twice.
      m_ReleasedStoriesCount =
          static_cast<int>(std::ranges::count_if(rows, [](const auto& row) { return !row->Story()->IsLock(); })) + 1;
    }
    (*released)->SetData(story, ServerTime());
  }
  if (story->StoryMaster()->Episode() == PROLOGUE) {
    const auto epilogue =
        std::ranges::find_if(rows, [](const auto& row) { return row->Story()->StoryMaster()->Episode() == EPILOGUE; });
    if (epilogue != rows.end()) {
      // The epilogue's row gets a story made here from its code and a new mark alone, with the
      // master finder to resolve its master data.
      const auto vo = MakeShared<StoryVO>(StoryVO{.code = (*epilogue)->Story()->StoryMaster()->Code(), .is_new = 1});
      (*epilogue)->SetData(MakeShared<StoryDTO>(vo, Proxy().MasterFinder()), ServerTime());
    }
  }
  // The story that waits for this one stays shut to keys until this one has been read: a fresh list shows it then.
}

}  // namespace tunora
