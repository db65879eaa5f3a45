/*
 * Runs the dialog that asks how many exchanges to make and the one that reports the result. On
 * opening, the first fills a slot for each cost and derives the highest affordable count from the
 * slots. From then on the slider is the centre: the add and subtract buttons only move it, and its
 * change handler rewrites the count, costs, text and button states. The slider's range ends at the
 * exchanges left, not at what the player can pay, so the frame update and the drag handlers hold
 * it at the lower limit. Confirming sends the item code and count as a view event.
 */
#include "screens/events/item/exchange_pop_ups.h"

#include "engine/widgets/button.h"
#include "foundation/localization/localization_manager.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/event/event_shop_dto.h"
#include "records/item/item_master_dto.h"
#include "records/system/voice_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/input/common_input.h"
#include "screens/events/common/event_sub_page.h"
#include "server/master/master_finder.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;
using Type = RewardDTO::Type;

constexpr char SHORTAGE_COLOR[] = "#d9035eff";
constexpr char GUIDANCE[] = "confir_exchange_popup/description";
constexpr char LIMIT_OVER[] = "confir_exchange_popup/limit_over";

std::string VoiceItemName(const RewardDTO& reward, const std::string& characterName) {
  return GetText("common/voice_item", characterName, reward.GetRewardName());
}

std::string CharacterName(const std::string& code, IMasterFinder& finder) {
  // An empty code skips the lookup, and an unknown one gives an empty name.
  const auto character = code.empty() ? nullptr : finder.FindMaster<CharacterMasterDTO>(code);
  return character ? character->Name() : "";
}

/// The name of the character whose voice a reward is, looked up by the voice's character code.
std::string VoiceCharacterName(const RewardDTO& reward, IMasterFinder& finder) {
  const auto voice = reward.Reward().As<VoiceMasterDTO>();
  return voice ? CharacterName(voice->CharacterMasterCode(), finder) : "";
}

}  // namespace

// Gives a name for voices and costumes only; for any other reward, or a record that is missing, it
// is empty.
std::string RewardCharacterName(const RewardDTO& reward, IMasterFinder& finder) {
  if (reward.MasterType() == Type::VOICE) return VoiceCharacterName(reward, finder);
  if (reward.MasterType() != Type::COSTUME) return "";
  const auto costume = reward.Reward().As<CostumeMasterDTO>();
  return costume ? CharacterName(costume->CharacterMasterCode(), finder) : "";
}

std::string ExchangeRewardName(const RewardDTO& reward, IMasterFinder& finder) {
  return reward.MasterType() == Type::VOICE ? VoiceItemName(reward, VoiceCharacterName(reward, finder))
                                            : reward.GetRewardName();
}

DESCRIBE(ExchangeMaterialInfo) { REQUIRED_FIELDS(m_MaterialIconParent, m_CostValue, m_NeedValue, m_HaveValue); }

void ExchangeMaterialInfo::SetUp(int cost, const Shared<MaterialInfo>& held, UIIconBuilder& icons) {
  SetActive(true);
  m_Cost = cost;
  // Slots are reused each time the dialog opens, so the previous icon has to go first.
  m_MaterialIconParent->DestroyChildren();
  icons.CreateItem(m_MaterialIconParent, held->ItemMaster(), UIIconBuilder::NO_COUNT, SizeType::SIZE_M);
  m_CostValue->SetText("×" + std::to_string(cost));
  m_HaveMax = held->Quantity();
  // With a cost of 3 and 10 held this is 3. With 2 held the division gives 0 and is raised to 1,
  // the lowest count the slider uses, so a 1 here does not prove that one exchange is affordable.
  // A cost of 0 also gives 1 and avoids the division.
  m_canExchangeMax = cost > 0 ? std::max(m_HaveMax / cost, 1) : 1;
  UpdateInfo(1);
}

