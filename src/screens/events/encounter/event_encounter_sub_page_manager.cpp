#include "screens/events/encounter/event_encounter_sub_page_manager.h"

#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "records/encounter/event_encounter_dto.h"
#include "records/event/event_master_dto.h"
#include "records/item/item_master_dto.h"

namespace tunora {

DESCRIBE(EventEncounterSubPageManager) { REQUIRED_FIELDS(m_medalIcon); }

void EventEncounterSubPageManager::SetHeaderInfo(const Shared<EventEncounterDTO>& eventEncounter, Action<> callback) {
  SetUpMedalBar(*eventEncounter->EventMasterData(), eventEncounter->EventStatus(), eventEncounter->Point(),
                eventEncounter->Rank(), eventEncounter->Medal(), std::move(callback));
  if (const auto& medal = eventEncounter->MedalItem()) {
    const std::string name = medal->TextureName(SizeType::SIZE_S);
    if (AssetsBinder()->HasAsset(name)) m_medalIcon->SetSprite(AssetsBinder()->LoadAsset<Sprite>(name));
  }
}

}  // namespace tunora
