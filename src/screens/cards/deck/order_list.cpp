/*
 * Adds leader figures to the deck carousel. The list remembers one leader costume per deck, so a
 * deck sliding into view can have its figure made again in the edited costume. A figure is
 * requested by first removing those on every panel, then awaiting the scene's build and handing
 * the result to the panel.
 */
#include "screens/cards/deck/order_list.h"

#include "presentation/chibi/chibi_chara_base.h"
#include "screens/cards/deck/order_content.h"

namespace tunora {

DESCRIBE(OrderList) {}

void OrderList::CreateOrderList(MusicFeelTypes feelType, Params params, Ref<OrderEncounterInfo> encounterInfo) {
  m_feelType = feelType;
  m_encounterInfo = std::move(encounterInfo);
  m_leaderCostumeMasters.assign(params.decks.size(), nullptr);
  // Comes last because it starts the task that makes the panels, and CreateItem reads the fields
  // set above.
  OrderListBase::CreateOrderList(std::move(params));
}

void OrderList::CreatedOrderList(const std::vector<DeckCostumes>& deckCostumes, const Ref<UIIconBuilder>& iconBuilder,
                                 int selectedDeckIndex) {
  for (int index = 0; index < std::ssize(deckCostumes); ++index) {
    const DeckCostumes& costumes = deckCostumes[index];
    for (int slot = 0; slot < std::ssize(costumes); ++slot) {
      if (costumes[slot]) SetCostumeIcon(index, slot, costumes[slot], iconBuilder);
    }
    // The first slot is the leader's. A null is stored as well, and stands for the costume in the
    // deck record.
    m_leaderCostumeMasters.at(index) = costumes.front();
  }
  OnUpdateCostume(selectedDeckIndex, m_leaderCostumeMasters.at(selectedDeckIndex));
}

int OrderList::CurrentDeckIndex() const {
  // m_currentOrderID is a position from 0, while the result is the number that the deck itself
  // carries.
  return m_params.decks.empty() ? 0 : m_params.decks[m_currentOrderID]->DeckIndex();
}

Shared<CharacterMasterDTO> OrderList::CurrentLeaderCharacterMaster() const {
  const Shared<CardDTO> leader = m_params.decks.empty() ? nullptr : m_params.decks[m_currentOrderID]->LeaderCard();
  return leader ? leader->CharacterMaster() : nullptr;
}

void OrderList::CheckHideContents(int currentDeckIndex) {
  for (int index = 0; index < std::ssize(m_contentList); ++index) {
    // Panels are counted from 0 and decks from 1: for deck 3, the panel at index 2 keeps its
    // figure.
    if (index + 1 != currentDeckIndex) Panel(index)->HideChibiCharacter();
  }
}

void OrderList::DeleteChibiCharacterAll() {
  for (int index = 0; index < std::ssize(m_contentList); ++index) Panel(index)->DeleteChibiCharacter();
  // Runs after the figures are dropped, so that what only they used can be unloaded.
  UnloadUnusedAssets([] {});
}

void OrderList::RequestChibiChara(Ref<OrderContent> panel, MusicSelectEvent::CreateChibiCharaParam param) {
  DeleteChibiCharacterAll();
  if (m_buildFigure) StartTask(ShowFigure(std::move(panel), std::move(param)));
}

Task OrderList::ShowFigure(Ref<OrderContent> panel, MusicSelectEvent::CreateChibiCharaParam param) {
  const auto built = co_await m_buildFigure(std::move(param));
  if (!built || !built->figure) co_return;
  // The panel may have gone during the wait. The figure then has no owner to remove it, so it is
  // destroyed here.
  if (panel) {
    panel->AddChibiCharacter(built->figure, built->motion);
  } else {
    built->figure->Owner().Destroy();
  }
}

void OrderList::OnUpdateCostume(int index, Shared<CostumeMasterDTO> costume) {
  m_leaderCostumeMasters.at(index) = costume;
  Panel(index)->CreateChibiChara(costume, false);
}

Ref<OrderContentBase> OrderList::CreateItem(int index, const Ref<GameObject>& instance) {
  const Ref<OrderContent> panel = instance->GetComponent<OrderContent>();
  const Shared<DeckDTO>& deck = m_params.decks[index];
  panel->Setup(m_feelType, deck->DeckIndex(), deck, m_params.serverTime, m_params.iconBuilder, this,
               m_params.specialEventSpSprite, m_params.spIconMode, m_encounterInfo);
  return panel;
}

void OrderList::OnUpdateSlide(int index) {
  // The base goes first, so the page's slide callback has run by the time the figure is requested.
  Super::OnUpdateSlide(index);
  Panel(index)->CreateChibiChara(m_leaderCostumeMasters[index], true);
}

Ref<OrderContent> OrderList::Panel(int index) const { return m_contentList.at(index).As<OrderContent>(); }

}  // namespace tunora
