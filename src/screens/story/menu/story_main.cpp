/*
 * Shows the chapters of the chosen edition and, after a tap, the episodes of one chapter.
 * InitChapters and InitStories both get their data through LoadStories, which keeps one edition's
 * stories until the proxy's SelectStoryEditionCode differs. Chapter rows are built when the
 * content is empty, so leaving for the top page has to destroy them before another edition can
 * appear.
 */
#include "screens/story/menu/story_main.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/story/story_proxy.h"
#include "scenes/paging/slide.h"
#include "screens/story/menu/story_list_icons.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

}  // namespace

DESCRIBE(StoryMain) { REQUIRED_FIELDS(m_ChapterNode, m_StoryNode, m_ChapterNumber); }

void StoryMain::OnStart() {
  Super::OnStart();
  AddViewEventHandler(MainStoryListIcon::EVENT_STORY_MAIN_CHAPTER, &StoryMain::ShowStories);
}

std::string StoryMain::Title() const { return GetText("story_main/header"); }

Task StoryMain::LoadStories() {
  StoryProxy& proxy = GetProxy<StoryProxy>();
  if (m_SelectedEditionCode == proxy.SelectStoryEditionCode) co_return;
  const LoadingViewHold loading = HoldLoadingView();
  // Dropped before the request, so that a refusal leaves null for the callers to test rather than
  // the stories of the former edition.
  m_MainStories = nullptr;
  const auto stories = co_await proxy.RequestMainStories();
  if (!stories) co_return;
  // Noted after the answer, so a refused edition is requested again on the next call.
  m_SelectedEditionCode = proxy.SelectStoryEditionCode;
  m_MainStories = *stories;
}

Task StoryMain::InitChapters(bool slideHeader) {
  m_Chapters->SetActive(true);
  m_NowPage = Page::Chapters;
  if (m_ChaptersContent->ChildCount() == 0) {
    const LoadingViewHold loading = HoldLoadingView();
    co_await LoadStories();
    if (!m_MainStories) co_return;  // the root has told the player, and leads away
    for (const auto& chapter : m_MainStories->GetAllChapters()) {
      const auto row = Clone(m_ChapterNode, m_ChaptersContent);
      row->SetActive(true);
      row->SetData(chapter);
    }
  }
  if (slideHeader) SetHeader(true);
  SlideIn();
}

Task StoryMain::InitStories(std::string chapterCode, std::string storyMasterCode) {
  m_Stories->SetActive(true);
  m_NowPage = Page::Stories;
  // A repeat of the last chapter code skips loading and scrolling.
  if (chapterCode == m_SelectedChapterCode) {
    SetHeader(false);
    SlideIn();
    co_return;
  }
  const LoadingViewHold loading = HoldLoadingView();
  m_SelectedChapterCode = chapterCode;
  co_await LoadStories();
  if (!m_MainStories) co_return;
  const Shared<StoryChapterDTO> chapter = m_MainStories->GetChapter(chapterCode);
  ShowChapterHead(chapter, StoryChapterMasterDTO::Types::MAIN);
  // Stays empty when the edition has no such chapter: no rows are added then, and the chapter
  // number keeps its former text.
  Ref<Transform> remembered;
  if (chapter) {
    m_ChapterNumber->SetText(GetText("common/chapter", chapter->Chapter()));
    remembered = AddStoryRows(m_StoryNode, *chapter, storyMasterCode);
  }
  co_await ScrollTo(remembered);
  SetHeader(false);
  SlideIn();
}

void StoryMain::ShowStories(const Shared<StoryChapterDTO>& chapter) {
  const std::string code = chapter->StoryChapterMaster()->Code();
  m_Slide->onRightOut(Bind(this, [this, code] {
    m_Chapters->SetActive(false);
    StartTask(InitStories(code, ""));
  }));
}

void StoryMain::OnBack() {
  if (m_NowPage == Page::Stories) return BackToChapters();
  LeaveToTop(m_Chapters, [this] {
    // With the code reset and the rows gone, the next InitChapters sends a new request, even for
    // the same edition.
    m_SelectedEditionCode.reset();
    ClearChapters();
  });
}

void StoryMain::ClearChapters() {
  for (const Ref<GameObject>& child : m_ChaptersContent->Children()) {
    child->SetActive(false);
    child->Destroy();
  }
}

}  // namespace tunora
