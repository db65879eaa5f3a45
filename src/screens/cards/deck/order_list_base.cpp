/*
 * Runs a ring of deck panels that the player turns by dragging, by the arrows or by a direct jump.
 * Panels are made over several frames, and an empty m_positionIndexTable holds back arranging and
 * arrow steps until they all exist. Movement goes through SetGlobalPos, where deck i rests at -i
 * page widths. m_sliding gives the strip to the running tween, so drags and arrow taps are ignored
 * until it ends.
 */
#include "screens/cards/deck/order_list_base.h"

#include "foundation/utils/utils.h"
#include "proxies/card/card_proxy.h"
#include "proxies/deck/deck_proxy.h"
#include "records/costume/costume_master_dto.h"
#include "scenes/paging/arrows.h"
#include "scenes/paging/page_ring.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {
namespace {

/// In pixels.
constexpr float FLICK_DISTANCE = 30;
constexpr float SLIDE_SECONDS = 0.5f;
constexpr float SNAP_BACK_SECONDS = 0.2f;

}  // namespace

DESCRIBE(OrderListBase) { REQUIRED_FIELDS(contents, m_orderListItemPrefab, m_arrows); }

void OrderListBase::OnStart() {
  m_arrows->Setup(Bind(this, [this] { SlideBy(1); }), Bind(this, [this] { SlideBy(-1); }));
}

void OrderListBase::CreateOrderList(Params params) {
  m_params = std::move(params);
  m_currentOrderID = m_params.editableDeckIndex;
  m_contentList.clear();
  StartTask(CreatePanels());
}

void OrderListBase::CreateEditableOrderList(UIBasePage& page, Action<int> onSlide, Action<int> onEmptySlot,
                                            Shared<Sprite> specialEventSpSprite, SceneCardIconSp::Mode spIconMode) {
  const DeckProxy& decks = page.GetProxy<DeckProxy>();
  CreateOrderList({
      .decks = decks.EditableDecks(),
      .putDecks = decks.PutDecks(),
      .iconBuilder = page.IconBuilder(),
      .editableDeckIndex = decks.SelectEditableDeckIndex(),
      .updateSlideCallback = Bind(&page,
                                  [&page, onSlide = std::move(onSlide)](int index) {
                                    // The selection is stored first, so that onSlide already finds
                                    // the new deck selected in the proxy.
                                    page.GetProxy<DeckProxy>().SetSelectEditableDeckIndex(index);
                                    Utils::Call(onSlide, index);
                                  }),
      .cardClickCallback = std::move(onEmptySlot),
      .costumeClickCallback = [](int) {},
      .specialEventSpSprite = std::move(specialEventSpSprite),
      .serverTime = page.GetProxy<CardProxy>().GetServerTime(),
      .spIconMode = spIconMode,
  });
}

void OrderListBase::ShowEditedCostumes(const DeckProxy& decks) {
  for (int index = 0; index < std::ssize(decks.PutDecks()); ++index) {
    const auto& slots = decks.PutDecks()[index].putCardDTOs;
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
      // Slots without a card are skipped. A costume code with no master is passed over too, and
      // leaves the icon as it is.
      if (slots[slot].card_id <= 0) continue;
      if (const auto costume = decks.MasterFinder().FindMaster<CostumeMasterDTO>(slots[slot].costume_master_code))
        SetCostumeIcon(index, slot, costume, m_params.iconBuilder);
    }
  }
}

Task OrderListBase::CreatePanels() {
  const int count = static_cast<int>(m_params.decks.size());
  for (int index = 0; index < count; ++index) {
    const Ref<OrderContentBase> panel = CreateItem(index, Clone(m_orderListItemPrefab, contents));
    panel->SetCallback(m_params.cardClickCallback, m_params.costumeClickCallback);
    m_contentList.push_back(panel);
    // Waiting a frame after each panel spreads the cost of cloning, so a long list does not stall
    // a single frame.
    co_await NextFrame{};
  }
  // Filled only now, because this is what lets SetGlobalPos arrange the panels and SlideBy accept
  // a step. The strip is placed before dragging starts and before listeners hear that the list is
  // ready.
  m_positionIndexTable = PageRing::OffsetTable(count);
  SetGlobalPos(GetGlobalPos(m_currentOrderID));
  ContinueDrag();
  DispatchViewEvent(OrderListEvent::EVENT_ORDERLIST_CREATED);
}

void OrderListBase::UpdateCard(const Shared<CardDTO>& card, int64_t serverTime) {
  for (const Ref<OrderContentBase>& panel : m_contentList)
    panel->UpdateCardIcon(card, serverTime, m_params.iconBuilder);
}

