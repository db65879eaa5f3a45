/*
 * Fills the header of the encounter event's sub pages: the medal icon first, then status, points,
 * rank and medal count through the inherited SetUpMedalBar.
 */
#include "screens/events/encounter/event_encounter_sub_page_manager.h"

#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "records/encounter/event_encounter_dto.h"
#include "records/event/event_master_dto.h"
#include "records/item/item_master_dto.h"

namespace tunora {

DESCRIBE(EventEncounterSubPageManager) { REQUIRED_FIELDS(m_medalIcon); }

Task EventEncounterSubPageManager::SetHeaderInfo(Shared<EventEncounterDTO> eventEncounter) {
  if (const auto& medal = eventEncounter->MedalItem()) {
    const std::string name = medal->TextureName(SizeType::SIZE_S);
    // A medal whose image is not in the binder leaves the icon as it is.
    if (AssetsBinder()->HasAsset(name)) m_medalIcon->SetSprite(AssetsBinder()->LoadAsset<Sprite>(name));
  }
  co_await SetUpMedalBar(eventEncounter->EventMasterData(), eventEncounter->EventStatus(), eventEncounter->Point(),
                         eventEncounter->Rank(), eventEncounter->Medal());
}

}  // namespace tunora