// Shows what would be left after `count` exchanges. With a cost of 3 and 10 held, a count of 2
// needs 6 and shows 4. A count of 4 needs 12, so the full 10 is shown in the shortage colour
// instead of -2.
void ExchangeMaterialInfo::UpdateInfo(int count) {
  m_Need = count * m_Cost;
  m_NeedValue->SetText(std::to_string(m_Need));
  const int left = m_HaveMax - m_Need;
  m_HaveValue->SetText(left >= 0 ? std::to_string(left)
                                 : fmt::format("<color={}>{}</color>", SHORTAGE_COLOR, m_HaveMax));
}

DESCRIBE(ConfirExchangePopUp) {
  REQUIRED_FIELDS(m_ExchangeIconParent, m_ExchangeItemName, m_Description, m_Description2, m_MaterialGroup,
                  m_ExchangeSlider, m_ExchangeValue, m_RemainExchangeValue, m_DisableExchange, m_DisableAdd,
                  m_DisableSub, m_headerLabel);
  ACTIONS(OnAdd, OnSub, OnPointerDown, OnDrag, OnPointerUp);
}

void ConfirExchangePopUp::OnStart() {
  Super::OnStart();
  m_ExchangeSlider->OnValueChanged().Add(Bind(this, [this](float value) { OnValueChanged(value); }));
  // Both values are read from the members when the button is pressed, so the one callback set at
  // the start serves every later SetUp.
  SetOkCallback([this] { DispatchViewEvent(EventSubMessage::Exchange, m_ShopItemMasterCode, m_ExchangeCount); });
  SetCancelCallback([this] {
    MaterialReset();
    CloseAndHide();
  });
}

// Prepares the dialog for one item and opens it at a count of 1. The slots come first, because the
// limit and the shortage flags are drawn from them, and those decide which controls work.
void ConfirExchangePopUp::SetUp(const Shared<EventShopItemDTO>& shopItem, const MaterialInfos& haveMaterials,
                                int remainExchangeCount, IMasterFinder& finder, UIIconBuilder& icons,
                                bool isTicketCampaign) {
  SetActive(true);
  m_ShopItemMasterCode = shopItem->ShopItem()->Code();
  const Shared<RewardDTO>& reward = shopItem->ShopItem()->Reward();
  SetupHeader(*reward);

  icons.CreateIcon(m_ExchangeIconParent, reward, UIIconBuilder::NO_COUNT);
  m_ExchangeItemName->SetText(ExchangeRewardName(*reward, finder));
  m_Description2->SetActive(isTicketCampaign && reward->MasterType() == Type::CARD);

  // The slots are collected on the first call and kept for later ones.
  if (m_MaterialInfos.empty()) {
    for (const auto& child : m_MaterialGroup->Children()) {
      if (const auto slot = child->GetComponent<ExchangeMaterialInfo>()) m_MaterialInfos.push_back(slot);
    }
  }
  // Hidden slots count as unused in ShownSlots, so leftovers of the last item must be hidden
  // before the flags are asked for.
  for (const auto& slot : m_MaterialInfos) slot->SetActive(false);

  m_LimitValue = remainExchangeCount;
  const auto& materials = shopItem->Materials();
  for (size_t i = 0; i < materials.size() && i < m_MaterialInfos.size(); ++i) {
    const auto held = std::ranges::find_if(haveMaterials, [&](const Shared<MaterialInfo>& material) {
      return materials[i].item && material->ItemMaster()->Code() == materials[i].item->Code();
    });
    // A cost with no matching held entry leaves its slot hidden and does not lower the limit.
    if (held == haveMaterials.end()) continue;
    m_MaterialInfos[i]->SetUp(materials[i].quantity, *held, icons);
    // The scarcest material decides. With 5 exchanges left and materials enough for 4 and 3, the
    // limit becomes 3.
    m_LimitValue = std::min(m_LimitValue, m_MaterialInfos[i]->CanExchangeMax());
  }
  m_IsInitLimitOver = AnyShownSlot(&ExchangeMaterialInfo::IsInitLimitOver);
  m_IsNextLimitOver = AnyShownSlot(&ExchangeMaterialInfo::IsNextLimitOver);

  m_ExchangeCount = 1;
  // The range is the exchanges left, which can be above m_LimitValue; OnUpdate pulls the value
  // back when it goes past.
  m_ExchangeSlider->SetMaxValue(static_cast<float>(remainExchangeCount));
  // Set without notice, so the texts for a count of 1 are written here by hand.
  m_ExchangeSlider->SetValueWithoutNotify(1);
  m_ExchangeValue->SetText("1");
  m_RemainExchangeValue->SetText(std::to_string(remainExchangeCount - 1));

  if (m_IsInitLimitOver) {
    m_Description->SetText(GetText(LIMIT_OVER));
    SetActiveAddButton(false);
    m_ExchangeSlider->SetInteractable(false);
    m_CanOperateSlider = false;
  } else {
    m_Description->SetText(GetText(m_IsNextLimitOver ? LIMIT_OVER : GUIDANCE));
    // With a single exchange left, a count of 1 is already the maximum and there is nothing to
    // add.
    SetActiveAddButton(!m_IsNextLimitOver && remainExchangeCount != 1);
    m_ExchangeSlider->SetInteractable(!m_IsNextLimitOver);
    m_CanOperateSlider = !m_IsNextLimitOver;
  }
  m_DisableExchange->SetActive(m_IsInitLimitOver);
  if (const auto ok = m_DisableExchange->GetComponentInParent<Button>()) ok->SetInteractable(!m_IsInitLimitOver);
  SetActiveSubButton(false);
  Open();
}

