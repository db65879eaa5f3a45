#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

class CardDTO;
class EncounterSpDialog;
class MusicDTO;
class OrderEncounterInfo;

/// The order page's encounter event: what the deck panels show of the character met, counted down until the contact
/// or the event runs out, and the list of the cards that earn its bonus.
class OrderEncounter : public UIBasePage {
  COMPONENT(OrderEncounter, UIBasePage);

 public:
  /// Fills the panel while an encounter event runs, and starts its timer. The song may be none.
  void Setup(const Shared<MusicDTO>& music);
  /// What the deck panels show.
  const Ref<OrderEncounterInfo>& EncounterInfo() const { return m_orderEncounterInfo; }
  /// Opens the list of the cards with a bonus; their packs are loaded first unless all the cards' are.
  void OpenEncounterSpDialog(bool areCardsLoaded);

 private:
  std::vector<Shared<CardDTO>> BonusCards(int64_t serverTime);
  Task OpenEncounterSpDialogTask(bool areCardsLoaded);
  void OnEncounterTermOver();
  Task AwaitTermOver();

  Ref<OrderEncounterInfo> m_orderEncounterInfo;
  Ref<EncounterSpDialog> m_encounterSpDialogPrefab;
  /// The page, over which the list opens.
  Ref<GameObject> m_dialogParent;
};

}  // namespace tunora
