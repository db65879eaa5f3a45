/*
 * Fills the rows for an event's chapters and for the stories in them, and turns taps on those rows
 * into view events. SetData paints a row from its record and keeps the record, which the click
 * handlers then send along, so it must run before a tap is handled. Rows may be filled again with
 * other records, so each optional part is either set or cleared on every fill.
 */
#include "screens/events/common/event_story_list_icons.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "records/story/story_chapter_master_dto.h"
#include "scenes/icons/collection_icons.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/view/story_events.h"

namespace tunora {

using LocalizationManager::GetText;
namespace {

using StoryTypes = StoryMasterDTO::StoryTypes;

// Episode 0 is the prologue and 999 the epilogue; other numbers are put into the episode text.
std::string EpisodeTopic(int episode) {
  if (episode == 0) return GetText("common/prologue");
  if (episode == 999) return GetText("common/epilogue");
  return GetText("common/episode", episode);
}

// Month and day are padded to two digits, so month 3 and day 5 show as 03/05.
std::string DateRange(const DateTime& start, const DateTime& end) {
  return fmt::format("{0}/{1:02}/{2:02} 〜 {3}/{4:02}/{5:02}", start.Year(), start.Month(), start.Day(), end.Year(),
                     end.Month(), end.Day());
}

}  // namespace

DESCRIBE(EventStoryChapterListIcon) {
  REQUIRED_FIELDS(m_Topic, m_NewObj, m_LockCover, m_Lock, m_GameDisp);
  // These two may be absent from a row's layout, which is why SetData tests them before use.
  FIELDS(m_Text, m_FullVoice);
  ACTIONS(onClick, onCharacterClick);
}

void EventStoryChapterListIcon::SetData(const Shared<StoryDTO>& story, int64_t now) {
  // Only one branch below writes this text, so it is cleared first; a refilled row would otherwise
  // keep the notice of the story before.
  if (m_Text) m_Text->SetText("");
  const StoryMasterDTO& master = *story->StoryMaster();
  switch (master.StoryType()) {
    case StoryTypes::Event: m_Topic->SetText(EpisodeTopic(master.Episode())); break;
    case StoryTypes::Special_Event:
      // Without a character, a special story is named like an event story, prologue and epilogue
      // included. With one, it shows its plain episode number, even for 0 or 999.
      if (!master.CharacterMaster()) {
        m_Topic->SetText(EpisodeTopic(master.Episode()));
        break;
      }
      m_Topic->SetText(GetText("common/episode", master.Episode()));
      // The date is shown only while the story cannot yet be read at `now`. If it is both locked
      // and reserved, the wording for locked is used.
      if (!master.CanStoryRead(now) && m_Text && (story->IsLock() || story->IsReserve())) {
        const DateTime at = master.AvailableAt();
        m_Text->SetText(
            GetText(story->IsLock() ? "common/lock_story" : "common/reserve_story", at.Year(), at.Month(), at.Day()));
      }
      break;
    case StoryTypes::Login_Bonus: m_Topic->SetText(master.Title()); break;
    default: m_Topic->SetText(GetText("common/episode", master.Episode())); break;
  }
  m_NewObj->SetActive(story->IsNew());
  // The cover lies over locked and reserved stories alike, while the lock itself marks only locked
  // ones.
  m_LockCover->SetActive(story->IsLock() || story->IsReserve());
  m_Lock->SetActive(story->IsLock());
  m_GameDisp->SetActive(static_cast<bool>(master.MusicMaster()));
  if (m_FullVoice) m_FullVoice->SetActive(master.IsFullVoice());
  m_Story = story;
}

void EventStoryChapterListIcon::onClick() {
  PlaySe(SE::COM_OK);
  // Reserved stories go to the pop-up as well, not only locked ones. The same two tests decide the
  // cover in SetData, so a covered row does not open its story.
  if (m_Story->IsLock() || m_Story->IsReserve()) {
    const bool isSpecial = m_Story->StoryMaster()->StoryType() == StoryTypes::Special_Event;
    return DispatchViewEvent(isSpecial ? StoryListEvent::SpecialUnlockPopupOpen : StoryListEvent::UnlockPopupOpen,
                             m_Story);
  }
  DispatchViewEvent(StoryListEvent::GoToVazararov, m_Story);
}

void EventStoryChapterListIcon::onCharacterClick() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(StoryListEvent::CharacterPopup, m_Story);
}

DESCRIBE(EventStoryListIcon) {
  REQUIRED_FIELDS(m_Icon, m_TitleText, m_PeriodText, m_StoryUnLockCountText, m_NewObj, m_BirthdayObj,
                  m_StoryUnLockCountObj);
  ACTIONS(onClick);
}

void EventStoryListIcon::SetData(const Shared<StoryChapterDTO>& chapter) {
  // A row used before still holds the last chapter's icon as its first child; it is removed even
  // if the new chapter has no master and so gets no icon.
  if (m_Icon->ChildCount() > 0) m_Icon->Children().front()->Destroy();
  const auto& master = chapter->StoryChapterMaster();
  m_TitleText->SetText(master ? master->Title() : "");
  // Switches the count on as well as writing it, because the row may last have shown a kind that
  // hides it. With 3 of 8 stories released it reads 3/8.
  const auto count = [&] {
    m_StoryUnLockCountObj->SetActive(true);
    m_StoryUnLockCountText->SetText(
        fmt::format("{0}/{1}", chapter->ReleasedStoriesCount(), chapter->MaxStoriesCount()));
  };
  switch (chapter->StoryType()) {
    case StoryTypes::Event:
    case StoryTypes::Login_Bonus:
      m_PeriodText->SetText(DateRange(chapter->EventStartAt(), chapter->EventEndAt()));
      m_BirthdayObj->SetActive(false);
      count();
      break;
    // A birthday shows a single day, taken from its story and not from the event's period. Without
    // a story a default DateTime is formatted instead.
    case StoryTypes::Birthday: {
      const auto story = chapter->StoryMaster();
      const DateTime start = story ? story->StartAt() : DateTime();
      m_PeriodText->SetText(fmt::format("{0}/{1:02}/{2:02}", start.Year(), start.Month(), start.Day()));
      m_BirthdayObj->SetActive(true);
      count();
      break;
    }
    // Has a period like an event chapter but no count of stories.
    case StoryTypes::Special_Event:
      m_PeriodText->SetText(DateRange(chapter->EventStartAt(), chapter->EventEndAt()));
      m_BirthdayObj->SetActive(false);
      m_StoryUnLockCountObj->SetActive(false);
      break;
    default:
      // A row that the list reuses shows nothing of the chapter before.
      m_PeriodText->SetText("");
      m_BirthdayObj->SetActive(false);
      m_StoryUnLockCountObj->SetActive(false);
      break;
  }
  m_NewObj->SetActive(chapter->IsNew());
  if (master) IconBuilder()->CreateStoryChapter(m_Icon, master, StoryChapterMasterDTO::Types::EVENT);
  m_StoryChapter = chapter;
}

void EventStoryListIcon::onClick() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(StoryListEvent::StoryEventChapter, m_StoryChapter);
}

}  // namespace tunora