void ConfirExchangePopUp::SetupHeader(const RewardDTO& reward) {
  m_headerLabel->SetText(GetText("confir_exchange_popup/header_label",
                                 GetText(reward.MasterType() == Type::CARD ? "common/card" : "common/item")));
}

// `on` means that the button is usable: the cover is then hidden and the button above it in the
// hierarchy takes taps. A cover without such a button is only shown or hidden.
void ConfirExchangePopUp::SetCovered(const Ref<GameObject>& cover, bool on) {
  cover->SetActive(!on);
  if (const auto button = cover->GetComponentInParent<Button>()) button->SetInteractable(on);
}

void ConfirExchangePopUp::SetActiveAddButton(bool on) { SetCovered(m_DisableAdd, on); }

void ConfirExchangePopUp::SetActiveSubButton(bool on) { SetCovered(m_DisableSub, on); }

// SetUp adds an icon without removing an earlier one, so the first child is taken away here on
// cancelling.
void ConfirExchangePopUp::MaterialReset() {
  const auto icons = m_ExchangeIconParent->Children();
  if (!icons.empty()) icons.front()->Destroy();
  for (const auto& slot : m_MaterialInfos) slot->SetActive(false);
}

std::vector<Ref<ExchangeMaterialInfo>> ConfirExchangePopUp::ShownSlots() const {
  std::vector<Ref<ExchangeMaterialInfo>> shown;
  for (const auto& slot : m_MaterialInfos) {
    if (slot->IsActiveSelf()) shown.push_back(slot);
  }
  return shown;
}

// False when no slot is shown, so an item without shown costs is not held back by a shortage.
bool ConfirExchangePopUp::AnyShownSlot(bool (ExchangeMaterialInfo::*flag)() const) const {
  return std::ranges::any_of(ShownSlots(), [&](const auto& slot) { return (*slot.*flag)(); });
}

