/*
 * Fills the story menu's first page from a StoryTopDTO and turns its button presses into view
 * events. Init sets the birthday part and remembers its chapter code; Show refreshes the other
 * three marks and slides the page in. The event, character and birthday buttons first send the
 * header and the page out and raise their event from the slide's callback, while the main stories
 * button raises its event at once.
 */
#include "screens/story/menu/story_top.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/audio/se.h"
#include "proxies/story/story_proxy.h"
#include "records/character/character_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/paging/slide.h"
#include "screens/story/menu/story_menu_events.h"

namespace tunora {
namespace {

// Positions in m_NewMark, so the order here must match the order in which the layout binds the
// marks.
enum NewMark { MAIN, EVENT, CHARACTER, BIRTHDAY, COUNT };

}  // namespace

DESCRIBE(StoryTop) {
  REQUIRED_FIELDS(m_Slide, m_NewMark, m_MainButton, m_BirthdayButton, m_IconParent, m_BirthdayCharaName);
  ACTIONS(OnMainChapters, OnEventChapters, OnCharacters, OnBirthdayStories);
}

// The birthday button, icon, name and mark are set only here. Show leaves them alone, so a change
// to the birthday data needs another Init.
void StoryTop::Init(const StoryTopDTO& storyTop) {
  SetNewMarks(storyTop);
  m_BirthdayButton->SetActive(storyTop.ExistsBirthdayChara());
  if (storyTop.ExistsBirthdayChara()) {
    m_NewMark.at(BIRTHDAY)->SetActive(storyTop.IsNewBirthdayStory());
    IconBuilder()->CreateCharacterS(m_IconParent, storyTop.BirthdayChara());
    m_BirthdayCharaName->SetText(storyTop.BirthdayChara()->Name());
  }
  m_BirthdayChapterCode = storyTop.BirthdayChapterCode();
}

void StoryTop::SetNewMarks(const StoryTopDTO& storyTop) {
  m_NewMark.at(MAIN)->SetActive(storyTop.ExistsNewMainStory());
  m_NewMark.at(EVENT)->SetActive(storyTop.ExistsNewEventStory());
  m_NewMark.at(CHARACTER)->SetActive(storyTop.ExistsNewCharaStory());
}

void StoryTop::Show(const StoryTopDTO& storyTop) {
  SetNewMarks(storyTop);
  m_Slide->onRightIn(Bind(this, [this] { DispatchViewEvent(StoryMenuEvents::ANIMATION_DONE); }));
  Header()->SetLayoutPatternA(LocalizationManager::GetText("common/story"), true,
                              Bind(this, [this] { DispatchViewEvent(StoryMenuEvents::BACK_HOME); }),
                              Bind(this, [this] { UpdateHeader(); }));
}

void StoryTop::OnMainChapters() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(EVENT_SHOW_MAIN_CHAPTERS);
}

void StoryTop::OnEventChapters() {
  PlaySe(SE::COM_OK);
  SlideOutAndThen([this] { DispatchViewEvent(StoryMenuEvents::SHOW_EVENT_CHAPTERS); });
}

void StoryTop::OnCharacters() {
  PlaySe(SE::COM_OK);
  SlideOutAndThen([this] { DispatchViewEvent(EVENT_SHOW_STORY_CHARACTERS); });
}

void StoryTop::OnBirthdayStories() {
  PlaySe(SE::COM_OK);
  // Written before the slide starts, so the proxy already holds it when the event is raised.
  GetProxy<StoryProxy>().BirthdayStoryRoot = StoryProxy::BirthdayRoot::BIRTHDAY;
  SlideOutAndThen([this] { DispatchViewEvent(EVENT_SHOW_EVENT_STORIES, m_BirthdayChapterCode); });
}

void StoryTop::SlideOutAndThen(Action<> then) {
  Header()->OnOutAnimation();
  m_Slide->onRightOut(Bind(this, std::move(then)));
}

}  // namespace tunora
