/*
 * Fills the dialog that offers to train one card node, and the smaller dialog that pays for it
 * with gems. Setup weighs the node's master data, the held items and the card's values, and ends
 * in one of five states of the button and its notes. A tap only dispatches a view event with the
 * node and the dialog; m_isTraining then blocks Close until CancelTraining or
 * FinishedTrainingAndClose clears it. The gem dialog is cloned next to this one, whose input stays
 * off until the gem dialog's closed callback runs.
 */
#include "screens/cards/training/training_dialog.h"

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_manager.h"
#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "records/card/card_nodes_dto.h"
#include "records/item/item_dto.h"
#include "records/user/user_dto.h"
#include "scenes/icons/item_icons.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/cards/training/training_map.h"
#include "screens/shop/gems/pg_shop_manager.h"

namespace tunora {

using LocalizationManager::GetText;

namespace {

bool HasFrame(NodeTypes kind) {
  switch (kind) {
    case NodeTypes::Story:
    case NodeTypes::ChibiWear:
    case NodeTypes::CharaWear:
    case NodeTypes::Poster:
    case NodeTypes::RankLimitUp:
    case NodeTypes::Voice: return true;
    default: return false;
  }
}

// Reads the card's present value of the parameter that a node raises. A type outside the five
// gives 0.
int ValueOf(const CardDTO& card, CardNodeMasterDTO::ParamTypeEnum type) {
  using enum CardNodeMasterDTO::ParamTypeEnum;
  switch (type) {
    case ParameterA: return card.ParameterA();
    case ParameterB: return card.ParameterB();
    case ParameterC: return card.ParameterC();
    case Tension: return card.Tension();
    case Luck: return card.Luck();
  }
  return 0;
}

// Puts the break before the new line and only after existing text, so two unmet conditions read
// "a\nb" with no empty line at either end.
void AddLine(std::string& text, const std::string& line) {
  if (!text.empty()) text += "\n";
  text += line;
}

}  // namespace

DESCRIBE(TrainingDialog) {
  REQUIRED_FIELDS(m_useStoneDialogPrefab, m_description, m_hexaImage, m_hexaItemImage, m_beforePoint, m_afterPoint,
                  m_content, m_gainParameterGroup, m_pulseGemGroup, m_pulseGemNumber, m_conditionGroup, m_conditionText,
                  m_trainingButton, m_trainingButtonMask, m_gaugeGroup, m_gauge, m_gaugeText, m_cantTrainingText,
                  m_canvasGroup);
  ACTIONS(OnTraining, OnUseStone, Close);
}

// The arguments kept for later are stored first, because CreateRequiredItem needs m_iconBuilder
// within this call and OnUseStone needs m_user after it. Without a node master the rest is skipped
// and the widgets stay as they were.
void TrainingDialog::Setup(Shared<CardNodeMasterDTO> cardNodeMaster, const Shared<ItemsDTO>& items, const CardDTO& card,
                           bool unlocked, Shared<UserDTO> user, Ref<UIIconBuilder> iconBuilder,
                           const std::vector<Shared<Sprite>>& mapSprites, const Shared<CardNodesDTO>& releasedNodes) {
  SetCancelCallback(Bind(this, &TrainingDialog::Close));
  m_iconBuilder = std::move(iconBuilder);
  m_user = std::move(user);
  m_cardNodeMaster = std::move(cardNodeMaster);
  if (!m_cardNodeMaster) return;
  const CardNodeMasterDTO& node = *m_cardNodeMaster;
  m_description->SetText(node.Description());

  bool isItemsEnough = true;
  const std::array required{std::pair{node.RequiredItemMaster1(), node.RequiredItemQuantity1()},
                            std::pair{node.RequiredItemMaster2(), node.RequiredItemQuantity2()},
                            std::pair{node.RequiredItemMaster3(), node.RequiredItemQuantity3()}};
  // An empty slot is skipped, so a node that requires no items counts as having enough. One
  // failing slot is enough to clear the flag: 5 required with 3 held fails, and so does a slot
  // that names an item with quantity 0.
  for (const auto& [master, quantity] : required) {
    if (!master) continue;
    const auto held = items ? items->GetItem(master->Code()) : nullptr;
    CreateRequiredItem(master, quantity, held);
    const int heldCount = held ? held->Quantity() : 0;
    if (quantity == 0 || heldCount < quantity) isItemsEnough = false;
  }

  const NodeTypes kind = node.NodeKind();
  m_hexaImage->SetActive(HasFrame(kind));
  // The kind's number is the index into mapSprites. A kind past the end of the list leaves the
  // image's sprite unchanged.
  const auto spriteIndex = static_cast<size_t>(kind);
  if (spriteIndex < mapSprites.size()) m_hexaItemImage->SetSprite(mapSprites[spriteIndex]);

  const bool hasGain = static_cast<int>(node.GainParameterType()) != 0 && node.GainParameterQuantity() > 0;
  m_gainParameterGroup->SetActive(hasGain);
  // The second number is a preview, not a stored value: a card at 120 with a gain of 30 shows 120
  // and 150.
  if (hasGain) {
    const int before = ValueOf(card, node.GainParameterType());
    m_beforePoint->SetText(std::to_string(before));
    m_afterPoint->SetText(std::to_string(before + node.GainParameterQuantity()));
  }
  m_gaugeGroup->SetActive(kind == NodeTypes::Poster);
  // Comes after the gain group was set, because a poster node shows its gauge instead, even if it
  // has a gain. The bar is measured against the highest limit break plus one, so 2 received with a
  // maximum of 4 fills 2/5, while the text counts against the card's present limit break plus one.
  if (kind == NodeTypes::Poster) {
    m_gainParameterGroup->SetActive(false);
    const int received = releasedNodes ? releasedNodes->GetCardNodeRewardCount(node.Code()) : 0;
    m_gauge->SetValue(static_cast<float>(received) / static_cast<float>(card.CardMaster()->LimitBreakMax() + 1), "");
    m_gaugeText->SetText(GetText("training_dialog/node_reward", fmt::format("{}/{}", received, card.LimitBreak() + 1)));
  }

  // Collects every unmet condition instead of stopping at the first, so the player sees them all
  // at once.
  std::string conditions;
  bool isMet = true;
  if (!unlocked) {
    conditions = GetText("training_dialog/unlock_condition");
    isMet = false;
  }
  if (card.ProfessionalPoint() < node.UnlockProfessionalPoint()) {
    AddLine(conditions, GetText("training_dialog/point_condition", node.UnlockProfessionalPoint()));
    isMet = false;
  }
  // Only an awakening node asks for the level cap: with a cap of 60, level 59 adds the line and
  // level 60 does not.
  if (kind == NodeTypes::Awaken && card.Level() < card.CardMaster()->LeveLCap()) {
    AddLine(conditions, GetText("training_dialog/level_condition", card.CardMaster()->LeveLCap()));
    isMet = false;
  }

  // Sets all the widgets together, so no branch below can leave one in the state of another. The
  // mask is always the opposite of the button.
  const auto show = [this](const std::string& text, bool cantTraining, bool conditionGroup, bool pulseGem,
                           bool trainable) {
    m_conditionText->SetText(text);
    m_cantTrainingText->SetActive(cantTraining);
    m_conditionGroup->SetActive(conditionGroup);
    m_pulseGemGroup->SetActive(pulseGem);
    m_trainingButton->SetInteractable(trainable);
    m_trainingButtonMask->SetActive(!trainable);
  };
  const std::string posterCondition = GetText("training_dialog/node_reward_poster_condition");
  // The order of the branches matters. A poster whose rewards are used up for now is stopped
  // first, even if the items suffice; unmet conditions come next, so gems are offered only when
  // items are the one thing lacking.
  if (kind == NodeTypes::Poster && HasNodeRewards(releasedNodes) && !CanGetNodeRewards(card, releasedNodes)) {
    show(posterCondition, true, true, false, false);
  } else if (!isMet) {
    show(conditions, true, true, false, false);
  } else if (isItemsEnough && kind == NodeTypes::Poster) {
    show(posterCondition, false, true, false, true);
  } else if (isItemsEnough) {
    show("", true, false, false, true);
  } else {
    show("", true, false, true, false);
    m_pulseGemNumber->SetText(std::to_string(node.RequiredPulseGem()));
  }
}

void TrainingDialog::CreateRequiredItem(const Shared<ItemMasterDTO>& itemMaster, int requirements,
                                        const Shared<ItemDTO>& heldItem) {
  m_iconBuilder->CreateTrainingItem(m_content)->Setup(itemMaster, requirements, heldItem);
}

bool TrainingDialog::HasNodeRewards(const Shared<CardNodesDTO>& releasedNodes) const {
  return releasedNodes && m_cardNodeMaster && releasedNodes->GetCardNodeReward(m_cardNodeMaster->Code());
}

// The limit break allows one reward more than its own number: at limit break 2, counts 0 to 2 pass
// and 3 does not. HasNodeRewards has already ruled out a null node and null released nodes.
bool TrainingDialog::CanGetNodeRewards(const CardDTO& card, const Shared<CardNodesDTO>& releasedNodes) const {
  if (!HasNodeRewards(releasedNodes)) return false;
  return releasedNodes->GetCardNodeRewardCount(m_cardNodeMaster->Code()) < card.LimitBreak() + 1;
}

void TrainingDialog::OnTraining() {
  // Drops further taps while the first is being handled.
  if (m_isTraining) return;
  m_isTraining = true;
  if (m_isClosing) return;
  OnOkButton();
  DispatchViewEvent(TrainingDialogEvent::EVENT_TRAININGDIALOG_TRAINING,
                    TrainingDialogEvent::TrainingDialogParam{m_cardNodeMaster, Ref<TrainingDialog>(this)});
}

void TrainingDialog::OnUseStone() {
  PlaySe(SE::COM_OK);
  m_canvasGroup->SetInteractable(false);
  // The parent is this dialog's own parent, so the clone becomes a sibling and not a child of the
  // dialog whose input was just turned off.
  const Ref<UseStoneDialog> dialog = Clone(m_useStoneDialogPrefab, Owner().Parent());
  dialog->GetTransform().SetLocalScale(1);
  dialog->SetActive(false);
  dialog->SetActive(true);
  // The second callback is this same method, so closing the shop opens a new gem dialog, which
  // reads the balance from m_user again.
  dialog->Setup(*m_user, m_cardNodeMaster, Bind(this, [this] { m_canvasGroup->SetInteractable(true); }),
                Bind(this, &TrainingDialog::OnUseStone));
  dialog->Open();
}

void TrainingDialog::Close() {
  if (m_isTraining || m_isClosing) return;
  m_isClosing = true;
  BaseDialog::Close(Bind(this, &TrainingDialog::Closed));
}

// The flag has to be cleared first, since Close returns at once while it is set.
void TrainingDialog::FinishedTrainingAndClose() {
  m_isTraining = false;
  Close();
}

// The callback is a member of this component, so it runs before the owner is destroyed.
void TrainingDialog::Closed() {
  m_isClosing = false;
  if (m_closeCallback) m_closeCallback();
  Owner().Destroy();
}

DESCRIBE(UseStoneDialog) {
  REQUIRED_FIELDS(m_description, m_pulseGem, m_beforeStone, m_afterStone, m_trainingButton, m_trainingButtonLabel,
                  m_trainingButtonMask);
  ACTIONS(OnUseStone, Close);
}

// Needs a node master, as the cost is read from it without a check.
void UseStoneDialog::Setup(const UserDTO& user, Shared<CardNodeMasterDTO> cardNodeMaster, Action<> closedCallback,
                           Action<> shopClosedCallback) {
  m_cardNodeMaster = std::move(cardNodeMaster);
  m_closedCallback = std::move(closedCallback);
  m_isOnUseStone = false;
  const int balance = user.PulseGemNum();
  const int cost = m_cardNodeMaster->RequiredPulseGem();
  m_description->SetText(GetText("use_stone_dialog/description", cost));
  SetCancelCallback(Bind(this, &UseStoneDialog::Close));
  m_trainingButtonMask->SetActive(false);
  // A balance equal to the cost is enough: 50 gems for a cost of 50 leaves 0. The two panels,
  // found as the parents of their labels, exclude each other.
  const bool isShort = balance < cost;
  m_pulseGem->Owner().Parent()->SetActive(isShort);
  m_beforeStone->Owner().Parent()->SetActive(!isShort);
  if (isShort) {
    m_pulseGem->SetText(GetText("common/stone_count", balance));
    m_trainingButtonLabel->SetText(GetText("common/purchase"));
    SetOkCallback(Bind(this, [this, shopClosedCallback = std::move(shopClosedCallback)] {
      if (m_isClosing) return;
      m_isClosing = true;
      // This path does not run m_closedCallback, so the training dialog's input stays off while
      // the shop is open; the gem dialog opened after the shop gives it back when it closes.
      BaseDialog::Close(Bind(this, [this, shopClosedCallback] {
        const Action<> opened = HoldLoadingView().AsCallback();
        // Climbs to the topmost object, because the shop must not hang below this dialog, which is
        // destroyed a few lines on.
        Ref<GameObject> root = GetObject();
        while (root->Parent()) root = root->Parent();
        // Captures copies and not this, as the dialog may be gone by the time the shop is made.
        // The loading hold's callback runs with or without a shop.
        PGShopManager::CreatePGShop(AssetsBinder(), root, [opened, shopClosedCallback](const Ref<PGShopManager>& shop) {
          if (shop) shop->SetPGShopClosedCallback(shopClosedCallback);
          opened();
        });
        Owner().Destroy();
      }));
    }));
    return;
  }
  m_beforeStone->SetText(GetText("common/stone_count", balance));
  m_afterStone->SetText(GetText("common/stone_count_color", balance - cost));
  SetOkCallback(Bind(this, &UseStoneDialog::OnUseStone));
}

void UseStoneDialog::OnUseStone() {
  // One event per Setup: only Setup clears this flag.
  if (m_isOnUseStone) return;
  m_isOnUseStone = true;
  DispatchViewEvent(UseStoneDialogEvent::EVENT_USESTONEDIALOG_TRAINING,
                    UseStoneDialogEvent::UseStoneDialogParam{m_cardNodeMaster, Ref<UseStoneDialog>(this)});
}

void UseStoneDialog::Close() {
  if (m_isClosing) return;
  m_isClosing = true;
  BaseDialog::Close(Bind(this, &UseStoneDialog::Closed));
}

// Lets the training dialog take input again before this object goes away.
void UseStoneDialog::Closed() {
  if (m_closedCallback) m_closedCallback();
  Owner().Destroy();
}

}  // namespace tunora
