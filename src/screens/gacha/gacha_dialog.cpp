/*
 * Fills and wires two confirmation dialogs for a gacha draw: one for a course with a single pay
 * item, one for a course that takes either of two. In both, the setup step stores the user and
 * course, writes the price message and the before and after holdings, and opens the dialog. The
 * click wiring then reads that stored state to decide whether a button draws, leads to the
 * purchase of gems, or is unavailable, so setup has to come first. The single-item dialog tells
 * pay items apart by master code, the two-item dialog mainly by item category.
 */
#include "screens/gacha/gacha_dialog.h"

#include "engine/format/format.h"
#include "engine/format/number_format.h"
#include "foundation/localization/localization_manager.h"
#include "records/gacha/gacha_course_dto.h"
#include "records/item/item_dto.h"
#include "records/item/item_master_dto.h"
#include "records/user/user_dto.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;
using Category = ItemMasterDTO::Categories;

// Negative amounts are shown as zero. With 120 held and a price of 300 the caller passes -180 and
// the text reads 0, while the shortfall itself is reported by the caution text.
std::string Holding(int value) { return FormatNumber(static_cast<int64_t>(std::max(value, 0)), "N0"); }

// The icon stays disabled until its sprite has arrived, so a reused dialog doesn't show the
// previous item's picture while loading. Without an item it simply stays disabled.
void LoadIcon(BaseView& view, const Ref<Image>& icon, const Shared<ItemMasterDTO>& item) {
  if (!icon) return;
  icon->SetEnabled(false);
  if (!item) return;
  view.AssetsBinder()->LoadAssetAsync<Sprite>(item->TextureName(SizeType::SIZE_M_2),
                                              Bind(&view, [icon](const Shared<Sprite>& sprite) {
                                                // The load finishes later, so the icon is tested
                                                // again here; a failed load leaves it disabled.
                                                if (!sprite || !icon) return;
                                                icon->SetSprite(sprite);
                                                icon->SetEnabled(true);
                                              }));
}

}  // namespace

DESCRIBE(GachaDialog) {
  REQUIRED_FIELDS(m_messageText, m_stoneTypeText, m_beforeValueText, m_afterValueText, m_cautionText,
                  m_decideButtonText, m_skipToggle, m_cancelButton, m_decideButton, m_itemIcon);
}

// The course in the setting must not be null, as it is dereferenced at once. A null user is
// tolerated: the holdings texts are then left untouched, and the later affordability check fails.
void GachaDialog::Setup(const Shared<tunora::UserDTO>& userDTO, const GachaDialogSetting& setting,
                        bool isSkipPointGachaAnimation) {
  m_user = userDTO;
  m_course = setting.course;
  const std::string& code = m_course->UseItemMasterCode();
  m_messageText->SetText(CombineNoticeMessage(GetCurrencyTypeName(m_course.Get()), m_course->Price(),
                                              GetUnitTypeName(code), m_course->ChainCount()));
  m_skipToggle->SetActive(m_course->IsPoint());
  // Sets the stored preference without raising the toggle's change event, so that opening the
  // dialog doesn't count as a choice by the user.
  m_skipToggle->SetIsOnWithoutNotify(isSkipPointGachaAnimation);
  SwitchCurrencyHeader();
  SetCurrencyPreviewElements(m_user.Get());
  Show();
}

std::string GachaDialog::GetCurrencyTypeName(const GachaCourseDTO* course) const {
  if (!course) return "";
  const std::string& code = course->UseItemMasterCode();
  if (code == PULSE_GEM_CODE) return GetText(course->IsPaid() ? "common/paid_stone" : "common/stone");
  if (code == GACHA_POINT_CODE) return GetText("gacha_dialog/point");
  return course->UseItemMaster() ? course->UseItemMaster()->Name() : "";
}

std::string GachaDialog::GetUnitTypeName(const std::string& code) const {
  if (code == PULSE_GEM_CODE) return GetText("gacha_dialog/stone_unit");
  if (code == GACHA_POINT_CODE) return "pt";
  return GetText("gacha_dialog/default_unit");
}

std::string GachaDialog::CombineNoticeMessage(const std::string& currencyName, int price, const std::string& typeName,
                                              int chainCount) {
  return GetText("gacha_dialog/notice", currencyName, price, typeName, chainCount);
}

