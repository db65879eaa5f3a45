#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Button;
class RawImage;
class Text;
}  // namespace engine

namespace tunora {

class EventInfo;
class EventMasterDTO;
enum class EventStatus;

/// The base of every kind of event's top page: the widgets that they all have, and the buttons that all treat alike.
class EventBasePageManager : public UIBasePage {
  COMPONENT(EventBasePageManager, UIBasePage);

 public:
  /// A rank of 0 is none yet.
  static std::string RankDisp(int rank);

  void SetGotoMissionButton(bool active, int count);
  void SetMission(int count);
  void SetMissionBoard(bool isAccept);
  /// Hides the logo when no loaded pack has that picture.
  void SetTitleImage(const std::string& path);
  void SetInfoCloseCallback(Action<> finish);

  void onInformation();
  void onInformationClose();
  void onGotoMission();
  /// To the song list, at the event's first song if it has any.
  void onEventGame();
  void onNormalGame();

 protected:
  /// The period by the phase: the play period while the event is open, the results' after it, in local time, with the
  /// label that goes with it.
  void SetDuration(const EventMasterDTO& event, EventStatus status);
  /// The play buttons take input only while the event is open. An event whose songs cost medals has its event and
  /// normal songs, another its game button; each shown one is covered once the event is over.
  void SetupGameButtons(bool isOpen, bool hasMedal);
  /// The story button, with the count of stories to read on its badge (99+ above 99); an event without stories shows
  /// none.
  void SetStoryBadge(bool hasStories, int count);

  Ref<RawImage> m_BgImage;
  Ref<RawImage> m_Title;
  Ref<GameObject> m_BgEffect;
  Ref<GameObject> m_DurationHeld;
  Ref<GameObject> m_DurationResult;
  Ref<Text> m_Duration;
  Ref<GameObject> m_StoryButton;
  Ref<GameObject> m_StoryBalloon;
  Ref<Text> m_StoryNumber;
  Ref<GameObject> m_EventClose;
  Ref<GameObject> m_NormalClose;
  Ref<GameObject> m_GameClose;
  Ref<Button> m_EventButton;
  Ref<Button> m_NormalButton;
  Ref<Button> m_GameButton;
  Ref<EventInfo> m_EventInfo;

 private:
  void GoToSongs();

  Ref<GameObject> m_GoToMission;
  Ref<GameObject> m_MissionBalloon;
  Ref<Text> m_MissionNumber;
  /// Without, and with, missions to receive.
  std::vector<Ref<GameObject>> m_MissionImageObject;
};

}  // namespace tunora
