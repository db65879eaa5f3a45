/*
 * Fills the widgets that event top pages share (logo, period, play buttons, mission and story
 * badges) and starts the move to the song list. The setters push the values they are given
 * straight into widgets and keep no state of their own. The two play handlers work differently:
 * they leave a term, and usually a song, in the music select proxy and only then change the scene.
 * Widgets listed as required are used without a check, the others are tested first, so a page's
 * layout can do without them.
 */
#include "screens/events/common/event_base_page_manager.h"

#include "engine/format/format.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "proxies/event/event_proxy.h"
#include "proxies/music/music_select_proxy.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_progress.h"
#include "records/music/music_profile_master_dto.h"
#include "screens/events/common/event_info.h"
#include "screens/events/common/event_view_events.h"
#include "server/master/master_proxy.h"

namespace tunora {

DESCRIBE(EventBasePageManager) {
  REQUIRED_FIELDS(m_EventInfo, m_GoToMission, m_MissionBalloon, m_MissionNumber, m_MissionImageObject);
  FIELDS(m_BgImage, m_Title, m_BgEffect, m_DurationHeld, m_DurationResult, m_Duration);
  FIELDS(m_StoryButton, m_StoryBalloon, m_StoryNumber, m_EventClose, m_NormalClose, m_GameClose);
  FIELDS(m_EventButton, m_NormalButton, m_GameButton);
  ACTIONS(onInformation, onInformationClose, onGotoMission, onEventGame, onNormalGame);
}

// Ranks other than 0 get thousands separators: 12345 becomes "12,345".
std::string EventBasePageManager::RankDisp(int rank) { return rank == 0 ? "---" : Format("{0:#,0}", rank); }

void EventBasePageManager::SetStoryBadge(bool hasStories, int count) {
  if (!m_StoryButton) return;
  if (!hasStories) return m_StoryButton->SetActive(false);
  if (m_StoryBalloon) m_StoryBalloon->SetActive(count > 0);
  // A count of 99 still shows as "99" and 100 as "99+". For 0 the text is written too, but the
  // balloon, if the layout has one, is off.
  if (m_StoryNumber) m_StoryNumber->SetText(count > 99 ? "99+" : std::to_string(count));
}

void EventBasePageManager::SetGotoMissionButton(bool active, int count) {
  m_GoToMission->SetActive(active);
  SetMission(count);
}

// The balloon and the board both follow whether the count is 0, so callers cannot set them apart
// from the number here. The number itself is not capped, unlike the story badge.
void EventBasePageManager::SetMission(int count) {
  m_MissionNumber->SetText(std::to_string(count));
  m_MissionBalloon->SetActive(count != 0);
  SetMissionBoard(count != 0);
}

void EventBasePageManager::SetMissionBoard(bool isAccept) {
  // One of the two pictures is on and the other off after each call. `at` throws if the layout
  // lists fewer than two objects.
  m_MissionImageObject.at(0)->SetActive(!isAccept);
  m_MissionImageObject.at(1)->SetActive(isAccept);
}

void EventBasePageManager::SetTitleImage(const std::string& path) {
  if (!m_Title) return;
  const auto logo = AssetsBinder()->LoadAsset<Texture>(path);
  // The loaded texture doubles as the switch: a null one hides the title.
  m_Title->SetActive(static_cast<bool>(logo));
  m_Title->SetTexture(logo);
}

void EventBasePageManager::SetupGameButtons(bool isOpen, bool hasMedal) {
  // Input is set on all three buttons whatever the event's kind; which of them is visible is
  // decided separately below. Example: over, with medals: the event and normal buttons show,
  // locked and covered, while the game button and its cover are both hidden.
  for (const auto& button : {m_EventButton, m_NormalButton, m_GameButton}) {
    if (button) button->SetInteractable(isOpen);
  }
  if (m_EventButton) m_EventButton->SetActive(hasMedal);
  if (m_NormalButton) m_NormalButton->SetActive(hasMedal);
  if (m_GameButton) m_GameButton->SetActive(!hasMedal);
  if (m_EventClose) m_EventClose->SetActive(hasMedal && !isOpen);
  if (m_NormalClose) m_NormalClose->SetActive(hasMedal && !isOpen);
  if (m_GameClose) m_GameClose->SetActive(!hasMedal && !isOpen);
}

void EventBasePageManager::SetDuration(const EventMasterDTO& event, EventStatus status) {
  // Only COUNT and RESULT lead to the results' period; every other status counts as open. The
  // label and both dates hang on this one flag, so they cannot disagree.
  const bool isOpen = status != EventStatus::COUNT && status != EventStatus::RESULT;
  const DateTime start = isOpen ? event.StartTime() : event.ResultStartTime();
  const DateTime end = isOpen ? event.EndTime() : event.ResultEndTime();
  if (m_DurationHeld) m_DurationHeld->SetActive(isOpen);
  if (m_DurationResult) m_DurationResult->SetActive(!isOpen);
  if (m_Duration) {
    m_Duration->SetText(Format("{0:d2}/{1:D2} {2:D2}:{3:D2} 〜 {4:d2}/{5:D2} {6:D2}:{7:D2}", start.Month(), start.Day(),
                               start.Hour(), start.Minute(), end.Month(), end.Day(), end.Hour(), end.Minute()));
  }
}

void EventBasePageManager::SetInfoCloseCallback(Action<> finish) { m_EventInfo->SetCloseCallback(std::move(finish)); }

void EventBasePageManager::onInformation() {
  m_EventInfo->onOpen();
  PlaySe(SE::COM_OK);
}

void EventBasePageManager::onInformationClose() {
  m_EventInfo->onClose();
  PlaySe(SE::COM_CANCEL);
}

void EventBasePageManager::onGotoMission() {
  // No scene is changed here, unlike in the play handlers: the move is left to whoever handles the
  // event.
  DispatchViewEvent(EventPageEvent::GotoMission);
  PlaySe(SE::COM_OK);
}

void EventBasePageManager::onEventGame() {
  const std::string& eventCode = GetProxy<EventProxy>().EventMasterData()->Code();
  const auto songs = GetProxy<MasterProxy>().FindMasters<MusicProfileMasterDTO>("event_master_code", eventCode);
  MusicSelectProxy& selection = GetProxy<MusicSelectProxy>();
  // An event without songs of its own opens the list on the Default term, and no song is pushed.
  selection.PushSelectedTerm(songs.empty() ? MusicTermTypes::Default : MusicTermTypes::Event);
  if (!songs.empty()) {
    // The emptiness check above is needed because the minimum of an empty range is undefined. View
    // indexes 30, 10 and 20 pick the song with 10; among equal ones the first found wins.
    selection.PushSelectedMusic(
        std::ranges::min(songs, {}, [](const auto& song) { return song->ViewIndex(); })->Code());
  }
  GoToSongs();
}

void EventBasePageManager::onNormalGame() {
  MusicSelectProxy& selection = GetProxy<MusicSelectProxy>();
  // Pulled before anything is pushed, so this is the selection as it stood when the button was
  // pressed.
  const Shared<MusicDTO> music = selection.PullSelectedMusic(MusicTermTypes::Default);
  const Shared<MusicProfileMasterDTO> song = music ? music->MusicMaster()->MusicProfileMaster() : nullptr;
  selection.PushSelectedTerm(MusicTermTypes::Default);
  // The song's code is passed on only when its own term type is Default, so a song of another term
  // is not carried into the normal list.
  selection.PushSelectedMusic(song && song->TermType() == MusicTermTypes::Default ? song->Code() : "");
  GoToSongs();
}

// Both play handlers call this last, because the term and song have to be in the proxy before the
// page is left.
void EventBasePageManager::GoToSongs() {
  PlaySe(SE::COM_OK);
  FadeOutAndCallScene(SceneName::MusicSelect, false);
}

}  // namespace tunora
