/*
 * Fills the special event's top page from one record. SetData writes the texts, badges and buttons
 * at once and starts the picture loads, which finish later in callbacks and enable their images
 * only then. The event's detail master is optional: without it the backdrop comes from the event
 * master, the event's words stay as in the template and the friend ranking button is hidden.
 */
#include "screens/events/special/event_special_page_manager.h"

#include "engine/assets/prefab.h"
#include "engine/format/format.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_special_dto.h"
#include "records/story/story_chapter_dto.h"
#include "screens/events/common/event_info.h"

namespace tunora {

DESCRIBE(EventSpecialPageManager) {
  REQUIRED_FIELDS(m_StringList, m_TextList, m_GiftTexture, m_GiftNumber, m_FriendRankingButton);
  ACTIONS(OnFriendRankingButton, onCharacterGift);
}

// The record's event master must be set, as it is read without a check; the detail master and the
// chapter may be null.
void EventSpecialPageManager::SetData(const Shared<EventSpecialDTO>& dto) {
  m_EventSpecial = dto;
  SetGotoMissionButton(dto->IsWithMission(), dto->CompleteMissionCount());
  SetupImages(*dto);
  const EventMasterDTO& event = *dto->EventMasterData();
  SetTitleImage(event.LogoTextureName());
  if (m_BgEffect && AssetsBinder()->HasAsset(event.TopEffectName()))
    Instantiate(AssetsBinder()->LoadAsset<Prefab>(event.TopEffectName()), m_BgEffect);
  ShowStanding(dto->EventStatus(), static_cast<bool>(dto->MedalItem()), dto->Rank());
  // The chapter is tested for null before its story count is read, and a chapter without stories
  // counts as none.
  SetStoryBadge(dto->EventChapter() && dto->EventChapter()->MaxStoriesCount() != 0, dto->StoryCount());
  SetDuration(event, dto->EventStatus());
  ShowPoints(dto->Point(), dto->NextPointReward(), dto->RepeatReward(), dto->Medal());
  // This is what can still be given away, a different figure from the Point() passed to ShowPoints
  // above.
  m_GiftNumber->SetText(Format("{0:#,0}", dto->UsablePoint()));
  SetupEventWords(*dto);
  SetupFriendRankingButton(*dto);
}

void EventSpecialPageManager::SetupImages(const EventSpecialDTO& dto) {
  const Shared<EventMasterDTO>& event = dto.EventMasterData();
  const Shared<EventDetailMasterDTO>& detail = dto.EventDetailMaster();
  // The event is captured as a shared pointer of its own, because this may run from a callback
  // after SetupImages has returned.
  const auto loadGift = [this, event] {
    if (!AssetsBinder()->HasAsset(event->IconGiftTextureName())) return;
    LoadAssetAsync<Texture>(event->IconGiftTextureName(), [this](Shared<Texture> gift) {
      m_GiftTexture->SetTexture(gift);
      m_GiftTexture->SetEnabled(true);
    });
  };
  const bool giftAfterTop = LoadsGiftAfterTop();
  const std::string top = detail ? detail->TopTextureName() : event->TopTextureName();
  // The info picture is set only once the backdrop has loaded. The gift icon follows it when
  // LoadsGiftAfterTop says so; otherwise its load is started below without waiting.
  LoadAssetAsync<Texture>(top, [this, event, detail, giftAfterTop, loadGift](Shared<Texture> texture) {
    if (m_BgImage) m_BgImage->SetTexture(texture);
    m_EventInfo->SetData(detail ? detail->InfoTextureName(*AssetsBinder()) : event->InfoTextureName(*AssetsBinder()));
    if (giftAfterTop) loadGift();
  });
  if (!giftAfterTop) loadGift();
}

void EventSpecialPageManager::SetupEventWords(const EventSpecialDTO& dto) {
  const Shared<EventDetailMasterDTO>& detail = dto.EventDetailMaster();
  if (!detail) return;
  const std::array words{detail->ActionName(), detail->EventItemName(), detail->ItemUnitName()};
  // Word, format and label are matched by index: action name, item name, unit name. The shortest
  // of the three lists sets how many are written.
  for (size_t i = 0; i < words.size() && i < m_TextList.size() && i < m_StringList.size(); ++i) {
    if (m_TextList[i]) m_TextList[i]->SetText(Format(m_StringList[i], words[i]));
  }
}

// The picture is asked for only when the event has a friend ranking.
void EventSpecialPageManager::SetupFriendRankingButton(const EventSpecialDTO& dto) {
  const bool exists = dto.EventDetailMaster() && dto.EventDetailMaster()->ExistsFriendCharacterRanking();
  m_FriendRankingButton->SetActive(exists);
  if (!exists) return;
  LoadAssetAsync<Sprite>(dto.EventMasterData()->FriendRankingButtonTextureName(), [this](Shared<Sprite> sprite) {
    const Ref<Image> image = m_FriendRankingButton->GetComponent<Image>();
    image->SetSprite(sprite);
    image->SetEnabled(true);
  });
}

void EventSpecialPageManager::OnFriendRankingButton() { GoToSubPage(EventProxy::EventSubPage::FriendCharacterRanking); }

void EventSpecialPageManager::onCharacterGift() {
  PlaySe(SE::COM_OK);
  // The scene comes from a virtual method, so a derived page can lead to its own character list.
  FadeOutAndCallScene(CharacterListScene(), false);
}

}  // namespace tunora
