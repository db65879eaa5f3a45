/*
 * Draws the rows of the exchange: how often an item may still be taken, its price against what is
 * held, and the reward. The base node does the shared part; one subclass adds a general reward
 * with its story terms, the other a card with its pictures and extras. Setup gathers the reasons
 * against an exchange in m_cantExchange and sets the button from it last. After an exchange the
 * update methods redo the prices and the count on the same row, without building it again.
 */
#include "screens/events/item/event_product_nodes.h"

#include "engine/graphics/sprite.h"
#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "records/card/card_node_master_dto.h"
#include "records/event/event_shop_dto.h"
#include "records/item/item_master_dto.h"
#include "records/story/story_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/cards/info/card_info_icon_settings.h"
#include "screens/events/common/event_sub_page.h"
#include "screens/events/item/exchange_pop_ups.h"
#include "server/master/master_finder.h"

namespace tunora {
namespace {

constexpr char SHORTAGE_COLOR[] = "#d9035e";
constexpr Color ENOUGH_OUTLINE = Color::FromBytes(0x33, 0x33, 0x33);
/// The slot's text goes after the icon, so that it draws over it.
constexpr int TEXT_ON_TOP = 100;

// Null when nothing with that code is held. The result points into the caller's list, so it may be
// used only while that list is unchanged.
const Shared<MaterialInfo>* HeldOf(const MaterialInfos& materials, const std::string& code) {
  const auto held = std::ranges::find_if(materials, [&](const Shared<MaterialInfo>& material) {
    return material->ItemMaster() && material->ItemMaster()->Code() == code;
  });
  return held == materials.end() ? nullptr : &*held;
}

}  // namespace

DESCRIBE(EventProductNodeBase) {
  REQUIRED_FIELDS(m_CanExchangeCount, m_RequiredItems, m_Exchange, m_DisableExchange);
  ACTIONS(OnConfirExchange);
}

std::string EventProductNodeBase::ShopItemCode() const { return m_ShopItem->ShopItem()->Code(); }

void EventProductNodeBase::Setup(const Shared<EventShopItemDTO>& shopItem, const MaterialInfos& materials,
                                 UIIconBuilder& builder) {
  // Cleared first because the two steps below only ever set it: a row that is set up again would
  // otherwise stay blocked by its former item.
  m_cantExchange = false;
  m_ShopItem = shopItem;
  // A bar that is separate from count and cost. It is kept because later price updates must
  // respect it too.
  m_acquiredItemeFlag = !shopItem->CanExchange;
  SetActive(true);
  SetupRemainExchangeCount();
  SetupNeedItems(materials, builder);
  SetExchangeState(!m_cantExchange);
}

void EventProductNodeBase::SetupRemainExchangeCount() {
  const auto& shop = *m_ShopItem->ShopItem();
  // A limit of 5 with 3 exchanges done leaves 2.
  m_RemainExchangeCount = shop.ExchangeLimit() - m_ShopItem->ExchangedCount;
  if (m_RemainExchangeCount < 1) {
    if (shop.ViewType() == EventShopMasterDTO::ListViewType::DISPOSABLE) return;
    m_CanExchangeCount->SetText("0");
    m_cantExchange = true;
  } else if (m_acquiredItemeFlag) {
    // Exchanges are left here, but the item is barred, so the row shows 0 rather than a number
    // that cannot be used.
    m_CanExchangeCount->SetText("0");
    m_cantExchange = true;
  } else {
    m_CanExchangeCount->SetText(std::to_string(m_RemainExchangeCount));
  }
}

bool EventProductNodeBase::ShowCost(Text& text, int needed, int held) {
  // Holding exactly the price is enough: for a price of 10, 10 held is not short, while 9 held
  // gives the shortage colour and a white outline. The result is true when short.
  const bool isShort = held < needed;
  text.SetText(isShort ? fmt::format("<color={}>×{}</color>", SHORTAGE_COLOR, needed) : "×" + std::to_string(needed));
  text.SetOutlineColor(isShort ? Color::WHITE : ENOUGH_OUTLINE);
  return isShort;
}

void EventProductNodeBase::SetupNeedItems(const MaterialInfos& materials, UIIconBuilder& builder) {
  m_CostTextList.clear();
  const auto slots = m_RequiredItems->Children();
  // All slots are hidden first, since an item may need fewer materials than there are slots, and a
  // reused row may show those of its former item.
  for (const auto& slot : slots) slot->SetActive(false);
  const auto& needed = m_ShopItem->Materials();
  for (size_t i = 0; i < needed.size() && i < slots.size(); ++i) {
    if (!needed[i].item) continue;
    const Ref<GameObject>& slot = slots[i];
    slot->SetActive(true);
    const Ref<Text> text = slot->GetComponentInChildren<Text>(Search::IncludeInactive);
    // Clears the icon of an earlier setup but spares the text, which belongs to the slot and is
    // used again.
    for (const auto& child : slot->Children()) {
      if (child != text->GetObject()) child->Destroy();
    }
    builder.CreateItem(slot, needed[i].item, UIIconBuilder::NO_COUNT, SizeType::SIZE_M);
    text->GetObject()->SetSiblingIndex(TEXT_ON_TOP);
    // A material that the player holds none of has no entry: it counts as none held.
    const auto* held = HeldOf(materials, needed[i].item->Code());
    // One short material blocks the whole exchange; a later one that is affordable does not lift
    // the block.
    if (ShowCost(*text, needed[i].quantity, held ? (*held)->Quantity() : 0)) m_cantExchange = true;
    // Code and text are kept together so that UpdateShopItemInfo can redo this price without
    // touching the icon.
    m_CostTextList.emplace_back(needed[i].item->Code(), text);
  }
}

// The list is read as everything now held, not just what was spent: a material missing from it
// counts as 0, so passing only the spent ones would mark the others as short.
void EventProductNodeBase::UpdateShopItemInfo(const MaterialInfos& usedMaterials) {
  bool canAfford = true;
  for (const auto& [code, text] : m_CostTextList) {
    const auto* held = HeldOf(usedMaterials, code);
    const auto& needed = m_ShopItem->Materials();
    const auto material =
        std::ranges::find_if(needed, [&](const auto& entry) { return entry.item && entry.item->Code() == code; });
    if (material == needed.end()) continue;
    if (ShowCost(*text, material->quantity, held ? (*held)->Quantity() : 0)) canAfford = false;
  }
  m_cantExchange = !canAfford;
  // Price, remaining count and bar must all allow it. EventItemManager updates prices before
  // counts, so the count here can still be the one from before the exchange;
  // UpdateRemainExchangeCount then turns the button off if that was the last.
  SetExchangeState(canAfford && m_RemainExchangeCount > 0 && !m_acquiredItemeFlag);
}

int EventProductNodeBase::UpdateRemainExchangeCount(int exchangeCount) {
  const auto& shop = *m_ShopItem->ShopItem();
  // The argument is the total done so far, not the number just exchanged: with a limit of 5, a
  // total of 4 leaves 1.
  m_RemainExchangeCount = shop.ExchangeLimit() - exchangeCount;
  if (m_RemainExchangeCount < 1) {
    if (shop.ViewType() == EventShopMasterDTO::ListViewType::DISPOSABLE) {
      // A used-up disposable row disappears, while the other kinds stay in view with 0 and a
      // blocked button. Both report 0, even if the total has gone past the limit.
      SetActive(false);
    } else {
      m_CanExchangeCount->SetText("0");
      SetExchangeState(false);
    }
    return 0;
  }
  m_CanExchangeCount->SetText(std::to_string(m_RemainExchangeCount));
  return m_RemainExchangeCount;
}

void EventProductNodeBase::SetExchangeState(bool canExchange) {
  m_Exchange->SetInteractable(canExchange);
  m_DisableExchange->SetActive(!canExchange);
}

void EventProductNodeBase::OnConfirExchange() {
  PlaySe(SE::COM_OK_S);
  // Nothing is exchanged yet: the page opens its confirmation with this item and the count that is
  // left.
  DispatchViewEvent(EventSubMessage::ConfirExchange, m_ShopItem, m_RemainExchangeCount);
}

DESCRIBE(EventProductNode) {
  REQUIRED_FIELDS(m_ItemIconParent, m_ItemName, m_CanExchangeLabel, m_CantExchangeLabel, m_DisableExchangeStory);
}

void EventProductNode::Setup(const Shared<EventShopItemDTO>& shopItem, const MaterialInfos& materials,
                             IMasterFinder& finder, UIIconBuilder& builder) {
  EventProductNodeBase::Setup(shopItem, materials, builder);
  const Shared<RewardDTO>& reward = shopItem->ShopItem()->Reward();
  // A row that is set up again would otherwise keep the former icon beside the new one.
  m_ItemIconParent->DestroyChildren();
  builder.CreateIcon(m_ItemIconParent, reward, reward->IconGainQuantity());
  m_ItemName->SetText(ExchangeRewardName(*reward, finder));
  const bool isStory = reward->MasterType() == RewardDTO::Type::STORY;
  // A story that still waits for another is covered apart from the button state, which knows only
  // count, cost and bar.
  m_DisableExchangeStory->SetActive(isStory && !shopItem->CanExchangeStory);
  if (isStory) {
    // The search includes inactive objects because the line above may just have hidden the cover
    // that holds the text.
    if (const auto terms = m_DisableExchangeStory->GetComponentInChildren<Text>(Search::IncludeInactive))
      terms->SetText(shopItem->StoryExchangeTerms);
  }
}

void EventProductNode::UpdateShopItemInfo(const MaterialInfos& usedMaterials, int episode) {
  EventProductNodeBase::UpdateShopItemInfo(usedMaterials);
  // An episode of -1 means that no story is to be opened, so only the prices change.
  if (episode == -1) return;
  const Shared<RewardDTO>& reward = m_ShopItem->ShopItem()->Reward();
  if (reward->GainCategory() != StoryMasterDTO::MASTER_NAME) return;
  const auto story = reward->Reward().As<StoryMasterDTO>();
  // Opens the story that follows the given episode: with 3, the row of episode 4 loses its cover
  // and the others keep theirs.
  if (story && story->Episode() == episode + 1) m_DisableExchangeStory->SetActive(false);
}

void EventProductNode::SetExchangeState(bool canExchange) {
  EventProductNodeBase::SetExchangeState(canExchange);
  m_CanExchangeLabel->SetActive(canExchange);
  // This label follows the bar, not the button: a row that is merely short of materials shows
  // neither label.
  m_CantExchangeLabel->SetActive(m_acquiredItemeFlag);
}

DESCRIBE(EventCharacterProductNode) {
  REQUIRED_FIELDS(m_status, m_rarityIcons, m_rarityIcon, m_name, m_beforeCardObj, m_beforeImage, m_afterCardObj,
                  m_afterImage, m_noAwakeCardObj, m_noAwakeImage, m_story, m_voice, m_charaCostume, m_chibiCostume);
  ACTIONS(OnDetailButton);
}

void EventCharacterProductNode::Setup(const Shared<EventShopItemDTO>& shopItem, const MaterialInfos& materials,
                                      const std::vector<Shared<CardDTO>>& cards, IMasterFinder& finder,
                                      UIIconBuilder& builder, const Shared<IAssetsBinder>& binder) {
  EventProductNodeBase::Setup(shopItem, materials, builder);
  m_cardMaster = shopItem->ShopItem()->Reward()->Reward().As<CardMasterDTO>();
  // The steps below all read the card, so a reward that is not a card ends here with only count
  // and price filled in.
  if (!m_cardMaster) return;
  SetupStatus(cards);
  SetupTitle();
  SetupCardImage(binder);
  SetupCardAdditionalInfo(finder);
}

void EventCharacterProductNode::SetupStatus(const std::vector<Shared<CardDTO>>& cards) {
  const auto owned = std::ranges::find_if(cards, [&](const Shared<CardDTO>& card) {
    return card->CardMaster() && card->CardMaster()->Code() == m_cardMaster->Code();
  });
  // A card that the player does not own leaves the status text as it was. For an owned one, 2
  // limit breaks out of 4 read "2/4".
  if (owned == cards.end()) return;
  m_status->SetText(fmt::format("{0}/{1}", (*owned)->LimitBreak(), m_cardMaster->LimitBreakMax()));
}

void EventCharacterProductNode::SetupTitle() {
  const int rarity = static_cast<int>(m_cardMaster->Rarity());
  // Rarities count from 1 and the icons from 0, so rarity 1 takes the first icon. A rarity outside
  // the list keeps the present sprite.
  if (rarity >= 1 && rarity <= std::ssize(m_rarityIcons)) m_rarityIcon->SetSprite(m_rarityIcons[rarity - 1]);
  m_name->SetText(m_cardMaster->Title());
}

void EventCharacterProductNode::LoadInto(const Shared<IAssetsBinder>& binder, const std::string& name,
                                         const Ref<Image>& image) {
  // The picture may come after this call has returned, so the image reference is copied into the
  // callback and tested there along with the picture.
  binder->LoadAssetAsync<Sprite>(name, Bind(this, [image](const Shared<Sprite>& picture) {
                                   if (picture && image) image->SetSprite(picture);
                                 }));
}

void EventCharacterProductNode::SetupCardImage(const Shared<IAssetsBinder>& binder) {
  // Either the pair of normal and awakened pictures or the single picture shows, never both. The
  // normal picture is used in both cases, only in a different image.
  const bool hasAwake = m_cardMaster->HasAwakeFileName();
  m_beforeCardObj->SetActive(hasAwake);
  m_afterCardObj->SetActive(hasAwake);
  m_noAwakeCardObj->SetActive(!hasAwake);
  if (hasAwake) {
    LoadInto(binder, m_cardMaster->SmallTextureNormalName(), m_beforeImage);
    LoadInto(binder, m_cardMaster->SmallTextureAwakeName(), m_afterImage);
  } else {
    LoadInto(binder, m_cardMaster->SmallTextureNormalName(), m_noAwakeImage);
  }
}

void EventCharacterProductNode::SetupCardAdditionalInfo(IMasterFinder& finder) {
  const auto nodes = finder.FindMasters<CardNodeMasterDTO>("card_node_code", m_cardMaster->CardNodeCode());
  CardInfoIconSettings gains;
  // The action refers to the local gains, so it may run only while this method does.
  gains.Setup(&nodes, [&] {
    m_story->SetActive(gains.IsGainStory);
    m_voice->SetActive(gains.IsGainVoice);
    m_charaCostume->SetActive(gains.IsGainLive2DCostume);
    m_chibiCostume->SetActive(gains.IsGainChibiCostume);
  });
}

void EventCharacterProductNode::OnDetailButton() {
  PlaySe(SE::COM_OK);
  // EventItemManager handles this event and opens the dialog; the node only says which card was
  // meant.
  DispatchViewEvent(EventSubMessage::OpenCardDetailDialog, m_cardMaster);
}

}  // namespace tunora
