/*
 * Runs the dialogs that ask for a birth month, confirm it, ask for a parent's consent and report
 * the monthly limit. The input dialog opens the drum dialog for a year or a month and takes the
 * value back through the OK callback. The chosen year and month stay in the input dialog, where
 * its owner reads them after OK. The drum itself is cloned on opening and destroyed on disabling.
 */
#include "screens/shop/gems/pg_shop_age_dialogs.h"

#include "engine/assets/prefab.h"
#include "engine/core/time.h"
#include "foundation/localization/localization_manager.h"
#include "records/shop/shop_product_dto.h"
#include "scenes/lists/drumlist_scroll.h"
#include "screens/shop/gems/pg_shop_dialog.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

constexpr int OLDEST_AGE = 100;
constexpr int LAST_MONTH = 12;
constexpr int DRUM_SPACERS = 2;

}  // namespace

DESCRIBE(PGShopDrumlistDialog) { REQUIRED_FIELDS(m_ScrollTemplate); }

void PGShopDrumlistDialog::Open(ListType type, const DateTime& now, int value) {
  const bool isYear = type == ListType::Year;
  m_firstValue = isYear ? DateTime::LocalFromUnix(Time::UnixSeconds()).Year() - OLDEST_AGE : 1;
  const int lastValue = isYear ? now.Year() : LAST_MONTH;
  const auto write = [isYear](Ref<Text> label, int rowValue) {
    label->SetText(GetText(isYear ? "common/year" : "common/month", rowValue));
  };
  SetActive(true);
  m_DrumlistScroll = Clone(m_ScrollTemplate, m_ScrollTemplate->Owner().Parent());
  m_DrumlistScroll->SetActive(true);
  // Positions on the drum count from m_firstValue: with 1925 first, the year 2000 starts at 75.
  // GetValue adds the first value back.
  m_DrumlistScroll->CreateList(m_firstValue, lastValue + 1, value - m_firstValue, DRUM_SPACERS, DRUM_SPACERS, write);
  HideOnCancel();
  BaseDialog::Open();
}

// Needs the cloned drum, so it has to be read before the dialog is disabled.
int PGShopDrumlistDialog::GetValue() const { return m_firstValue + m_DrumlistScroll->GetValue(); }

void PGShopDrumlistDialog::OnDisable() {
  Super::OnDisable();
  // Open clones a new drum from the template, so the old one must go here or they would pile up.
  // The exchange clears the reference before the drum is destroyed.
  if (const auto drum = std::exchange(m_DrumlistScroll, {})) drum->Owner().Destroy();
}

DESCRIBE(PGShopAgeInputDialog) {
  REQUIRED_FIELDS(m_DrumlistDialog, m_Year, m_Month);
  ACTIONS(OnYear, OnMonth);
}

void PGShopAgeInputDialog::Open(const DateTime& now) {
  m_Now = now;
  ShowSelection();
  ShowAndOpen();
}

void PGShopAgeInputDialog::ShowSelection() {
  m_Year->SetText(std::to_string(m_SelectedYear));
  m_Month->SetText(std::to_string(m_SelectedMonth));
}

void PGShopAgeInputDialog::OpenPicker(ListType type, int value) {
  PlaySe(SE::COM_OK_S);
  // The callback is set again on each opening because it carries the type being picked.
  m_DrumlistDialog->SetOkCallback(Bind(this, [this, type] { OKCallback(type); }));
  m_DrumlistDialog->Open(type, m_Now, value);
}

void PGShopAgeInputDialog::OKCallback(ListType type) {
  const int year = type == ListType::Year ? m_DrumlistDialog->GetValue() : m_SelectedYear;
  const int month = type == ListType::Month ? m_DrumlistDialog->GetValue() : m_SelectedMonth;
  // A birth month must lie before the current one. In May 2025, April 2025 is taken, while May
  // 2025 is refused and the drum stays open. The pick is judged together with the other value
  // already chosen, so the current year is also refused while a later month stands.
  if (year == m_Now.Year() && month >= m_Now.Month()) return;
  m_SelectedYear = year;
  m_SelectedMonth = month;
  ShowSelection();
  m_DrumlistDialog->CloseAndHide();
}

DESCRIBE(PGShopAgeConfirmationDialog) { REQUIRED_FIELDS(m_SelectedBirthday); }

void PGShopAgeConfirmationDialog::Open(int year, int month) {
  m_SelectedBirthday->SetText(GetText("pg_shop_age_confirmation_dialog/birthday", year, month));
  HideOnCancel();
  ShowAndOpen();
}

DESCRIBE(PGShopParentConfirmationDialog) {}

void PGShopParentConfirmationDialog::Open(const Shared<ShopProductDTO>& product) {
  // The callback keeps the product until the parent agrees; the event then takes it on to the
  // purchase.
  SetOkCallback(Bind(this, [this, product] {
    DispatchViewEvent(PGShopEvent::PurchaseGems, product);
    CloseAndHide();
  }));
  HideOnCancel();
  ShowAndOpen();
}

DESCRIBE(PGShopPurchaseLimitDialog) { REQUIRED_FIELDS(m_Birthday, m_MonthlyBilling); }

void PGShopPurchaseLimitDialog::Open(const DateTime& birthday, int monthlyBilling) {
  m_Birthday->SetText(GetText("pg_shop_purchase_limit_dialog/birthday", birthday.Year(), birthday.Month()));
  m_MonthlyBilling->SetText(GetText("pg_shop_purchase_limit_dialog/billing", monthlyBilling));
  HideOnCancel();
  ShowAndOpen();
}

}  // namespace tunora
