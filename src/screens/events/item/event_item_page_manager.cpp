/*
 * Fills the item event's top page from its record: the art, the period, the held items, the medals
 * and the buttons that suit them. SetData does this in one pass, except that the background
 * picture arrives later, in a callback that also sets up the info panel. The two actions share
 * GoToSub, which notes the chosen sub page in the event proxy and then leaves for the sub page
 * scene.
 */
#include "screens/events/item/event_item_page_manager.h"

#include "engine/assets/prefab.h"
#include "engine/core/log.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/widgets/button.h"
#include "proxies/event/event_proxy.h"
#include "records/event/event_item_dto.h"
#include "records/event/event_master_dto.h"
#include "screens/events/common/event_info.h"
#include "screens/events/item/event_item_node.h"

namespace tunora {
namespace {

constexpr int MANY_ITEMS = 4;
constexpr char MISSING_ROW[] =
    "アセットバンドルの更新待ちです\nm_ItemGroup1 / m_ItemGroup2 / m_ItemNode のいずれかが設定されていません";

}  // namespace

DESCRIBE(EventItemPageManager) {
  REQUIRED_FIELDS(m_EventItemNumber, m_EventItemObj);
  FIELDS(m_ItemGroup1, m_ItemGroup2, m_ItemNode);
  ACTIONS(onStory, onItemShop);
}

void EventItemPageManager::SetData(const Shared<EventItemDTO>& record) {
  const auto& event = record->EventMasterData();
  SetGotoMissionButton(record->IsWithMission(), record->CompleteMissionCount());
  // The callback holds its own share of the event, as it may run after SetData has returned. It
  // sets up the info panel even when the picture has not loaded.
  LoadAssetAsync<Texture>(event->TopTextureName(), [this, event](const Shared<Texture>& picture) {
    if (m_BgImage && picture) m_BgImage->SetTexture(picture);
    m_EventInfo->SetData(event->InfoTextureName(*AssetsBinder()));
  });
  SetTitleImage(event->LogoTextureName());
  if (m_BgEffect && AssetsBinder()->HasAsset(event->TopEffectName()))
    Instantiate(AssetsBinder()->LoadAsset<Prefab>(event->TopEffectName()), m_BgEffect);

  const bool isOpen = record->EventStatus() == EventStatus::OPEN;
  // A medal selects the event and normal buttons, no medal the game button. Closed without a
  // medal, for example, the game button shows but cannot be pressed, with only its own closed
  // mark; open with a medal, the other two can be pressed and no mark shows.
  const bool hasMedal = static_cast<bool>(record->MedalItem());
  if (m_EventClose) m_EventClose->SetActive(!isOpen && hasMedal);
  if (m_NormalClose) m_NormalClose->SetActive(!isOpen && hasMedal);
  if (m_GameClose) m_GameClose->SetActive(!isOpen && !hasMedal);
  for (const auto& button : {m_EventButton, m_NormalButton, m_GameButton}) {
    if (button) button->SetInteractable(isOpen);
  }
  if (m_EventButton) m_EventButton->GetObject()->SetActive(hasMedal);
  if (m_NormalButton) m_NormalButton->GetObject()->SetActive(hasMedal);
  if (m_GameButton) m_GameButton->GetObject()->SetActive(!hasMedal);
  m_EventItemObj->SetActive(hasMedal);
  SetDuration(*event, record->EventStatus());
  m_EventItemNumber->SetText(std::to_string(record->Medal()));

  if (m_ItemGroup1 && m_ItemGroup2 && m_ItemNode) {
    MaterialInfos items;
    for (const auto& item : record->EventItems())
      items.push_back(MakeShared<MaterialInfo>(item->EventItemData(), item->Quantity()));
    const bool isScrolled = items.size() >= MANY_ITEMS;
    m_ItemGroup1->SetActive(!isScrolled);
    m_ItemGroup2->GetObject()->SetActive(isScrolled);
    BuildItemNodes(m_ItemNode, isScrolled ? m_ItemGroup2->Content()->GetObject() : m_ItemGroup1, items,
                   IconBuilder().Get());
  } else {
    // A template that lacks one of the three parts is only logged: the page goes on without the
    // row of held items.
    Log::Error(MISSING_ROW);
  }

  SetStoryBadge(static_cast<bool>(record->EventChapter()), record->StoryCount());
}

void EventItemPageManager::onStory() { GoToSub(EventProxy::EventSubPage::ItemStory); }

void EventItemPageManager::onItemShop() { GoToSub(EventProxy::EventSubPage::ItemExchange); }

void EventItemPageManager::GoToSub(EventProxy::EventSubPage subPage) {
  PlaySe(SE::COM_OK);
  // Stored before the scene is called, because both actions call the same scene and differ only in
  // this value.
  GetProxy<EventProxy>().SelectEventPage = subPage;
  FadeOutAndCallScene(SceneName::EventSubPage, false);
}

}  // namespace tunora
