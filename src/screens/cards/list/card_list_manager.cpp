/*
 * Fills a scrolling grid with card icons over several frames and keeps pictures only around the
 * visible part. SetData stops a fill that is still running and starts CoCreate, which empties the
 * grid and then puts back or makes one icon after another in the list's order. A separate task
 * then runs onIconLoadUpdate, which decides for each active icon whether its picture is loaded or
 * dropped. Icons outlive the rebuilds in m_IconList and are found again by card ID.
 */
#include "screens/cards/list/card_list_manager.h"

#include "engine/widgets/layout_group.h"
#include "foundation/utils/utils.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/deck/deck_dto.h"
#include "records/user/login_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/paging/slide.h"

namespace tunora {
namespace {

constexpr size_t ICONS_PER_FRAME = 10;
constexpr float ICON_SCALE = 1.1f;  // a factor

}  // namespace

DESCRIBE(CardListManager) {
  REQUIRED_FIELDS(m_Slide, m_ScrollViewRect, m_ContentRect, m_CardListHeader, m_emptyText);
  ACTIONS(onIconLoadUpdate);
}

void CardListManager::OnStart() {
  // The tutorial waits for this flag through IsSlideInAnimation. Once set, it stays set.
  m_Slide->onRightIn(Bind(this, [this] { m_IsSlideInAnimetion = true; }));
}

void CardListManager::SetData(std::vector<Shared<CardDTO>> cards, const Ref<GameObject>& dialogParent,
                              Shared<SortParamDTO> sortParam, CardSortDialog::FilterDic filterDic, int totalCards,
                              Shared<Sprite> specialEventSpSprite) {
  m_specialEventSpSprite = std::move(specialEventSpSprite);
  m_sortParam = sortParam;
  m_CardListHeader->Setup(dialogParent, sortParam, std::move(filterDic));
  m_CardListHeader->SetNumber(totalCards);
  m_CardListHeader->SetSortOrder(sortParam->SortOrder());
  // Has to look at the list before it is moved into the task below.
  m_emptyText->SetActive(cards.empty());
  // Both are stopped before the new fill starts: an old fill would go on placing icons of the
  // former list among the new ones, and an old picture pass could run on a half-filled grid.
  m_createTask.Stop();
  m_iconLoadTask.Stop();
  m_createTask = StartTask(CoCreate(std::move(cards)));
}

void CardListManager::SetSortApply(CardSortDialog::Apply apply) { m_CardListHeader->SetSortApply(std::move(apply)); }

// The list is taken by value so that the coroutine owns it across its waits.
Task CardListManager::CoCreate(std::vector<Shared<CardDTO>> cards) {
  // Old icons are parked under the page, out of the grid. Putting them back one by one is what
  // gives the grid its new order.
  for (const Ref<SceneCardIcon>& icon : m_IconList) {
    icon->SetActive(false);
    icon->Owner().SetParent(GetObject());
  }
  const Shared<LoginDTO> login = GetProxy<UserProxy>().LoginInfo();
  // The proxy's index is one less than the matching DeckIndex: 0 stands for deck 1.
  const int mainDeckIndex = GetProxy<DeckProxy>().GetOrderIndex(GetProxy<UserProxy>()) + 1;
  std::vector<int64_t> mainDeck;
  for (const Shared<DeckDTO>& deck : login->Decks()) {
    if (deck->DeckIndex() != mainDeckIndex) continue;
    for (const Shared<CardDTO>& member : deck->Cards()) {
      if (member) mainDeck.push_back(member->ID());
    }
  }

  // A new list starts at its top; the horizontal position is kept.
  m_ContentRect->SetAnchoredPosition({m_ContentRect->AnchoredPosition().x, 0});
  co_await NextFrame{};
  for (size_t i = 0; i < cards.size(); ++i) {
    const Shared<CardDTO>& card = cards[i];
    if (!card || card->ID() == 0) continue;
    if (const Ref<SceneCardIcon> icon = FindIcon(card->ID())) {
      icon->Owner().SetParent(m_ContentRect->GetObject());
      // Set again after the change of parent, so that a reused icon sits and scales like a new
      // one.
      icon->GetTransform().SetLocalPosition({0, 0, 0});
      icon->GetTransform().SetLocalScale({ICON_SCALE, ICON_SCALE, 1});
      icon->SetActive(true);
    } else {
      const Ref<SceneCardIcon> created = CreateSceneCardIcon(card);
      m_IconList.push_back(created);
      if (card->CardMaster()->Code() == TutorialCardCode) m_TutorialObj = created;
      // A member of the main deck shows its deck mark in place of the new mark.
      if (std::ranges::find(mainDeck, card->ID()) != mainDeck.end()) {
        created->ShowOrder(true);
        created->ShowNew(false);
      }
    }
    // Waits after indexes 0, 10, 20 and so on, so 25 cards take three waits, the first after a
    // single icon. A skipped entry never reaches this line.
    if (i % ICONS_PER_FRAME == 0) co_await NextFrame{};
  }
  // Once: a later rebuild, as after a change of direction, must not replay what this one was for.
  Utils::Call(std::exchange(m_createdCallback, {}));
  m_IsCreateData = true;
  // A task of its own, so that whoever waits on Rebuild does not wait for the pictures too.
  m_iconLoadTask = StartTask(KeepPicturesInView());
}

// Once the grid has laid the icons out.
Task CardListManager::KeepPicturesInView() {
  co_await NextFrame{};
  onIconLoadUpdate();
}

Ref<SceneCardIcon> CardListManager::CreateSceneCardIcon(const Shared<CardDTO>& card) {
  const Ref<SceneCardIcon> icon =
      IconBuilder()->CreateCardM(m_ContentRect->GetObject(), card, true, true, SceneCardIcon::Mode::CARD110);
  icon->GetTransform().SetLocalScale({ICON_SCALE, ICON_SCALE, 1});
  const auto open = [this, icon = Ref<SceneCardIcon>(icon)] { DispatchViewEvent(GotoCardDetailEvent, icon); };
  icon->SetOnClick(Bind(this, open));
  icon->SetOnLongPressed(Bind(this, open));
  icon->ShowSp(SceneCardIconSp::Mode::TOP, m_specialEventSpSprite, GetProxy<CardProxy>().GetServerTime());
  return icon;
}

// Searches all the icons made so far, parked ones included, and gives null for a card that has
// none yet.
Ref<SceneCardIcon> CardListManager::FindIcon(int64_t cardId) const {
  const auto found =
      std::ranges::find_if(m_IconList, [&](const Ref<SceneCardIcon>& icon) { return icon->CardDTO()->ID() == cardId; });
  return found == m_IconList.end() ? nullptr : *found;
}

Ref<GameObject> CardListManager::TutorialObj() const { return m_TutorialObj ? m_TutorialObj->GetObject() : nullptr; }

void CardListManager::SlideIn() {
  // Once the page is back in place, the pictures are checked again for what is now in view.
  m_Slide->onRightIn(Bind(this, [this] { onIconLoadUpdate(); }));
}

void CardListManager::SlideOut() { m_Slide->onRightOut(); }

void CardListManager::UpdateCard(const Shared<CardDTO>& card) {
  if (!card) return;
  // A card without an icon needs nothing here, as the next fill that includes it makes one.
  if (const Ref<SceneCardIcon> icon = FindIcon(card->ID())) icon->UpdateIcon(AssetsBinder());
}

void CardListManager::onIconLoadUpdate() {
  // Until the first SetData there is no sort to take the icons' text from.
  if (!m_sortParam) return;
  const float cellHeight = m_ContentRect->GetComponent<GridLayout>()->CellSize().y;
  const float contentY = m_ContentRect->AnchoredPosition().y;
  const float viewHeight = m_ScrollViewRect->Size().y;
  for (const Ref<SceneCardIcon>& icon : m_IconList) {
    if (!icon->IsActiveSelf()) continue;
    const float y = icon->GetTransform().AnchoredPosition().y;
    // Positions run downwards as negative y, with one cell of margin at both ends. With cells of
    // 200, a view of 1000 and contentY 600, an icon at -300 gives 100 in the first test and is
    // dropped above, one at -500 is kept, and one at -1900 gives -100 in the second test and is
    // dropped below.
    if (y + contentY - cellHeight > 0 || viewHeight + y + contentY + cellHeight < 0) {
      icon->DeleteCardTexture();
      continue;
    }
    icon->LoadCardTexture(AssetsBinder());
    // The text is the value that the list is sorted by, so it is written anew in case the sort has
    // changed since the icon was made.
    icon->SetText(icon->CardDTO()->SortedCardParam(m_sortParam->Sort()));
  }
}

}  // namespace tunora
