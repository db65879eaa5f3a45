#include "screens/events/point/event_point_sub_page_manager.h"

#include "engine/text/text.h"
#include "records/event/event_point_dto.h"

namespace tunora {

DESCRIBE(EventPointSubPageManager) {}

Task EventPointSubPageManager::SetHeaderInfo(Shared<EventPointDTO> dto) {
  // Without a medal item the page keeps the rest as laid out, and shows no medal box.
  if (!dto->MedalItem()) m_MedalValue->Owner().Parent()->SetActive(false);
  co_await SetUpMedalBar(dto->EventMasterData(), dto->EventStatus(), dto->Point(), dto->Rank(), dto->Medal());
}

}  // namespace tunora
