/*
 * Serves item events in the sub scene in three steps: Gather requests the data and names the
 * assets, Build makes the manager from its template, and Show opens the story list or the
 * exchange. The record, the shop items and the manager are kept between the steps. A failed
 * request leaves no record, which HasRecord reports. A card exchange also needs the art of the
 * characters and of awakened cards.
 */
#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_item_dto.h"
#include "records/event/event_shop_dto.h"
#include "records/item/item_master_dto.h"
#include "records/story/story_chapter_dto.h"
#include "records/story/story_dto.h"
#include "records/story/story_master_dto.h"
#include "screens/events/common/event_sub_page.h"
#include "screens/events/item/event_item_manager.h"
#include "screens/events/item/story_terms.h"
#include "server/master/master_proxy.h"

// The item event in the event sub scene: its story list, or its exchange.
namespace tunora {

using LocalizationManager::GetText;

namespace {

using Page = EventProxy::EventSubPage;

/// Whether each story of the exchange may be taken yet, and the words that say what it waits for.
void SetStoryTerms(const ShopItems& shopItems, const StoryChapterDTO* chapter) {
  for (const auto& item : shopItems) {
    const Shared<RewardDTO>& reward = item->ShopItem()->Reward();
    if (reward->GainCategory() != StoryMasterDTO::MASTER_NAME) continue;
    // A story that waits for none can be taken at once, as the server allows.
    item->CanExchangeStory = true;
    const auto previousCode = PreviousStoryCode(reward->GainMasterCode());
    // With no earlier story, no chapter, or an earlier story that the chapter does not list, the
    // item stays exchangeable and gets no terms.
    if (!previousCode || !chapter) continue;
    const auto& stories = chapter->StoryList();
    const auto previous =
        std::ranges::find_if(stories, [&](const auto& story) { return story->StoryMaster()->Code() == *previousCode; });
    if (previous == stories.end()) continue;
    const int episode = (*previous)->StoryMaster()->Episode();
    // The lock of the earlier story decides: if that is episode 2 and still locked, this story
    // cannot be taken and its terms name episode 2. Episode 0 is worded as the prologue.
    item->CanExchangeStory = !(*previous)->IsLock();
    item->StoryExchangeTerms =
        GetText("event_sub_page/terms", episode == 0 ? GetText("common/prologue") : GetText("common/episode", episode));
  }
}

class ItemSub : public EventSubKind {
 public:
  Task Gather(EventSubPage& scene, Page page) override {
    EventProxy& events = scene.GetProxy<EventProxy>();
    const Shared<EventMasterDTO> event = events.EventMasterData();
    const auto record = co_await events.RequestEventItem(event->Code());
    if (!record) co_return;  // the root has told the player and leads away
    m_record = *record;

    // The story page ends here, before the shop is requested, as it shows no goods. Without a
    // chapter the scene is given no stories.
    if (page == Page::ItemStory) {
      scene.SetTitleText(LocalizationManager::GetText("common/event_story"));
      if (const auto& chapter = m_record->EventChapter()) scene.SetStories(chapter->StoryList());
      co_return;
    }
    scene.SetTitleText(LocalizationManager::GetText(scene.IsTicketCampaign() ? "event_sub_page/ticket_campaign"
                                                                             : "event_sub_page/item_exchange"));
    for (const auto& item : m_record->EventItems()) {
      if (item->EventItemData()) scene.AddAsset(item->EventItemData()->AssetBundleName());
    }
    const std::string& category = event->EventShopSpecificCategory();
    // An empty category asks for the event's whole shop, another one for the shop of that
    // category.
    const auto items = co_await (category.empty() ? events.RequestEventShop(event->Code())
                                                  : events.RequestSpecificCategoryEventShop(event->Code(), category));
    if (!items) {
      // Dropping the record makes HasRecord false, so a failed shop request ends like a failed
      // event request instead of leading to an exchange with no goods.
      m_record = nullptr;
      co_return;
    }
    m_shopItems = *items;
    // Rows whose master this copy of the tables lacks cannot be shown.
    std::erase_if(m_shopItems, [](const auto& item) { return !item->ShopItem() || !item->ShopItem()->Reward(); });
    // This loop and SetStoryTerms use the shop item and its reward without a test, so they must
    // come after the rows lacking either are erased.
    for (const auto& item : m_shopItems) scene.AddAsset(item->ShopItem()->Reward()->AssetName());
    SetStoryTerms(m_shopItems, m_record->EventChapter().Get());

    // The characters are shown only in a card exchange; the other categories have all their assets
    // by now.
    if (category != CardMasterDTO::MASTER_NAME) co_return;
    MasterProxy& masters = scene.GetProxy<MasterProxy>();
    auto characters = masters.FindMasters<CharacterMasterDTO>("is_gettable", "1");
    // Characters with the same index stay in the order in which they were found.
    std::ranges::stable_sort(characters, {}, &CharacterMasterDTO::OrderIndex);
    for (const auto& character : characters) scene.AddAsset(character->CharacterCardAssetBundleName());
    for (const auto& item : m_shopItems) {
      const auto card = item->ShopItem()->Reward()->Reward().As<CardMasterDTO>();
      // The loop above has added the reward's own asset; a card with an awakened picture needs
      // this second one.
      if (card && card->HasAwakeFileName()) scene.AddAsset(card->AssetBundleAwakeName());
    }
  }

  bool HasRecord() const override { return static_cast<bool>(m_record); }

  Task Build(EventSubPage& scene, Page) override {
    if (const auto prefab = co_await scene.LoadManagerTemplate())
      m_manager = scene.CreateManager<EventItemSubPageManager>(*prefab);
    if (!m_manager) co_return;
    // Reads m_record without a test, so Build may run only after a Gather that left a record.
    co_await m_manager->SetBg(m_record->EventMasterData()->OtherTextureName());
  }

  void Show(EventSubPage& scene, Page page, Action<> done) override {
    // With no manager the callback still runs, so that a caller waiting for the page is not left
    // waiting.
    if (!m_manager) return done();
    if (page == Page::ItemStory)
      return m_manager->ShowEventStory(scene.Stories(), m_record->StoryKeys(), std::move(done));
    m_manager->ShowItemShop(m_record, m_shopItems, scene.IsTicketCampaign(), std::move(done));
  }

  Action<> Back(EventSubPage& scene) override {
    // The manager is looked up when the action runs, not when it is made, so the action may be
    // handed out before Build and then does nothing until a manager exists.
    return Bind(&scene, [this] {
      if (m_manager) m_manager->OnBack();
    });
  }

 private:
  Shared<EventItemDTO> m_record;
  ShopItems m_shopItems;
  Ref<EventItemSubPageManager> m_manager;
};

const EventSubKind::Registration ITEM_SUB{EventMasterDTO::Types::ITEM, [] { return std::make_unique<ItemSub>(); }};

}  // namespace
}  // namespace tunora
