/*
 * Turns input in three deck dialogs into a choice or a text that their users act on. Toggles
 * report by name, two tables translate the names into enum values, and FillDeck later ranks the
 * cards by the pair stored. In the rename dialog the text goes from Setup through the keyboard to
 * UpdateName, and one mask object decides whether OK counts. Setup has to come before OK is
 * pressed, since it installs the callback and the name to compare with.
 */
#include "screens/cards/formation/order_edit_dialogs.h"

#include "engine/format/strings.h"
#include "engine/format/unicode.h"
#include "engine/text/text.h"
#include "engine/widgets/toggle.h"
#include "proxies/deck/deck_proxy.h"
#include "scenes/input/common_keyboard.h"

namespace tunora {
namespace {

using FeelType = CardProxy::ERecommendedFeelType;
using Status = CardProxy::EStatus;

/// What the recommended filling adds to the values of cards of the chosen feel type.
constexpr float RECOMMENDED_BONUS_RATE = 1.3f;  // a factor

// The order matters twice: SetFeelType takes a position in this table, so 2 means Blue, and
// ValueOf falls back to the first entry. The names also form the toggles' node names, "Red" giving
// "RedType".
constexpr std::array<std::pair<const char*, FeelType>, 4> FEEL_TYPES{{
    {"All", FeelType::All},
    {"Red", FeelType::Red},
    {"Blue", FeelType::Blue},
    {"Green", FeelType::Green},
}};
constexpr std::array<std::pair<const char*, Status>, 5> STATUSES{{
    {"Total", Status::TOTAL},
    {"A", Status::A},
    {"B", Status::B},
    {"C", Status::C},
    {"Tension", Status::TENSION},
}};
constexpr char STATUS_TOGGLE_PATH[] = "Popup/Back/Frame/DialogGroup/window/Content/StatusGroup/StatusLayout/";

// Searches in table order and falls back to the first entry, so an unknown name yields All or
// TOTAL rather than an error. The table must therefore not be empty.
template <class T, size_t N>
T ValueOf(const std::array<std::pair<const char*, T>, N>& table, const std::string& name) {
  for (const auto& [key, value] : table) {
    if (name == key) return value;
  }
  return table.front().second;
}

}  // namespace

// Recommended deck

DESCRIBE(RecommendedOrderDialog) { ACTIONS(OnTypeToggle, OnStatusToggle); }

void RecommendedOrderDialog::OnStart() { HideOnCancel(); }

// A node or toggle that isn't found counts as not switched off, so the name passed still takes
// effect.
bool RecommendedOrderDialog::IsSwitchedOff(const std::string& path) const {
  const Ref<GameObject> node = GetObject()->Find(path);
  const Ref<Toggle> toggle = node ? node->GetComponent<Toggle>() : nullptr;
  return toggle && !toggle->IsOn();
}

void RecommendedOrderDialog::OnTypeToggle(const std::string& name) {
  if (IsSwitchedOff(FeelTypeTogglePath + name + "Type")) return;
  m_feelType = ValueOf(FEEL_TYPES, name);
}

void RecommendedOrderDialog::OnStatusToggle(const std::string& name) {
  if (IsSwitchedOff(STATUS_TOGGLE_PATH + name)) return;
  m_status = ValueOf(STATUSES, name);
}

// The stored type changes only once the toggle is found, so the dialog never fills by a preset
// that it could not show.
void RecommendedOrderDialog::SetFeelType(int type) {
  if (type < 0 || type >= std::ssize(FEEL_TYPES)) return;
  const Ref<GameObject> node = GetObject()->Find(FeelTypeTogglePath + std::string(FEEL_TYPES[type].first) + "Type");
  const Ref<Toggle> toggle = node ? node->GetComponent<Toggle>() : nullptr;
  if (!toggle) return;
  toggle->SetIsOn(true);
  m_feelType = FEEL_TYPES[type].second;
}

// Rename

DESCRIBE(EditOrderNameDialog) {
  REQUIRED_FIELDS(m_orderName, m_Keyboard, m_decideDisabledMask);
  ACTIONS(OnInput);
}

void EditOrderNameDialog::Setup(const std::string& name, Action<std::string> decide) {
  m_decideCallBack = std::move(decide);
  // The mask is tested at the press, and m_name is read then too, so the callback gets the latest
  // text. Setup leaves the mask on because the name is still unchanged.
  SetOkCallback(Bind(this, [this] {
    if (!m_decideDisabledMask->IsActiveSelf()) m_decideCallBack(m_name);
  }));
  HideOnCancel();
  m_name = name;
  m_prevName = name;
  m_orderName->SetText(m_name);
  m_decideDisabledMask->SetActive(true);
}

void EditOrderNameDialog::OnInput() {
  m_Keyboard->OpenSimpleKeyboard(InputContent::Any, m_name, "", InputLength, 1, Bind(this, &Self::UpdateName), {});
}

// Compares after trimming and cutting: " Team " entered for "Team" counts as unchanged and keeps
// OK blocked, and a text of 23 units is cut to 20 first.
void EditOrderNameDialog::UpdateName(std::string text) {
  text = Trim(text);
  if (Utf16Length(text) > InputLength) text = TruncateUtf16(text, InputLength);
  m_name = text;
  m_orderName->SetText(m_name);
  m_decideDisabledMask->SetActive(m_name == m_prevName || m_name.empty());
}

// Breakup

DESCRIBE(BreakupDialog) { REQUIRED_FIELDS(m_description, m_descriptionOrder1); }

void BreakupDialog::OnStart() { HideOnCancel(); }

void BreakupDialog::Setup(int orderIndex) {
  m_descriptionOrder1->SetActive(orderIndex == 0);
  m_description->SetActive(orderIndex != 0);
}

// Rank becomes slot: the first ranked card goes to slot 0. With three ranked cards only slots 0 to
// 2 are written and the others keep what they held, so the caller empties the deck first.
void RecommendedOrderDialog::FillDeck(DeckProxy& decks, int index, const std::vector<Shared<CardDTO>>& cards) const {
  const auto ranked = CardProxy::GetRecommendCards(cards, m_feelType, m_status, RECOMMENDED_BONUS_RATE);
  for (int slot = 0; slot < std::min<int>(std::ssize(ranked), std::ssize(DeckDTO::CardIndexes)); ++slot)
    decks.ChangeCard(index, slot, ranked[slot]);
}

}  // namespace tunora
