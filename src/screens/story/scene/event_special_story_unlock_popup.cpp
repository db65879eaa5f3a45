/*
 * Fills the pop-up that tells how a special event's story opens. SetData stores the story and the
 * key count, then ReleaseSetting picks what to show: the lock text, the date line or the key
 * release block. DecideRelease makes the choice about the keys from the story's master data and
 * the time alone, and StoryKeyRelease puts it on the screen. The release button closes the pop-up
 * and then raises the event with the stored story and key count.
 */
#include "screens/story/scene/event_special_story_unlock_popup.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "records/event/event_master_dto.h"
#include "records/item/item_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/view/story_events.h"
#include "scenes/widgets/button_helpers.h"
#include "screens/story/scene/story_key_release.h"

namespace tunora {

using LocalizationManager::GetText;
namespace {

// The episode number that is kept out of both the key release and the date line.
constexpr int EPILOGUE = 999;

}  // namespace

DESCRIBE(EventSpecialStoryUnlockPopUp) {
  REQUIRED_FIELDS(m_Title, m_Lock, m_UnlockText, m_Released, m_PeriodLock, m_Period, m_ReleaseGroup, m_CanRelease,
                  m_IconParent, m_Quantity, m_ReleaseDescription, m_ReleaseButton, m_CantRelease);
  FIELDS(m_ReleaseTextFormats, m_ReleaseCondition);
  ACTIONS(OnReleaseStory);
}

void EventSpecialStoryUnlockPopUp::OnStart() { HideOnCancel(); }

// During the event the block appears only if the story has a key setting and the release time is
// running; otherwise both flags stay false and the lock text remains. Outside the event period a
// key setting is enough to show the block, and the release time decides only whether the keys may
// be used: a story with a key setting but past its release time gives canRelease false and
// showRelease true.
EventSpecialStoryUnlockPopUp::ReleaseState EventSpecialStoryUnlockPopUp::DecideRelease(const StoryMasterDTO& story,
                                                                                       int64_t now) {
  if (!story.EventMaster() || story.Episode() == EPILOGUE) return {};
  const bool hasKeys = story.IsReleaseStorySetting();
  if (story.EventMaster()->InPeriod(now)) {
    const bool both = hasKeys && story.WithinReleaseTime(now);
    return {.canRelease = both, .showRelease = both};
  }
  if (!hasKeys) return {};
  return {.canRelease = story.WithinReleaseTime(now), .showRelease = true};
}

void EventSpecialStoryUnlockPopUp::SetData(const Shared<StoryDTO>& story, int haveStoryKeys, int64_t now,
                                           UIIconBuilder& builder) {
  SetActive(true);
  m_Story = story;
  m_HaveStoryKeys = haveStoryKeys;
  m_Title->SetText(story->StoryMaster()->Title());
  m_UnlockText->SetText(story->StoryMaster()->UnlockDescription());
  // Reads m_Story and m_HaveStoryKeys, so both must be set before this call.
  ReleaseSetting(now, builder);
  Open();
}

void EventSpecialStoryUnlockPopUp::ReleaseSetting(int64_t now, UIIconBuilder& builder) {
  const StoryMasterDTO& master = *m_Story->StoryMaster();
  // The marks of the date line belong to the story shown: none is left from the story shown before.
  m_Lock->SetActive(false);
  m_Released->SetActive(false);
  m_PeriodLock->SetActive(false);
  m_Period->SetText("");
  const ReleaseState state = DecideRelease(master, now);
  const bool inPeriod = master.EventMaster() && master.Episode() != EPILOGUE && master.EventMaster()->InPeriod(now);
  // The date line is for a character's story during the event, and only while the release block is
  // hidden.
  if (inPeriod && !state.showRelease && master.CharacterMaster()) {
    const bool notYet = !master.CanStoryRead(now);
    m_Lock->SetActive(m_Story->IsLock());
    // An unlocked story whose date has not come shows the released mark and the period lock; once
    // it can be read, both are off and only the date stays.
    m_Released->SetActive(!m_Story->IsLock() && notYet);
    m_PeriodLock->SetActive(notYet);
    m_Period->SetText(
        GetText("event_special_story_unlock_popup/period", master.AvailableAt().ToString("yyyy/MM/dd HH:mm")));
  }

  // The values are matched to the struct's fields by position, so a change of the field order
  // there must be repeated here. The struct refers to m_ReleaseTextFormats without copying it.
  const StoryKeyRelease release{m_UnlockText,       m_ReleaseGroup,      m_CanRelease,         m_CantRelease,
                                m_IconParent,       m_Quantity,          m_ReleaseDescription, m_ReleaseButton,
                                m_ReleaseCondition, m_ReleaseTextFormats};
  if (release.Show(state.canRelease, state.showRelease)) release.Fill(*m_Story, m_HaveStoryKeys, builder);
}

void EventSpecialStoryUnlockPopUp::OnReleaseStory() {
  PlaySe(SE::COM_OK);
  Close(Bind(this, [this] {
    DispatchViewEvent(StoryListEvent::ReleaseStoryPopup, m_Story, m_HaveStoryKeys);
    SetActive(false);
  }));
}

}  // namespace tunora
