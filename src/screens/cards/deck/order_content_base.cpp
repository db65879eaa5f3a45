/*
 * Fills a deck's panel and reports what the player presses on it. SetDeck stores the deck and
 * calls InitParam, which clears the slots at once and starts two tasks that refill them over the
 * next frames. A press on an icon goes out as a view event with its card or costume, while a press
 * on an empty slot calls a callback with the slot's index. SetCardIcon and SetCostumeIcon serve
 * both the tasks and later changes to a single slot.
 */
#include "screens/cards/deck/order_content_base.h"

#include "engine/format/format.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/utils.h"
#include "records/costume/costume_master_dto.h"
#include "records/skill/leader_skill_master_dto.h"
#include "screens/cards/deck/order_team_param.h"

namespace tunora {
namespace {

constexpr std::array<std::string_view, 5> SLOT_NAMES = {"Leader", "Support1", "Support2", "Support3", "Support4"};
constexpr Vec2 COSTUME_ICON_POSITION{0, -5};

// "Support2" gives 2. A name that is not in the table gives 0, the same as "Leader".
int SlotOf(std::string_view name) {
  const auto found = std::ranges::find(SLOT_NAMES, name);
  return found == SLOT_NAMES.end() ? 0 : static_cast<int>(found - SLOT_NAMES.begin());
}

void ShowEmptyButton(const Ref<GameObject>& slot, bool isShown) {
  if (const Ref<GameObject> button = slot->Find("EmptyButton")) button->SetActive(isShown);
}

void DestroyCardIcons(const Ref<GameObject>& slot) {
  for (const Ref<GameObject>& child : slot->Children()) {
    // Only card icons are destroyed, so the slot's other children, such as its empty button,
    // survive a change of card.
    if (child->GetComponent<SceneCardIcon>()) child->Destroy();
  }
}

}  // namespace

DESCRIBE(OrderContentBase) {
  REQUIRED_FIELDS(m_teamParam, m_skillName, m_statusButton, m_changeButton, m_teamParamGroup, m_clothChangeGroup,
                  m_infoDisabledMask, m_iconList, m_costumeList);
  FIELDS(m_orderName);
  ACTIONS(OnClick, OnClickCosutume, OnStatus, OnChange, OnDetail);
}

void OrderContentBase::SetDeck(int deckIndex, Shared<DeckDTO> deck, const std::string& orderName, int64_t serverTime,
                               const Ref<UIIconBuilder>& iconBuilder, Shared<Sprite> specialEventSpSprite) {
  // The deck and the sprite must be stored before InitParam, which reads the deck at once and
  // starts the task that uses the sprite.
  m_deck = std::move(deck);
  m_deckIndex = deckIndex;
  m_specialEventSpSprite = std::move(specialEventSpSprite);
  InitParam(serverTime, iconBuilder);
  // The name label is optional. An empty name is replaced by a localized one made with the deck's
  // number.
  if (m_orderName)
    m_orderName->SetText(orderName.empty() ? LocalizationManager::GetText("common/deck_order", deckIndex) : orderName);
  m_infoDisabledMask->SetActive(m_deck->ValidCards().empty());
}

void OrderContentBase::InitParam(int64_t serverTime, const Ref<UIIconBuilder>& iconBuilder) {
  // Both tasks stop before the slots are cleared, or a task for the previous deck could put its
  // icons into the new deck's slots.
  m_cardTask.Stop();
  m_costumeTask.Stop();
  m_cardIconDic.clear();
  for (const Ref<GameObject>& slot : m_iconList) {
    DestroyCardIcons(slot);
    ShowEmptyButton(slot, true);
  }
  for (const Ref<GameObject>& slot : m_costumeList) {
    slot->Find("Base")->DestroyChildren();
    ShowEmptyButton(slot, true);
  }
  ShowLeaderSkill();
  // Without valid cards no task starts, and the slots stay without icons.
  if (m_deck->ValidCards().empty()) return m_teamParam->Reset();

  ShowTeamParam();
  m_cardTask = StartTask(CreateCardIcons(serverTime, iconBuilder));
  m_costumeTask = StartTask(CreateCostumeIcons(iconBuilder));
}

void OrderContentBase::ShowLeaderSkill() {
  const Shared<CardDTO> leader = m_deck->LeaderCard();
  // Dashes mean that there is no leader; a leader without a skill gives an empty text.
  if (!leader) return m_skillName->SetText("---");
  m_skillName->SetText(leader->LeaderSkillMaster() ? leader->LeaderSkillMaster()->Description() : "");
}

void OrderContentBase::ShowTeamParam() {
  const Shared<CardDTO> leader = m_deck->LeaderCard();
  // Four values are totals of the deck, but luck is the leader's alone, or 0 without one.
  m_teamParam->UpdateParam(m_deck->TotalSpirit(), m_deck->TotalAura(), m_deck->TotalPassion(), m_deck->TotalTension(),
                           leader ? leader->Luck() : 0);
}

Task OrderContentBase::CreateCardIcons(int64_t serverTime, Ref<UIIconBuilder> iconBuilder) {
  // The local list keeps the cards alive and the slots steady while the task waits between frames.
  const std::vector<Shared<CardDTO>> cards = m_deck->Cards();
  for (int slot = 0; slot < std::ssize(cards); ++slot) {
    // A slot with no card, or with an id of 0 or less, gets no icon but still takes its frame.
    // Five slots therefore take five waits before AttachObjects runs.
    if (const Shared<CardDTO>& card = cards[slot]; card && card->ID() > 0) {
      SetCardIcon(slot, card, serverTime, iconBuilder);
      m_cardIconDic[card->ID()] = slot;
    }
    co_await NextFrame{};
  }
  AttachObjects(cards);
}

Task OrderContentBase::CreateCostumeIcons(Ref<UIIconBuilder> iconBuilder) {
  const std::vector<Shared<CostumeMasterDTO>> costumes = m_deck->Costumes();
  for (int slot = 0; slot < std::ssize(costumes); ++slot) {
    const Shared<CostumeMasterDTO>& costume = costumes[slot];
    // An icon that the page has set meanwhile shows a newer choice than the deck record's.
    const bool hasIcon = !m_costumeList[slot]->Find("EmptyButton", Search::IncludeInactive)->IsActiveSelf();
    // The empty button doubles as the mark of a free slot, since SetCostumeIcon hides it when it
    // places an icon.
    if (costume && !costume->CharacterMasterCode().empty() && !hasIcon) SetCostumeIcon(slot, costume, iconBuilder);
    co_await NextFrame{};
  }
}

void OrderContentBase::SetCallback(Action<int> cardClickCallback, Action<int> costumeClickCallback) {
  m_cardClickCallback = std::move(cardClickCallback);
  m_costumeClickCallback = std::move(costumeClickCallback);
}

void OrderContentBase::UpdateParam() {
  // The reset comes first because ShowTeamParam reads its totals from the deck.
  m_deck->ResetFeelType();
  ShowTeamParam();
}

void OrderContentBase::UpdateCardIcon(const Shared<CardDTO>& card, int64_t serverTime,
                                      const Ref<UIIconBuilder>& iconBuilder) {
  // The map fills as the icons are made, so a card whose slot has not had its turn is passed over
  // here; the running task will still make its icon.
  const auto shown = m_cardIconDic.find(card->ID());
  if (shown != m_cardIconDic.end()) SetCardIcon(shown->second, card, serverTime, iconBuilder);
}

Ref<SceneCardIcon> OrderContentBase::SetCardIcon(int slot, const Shared<CardDTO>& card, int64_t serverTime,
                                                 const Ref<UIIconBuilder>& builder) {
  // The slot must exist, as at() throws for an index out of range. The icon is rebuilt rather than
  // changed, and m_cardIconDic is left alone: only CreateCardIcons adds to it.
  const Ref<GameObject>& parent = m_iconList.at(slot);
  DestroyCardIcons(parent);
  const Ref<SceneCardIcon> icon = builder->CreateCardM(parent, card, false, false, SceneCardIcon::Mode::CARD110);
  // The handler keeps its own hold on the card, so a press reports the card that this icon was
  // made for.
  icon->SetOnClick(
      Bind(this, [this, card] { DispatchViewEvent(OrderContentEvent::EVENT_ORDERCONTENT_CARDCLICK, card); }));
  SetOnLongPressed(icon);
  icon->ShowSp(m_spIconMode, m_specialEventSpSprite, serverTime);
  ShowEmptyButton(parent, false);
  return icon;
}

void OrderContentBase::SetCostumeIcon(int slot, const Shared<CostumeMasterDTO>& costume,
                                      const Ref<UIIconBuilder>& builder) {
  const Ref<GameObject> base = m_costumeList.at(slot)->Find("Base");
  // "Base" can be emptied whole, because the empty button is looked up from the slot itself.
  base->DestroyChildren();
  const Ref<CostumeIcon> icon = builder->CreateCostume(base, costume, false, false);
  icon->GetTransform().SetLocalPosition(COSTUME_ICON_POSITION);
  icon->SetOnClick(Bind(this, [this, param = OrderContentEvent::ChangeCostumeParam{slot, costume}] {
    DispatchViewEvent(OrderContentEvent::EVENT_COSTUMEICON_CLICK, param);
  }));
  ShowEmptyButton(m_costumeList[slot], false);
}

void OrderContentBase::OnClick(const std::string& slotName) { Utils::Call(m_cardClickCallback, SlotOf(slotName)); }

void OrderContentBase::OnClickCosutume(const std::string& slotName) {
  Utils::Call(m_costumeClickCallback, SlotOf(slotName));
}

void OrderContentBase::ShowTab(bool isStatus) {
  PlaySe(SE::COM_OK_S);
  // The chosen tab's picture is switched off and its group on, so just one group is active after
  // each call.
  m_statusButton->SetEnabled(!isStatus);
  m_changeButton->SetEnabled(isStatus);
  m_teamParamGroup->SetActive(isStatus);
  m_clothChangeGroup->SetActive(!isStatus);
}

void OrderContentBase::OnDetail() { DispatchViewEvent(OrderContentEvent::EVENT_ORDERCONTENT_DETAIL, m_deck); }

}  // namespace tunora
