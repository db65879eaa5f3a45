/*
 * Builds and updates the two lists of an event exchange: the reward rows and the character buttons
 * that lead to a card selection. Filling the row list records its mode, clears the old rows,
 * filters and sorts the items and makes one row for each. Later updates read that mode to pick the
 * row vector they walk, so a list has to be filled before an exchange result is applied to it. The
 * character list first gathers the codes that still have a showable card, then builds its buttons
 * over several frames and greys those without one.
 */
#include "screens/events/item/exchange_lists.h"

#include "records/card/card_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_shop_dto.h"
#include "records/story/story_master_dto.h"
#include "scenes/icons/character_icons.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/events/common/event_sub_page.h"
#include "screens/events/item/event_product_nodes.h"
#include "server/master/master_finder.h"

namespace tunora {
namespace {

constexpr int BUTTONS_PER_FRAME = 10;

// Hides through the canvas group and leaves the object active. Alpha changes only the look, so the
// other two flags are switched as well; without them an invisible list would still take taps.
void SetShown(Component& view, bool isShown) {
  const Ref<CanvasGroup> group = view.GetComponent<CanvasGroup>();
  group->SetAlpha(isShown ? 1 : 0);
  group->SetInteractable(isShown);
  group->SetBlocksRaycasts(isShown);
}

/// The character whose card a row gives; empty for a row of anything else.
std::string CardCharacterCode(const EventShopItemDTO& item) {
  // The shop item is read without a check, so callers test it for null first. A reward that is not
  // a card makes the cast null and gives the empty code.
  const auto card = item.ShopItem()->Reward()->Reward().As<CardMasterDTO>();
  return card && card->CharacterMaster() ? card->CharacterMaster()->Code() : "";
}

}  // namespace

DESCRIBE(EventItemExchangeItemList) {
  REQUIRED_FIELDS(m_ProductNode, m_characterProductNodePrefab, m_contentBase, m_noProductImage);
}

// Entries without a shop item must go before the sort, because the sort reads OrderIndex through
// it. With orders 2, 1, 2 the item of order 1 comes first and the two of order 2 stay as they were
// given.
ShopItems EventItemExchangeItemList::Showable(ShopItems items) {
  std::erase_if(items, [](const auto& item) { return !item->ShopItem() || !item->IsShowable(); });
  std::ranges::stable_sort(items, {}, [](const auto& item) { return item->ShopItem()->OrderIndex(); });
  return items;
}

// Empties both vectors whatever the mode, so none of them keeps a row that is destroyed below.
void EventItemExchangeItemList::DestroyAllContents() {
  m_ShopNodeList.clear();
  m_characterProductNodeList.clear();
  for (const auto& child : m_contentBase->Children()) {
    // The template row may sit among the children and is spared, because
    // CreateExchangeItemForDefault clones it on the next fill.
    if (child != m_ProductNode) child->Destroy();
  }
}

void EventItemExchangeItemList::CreateExchangeItemForDefault(const ShopItems& shopItems, const MaterialInfos& materials,
                                                             IMasterFinder& finder, UIIconBuilder& builder) {
  m_mode = Mode::DEFAULT;
  DestroyAllContents();
  m_ShopItems = Showable(shopItems);
  for (const auto& item : m_ShopItems) {
    const Ref<EventProductNode> row = m_ProductNode->Clone(m_contentBase)->GetComponent<EventProductNode>();
    row->Setup(item, materials, finder, builder);
    m_ShopNodeList.push_back(row);
  }
  m_noProductImage->SetActive(m_ShopNodeList.empty());
}

void EventItemExchangeItemList::CreateExchangeItemForCharacter(const std::string& characterCode,
                                                               const ShopItems& shopItems,
                                                               const MaterialInfos& materials,
                                                               const std::vector<Shared<CardDTO>>& cards,
                                                               IMasterFinder& finder, UIIconBuilder& builder,
                                                               const Shared<IAssetsBinder>& binder) {
  m_mode = Mode::CHARACTER;
  DestroyAllContents();
  ShopItems ofCharacter;
  for (const auto& item : shopItems) {
    // The null test has to stand first, since CardCharacterCode reads the shop item. Rows of other
    // rewards give an empty code and so drop out for a real character code.
    if (item->ShopItem() && CardCharacterCode(*item) == characterCode) ofCharacter.push_back(item);
  }
  m_ShopItems = Showable(std::move(ofCharacter));
  for (const auto& item : m_ShopItems) {
    const Ref<EventCharacterProductNode> row = Clone(m_characterProductNodePrefab, m_contentBase);
    row->Setup(item, materials, cards, finder, builder, binder);
    m_characterProductNodeList.push_back(row);
  }
  m_noProductImage->SetActive(m_characterProductNodeList.empty());
}

void EventItemExchangeItemList::UpdateShopItemInfo(const EventShopExchangeDTO& result, const MaterialInfos& materials) {
  if (m_mode == Mode::CHARACTER) {
    for (const auto& row : m_characterProductNodeList) row->UpdateShopItemInfo(materials);
    return;
  }
  // Stays -1 unless the exchanged reward is a story whose record is found; with -1 the rows only
  // recheck their costs.
  int episode = -1;
  const Shared<RewardDTO>& reward = result.ShopItem()->Reward();
  if (reward->GainCategory() == StoryMasterDTO::MASTER_NAME) {
    if (const auto story = reward->Reward().As<StoryMasterDTO>()) episode = story->Episode();
  }
  for (const auto& row : m_ShopNodeList) row->UpdateShopItemInfo(materials, episode);
}

int EventItemExchangeItemList::UpdateRemainExchangeCount(const EventShopExchangeDTO& result) {
  const std::string& code = result.ShopItem()->Code();
  int remain = 0;
  // Generic because the two row vectors hold different types. It stops at the first row with the
  // exchanged code, and `remain` stays 0 if there is none.
  const auto update = [&](const auto& rows) {
    for (const auto& row : rows) {
      if (row->ShopItemCode() != code) continue;
      remain = row->UpdateRemainExchangeCount(result.ExchangeCount());
      return;
    }
  };
  if (m_mode == Mode::CHARACTER) {
    update(m_characterProductNodeList);
  } else {
    update(m_ShopNodeList);
  }
  // Must follow the row's update: a row may just have hidden itself at its limit, and the notice
  // for an empty list depends on that.
  CheckShowableProduct();
  return remain;
}

// Asks the rows themselves, since a hidden row stays in its vector. With three rows that have all
// hidden themselves the vector still has size 3, yet the notice appears.
void EventItemExchangeItemList::CheckShowableProduct() {
  const auto isShown = [](const auto& row) { return row->IsActiveSelf(); };
  const bool anyShown = m_mode == Mode::CHARACTER ? std::ranges::any_of(m_characterProductNodeList, isShown)
                                                  : std::ranges::any_of(m_ShopNodeList, isShown);
  m_noProductImage->SetActive(!anyShown);
}

void EventItemExchangeItemList::Show() { SetShown(*this, true); }

void EventItemExchangeItemList::Hide() { SetShown(*this, false); }

DESCRIBE(EventItemCharacterList) { REQUIRED_FIELDS(m_contentBase, m_cover); }

// The items and the builder are taken by value, so they outlive the caller's statement while the
// buttons are built. The finder is used only before the wait. The selectable codes must be ready
// before the first button, which is greyed or not by them.
Task EventItemCharacterList::Setup(ShopItems shopItems, IMasterFinder* finder, Ref<UIIconBuilder> builder,
                                   Action<> callback) {
  SetActive(true);
  FindCharacterMasters(*finder);
  UpdateSelectableCharacterCodes(shopItems);
  co_await CreateCharacterButton(std::move(builder), std::move(callback));
}

void EventItemCharacterList::FindCharacterMasters(IMasterFinder& finder) {
  m_characterMasters = finder.FindMasters<CharacterMasterDTO>("is_gettable", "1");
  std::ranges::stable_sort(m_characterMasters, {}, &CharacterMasterDTO::OrderIndex);
}

// Rebuilds the set from nothing, so a character whose last showable card is gone drops out.
// Several cards of one character give a single entry.
void EventItemCharacterList::UpdateSelectableCharacterCodes(const ShopItems& shopItems) {
  m_selectableCharacterCodes.clear();
  for (const auto& item : shopItems) {
    if (!item->ShopItem() || !item->IsShowable()) continue;
    if (std::string code = CardCharacterCode(*item); !code.empty()) m_selectableCharacterCodes.insert(std::move(code));
  }
}

bool EventItemCharacterList::IsSelectableCharacter(const std::string& characterCode) const {
  return m_selectableCharacterCodes.contains(characterCode);
}

Task EventItemCharacterList::CreateCharacterButton(Ref<UIIconBuilder> builder, Action<> callback) {
  int built = 0;
  for (const auto& master : m_characterMasters) {
    const Ref<CharacterListIcon4> button = builder->CreateCharacter4(m_contentBase, master);
    if (button) {
      // Stored before the selectable test, because CreateButtonGrayOut finds the button through
      // this map.
      m_characterButtons[master->Code()] = button;
      if (IsSelectableCharacter(master->Code())) {
        button->SetOnClick(Bind(this, [this, code = master->Code()] { OnCharacterButtonClick(code); }));
      } else {
        CreateButtonGrayOut(master->Code());
      }
    }
    // Counts characters, even one for which no button came back. With 25 characters it waits after
    // the 10th and the 20th, and the callback runs after the last.
    if (++built % BUTTONS_PER_FRAME == 0) co_await NextFrame{};
  }
  if (callback) callback();
}

void EventItemCharacterList::CreateButtonGrayOut(const std::string& characterCode) {
  const auto button = m_characterButtons.find(characterCode);
  if (button == m_characterButtons.end()) return;
  // The cover is cloned under the button, then centred and set to scale 1 relative to it. It is
  // activated by hand, so the template itself can stay inactive.
  const Ref<GameObject> cover = m_cover->Clone(button->second->GetObject());
  cover->GetTransform().SetLocalPosition(Vec3(0));
  cover->GetTransform().SetLocalScale(1);
  cover->SetActive(true);
}

void EventItemCharacterList::OnCharacterButtonClick(const std::string& characterCode) {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(EventSubMessage::ChangeCardSelectPage, characterCode);
}

// Expects the items as they stand after the exchange. If the character still has a showable card
// the button is left alone; otherwise its click handler is emptied and a cover is laid over it.
void EventItemCharacterList::UpdateCharacterButton(const std::string& characterCode, const ShopItems& shopItems) {
  UpdateSelectableCharacterCodes(shopItems);
  if (IsSelectableCharacter(characterCode)) return;
  const auto button = m_characterButtons.find(characterCode);
  if (button == m_characterButtons.end()) return;
  button->second->SetOnClick({});
  CreateButtonGrayOut(characterCode);
}

void EventItemCharacterList::Show() { SetShown(*this, true); }

void EventItemCharacterList::Hide() { SetShown(*this, false); }

}  // namespace tunora