void GachaDialog::SwitchCurrencyHeader() {
  LoadIcon(*this, m_itemIcon, m_course->UseItemMaster());
  m_stoneTypeText->SetText(GetCurrencyTypeName(m_course.Get()));
}

// Picks the balance the course draws on and derives both figures and the caution from it. The paid
// gem case has to be tested before the general gem case, since both share one code and differ only
// in the course's paid flag.
void GachaDialog::SetCurrencyPreviewElements(const tunora::UserDTO* user) {
  if (!user) return;
  const std::string& code = m_course->UseItemMasterCode();
  const int price = m_course->Price();
  int before = 0;
  std::string name;
  if (code == PULSE_GEM_CODE && m_course->IsPaid()) {
    before = user->PaidPulseGem();
    name = GetText("common/paid_stone");
  } else if (code == PULSE_GEM_CODE) {
    before = user->PulseGemNum();
    name = GetText("common/stone");
  } else if (code == GACHA_POINT_CODE) {
    before = user->GachaPoint();
    name = GetText("gacha_dialog/point");
  } else {
    // Any other code is treated as a ticket, and having no ticket record counts as holding none.
    const auto ticket = m_course->myTicketDTO();
    before = ticket ? ticket->Quantity() : 0;
    name = m_course->UseItemMaster() ? m_course->UseItemMaster()->Name() : "";
  }
  SetBeforeValueText(before);
  // May go below zero here; the setter clamps it for display, and the caution compares the
  // unclamped values.
  SetAfterValueText(before - price);
  SetCautionText(before < price, name);
}

void GachaDialog::SetBeforeValueText(int value) { m_beforeValueText->SetText(Holding(value)); }

void GachaDialog::SetAfterValueText(int value) { m_afterValueText->SetText(Holding(value)); }

// The text is rewritten only when the caution is shown; otherwise the old wording stays in the
// disabled component.
void GachaDialog::SetCautionText(bool active, const std::string& currencyName) {
  if (active) m_cautionText->SetText(GetText("gacha_dialog/caution", currencyName));
  m_cautionText->SetEnabled(active);
}

// Exact payment is enough: 300 gems at a price of 300 leave 0 and pass, 299 leave -1 and fail. A
// paid course counts the paid balance alone. A missing user or ticket record fails whatever the
// price.
bool GachaDialog::CheckEnoughCurrencyValue(const tunora::UserDTO* user) const {
  if (!user) return false;
  const std::string& code = m_course->UseItemMasterCode();
  const int price = m_course->Price();
  if (code == PULSE_GEM_CODE) return (m_course->IsPaid() ? user->PaidPulseGem() : user->PulseGemNum()) - price >= 0;
  if (code == GACHA_POINT_CODE) return user->GachaPoint() - price >= 0;
  const auto ticket = m_course->myTicketDTO();
  return ticket && ticket->Quantity() - price >= 0;
}

// Old listeners are removed first, because the dialog can be set up again and a press would
// otherwise also run the callbacks of an earlier course. Call it after setup, whose user and
// course decide what the decide button does.
void GachaDialog::SetClickEvents(GachaDecideCallback onDecide, Action<> onCancel, GachaPurchaseCallback onPurchase) {
  m_cancelButton->OnClick().RemoveAll();
  m_cancelButton->OnClick().Add(std::move(onCancel));
  m_decideButton->OnClick().RemoveAll();
  const std::string& code = m_course->UseItemMasterCode();
  if (CheckEnoughCurrencyValue(m_user.Get())) {
    // The capture copies the code string, so the listener doesn't depend on the course staying in
    // place. The toggle is read at the press, which picks up a change made while the dialog is
    // open.
    m_decideButton->OnClick().Add(this, [this, code, onDecide = std::move(onDecide)] {
      if (onDecide) onDecide(code, m_skipToggle->IsOn());
    });
    m_decideButtonText->SetText("OK");
    m_decideButton->SetActive(true);
  } else if (code.starts_with(GACHA_TICKET_CODE_HEADER) || code == GACHA_POINT_CODE) {
    // A shortfall of tickets or points offers no purchase, so the button is hidden; the other two
    // branches show it again on a reused dialog.
    m_decideButton->SetActive(false);
  } else {
    m_decideButton->OnClick().Add(this, [this, onPurchase = std::move(onPurchase)] {
      if (onPurchase) onPurchase(GetObject());
    });
    m_decideButtonText->SetText(GetText("common/purchase"));
    m_decideButton->SetActive(true);
  }
}

