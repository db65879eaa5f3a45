/*
 * Shows the series decks as rows and can fill them from the player's cards. Rows are built from
 * the deck proxy's editable decks, and each row then draws its cards in its own task, adding the
 * feel type arrows last. A recommendation changes the proxy's decks first and then rebuilds the
 * whole list, so rows are replaced and not patched. Taps leave as view events, and whoever handles
 * them changes the page. The special event sprite has to be stored before rows are built, since
 * they take it from the page.
 */
#include "screens/events/series/select_supporter/select_supporter_page.h"

#include "engine/animation/animator.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "proxies/card/card_proxy.h"
#include "proxies/deck/deck_proxy.h"
#include "proxies/event/event_proxy.h"
#include "proxies/series/series_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "records/series/series_deck_dto.h"
#include "records/series/series_dto.h"
#include "records/user/login_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/paging/slide.h"
#include "screens/events/series/select_supporter/effect_values_header.h"
#include "screens/events/series/select_supporter/supporter_recommend.h"

namespace tunora {
namespace {

constexpr char DESCRIPTION_STATE[] = "DescriptionLineFadeInOut";
constexpr char CARD_ICON_NAME[] = "card_icon";

// The search takes in inactive children, because a button hidden under a card could not be found
// again to be shown. A slot without such a button is left as it is.
void ShowEmptyButton(const Ref<GameObject>& slot, bool isShown) {
  if (const Ref<GameObject> button = slot->Find("EmptyButton", Search::IncludeInactive)) button->SetActive(isShown);
}

// Icons are told from the slot's other children by name alone, so the prefix given in SetCardIcon
// must stay the same as the one searched here; the empty button has to survive.
void DestroyCardIcons(const Ref<GameObject>& slot) {
  for (const Ref<GameObject>& child : slot->Children()) {
    if (child->Name().find(CARD_ICON_NAME) != std::string::npos) child->Destroy();
  }
}

}  // namespace

DESCRIBE(SelectSupporterListItem) {
  REQUIRED_FIELDS(m_IconParents, m_FrameSprites, m_FrameImage, m_TypeSprites, m_OderTypeImage, m_TotalText,
                  m_cardArrowPrefab);
  ACTIONS(OnClick);
}

void SelectSupporterListItem::SetDeck(Shared<DeckDTO> deck, int64_t serverTime, const Ref<UIIconBuilder>& iconBuilder,
                                      Shared<Sprite> specialEventSpSprite) {
  m_SpecialEventSpSprite = std::move(specialEventSpSprite);
  m_Deck = std::move(deck);
  m_TotalText->SetText(std::to_string(m_Deck->TotalSpirit() + m_Deck->TotalAura() + m_Deck->TotalPassion()));
  // Feel types start at 1 and the sprite lists at 0. A type of 0 wraps to the largest size_t,
  // fails both range checks below and leaves the sprites as they are.
  const auto type = static_cast<size_t>(SeriesDeckDTO::GetDeckFeelType(m_Deck->DeckIndex())) - 1;
  if (type < m_TypeSprites.size()) m_OderTypeImage->SetSprite(m_TypeSprites[type]);
  if (type < m_FrameSprites.size()) m_FrameImage->SetSprite(m_FrameSprites[type]);
  // A fill that is still running for the previous deck would go on adding its icons to the same
  // slots.
  m_cardTask.Stop();
  m_cardTask = StartTask(CreateCards(serverTime, iconBuilder));
}

// The builder is taken by value because the task outlives the call that started it. An empty slot
// gets no icon but still uses up its frame.
Task SelectSupporterListItem::CreateCards(int64_t serverTime, Ref<UIIconBuilder> iconBuilder) {
  m_cardIconDic.clear();
  const std::vector<Shared<CardDTO>> cards = m_Deck->Cards();
  for (int slot = 0; slot < std::ssize(cards) && slot < std::ssize(m_IconParents); ++slot) {
    if (const Shared<CardDTO>& card = cards[slot]; card && card->ID() > 0)
      SetCardIcon(slot, card, serverTime, iconBuilder);
    co_await NextFrame{};
  }
  // The arrows hang on the icons found in m_cardIconDic, so they have to wait until the last slot
  // is done.
  AttachObjects(cards);
}

void SelectSupporterListItem::SetCardIcon(int slot, const Shared<CardDTO>& card, int64_t serverTime,
                                          const Ref<UIIconBuilder>& builder) {
  const Ref<GameObject>& parent = m_IconParents[slot];
  // This comes before the new icon is made and named, or the search by name would remove that one
  // too.
  DestroyCardIcons(parent);
  const Ref<SceneCardIcon> icon = builder->CreateCardM(parent, card, false, false, SceneCardIcon::Mode::CARD110);
  icon->Owner().SetName(std::string(CARD_ICON_NAME) + std::to_string(slot));
  icon->ShowSp(SceneCardIconSp::Mode::BOTTOM, m_SpecialEventSpSprite, serverTime);
  // Taps go to the row.
  icon->SetRaycast(false);
  ShowEmptyButton(parent, false);
  m_cardIconDic[card->ID()] = {slot, icon};
}

// Puts an arrow on each card whose feel type fits the deck's. Cards without an icon in the map are
// passed over, and the old arrows go first so that a second call doesn't stack them.
void SelectSupporterListItem::AttachObjects(const std::vector<Shared<CardDTO>>& cards) {
  DetachObjects();
  for (int slot = 0; slot < std::ssize(cards) && slot < std::ssize(m_cardArrows); ++slot) {
    const Shared<CardDTO>& card = cards[slot];
    if (!card || !card->CardMaster()->IsFeelTypeMatched(SeriesDeckDTO::GetDeckFeelType(m_Deck->DeckIndex()))) continue;
    const auto shown = m_cardIconDic.find(card->ID());
    if (shown == m_cardIconDic.end()) continue;
    m_cardArrows[slot] = m_cardArrowPrefab->Clone(shown->second.sceneCardIcon->GetObject());
  }
}

void SelectSupporterListItem::DetachObjects() {
  for (Ref<GameObject>& arrow : m_cardArrows) {
    if (arrow) arrow->Destroy();
    // Cleared so that the next call doesn't destroy the same arrow again.
    arrow = nullptr;
  }
}

void SelectSupporterListItem::ClearCards() {
  for (const Ref<GameObject>& slot : m_IconParents) {
    DestroyCardIcons(slot);
    ShowEmptyButton(slot, true);
  }
}

void SelectSupporterListItem::OnClick() {
  PlaySe(SE::COM_OK);
  // The event carries the deck's own index, which starts at 1, and not the row's position in the
  // list.
  DispatchViewEvent(SelectSupporterListItemEvent::EVENT_SUPPORTERLISTITEM_CLICK,
                    SelectSupporterListItemEvent::ClickParam{m_Deck->DeckIndex()});
}

DESCRIBE(SelectSupporterPage) {
  REQUIRED_FIELDS(m_slide, m_Content, m_SupporterListItemPrefab, m_EffectValuesHeaderPrefab, m_EffectValuesHeaderParent,
                  m_ButtonGroup, m_FirstButtonGroup, m_descriptionLine, m_RecommendMessage);
  ACTIONS(OnRecommendButton, OnDecideButton, OnNextButton);
}

void SelectSupporterPage::Setup(bool isFirstVisit, bool showDescription, Shared<Sprite> specialEventSpSprite) {
  m_SpecialEventSpSprite = std::move(specialEventSpSprite);
  m_ButtonGroup->SetActive(!isFirstVisit);
  m_FirstButtonGroup->SetActive(isFirstVisit);
  // Decks are dealt without asking only on a first visit whose check fails; otherwise the player's
  // own choice stays. The sprite is already stored, as RecommendDecks builds rows at once.
  if (isFirstVisit && !GetProxy<DeckProxy>().SeriesDeckCheck()) RecommendDecks();
  // The description is played from the callback, once the page has slid in.
  SlideIn(Bind(this, [this, showDescription] {
    if (showDescription) m_descriptionLine->Play(DESCRIPTION_STATE);
  }));
}

// Spreads the header and the rows over separate frames. Without series data the header is still
// created but stays unfilled, and the rows are built all the same.
Task SelectSupporterPage::SetupSync() {
  co_await NextFrame{};
  const Ref<EffectValuesHeader> header = Clone(m_EffectValuesHeaderPrefab, m_EffectValuesHeaderParent);
  const auto& series = GetProxy<SeriesProxy>().SeriesDTO();
  if (series) header->Setup(*GetProxy<EventProxy>().EventMasterData(), *series, GetProxy<CardProxy>().GetServerTime());
  co_await NextFrame{};
  CreateListItems();
}

void SelectSupporterPage::CreateListItems() {
  // Starting from an empty list makes repeated calls harmless: RecommendDecks and SetupSync may
  // both build the rows.
  m_ListItems.clear();
  m_Content->DestroyChildren();
  for (const Shared<DeckDTO>& deck : GetProxy<DeckProxy>().EditableDecks()) {
    const Ref<SelectSupporterListItem> row = Clone(m_SupporterListItemPrefab, m_Content);
    row->Owner().SetName("Deck" + std::to_string(deck->DeckIndex()));
    row->SetActive(true);
    // The rows show no badge of a bonus that depends on the time.
    row->SetDeck(deck, 0, IconBuilder(), m_SpecialEventSpSprite);
    m_ListItems.push_back(row);
  }
}

void SelectSupporterPage::RecommendDecks() {
  DeckProxy& decks = GetProxy<DeckProxy>();
  const Shared<LoginDTO> login = GetProxy<UserProxy>().LoginInfo();
  const auto emptyDeck = EmptySeriesDeckOf(GetProxy<EventProxy>().EventMasterData());
  // All decks are broken up before any card is dealt, so no card from the old line-up is left in
  // one deck while being dealt to another. The index here is an array position from 0, not a
  // DeckIndex.
  for (int index = 0; index < SeriesDeckDTO::SERIES_DECK_LIMIT; ++index)
    decks.BreakupDeck(index, login->RoomObjectRates(), emptyDeck, false);
  for (const SeriesDeal& deal : DealSeriesDecks(login->Cards(), ShuffledFeelTypes())) {
    // The feel types are shuffled, so a deal's place in the list says nothing about its deck; the
    // position is looked up from the feel type. With fewer picks than slots, the rest stay as the
    // breakup left them.
    const int index = decks.GetDeckArrayIndex(DeckFeelTypeOf(deal.feelType));
    for (int slot = 0; slot < std::ssize(deal.picks); ++slot) decks.ChangeCard(index, slot, deal.picks[slot]);
  }
  CreateListItems();
}

void SelectSupporterPage::OnRecommendButton() {
  PlaySe(SE::COM_OK);
  // The decks are dealt anew only after a yes, since that replaces whatever the player has put
  // together.
  DialogBuilder::OpenNoTitleYesNoDialog(m_RecommendMessage, Bind(this, &Self::RecommendDecks));
}

void SelectSupporterPage::OnDecideButton() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(EVENT_SELECTSUPPORTERPAGE_DECIDE);
}

void SelectSupporterPage::OnNextButton() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(EVENT_SELECTSUPPORTERPAGE_NEXT);
}

void SelectSupporterPage::SlideIn(Action<> callback) { m_slide->onRightIn(std::move(callback)); }

void SelectSupporterPage::SlideOut(Action<> callback) { m_slide->onRightOut(std::move(callback)); }

}  // namespace tunora