void ConfirExchangePopUp::OnValueChanged(float value) {
  // The cast drops the fraction, so 2.7 counts as 2. Anything that comes out as 0 becomes 1, since
  // an exchange of none cannot be asked for.
  m_ExchangeCount = static_cast<int>(value) == 0 ? 1 : static_cast<int>(value);
  for (const auto& slot : ShownSlots()) slot->UpdateInfo(m_ExchangeCount);
  const int maximum = static_cast<int>(m_ExchangeSlider->MaxValue());
  m_ExchangeValue->SetText(std::to_string(m_ExchangeCount));
  m_RemainExchangeValue->SetText(std::to_string(maximum - m_ExchangeCount));
  m_IsNextLimitOver = AnyShownSlot(&ExchangeMaterialInfo::IsNextLimitOver);
  // At the maximum the next step is ruled out by the exchanges left and not by materials, so the
  // shortage text is not used there.
  m_Description->SetText(GetText(m_IsNextLimitOver && m_ExchangeCount != maximum ? LIMIT_OVER : GUIDANCE));

  if (m_ExchangeCount <= 1) {
    // Locked at the lowest count; OnDrag unlocks it once the finger moves to the right. The value
    // is then put at exactly 1 without notice, which keeps this handler from being entered again.
    m_ExchangeSlider->SetInteractable(false);
    m_ExchangeSlider->SetValueWithoutNotify(1);
    SetActiveAddButton(true);
    SetActiveSubButton(false);
    // The add button was just enabled for the usual case; it is disabled again if a second
    // exchange cannot be paid.
    if (m_IsNextLimitOver) SetActiveAddButton(false);
  } else if (m_ExchangeCount == maximum) {
    SetActiveAddButton(false);
    SetActiveSubButton(maximum != 1);
  } else {
    if (m_IsNextLimitOver) {
      // Locked at the limit, until OnDrag sees the finger move left or the finger is lifted.
      m_ExchangeSlider->SetInteractable(false);
      // Notified, so that the count, the costs and what is asked for come back to the limit too.
      m_ExchangeSlider->SetValue(static_cast<float>(m_LimitValue));
      SetActiveAddButton(false);
    } else {
      SetActiveAddButton(true);
    }
    SetActiveSubButton(true);
  }
}

// Only moves the slider. The change handler then brings the count, costs and buttons into line, so
// nothing else needs updating here or in OnSub.
void ConfirExchangePopUp::OnAdd() {
  PlaySe(100001);
  m_ExchangeSlider->SetValue(m_ExchangeSlider->Value() + 1);
}

void ConfirExchangePopUp::OnSub() {
  PlaySe(100001);
  m_ExchangeSlider->SetValue(m_ExchangeSlider->Value() - 1);
}

void ConfirExchangePopUp::OnUpdate() {
  Super::OnUpdate();
  const int value = static_cast<int>(m_ExchangeSlider->Value());
  // While the slider can be moved, only values above the limit are pulled back: with a limit of 3,
  // a 4 becomes 3 and a 2 stays. While it is locked for a shortage, any value other than the limit
  // is returned to it.
  if (m_ExchangeSlider->Interactable() ? value > m_LimitValue : m_IsNextLimitOver && value != m_LimitValue) {
    m_ExchangeSlider->SetValue(static_cast<float>(m_LimitValue));
  }
  if (m_IsDrag) m_DragPosX = FingerX();
}

float ConfirExchangePopUp::FingerX() const { return CommonInput::GetTapPosition(0).x; }

void ConfirExchangePopUp::OnPointerDown() {
  if (m_CanOperateSlider) m_IsDrag = true;
}

// Unlocks a slider that was locked at one of its ends, judging the direction by the finger's
// position against where the drag was first noted. At a count of 1, a start of 100 and a finger at
// 120 unlock it; a finger at 80 does not.
void ConfirExchangePopUp::OnDrag() {
  if (!m_CanOperateSlider) return;
  if (!m_IsGetInitPos) {
    m_InitPosX = FingerX();
    m_IsGetInitPos = true;
  }
  const float finger = FingerX();
  if (m_ExchangeSlider->Value() <= 1) {
    if (m_InitPosX < finger) m_ExchangeSlider->SetInteractable(true);
  } else if (m_IsNextLimitOver) {
    if (m_InitPosX > finger) {
      m_ExchangeSlider->SetInteractable(true);
      // Cleared so that later drag calls no longer treat the slider as standing at its limit; the
      // next value change works the flag out afresh.
      m_IsNextLimitOver = false;
    }
  } else {
    // Between the ends the start is forgotten and noted again on the next call, so on reaching an
    // end the direction is measured from nearby and not from where the finger first went down.
    m_IsGetInitPos = false;
  }
}

void ConfirExchangePopUp::OnPointerUp() {
  if (!m_CanOperateSlider) return;
  m_IsGetInitPos = false;
  m_IsDrag = false;
  // The change handler may have locked the slider at an end, so it is unlocked for the next touch.
  // A dialog whose slider was ruled out in SetUp has already returned above.
  m_ExchangeSlider->SetInteractable(true);
}

