/*
 * Runs the item event's exchange page, and the sub page that opens either it or the story list.
 * Init fills the held materials and opens the plain rows or the character list, as the event's
 * shop category says; view events then lead back to the handlers it adds. Exchange sends the
 * request and carries the answer into the held materials, the node texts, the rows and the shop
 * items, so that they agree. A back press is decided by m_currentState together with the row
 * list's mode.
 */
#include "screens/events/item/event_item_manager.h"

#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/event/event_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_item_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_shop_dto.h"
#include "records/item/item_master_dto.h"
#include "records/story/story_dto.h"
#include "records/user/login_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/view/asset_answer.h"
#include "scenes/view/scene_events.h"
#include "screens/cards/detail_dialog/card_detail_dialog.h"
#include "screens/events/common/event_sub_page.h"
#include "screens/events/item/event_item_node.h"
#include "screens/events/item/exchange_pop_ups.h"
#include "screens/events/stories/event_story_manager.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

constexpr int MANY_ITEMS = 4;
// The pause between making the rows and moving the scroll, so that the position is set on content
// whose layout has had time to settle.
constexpr Seconds SETTLE{0.1};

}  // namespace

// The three parts under FIELDS may be unset in a template, so Init tests them together before it
// builds the row of held items.
DESCRIBE(EventItemManager) {
  REQUIRED_FIELDS(m_Period, m_itemScroll, m_targetingGachaCharacterScroll, m_ConfirExchange, m_CompExchange,
                  m_exchangeItemList, m_characterList, m_cardDetailDialog);
  FIELDS(m_AcquiredItems1, m_AcquiredItems2, m_ItemNode);
}

// The callback runs after each of the three category branches, so the caller hears of the end even
// when the category is unknown and no list is shown.
Task EventItemManager::Init(Shared<EventItemDTO> record, ShopItems shopItems, bool isTicketCampaign,
                            Action<> callback) {
  SetActive(true);
  m_ShopItems = std::move(shopItems);
  // The handler reads m_IsTicketCampaign and m_HaveMaterials when the event arrives, not now, so
  // it sees the values that are set further down and the counts after each exchange.
  AddViewEventHandler(EventSubMessage::ConfirExchange, [this](const Shared<EventShopItemDTO>& item, int remain) {
    m_ConfirExchange->SetUp(item, m_HaveMaterials, remain, GetProxy<MasterProxy>(), *IconBuilder(), m_IsTicketCampaign);
  });
  AddViewEventHandler(EventSubMessage::Exchange,
                      [this](const std::string& code, int count) { StartTask(Exchange(code, count)); });
  AddViewEventHandler(EventSubMessage::ChangeCardSelectPage, &EventItemManager::ChangeCardSelectPage);
  AddViewEventHandler(EventSubMessage::OpenCardDetailDialog, &EventItemManager::OpenCardDetailDialog);
  m_IsTicketCampaign = isTicketCampaign;

  m_HaveMaterials.clear();
  for (const auto& item : record->EventItems())
    m_HaveMaterials.push_back(MakeShared<MaterialInfo>(item->EventItemData(), item->Quantity()));
  if (m_AcquiredItems1 && m_AcquiredItems2 && m_ItemNode) {
    // Three kinds of item go in the fixed row, four in the scrolling one; exactly one of the two
    // is active.
    const bool isScrolled = m_HaveMaterials.size() >= MANY_ITEMS;
    m_AcquiredItems1->SetActive(!isScrolled);
    m_AcquiredItems2->GetObject()->SetActive(isScrolled);
    // The nodes are kept by item code so that Exchange can write a new count without building the
    // row again.
    m_MaterialTextDic =
        BuildItemNodes(m_ItemNode, isScrolled ? m_AcquiredItems2->Content()->GetObject() : m_AcquiredItems1,
                       m_HaveMaterials, IconBuilder().Get());
  }

  const DateTime deadline = record->EventMasterData()->ResultEndTime();
  m_Period->SetText(LocalizationManager::GetText("common/expired_at_datetime", deadline.Year(), deadline.Month(),
                                                 deadline.Day(), deadline.Hour(), deadline.Minute()));

  MasterProxy& finder = GetProxy<MasterProxy>();
  const std::string& category = record->EventMasterData()->EventShopSpecificCategory();
  // An empty category means plain rows for the whole shop, the card category starts with the
  // characters, and another value leaves the state INVALID with neither list opened.
  if (category.empty()) {
    m_currentState = State::EXCHANGE_ITEM_LIST;
    m_exchangeItemList->CreateExchangeItemForDefault(m_ShopItems, m_HaveMaterials, finder, *IconBuilder());
    co_await SETTLE;
    m_itemScroll->SetVerticalNormalizedPosition(1);
    m_exchangeItemList->Show();
  } else if (category == CardMasterDTO::MASTER_NAME) {
    m_currentState = State::CHARACTER_LIST;
    co_await m_characterList->Setup(m_ShopItems, &finder, IconBuilder(), {});
    m_targetingGachaCharacterScroll->SetVerticalNormalizedPosition(1);
    m_characterList->Show();
  } else {
    m_currentState = State::INVALID;
  }
  if (callback) callback();
}

