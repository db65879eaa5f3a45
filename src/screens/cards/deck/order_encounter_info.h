#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace tunora {

class EncounterDTO;
class EncounterTimer;
class MusicMasterDTO;

/// What the order page knows of an encounter event. The page hands it to its decks' panels.
class OrderEncounterInfo : public BaseView {
  COMPONENT(OrderEncounterInfo, BaseView);

 public:
  /// `totalSpValue` is the cards' bonus in percent.
  void SetParams(Shared<EncounterDTO> encounter, Shared<MusicMasterDTO> musicMaster, float totalSpValue);
  void UpdateEncounterInfo(Shared<EncounterDTO> encounter) { m_encounter = std::move(encounter); }
  void UpdateContactStatus();
  /// Counts the contact down, if there is one. Raises OrderPageEventEncounterTermOver if the event ends first.
  void StartTimer();

  bool IsEncounterEvent() const { return m_isEncounterEvent; }
  bool IsContact() const { return m_isContact; }
  float TotalSpValue() const { return m_totalSpValue; }
  const Shared<EncounterDTO>& Encounter() const { return m_encounter; }
  const Shared<MusicMasterDTO>& MusicMaster() const { return m_musicMaster; }
  int GetCurrentRemainSec() const;

 private:
  Ref<EncounterTimer> m_timer;
  Shared<EncounterDTO> m_encounter;
  Shared<MusicMasterDTO> m_musicMaster;
  float m_totalSpValue = 0;
  bool m_isContact = false;
  bool m_isEncounterEvent = false;
};

/// On a deck's panel: the cards' bonus, the points to be expected, and the time that the contact has left.
class OrderEncounterInfoContent : public BaseView {
  COMPONENT(OrderEncounterInfoContent, BaseView);

 public:
  void Setup(Ref<OrderEncounterInfo> info, int totalOrderValue);
  void OnSpDetaillButton();

 private:
  void OnUpdate() override;
  void ShowTimer(bool isRunning);

  Ref<Text> m_spTotalValue, m_assumedPointValue, m_timerHour, m_timerMin, m_timerSec;
  Ref<GameObject> m_timer, m_timerDisabledText;
  Ref<CanvasGroup> m_timerColons;
  Ref<OrderEncounterInfo> m_info;
  bool m_isTimerDisabled = true;
};

}  // namespace tunora
