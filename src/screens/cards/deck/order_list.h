#pragma once

#include "scenes/view/music_select_event.h"
#include "screens/cards/deck/order_list_base.h"

namespace tunora {

class OrderContent;
class OrderEncounterInfo;

/// The decks of the order page. Only the one in view has its leader's figure.
class OrderList : public OrderListBase {
  COMPONENT(OrderList, OrderListBase);

 public:
  /// By slot; none where the deck record's costume stands.
  using DeckCostumes = std::array<Shared<CostumeMasterDTO>, DeckDTO::CardIndexes.size()>;

  /// The page's encounter panel, which the decks' panels show, may be none.
  void CreateOrderList(MusicFeelTypes feelType, Params params, Ref<OrderEncounterInfo> encounterInfo);
  /// Once the panels exist: shows the costumes as they have been edited, and the selected deck's figure.
  void CreatedOrderList(const std::vector<DeckCostumes>& deckCostumes, const Ref<UIIconBuilder>& iconBuilder,
                        int selectedDeckIndex);
  /// The number of the deck in view; 0 without decks.
  int CurrentDeckIndex() const;
  Shared<CharacterMasterDTO> CurrentLeaderCharacterMaster() const;
  /// Hides the figures of all decks but the one of that number.
  void CheckHideContents(int currentDeckIndex);
  void DeleteChibiCharacterAll();
  /// The scene's build of the leaders' figures.
  void SetFigureBuild(MusicSelectEvent::ChibiFigureBuild build) { m_buildFigure = std::move(build); }
  /// Removes every figure at once, and has the panel's leader built for it.
  void RequestChibiChara(Ref<OrderContent> panel, MusicSelectEvent::CreateChibiCharaParam param);
  void OnUpdateCostume(int index, Shared<CostumeMasterDTO> costume) override;

 private:
  Ref<OrderContentBase> CreateItem(int index, const Ref<GameObject>& instance) override;
  void OnUpdateSlide(int index) override;
  Ref<OrderContent> Panel(int index) const;
  Task ShowFigure(Ref<OrderContent> panel, MusicSelectEvent::CreateChibiCharaParam param);

  MusicFeelTypes m_feelType = MusicFeelTypes::Invalid;
  std::vector<Shared<CostumeMasterDTO>> m_leaderCostumeMasters;
  Ref<OrderEncounterInfo> m_encounterInfo;
  MusicSelectEvent::ChibiFigureBuild m_buildFigure;
};

}  // namespace tunora
