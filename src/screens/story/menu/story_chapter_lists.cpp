/*
 * Moves between the chapter list, one chapter's stories and the story menu's top, with one `Slide`
 * for all of them. Steps that change what is shown wait in the slide's callback, so a page isn't
 * hidden or rebuilt before it has slid out.
 */
#include "screens/story/menu/story_chapter_lists.h"

#include "engine/text/text.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/paging/slide.h"
#include "screens/story/menu/scroll_set_postion.h"
#include "screens/story/menu/story_menu_events.h"

namespace tunora {

DESCRIBE(StoryChapterLists) {
  REQUIRED_FIELDS(m_Slide, m_Chapters, m_ChaptersContent, m_Stories, m_StoriesContent, m_ScrollManager,
                  m_ThumnailParent, m_ChapterTitle);
}

void StoryChapterLists::SetHeader(bool withAnimation) {
  UpdateHeader();
  // The header is updated once beforehand, and a second time through the callback only when it is
  // animated.
  Header()->SetLayoutPatternA(Title(), true, Bind(this, &StoryChapterLists::OnBack),
                              withAnimation ? Bind(this, [this] { UpdateHeader(); }) : Action<>{});
}

void StoryChapterLists::SlideIn(Action<> then) {
  m_Slide->onRightIn(Bind(this, [this, then = std::move(then)] {
    // Listeners hear that the animation is done before the caller's own step runs.
    DispatchViewEvent(StoryMenuEvents::ANIMATION_DONE);
    if (then) then();
  }));
}

void StoryChapterLists::LeaveToTop(Ref<GameObject> shown, Action<> before) {
  Header()->OnOutAnimation();
  m_Slide->onRightOut(Bind(this, [this, shown, before = std::move(before)] {
    // Runs while the list is still active; hiding it and asking for the top come after.
    if (before) before();
    shown->SetActive(false);
    DispatchViewEvent(StoryMenuEvents::SHOW_STORY_TOP);
  }));
}

void StoryChapterLists::BackToChapters() {
  m_Slide->onRightOut(Bind(this, [this] {
    m_Stories->SetActive(false);
    StartTask(InitChapters(false));
  }));
}

void StoryChapterLists::ShowChapterHead(const Shared<StoryChapterDTO>& chapter, StoryChapterMasterDTO::Types type) {
  if (m_ThumnailParent->ChildCount() > 0) m_ThumnailParent->Child(0).Destroy();
  // Emptied before the check below, so a missing chapter doesn't leave another chapter's stories
  // on show.
  m_StoriesContent->DestroyChildren();
  if (!chapter || !chapter->StoryChapterMaster()) return;
  IconBuilder()->CreateStoryChapter(m_ThumnailParent, chapter->StoryChapterMaster(), type);
  m_ChapterTitle->SetText(chapter->StoryChapterMaster()->Title());
}

Task StoryChapterLists::ScrollTo(Ref<Transform> row) {
  co_await NextFrame{};
  m_ScrollManager->SetPos(row);
}

}  // namespace tunora
