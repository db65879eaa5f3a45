/*
 * Adds the leader's figure, encounter information and song arrows to the deck panel. Setup stores
 * what the icons depend on and then has the base class fill the panel. CreateChibiChara only sends
 * a request to the order list; AddChibiCharacter puts a finished figure in place.
 * m_previousChibiChara keeps the last request, so that a repeated one can be recognised.
 */
#include "screens/cards/deck/order_content.h"

#include "presentation/chibi/chibi_chara_base.h"
#include "presentation/chibi/chibi_chara_base_parts.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_detail_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "screens/cards/deck/order_encounter_info.h"
#include "screens/cards/deck/order_list.h"

namespace tunora {
namespace {

constexpr Vec3 FIGURE_POSITION{0, 0, -100};
/// This figure puts on its second face before a match.
constexpr int SUB_COSTUME_CHIBI_CODE = 107;

}  // namespace

DESCRIBE(OrderContent) {
  REQUIRED_FIELDS(m_chibiCharaBase, m_cautionText, m_cardArrowPrefab, m_shadow, m_orderEncounterInfoContent);
}

void OrderContent::Setup(MusicFeelTypes feelType, int deckIndex, const Shared<DeckDTO>& deck, int64_t serverTime,
                         const Ref<UIIconBuilder>& iconBuilder, Ref<OrderList> orderList,
                         Shared<Sprite> specialEventSpSprite, SceneCardIconSp::Mode spIconMode,
                         const Ref<OrderEncounterInfo>& encounterInfo) {
  m_orderList = std::move(orderList);
  // These fields are set before SetDeck starts the icon tasks: SetCardIcon reads the icon mode,
  // and AttachObjects reads the feel type.
  m_feelType = feelType;
  m_spIconMode = spIconMode;
  SetDeck(deckIndex, deck, deck->Name(), serverTime, iconBuilder, std::move(specialEventSpSprite));
  m_cautionText->SetActive(!deck->LeaderCard());
  SetupOrderEncounterInfo(encounterInfo);
  // Forgetting the last request lets the first one after Setup through, even for the same
  // character and costume.
  m_previousChibiChara.reset();
}

void OrderContent::SetupOrderEncounterInfo(const Ref<OrderEncounterInfo>& info) {
  // The information needs a leader as well as a running encounter event, so m_deck must already be
  // set by SetDeck.
  const bool isShown = info && info->IsEncounterEvent() && m_deck->LeaderCard();
  m_orderEncounterInfoContent->SetActive(isShown);
  if (isShown) m_orderEncounterInfoContent->Setup(info, m_deck->TotalOrderValue());
}

bool OrderContent::IsRequested(const CardDTO& leader, const Shared<CostumeMasterDTO>& costumeMaster) const {
  // A null costume stands for the deck's own choice and never counts as requested, so such a call
  // always sends a new request.
  if (!costumeMaster || !m_previousChibiChara || !m_previousChibiChara->costume) return false;
  // The comparison uses the costume's detail code, because the request stores the detail record.
  // Two costumes with the same detail count as the same figure.
  return m_previousChibiChara->character->Code() == leader.CharacterMaster()->Code() &&
         m_previousChibiChara->costume->Code() == costumeMaster->CostumeDetailMasterCode();
}

void OrderContent::CreateChibiChara(const Shared<CostumeMasterDTO>& costumeMaster, bool force) {
  const Shared<CardDTO> leader = m_deck->LeaderCard();
  if (!leader) return m_shadow->SetActive(false);
  if (!force && IsRequested(*leader, costumeMaster)) return;

  // The deck's leader costume fills in for a null argument. If that is null too, the request
  // carries no costume.
  const Shared<CostumeMasterDTO> costume =
      costumeMaster ? costumeMaster : m_deck->GetCostume(DeckDTO::CardIndex::Leader);
  m_previousChibiChara = {
      .costume = costume ? costume->CostumeDetailMaster() : nullptr,
      .character = leader->CharacterMaster(),
      .motionNames = MusicSelectEvent::ChibiCharaMotionNames,
      .animatorBaseName = MusicSelectEvent::AnimatorNameOrder,
      .pageKind = MusicSelectEvent::CreateChibiCharaParam::PageKind::EOrderPage,
  };
  m_orderList->RequestChibiChara(this, *m_previousChibiChara);
}

void OrderContent::AddChibiCharacter(Ref<ChibiCharaBase> figure, std::string motionName) {
  // The old figure goes first, so a null figure leaves the place empty and without a shadow.
  DeleteChibiCharacter();
  if (!figure) return;
  m_shadow->SetActive(true);
  figure->Owner().SetParent(m_chibiCharaBase);
  figure->SetActive(true);
  figure->GetTransform().SetLocalPosition(FIGURE_POSITION);
  if (figure->ChibiCharaCode() == SUB_COSTUME_CHIBI_CODE) figure->HeadObject()->SwitchSubCostume();
  figure->PlayAnimation(motionName);
}

void OrderContent::DeleteChibiCharacter() {
  m_shadow->SetActive(false);
  m_chibiCharaBase->DestroyChildren();
}

// Keeps the figure under its inactive parent, whereas DeleteChibiCharacter destroys it.
void OrderContent::HideChibiCharacter() {
  m_chibiCharaBase->SetActive(false);
  m_shadow->SetActive(false);
}

void OrderContent::AttachObjects(const std::vector<Shared<CardDTO>>& cards) {
  // Cards and icon slots share their index: a match at index 2 puts an arrow on m_iconList[2].
  // Empty slots are skipped.
  for (size_t slot = 0; slot < cards.size(); ++slot) {
    if (cards[slot] && cards[slot]->CardMaster()->IsFeelTypeMatched(m_feelType))
      Clone(m_cardArrowPrefab, m_iconList[slot]);
  }
}

}  // namespace tunora