void GachaDialog::Show() { ShowAndOpen(); }

void GachaDialog::Hide() { CloseAndHide(); }

DESCRIBE(GachaSelectItemDialog) {
  REQUIRED_FIELDS(m_messageText, m_messageFormat, m_itemIcons, m_itemName, m_itemCurrentValue, m_itemAfterValue,
                  m_notice, m_decideButton, m_decideButtonLabel, m_disabledCover, m_cancelButton);
}

// The item table must be built before the message and the two item panels, which all read from it.
// The skip flag is only kept here, to be handed back unchanged with the decision.
void GachaSelectItemDialog::Setup(const Shared<tunora::UserDTO>& userDTO, const GachaDialogSetting& setting,
                                  bool isSkipPointGachaAnimation) {
  m_user = userDTO;
  m_course = setting.course;
  m_isSkipPointGachaAnimation = isSkipPointGachaAnimation;
  CreateDataDictionary();
  SetupMessage();
  for (const TargetItem target : {TargetItem::PRIMARY, TargetItem::SECONDARY}) SetupSubContents(target);
  Show();
}

void GachaSelectItemDialog::CreateDataDictionary() {
  m_data.clear();
  m_data[TargetItem::PRIMARY] = {m_course->UseItemMaster(), m_course->Price(), m_course->myTicketDTO()};
  m_data[TargetItem::SECONDARY] = {m_course->SecondaryUseItemMaster(), m_course->SecondaryPrice(),
                                   m_course->mySecondaryTicketDTO()};
}

// Null stands for a choice without an item master, so callers need a single test before using the
// item. The pointer leads into the table and is invalid once the table is rebuilt.
const GachaSelectItemDialog::Parameters* GachaSelectItemDialog::Data(TargetItem target) const {
  const auto found = m_data.find(target);
  return found == m_data.end() || !found->second.ItemMaster ? nullptr : &found->second;
}

void GachaSelectItemDialog::SetupMessage() {
  // The format receives the secondary name first, then the primary name, then the draw count; the
  // format text has to number its placeholders in that order.
  m_messageText->SetText(Format(m_messageFormat, GetCurrencyName(TargetItem::SECONDARY),
                                GetCurrencyName(TargetItem::PRIMARY), m_course->ChainCount()));
}

void GachaSelectItemDialog::SetupSubContents(TargetItem target) {
  SetupHeader(target);
  SetupItemValueDiff(target);
}

void GachaSelectItemDialog::SetupHeader(TargetItem target) {
  const auto index = static_cast<size_t>(target);
  const Parameters* data = Data(target);
  if (index < m_itemIcons.size()) LoadIcon(*this, m_itemIcons[index], data ? data->ItemMaster : nullptr);
  if (index < m_itemName.size()) m_itemName[index]->SetText(data ? data->ItemMaster->Name() : "");
}

std::string GachaSelectItemDialog::GetCurrencyName(TargetItem target) const {
  const Parameters* data = Data(target);
  if (!data) return "";
  switch (data->ItemMaster->Category()) {
    case Category::GACHA_TICKET: return data->ItemMaster->Name();
    case Category::PULSE_GEM: return GetText(m_course->IsPaid() ? "common/paid_stone" : "common/stone");
    case Category::GACHA_POINT: return GetText("gacha_dialog/point");
    default: return "";
  }
}

int GachaSelectItemDialog::GetCurrentValue(TargetItem target) const {
  const Parameters* data = Data(target);
  if (!data) return 0;
  switch (data->ItemMaster->Category()) {
    case Category::GACHA_TICKET: return data->MyTicket ? data->MyTicket->Quantity() : 0;
    case Category::PULSE_GEM: return !m_user ? 0 : m_course->IsPaid() ? m_user->PaidPulseGem() : m_user->PulseGemNum();
    // Gacha points pay as they do in the one-item dialog; they cannot be bought, so a shortfall disables the choice.
    case Category::GACHA_POINT: return m_user ? m_user->GachaPoint() : 0;
    default: return 0;
  }
}

