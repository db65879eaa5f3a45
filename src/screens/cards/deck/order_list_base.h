#pragma once

#include "engine/animation/tween.h"
#include "records/deck/put_deck_dto.h"
#include "scenes/input/drag_move_base_view.h"
#include "scenes/view/view_event.h"
#include "screens/cards/deck/order_content_base.h"

namespace tunora {

class Arrows;
class DeckProxy;
class UIBasePage;

namespace OrderListEvent {
/// All the panels exist.
inline constexpr ViewEvent<> EVENT_ORDERLIST_CREATED{"EVENT_ORDERLIST_CREATED"};
}  // namespace OrderListEvent

/// An endless carousel of deck panels. An `index` is a position among the decks, from 0.
class OrderListBase : public DragMoveBaseView {
  COMPONENT(OrderListBase, DragMoveBaseView);

 public:
  /// Bind the callbacks.
  struct Params {
    std::vector<Shared<DeckDTO>> decks;
    std::vector<PutDeckDTO> putDecks;
    Ref<UIIconBuilder> iconBuilder;
    int editableDeckIndex = 0;
    /// Gets the index of the deck that comes into view.
    Action<int> updateSlideCallback{};
    /// These get the empty slot that was pressed.
    Action<int> cardClickCallback{};
    Action<int> costumeClickCallback{};
    Shared<Sprite> specialEventSpSprite{};
    int64_t serverTime = 0;
    SceneCardIconSp::Mode spIconMode = SceneCardIconSp::Mode::BOTTOM;
  };

  /// Makes one panel in each frame, and then raises EVENT_ORDERLIST_CREATED.
  void CreateOrderList(Params params);
  /// The deck proxy's editable copies, from the selected one, for a page that edits them. A deck that slides into
  /// view becomes the selected one before `onSlide` gets it; `onEmptySlot` gets the empty slot that was pressed. Bind
  /// both.
  void CreateEditableOrderList(UIBasePage& page, Action<int> onSlide, Action<int> onEmptySlot,
                               Shared<Sprite> specialEventSpSprite, SceneCardIconSp::Mode spIconMode);
  /// Once the panels exist: the costumes that the copies give their cards.
  void ShowEditedCostumes(const DeckProxy& decks);
  void UpdateParam(int index) { m_contentList.at(index)->UpdateParam(); }
  /// The panel of the deck at `index`, once it exists.
  Ref<OrderContentBase> Panel(int index) const {
    return index >= 0 && index < std::ssize(m_contentList) ? m_contentList[index] : nullptr;
  }
  int PanelCount() const { return static_cast<int>(m_contentList.size()); }
  void UpdateCard(const Shared<CardDTO>& card, int64_t serverTime);
  void UpdateDeck(int index, std::vector<Shared<DeckDTO>> decks, std::vector<PutDeckDTO> putDecks, int64_t serverTime);
  void SetCostumeIcon(int index, int slot, const Shared<CostumeMasterDTO>& costume, const Ref<UIIconBuilder>& builder);
  void PageSlide(int index);
  void DiscontinueDrag() { SetDrag(Mode::NOT); }
  void ContinueDrag() { SetDrag(Mode::ModeX); }

  float GlobalPos() const { return m_globalPos; }
  void SetGlobalPos(float position);
  /// Where that deck rests.
  float GetGlobalPos(int index) const { return static_cast<float>(-index) * PageWidth(); }

  virtual void OnUpdateCostume(int /*index*/, Shared<CostumeMasterDTO> /*costume*/) {}

 protected:
  /// Sets up a new copy of the panel template for the deck at `index`.
  virtual Ref<OrderContentBase> CreateItem(int /*index*/, const Ref<GameObject>& /*instance*/) { return nullptr; }
  virtual void OnUpdateSlide(int index);

  Params m_params;
  int m_currentOrderID = 0;
  std::vector<Ref<OrderContentBase>> m_contentList;

 private:
  void OnStart() override;
  void OnUpdate() override { UpdateDragMove(); }

  Task CreatePanels();
  float PageWidth() const { return m_orderListItemPrefab->GetTransform().SizeDelta().x; }
  void SetDrag(Mode mode);
  void DragMove(float delta);
  void DragEnd(float flick);
  void MoveEnd();
  /// To the next deck (1) or the one before (-1).
  void SlideBy(int step);
  void SlideTo(float position, float seconds);

  Ref<GameObject> contents;
  Ref<GameObject> m_orderListItemPrefab;
  Ref<Arrows> m_arrows;

  Tween m_slide;
  bool m_sliding = false;
  float m_globalPos = 0;
  /// Empty until all the panels exist.
  std::vector<int> m_positionIndexTable;
};

}  // namespace tunora