DESCRIBE(CompExchangePopUp) {
  REQUIRED_FIELDS(m_ItemIconParent, m_ItemName, m_Description1, m_Description2, m_Description3);
}

void CompExchangePopUp::OnStart() {
  Super::OnStart();
  SetCancelCallback([this] { CloseAndHide(); });
  SetCloseCallback([this] { CloseAndHide(); });
}

void CompExchangePopUp::SetUp(const Shared<RewardDTO>& reward, UIIconBuilder& icons, int exchangeCount,
                              int remainExchangeCount, const CharaName& charaName) {
  SetActive(true);
  const auto previous = m_ItemIconParent->Children();
  // The dialog is reused, and the old icon must be removed before CreateIcon adds the new one.
  if (!previous.empty()) previous.front()->Destroy();
  // The name lookup is optional; without it the voice and costume texts get an empty character
  // name.
  const std::string name = charaName ? charaName(*reward) : "";
  icons.CreateIcon(m_ItemIconParent, reward, UIIconBuilder::NO_COUNT);
  m_ItemName->SetText(reward->MasterType() == Type::VOICE ? VoiceItemName(*reward, name) : reward->GetRewardName());
  SetDescription(*reward, exchangeCount, remainExchangeCount, name);
  Open();
}

// Chooses the texts by the kind of reward. `second` stays empty for kinds with one sentence and is
// still written, which wipes the text of the previous reward.
void CompExchangePopUp::SetDescription(const RewardDTO& reward, int exchangeCount, int remainExchangeCount,
                                       const std::string& charaName) {
  std::string first;
  std::string second;
  switch (reward.MasterType()) {
    case Type::CARD:
      first = GetText("comp_exchange_popup/description1", GetText("common/scene_card"),
                      GetText("common/card_count", exchangeCount));
      second = GetText("comp_exchange_popup/description2");
      break;
    case Type::COSTUME: {
      const auto costume = reward.Reward().As<CostumeMasterDTO>();
      // A costume record that is missing counts as None and falls through to the general costume
      // sentence.
      const auto kind = costume ? costume->CostumeType() : CostumeMasterDTO::CostumeTypes::None;
      if (kind == CostumeMasterDTO::CostumeTypes::Live2D) {
        first = GetText("common/achieve_live2d_costume", charaName);
      } else if (kind == CostumeMasterDTO::CostumeTypes::Chibichara) {
        first = GetText("common/achieve_chibichara_costume", charaName);
      } else {
        first = GetText("common/achieve_costume");
      }
      break;
    }
    case Type::VOICE: first = GetText("comp_exchange_popup/voice", charaName); break;
    case Type::STORY:
      first = GetText("comp_exchange_popup/story");
      second = GetText("common/reward_story_description");
      break;
    case Type::BG: first = GetText("comp_exchange_popup/bg"); break;
    case Type::SIUATION_CARD: first = GetText("comp_exchange_popup/situation_card"); break;
    case Type::MUSIC: first = GetText("comp_exchange_popup/music"); break;
    case Type::DECORATION:
      first = GetText("comp_exchange_popup/decoration");
      second = GetText("common/reward_decoration");
      break;
    default:
      // Other rewards give their amount as the count followed by the unit word, so 3 exchanges
      // read as 3 and that word.
      first = GetText("comp_exchange_popup/description1", GetText("common/item"),
                      fmt::format("{}{}", exchangeCount, GetText("common/unit")));
      second = GetText("comp_exchange_popup/description2");
      break;
  }
  m_Description1->SetText(first);
  m_Description2->SetText(second);
  // With nothing left, the closing line changes from the number remaining to the text for a
  // reached limit.
  m_Description3->SetText(remainExchangeCount > 0
                              ? GetText("comp_exchange_popup/description3_default", std::to_string(remainExchangeCount))
                              : GetText("comp_exchange_popup/description3_over"));
}

}  // namespace tunora
