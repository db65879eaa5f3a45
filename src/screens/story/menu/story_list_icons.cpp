/*
 * Fills the rows of the main story lists and turns their taps into view events. SetData writes the
 * texts and marks and keeps the record, and a tap sends that record along, so the row itself opens
 * nothing; SetData has to come before the first tap. StoryMain answers the chapter event,
 * StoryMenu the one that reads a story.
 */
#include "screens/story/menu/story_list_icons.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/audio/se.h"
#include "records/story/story_chapter_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/view/story_events.h"

namespace tunora {

using LocalizationManager::GetText;

DESCRIBE(MainStoryListIcon) {
  REQUIRED_FIELDS(m_Icon, m_Title, m_Chapter, m_NewObj);
  ACTIONS(onClick);
}

void MainStoryListIcon::SetData(const Shared<StoryChapterDTO>& chapter) {
  m_Title->SetText(chapter->StoryChapterMaster()->Title());
  m_Chapter->SetText(GetText("common/chapter", chapter->Chapter()));
  m_NewObj->SetActive(chapter->IsNew());
  IconBuilder()->CreateStoryChapter(m_Icon, chapter->StoryChapterMaster(), StoryChapterMasterDTO::Types::MAIN);
  m_StoryChapter = chapter;
}

void MainStoryListIcon::onClick() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(EVENT_STORY_MAIN_CHAPTER, m_StoryChapter);
}

DESCRIBE(MainStoryChapterListIcon) {
  REQUIRED_FIELDS(m_DescriptionFormat, m_ReadButton, m_Title, m_Topic, m_NewObj, m_LockObj, m_LockIcon, m_Description,
                  m_GameDisp);
  FIELDS(m_FullVoice);
  ACTIONS(onClick, onCharacterClick);
}

void MainStoryChapterListIcon::SetData(const Shared<StoryDTO>& story) {
  const StoryMasterDTO& master = *story->StoryMaster();
  m_Title->SetText(master.Title());
  m_Topic->SetText(GetText("common/episode", master.Episode()));
  m_NewObj->SetActive(story->IsNew());
  m_LockObj->SetActive(story->IsLock());
  const bool isExtra = master.StoryType() == StoryMasterDTO::StoryTypes::Extra;
  // An Extra story gets a text with its start date in place of the lock icon; a start on 5 March
  // 2024 goes into the format as 2024/03/05.
  m_LockIcon->SetActive(!isExtra);
  m_Description->SetActive(isExtra);
  if (isExtra) m_Description->SetText(Format(m_DescriptionFormat, master.StartAt().ToString("yyyy/MM/dd")));
  m_GameDisp->SetActive(static_cast<bool>(master.MusicMaster()));
  // This field is not among the required ones, so it may be empty.
  if (m_FullVoice) m_FullVoice->SetActive(master.IsFullVoice());
  m_Story = story;
}

void MainStoryChapterListIcon::onClick() {
  PlaySe(SE::COM_OK);
  // The lock is read from the kept record at the tap, not when the row was filled.
  DispatchViewEvent(m_Story->IsLock() ? StoryListEvent::UnlockPopupOpen : StoryListEvent::GoToVazararov, m_Story);
}

void MainStoryChapterListIcon::onCharacterClick() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(StoryListEvent::CharacterPopup, m_Story);
}

}  // namespace tunora