void EventItemManager::ChangeCardSelectPage(const std::string& characterCode) {
  m_currentState = State::EXCHANGE_ITEM_LIST;
  // The character list stays in view until the card rows are made and the pause is over; only then
  // does the callback swap the two lists.
  StartTask(CreateCardSelectPage(characterCode, Bind(this, [this] {
                                   m_characterList->Hide();
                                   m_exchangeItemList->Show();
                                 })));
}

Task EventItemManager::CreateCardSelectPage(std::string characterCode, Action<> callback) {
  const auto& login = GetProxy<UserProxy>().LoginInfo();
  // Without a login record the player counts as owning no cards, and the rows are still made.
  m_exchangeItemList->CreateExchangeItemForCharacter(characterCode, m_ShopItems, m_HaveMaterials,
                                                     login ? login->Cards() : std::vector<Shared<CardDTO>>{},
                                                     GetProxy<MasterProxy>(), *IconBuilder(), AssetsBinder());
  co_await SETTLE;
  m_itemScroll->SetVerticalNormalizedPosition(1);
  if (callback) callback();
}

void EventItemManager::BackCharacterSelectPage() {
  m_currentState = State::CHARACTER_LIST;
  m_exchangeItemList->Hide();
  m_characterList->Show();
}

void EventItemManager::OpenCardDetailDialog(const Shared<CardMasterDTO>& cardMaster) {
  // Each opening works on a new copy, so the template dialog itself stays unused and ready for the
  // next one.
  Clone(m_cardDetailDialog, GetObject())->Open(cardMaster);
}

void EventItemManager::OnBack() {
  // The plain rows and one character's cards share the EXCHANGE_ITEM_LIST state, so the list's
  // mode is needed to tell them apart. Only the cards go back to the characters; the plain rows,
  // the character list and an invalid state leave the scene.
  if (m_currentState == State::EXCHANGE_ITEM_LIST &&
      m_exchangeItemList->ShopMode() == EventItemExchangeItemList::Mode::CHARACTER) {
    return BackCharacterSelectPage();
  }
  DispatchViewEvent(SceneEvent::ReturnScene);
}