void OrderListBase::UpdateDeck(int index, std::vector<Shared<DeckDTO>> decks, std::vector<PutDeckDTO> putDecks,
                               int64_t serverTime) {
  // Both lists are replaced whole, but only the panel at index is redrawn; the others keep what
  // they show.
  m_params.decks = std::move(decks);
  m_params.putDecks = std::move(putDecks);
  const Shared<DeckDTO>& deck = m_params.decks.at(index);
  m_contentList.at(index)->SetDeck(deck->DeckIndex(), deck, m_params.putDecks.at(index).name, serverTime,
                                   m_params.iconBuilder, m_params.specialEventSpSprite);
}

void OrderListBase::SetCostumeIcon(int index, int slot, const Shared<CostumeMasterDTO>& costume,
                                   const Ref<UIIconBuilder>& builder) {
  m_contentList.at(index)->SetCostumeIcon(slot, costume, builder);
}

void OrderListBase::SetGlobalPos(float position) {
  // Kept even before the panels exist, when there is nothing to arrange yet.
  m_globalPos = position;
  if (m_positionIndexTable.empty()) return;
  Transform& strip = contents->GetTransform();
  strip.SetLocalPosition(Vec2(PageRing::StripX(position, PageWidth()), strip.LocalPosition().y));
  PageRing::Arrange(contents->Children(), m_positionIndexTable, position, PageWidth());
}

void OrderListBase::SetDrag(Mode mode) {
  SetDragMode(mode, Bind(this, &Self::DragMove), Bind(this, &Self::DragEnd), Bind(this, &Self::DragMove),
              Bind(this, &Self::MoveEnd));
}

void OrderListBase::DragMove(float delta) {
  if (!m_sliding) SetGlobalPos(m_globalPos + delta);
}

void OrderListBase::DragEnd(float flick) {
  if (m_sliding) return;
  // Stops leftover drag motion from pushing the strip on while the slide below moves it.
  ResetInertia();
  if (std::abs(flick) <= FLICK_DISTANCE) return MoveEnd();
  // A move to the right brings in the deck before: a flick of 45 steps by -1, and one of -45 by 1.
  // A flick of exactly 30 still snaps back.
  SlideBy(flick > 0 ? -1 : 1);
}

void OrderListBase::MoveEnd() {
  if (!m_sliding) SlideTo(GetGlobalPos(m_currentOrderID), SNAP_BACK_SECONDS);
}

void OrderListBase::SlideBy(int step) {
  if (m_sliding || m_positionIndexTable.empty()) return;
  const int count = static_cast<int>(m_contentList.size());
  // The target uses the unwrapped index, so the strip keeps moving the same way past the end. With
  // 3 decks at index 2, a step of 1 slides to -3 widths while the current index becomes (2 + 1 +
  // 3) % 3 = 0. Adding count keeps the remainder from going negative on a step back from 0.
  SlideTo(GetGlobalPos(m_currentOrderID + step), SLIDE_SECONDS);
  m_currentOrderID = (m_currentOrderID + step + count) % count;
  PlaySe(SE::COM_SLIDE);
  // Raised as the slide starts, not when it ends.
  OnUpdateSlide(m_currentOrderID);
}

// Unlike SlideBy, this interrupts a running slide, does not wrap the index and plays no sound. It
// runs straight across the decks between. In an OrderList the panel at index must already exist,
// as OnUpdateSlide looks it up.
void OrderListBase::PageSlide(int index) {
  m_currentOrderID = index;
  SlideTo(GetGlobalPos(index), SLIDE_SECONDS);
  OnUpdateSlide(index);
}

void OrderListBase::SlideTo(float position, float seconds) {
  m_sliding = true;
  // The earlier tween must stop first, or two of them would write the position in turn.
  m_slide.Kill();
  m_slide = Tweens::Run(this, m_globalPos, position, seconds, [this](float value) { SetGlobalPos(value); });
  m_slide.OnComplete(Bind(this, [this] {
    // Brings a position beyond the ends back to the deck's own resting place, for example from -3
    // widths to 0 in a ring of 3. The index is read on completion, so it is the one SlideBy set
    // after starting the tween.
    SetGlobalPos(GetGlobalPos(m_currentOrderID));
    m_sliding = false;
  }));
}

void OrderListBase::OnUpdateSlide(int index) { Utils::Call(m_params.updateSlideCallback, index); }

}  // namespace tunora
