/*
 * Spreads one point event record over the top page. Standing, points and story badge are filled in
 * at once from the record, while the background texture arrives later through a callback.
 */
#include "screens/events/point/event_point_page_manager.h"

#include "engine/assets/prefab.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "records/event/event_point_dto.h"
#include "screens/events/common/event_info.h"

namespace tunora {

DESCRIBE(EventPointPageManager) {}

void EventPointPageManager::SetData(const Shared<EventPointDTO>& dto) {
  const EventMasterDTO& event = *dto->EventMasterData();
  SetGotoMissionButton(dto->IsWithMission(), dto->CompleteMissionCount());

  // Inside the callback `event` is a shared pointer of its own, not the reference above, so the
  // master is still there when the texture comes in.
  LoadAssetAsync<Texture>(event.TopTextureName(), [this, event = dto->EventMasterData()](Shared<Texture> texture) {
    if (m_BgImage) m_BgImage->SetTexture(texture);
    m_EventInfo->SetData(event->InfoTextureName(*AssetsBinder()));
  });
  SetTitleImage(event.LogoTextureName());
  // The effect is optional, both its parent and its asset.
  if (m_BgEffect && AssetsBinder()->HasAsset(event.TopEffectName()))
    Instantiate(AssetsBinder()->LoadAsset<Prefab>(event.TopEffectName()), m_BgEffect);

  ShowStanding(dto->EventStatus(), static_cast<bool>(dto->MedalItem()), dto->Rank());
  SetDuration(event, dto->EventStatus());
  ShowPoints(dto->Point(), dto->NextPointReward(), dto->RepeatReward(), dto->Medal());
  SetStoryBadge(static_cast<bool>(dto->EventChapter()), dto->StoryCount());
}

}  // namespace tunora