// The code is taken by value because the task goes on after the event that started it has
// returned, when a reference to its string could be gone.
Task EventItemManager::Exchange(std::string shopItemCode, int count) {
  // Held in the task's own frame, so it covers the request and also the wait for the confirmation
  // to close.
  const LoadingViewHold loading = HoldLoadingView();
  const auto exchanged = co_await GetProxy<EventProxy>().RequestExchange(shopItemCode, count);
  if (!exchanged) co_return;  // the root has told the player; nothing was exchanged
  const EventShopExchangeDTO& result = **exchanged;

  for (const auto& [itemCode, quantity] : result.UsedMaterials()) {
    for (const auto& held : m_HaveMaterials) {
      // The quantity replaces the held count and is not subtracted from it: an entry of 20 sets
      // the item to 20, whatever it was before.
      if (held->ItemMaster() && held->ItemMaster()->Code() == itemCode) held->SetQuantity(quantity);
    }
    if (const auto node = m_MaterialTextDic.find(itemCode); node != m_MaterialTextDic.end())
      node->second->UpdateQuantity(quantity);
  }
  // The held counts must be up to date by now, because the rows compare their prices with them.
  m_exchangeItemList->UpdateShopItemInfo(result, m_HaveMaterials);
  const int remain = m_exchangeItemList->UpdateRemainExchangeCount(result);
  // The page's own shop items get the new total as well, since the card rows are built from them
  // again whenever a character is chosen.
  for (const auto& item : m_ShopItems) {
    if (item->ShopItem() && item->ShopItem()->Code() == result.ShopItem()->Code())
      item->ExchangedCount = result.ExchangeCount();
  }

  // The exchange is already done and the lists updated here, so a close that answers false only
  // leaves out the steps below.
  if (!co_await m_ConfirExchange->RequestClose()) co_return;
  m_ConfirExchange->MaterialReset();
  m_ConfirExchange->SetActive(false);

  m_CompExchange->SetUp(result.ShopItem()->Reward(), *IconBuilder(), count, remain,
                        [this](const RewardDTO& reward) { return GetCharaName(reward); });
  ExchangePostProcess(result);
}

// Only the character mode has a button to refresh. The button is worked out from m_ShopItems, so
// Exchange must have stored the new count there first.
void EventItemManager::ExchangePostProcess(const EventShopExchangeDTO& result) {
  if (m_exchangeItemList->ShopMode() != EventItemExchangeItemList::Mode::CHARACTER) return;
  const auto card = result.ShopItem()->Reward()->Reward().As<CardMasterDTO>();
  if (card && card->CharacterMaster())
    m_characterList->UpdateCharacterButton(card->CharacterMaster()->Code(), m_ShopItems);
}

std::string EventItemManager::GetCharaName(const RewardDTO& reward) {
  return RewardCharacterName(reward, GetProxy<MasterProxy>());
}

DESCRIBE(EventItemSubPageManager) { REQUIRED_FIELDS(m_Bg, m_EventItemManager, m_EventStoryManager); }

Task EventItemSubPageManager::SetBg(std::string textureName) {
  // The answer and the texture inside it are tested apart; if either is empty, the backdrop keeps
  // the picture it has.
  if (const auto texture = co_await AssetAnswer<Texture>(*this, textureName); texture && *texture)
    m_Bg->SetTexture(*texture);
}

void EventItemSubPageManager::ShowEventStory(std::vector<Shared<StoryDTO>> stories,
                                             std::map<std::string, int> haveStoryKeys, Action<> callback) {
  m_currentMode = Mode::EVENT_STORY;
  StartTask(m_EventStoryManager->Init(std::move(stories), std::move(haveStoryKeys), std::move(callback)));
}

void EventItemSubPageManager::ShowItemShop(Shared<EventItemDTO> record, ShopItems shopItems, bool isTicketCampaign,
                                           Action<> callback) {
  m_currentMode = Mode::ITEM_SHOP;
  StartTask(m_EventItemManager->Init(std::move(record), std::move(shopItems), isTicketCampaign, std::move(callback)));
}

void EventItemSubPageManager::OnBack() {
  // The exchange may have an inner page to return to, so it decides for itself; the story list
  // leaves the scene at once.
  if (m_currentMode == Mode::ITEM_SHOP) return m_EventItemManager->OnBack();
  DispatchViewEvent(SceneEvent::ReturnScene);
}

}  // namespace tunora