// Agrees with the displayed difference for gems and points, but a ticket also needs a record to
// exist. An absent item or an unhandled category can't be paid with.
bool GachaSelectItemDialog::CheckEnoughCurrencyValue(TargetItem target) const {
  const Parameters* data = Data(target);
  if (!data) return false;
  switch (data->ItemMaster->Category()) {
    case Category::GACHA_TICKET: return data->MyTicket && data->MyTicket->Quantity() - data->Price >= 0;
    case Category::PULSE_GEM:
    case Category::GACHA_POINT: return GetCurrentValue(target) - data->Price >= 0;
    default: return false;
  }
}

// With 5 tickets and a price of 10 the remainder is -5: the panel shows 5 and 0 and the caution
// appears. Without an item both figures are 0 and there is no caution.
void GachaSelectItemDialog::SetupItemValueDiff(TargetItem target) {
  const auto index = static_cast<size_t>(target);
  const Parameters* data = Data(target);
  const int current = GetCurrentValue(target);
  const int after = current - (data ? data->Price : 0);
  if (index < m_itemCurrentValue.size()) m_itemCurrentValue[index]->SetText(Holding(current));
  if (index < m_itemAfterValue.size()) m_itemAfterValue[index]->SetText(Holding(after));
  SetCautionText(target, after < 0);
}

void GachaSelectItemDialog::SetCautionText(TargetItem target, bool active) {
  const auto index = static_cast<size_t>(target);
  if (index >= m_notice.size()) return;
  if (active) {
    const Parameters* data = Data(target);
    // Tickets are named by the general word for a ticket in the caution, not by the name of the
    // particular item.
    const bool isTicket = data && data->ItemMaster->Category() == Category::GACHA_TICKET;
    m_notice[index]->SetText(
        GetText("gacha_dialog/caution", isTicket ? GetText("common/ticket") : GetCurrencyName(target)));
  }
  m_notice[index]->SetEnabled(active);
}

// Both choices need the two callbacks, so they are passed on by reference and copied into each
// listener instead of being moved into the first.
void GachaSelectItemDialog::SetClickEvents(GachaDecideCallback onDecide, Action<> onCancel,
                                           GachaPurchaseCallback onPurchase) {
  m_cancelButton->OnClick().RemoveAll();
  m_cancelButton->OnClick().Add(std::move(onCancel));
  for (const TargetItem target : {TargetItem::PRIMARY, TargetItem::SECONDARY})
    SetClickEventsSubContents(target, onDecide, onPurchase);
}

void GachaSelectItemDialog::SetClickEventsSubContents(TargetItem target, const GachaDecideCallback& onDecide,
                                                      const GachaPurchaseCallback& onPurchase) {
  const auto index = static_cast<size_t>(target);
  // The three lists are indexed without further tests below, so a choice missing from any of them
  // is left unwired.
  if (index >= m_decideButton.size() || index >= m_decideButtonLabel.size() || index >= m_disabledCover.size()) return;
  const auto& button = m_decideButton[index];
  button->OnClick().RemoveAll();
  const Parameters* data = Data(target);
  if (CheckEnoughCurrencyValue(target)) {
    // The item data can't be null here, because the check above fails without it.
    const std::string code = data->ItemMaster->Code();
    button->OnClick().Add(this, [this, code, onDecide] {
      if (onDecide) onDecide(code, m_isSkipPointGachaAnimation);
    });
    button->SetInteractable(true);
    m_decideButtonLabel[index]->SetText("OK");
    // Of the unaffordable items, only gems lead to the purchase callback; the button stays
    // pressable with a purchase label.
    m_disabledCover[index]->SetActive(false);
  } else if (data && data->ItemMaster->Category() == Category::PULSE_GEM) {
    button->OnClick().Add(this, [this, onPurchase] {
      if (onPurchase) onPurchase(GetObject());
    });
    button->SetInteractable(true);
    m_decideButtonLabel[index]->SetText(GetText("common/purchase"));
    m_disabledCover[index]->SetActive(false);
  } else {
    // The choice stays visible but covered and unpressable, unlike the single-item dialog, which
    // hides its button. The other branches undo both settings when the dialog is reused.
    button->SetInteractable(false);
    m_decideButtonLabel[index]->SetText("OK");
    m_disabledCover[index]->SetActive(true);
  }
  button->SetActive(true);
}

void GachaSelectItemDialog::Show() { ShowAndOpen(); }

void GachaSelectItemDialog::Hide() { CloseAndHide(); }

}  // namespace tunora
