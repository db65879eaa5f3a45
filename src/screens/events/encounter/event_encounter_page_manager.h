/*
 * Declares the page object behind the encounter event's top scene. Its private Set methods take no
 * arguments: they draw from the shared record that SetData stores and TermOver replaces, and the
 * play buttons also follow the encounter proxy's contact state.
 */
#pragma once

#include "screens/events/common/event_base_page_manager.h"
#include "screens/events/encounter/encounter_timer.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace tunora {

class EncounterHistoryDialog;
class EventEncounterDTO;

/// The encounter event's top page: its period, points, rank, medals, next reward, stories, and the contact button
/// with the countdown of the present contact.
class EventEncounterPageManager : public EventBasePageManager {
  COMPONENT(EventEncounterPageManager, EventBasePageManager);

 public:
  /// By ItemIconSprite.
  enum class ItemIconSprite { COMPLETE, LOTTERY };

  // Has to run before OnStart, which reads the contact button state set here.
  void SetData(Shared<EventEncounterDTO> eventEncounter);
  void OnStory();
  void OnRanking();
  void OnReward();
  void OnContactButton();
  /// "---" for 0.

 protected:
  void OnStart() override;

 private:
  void GotoEventSubPage();
  void GotoEncounterDetailPage();
  void OpenHistoryDialog();
  void SetImages();
  void SetRankingButton();
  void SetPlayButtons();
  void SetPeriod();
  void SetPointAndRank();
  void SetMedal();
  void SetNextReward();
  void ShowItemIconSprite(ItemIconSprite sprite);
  void StartTimer();
  void OnTimeUp(EncounterTimer::TimeUpCause cause);
  Task TermOver();

  Ref<Button> m_rankingButton;
  Ref<GameObject> m_rankingButtonCover;
  Ref<GameObject> m_contactButton;
  Ref<Text> m_contactStatus;
  Ref<GameObject> m_racketIcon;
  Ref<GameObject> m_ranking;
  Ref<GameObject> m_count;
  Ref<Text> m_rankingText;
  Ref<Text> m_totalPointText;
  Ref<GameObject> m_nextRewardBulloon;
  Ref<Text> m_remainingPoint;
  Ref<Text> m_nextRewardName;
  Ref<Image> m_nextRewardIcon;
  // Indexed by the value of ItemIconSprite: COMPLETE at 0, LOTTERY at 1.
  std::vector<Shared<Sprite>> m_itemIconSprites;
  Ref<GameObject> m_medalObj;
  Ref<Image> m_medalIcon;
  Ref<Text> m_medalValue;
  // Cloned anew for each opening; the prefab itself is not opened.
  Ref<EncounterHistoryDialog> m_historyDialogPrefab;
  Ref<EncounterTimer> m_timer;
  // Empty until SetData; the drawing methods need it.
  Shared<EventEncounterDTO> m_eventEncounter;
};

}  // namespace tunora
