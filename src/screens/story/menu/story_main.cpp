#include "screens/story/menu/story_main.h"

#include "engine/text/text.h"
#include "foundation/async/async_wait_object.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/story/story_proxy.h"
#include "records/story/story_chapter_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/paging/slide.h"
#include "screens/story/menu/scroll_set_postion.h"
#include "screens/story/menu/story_list_icons.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

constexpr char IS_ANIMATION_PROCESS_NAME[] = "IsStoryMenuAnimation";

}  // namespace

DESCRIBE(StoryMain) {
  REQUIRED_FIELDS(m_Slide, m_Chapters, m_ChapterNode, m_ChaptersContent, m_Stories, m_StoryNode, m_StoriesContent,
                  m_ScrollManager, m_ThumnailParent, m_ChapterNumber, m_ChapterTitle);
}

void StoryMain::OnStart() {
  Super::OnStart();
  AddViewEventHandler(MainStoryListIcon::EVENT_STORY_MAIN_CHAPTER, &StoryMain::ShowStories);
}

Task StoryMain::RequestMainStories() {
  StoryProxy& proxy = GetProxy<StoryProxy>();
  if (m_SelectedEditionCode == proxy.SelectStoryEditionCode) co_return;
  m_SelectedEditionCode = proxy.SelectStoryEditionCode;
  const LoadingViewHold loading = HoldLoadingView();
  const auto stories = AsyncWaitObject<Shared<MainStoriesDTO>>::Create();
  proxy.RequestMainStories(stories.Setter());
  m_MainStories = co_await stories;
}

Task StoryMain::InitChapters(bool slideHeader) {
  m_Chapters->SetActive(true);
  m_NowPage = Page::Chapters;
  if (m_ChaptersContent->ChildCount() == 0) {
    const LoadingViewHold loading = HoldLoadingView();
    co_await RequestMainStories();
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
  if (chapterCode == m_SelectedChapterCode) {
    SetHeader(false);
    SlideIn();
    co_return;
  }
  const LoadingViewHold loading = HoldLoadingView();
  m_SelectedChapterCode = chapterCode;
  co_await RequestMainStories();
  if (m_ThumnailParent->ChildCount() > 0) m_ThumnailParent->Child(0).Destroy();
  m_StoriesContent->DestroyChildren();
  const Shared<StoryChapterDTO> chapter = m_MainStories->GetChapter(chapterCode);
  Ref<Transform> remembered;
  if (chapter) {
    IconBuilder()->CreateStoryChapter(m_ThumnailParent, chapter->StoryChapterMaster(),
                                      StoryChapterMasterDTO::Types::MAIN);
    m_ChapterNumber->SetText(GetText("common/chapter", chapter->Chapter()));
    m_ChapterTitle->SetText(chapter->StoryChapterMaster()->Title());
    for (const auto& story : chapter->StoryList()) {
      const auto row = Clone(m_StoryNode, m_StoriesContent);
      row->SetActive(true);
      row->SetData(story);
      if (story->StoryMaster()->Code() == storyMasterCode) remembered = &row->GetTransform();
    }
  }
  co_await NextFrame{};
  m_ScrollManager->SetPos(remembered);
  SetHeader(false);
  SlideIn();
}

void StoryMain::SetHeader(bool withAnimation) {
  UpdateHeader();
  Header()->SetLayoutPatternA(GetText("story_main/header"), true, Bind(this, &StoryMain::OnBack),
                              withAnimation ? Bind(this, [this] { UpdateHeader(); }) : Action<>{});
}

void StoryMain::SlideIn() {
  m_Slide->onRightIn(Bind(this, [this] { DispatchViewEvent(IS_ANIMATION_PROCESS_NAME); }));
}

void StoryMain::ShowStories(const Shared<StoryChapterDTO>& chapter) {
  const std::string code = chapter->StoryChapterMaster()->Code();
  m_Slide->onRightOut(Bind(this, [this, code] {
    m_Chapters->SetActive(false);
    StartTask(InitStories(code, ""));
  }));
}

void StoryMain::OnBack() {
  if (m_NowPage == Page::Chapters) {
    Header()->OnOutAnimation();
    m_Slide->onRightOut(Bind(this, [this] {
      m_SelectedEditionCode.reset();
      ClearChapters();
      m_Chapters->SetActive(false);
      DispatchViewEvent(EVENT_SHOW_STORY_TOP);
    }));
    return;
  }
  m_Slide->onRightOut(Bind(this, [this] {
    m_Stories->SetActive(false);
    StartTask(InitChapters(false));
  }));
}

void StoryMain::ClearChapters() {
  for (const Ref<GameObject>& child : m_ChaptersContent->Children()) {
    child->SetActive(false);
    child->Destroy();
  }
}

}  // namespace tunora
