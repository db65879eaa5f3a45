#pragma once

#include "engine/format/date_time.h"
#include "engine/text/text.h"
#include "scenes/dialog/base_dialog.h"

// The gem shop's dialogs for where sales are limited by age. ShopProxy says when they are needed.
namespace tunora {

class DrumlistScroll;
class ShopProductDTO;

/// Picks a year or a month on a drum.
class PGShopDrumlistDialog : public BaseDialog {
  COMPONENT(PGShopDrumlistDialog, BaseDialog);

 public:
  enum class ListType { Year, Month };

  void Open(ListType type, const DateTime& now, int value);
  int GetValue() const;

 private:
  void OnDisable() override;

  Ref<DrumlistScroll> m_ScrollTemplate;
  Ref<DrumlistScroll> m_DrumlistScroll;
  int m_firstValue = 0;
};

/// Asks for the year and month of birth.
class PGShopAgeInputDialog : public BaseDialog {
  COMPONENT(PGShopAgeInputDialog, BaseDialog);

 public:
  void Open(const DateTime& now);
  int SelectedYear() const { return m_SelectedYear; }
  int SelectedMonth() const { return m_SelectedMonth; }

  void OnYear() { OpenPicker(ListType::Year, m_SelectedYear); }
  void OnMonth() { OpenPicker(ListType::Month, m_SelectedMonth); }

 private:
  using ListType = PGShopDrumlistDialog::ListType;

  void OpenPicker(ListType type, int value);
  void OKCallback(ListType type);
  void ShowSelection();

  Ref<PGShopDrumlistDialog> m_DrumlistDialog;
  Ref<Text> m_Year;
  Ref<Text> m_Month;
  int m_SelectedYear = 2000;
  int m_SelectedMonth = 1;
  DateTime m_Now;
};

/// Asks whether the date of birth is right.
class PGShopAgeConfirmationDialog : public BaseDialog {
  COMPONENT(PGShopAgeConfirmationDialog, BaseDialog);

 public:
  void Open(int year, int month);

 private:
  Ref<Text> m_SelectedBirthday;
};

/// Asks a minor whether a parent agrees to the purchase.
class PGShopParentConfirmationDialog : public BaseDialog {
  COMPONENT(PGShopParentConfirmationDialog, BaseDialog);

 public:
  void Open(const Shared<ShopProductDTO>& product);
};

/// Says that a purchase would pass this month's limit.
class PGShopPurchaseLimitDialog : public BaseDialog {
  COMPONENT(PGShopPurchaseLimitDialog, BaseDialog);

 public:
  void Open(const DateTime& birthday, int monthlyBilling);

 private:
  Ref<Text> m_Birthday;
  Ref<Text> m_MonthlyBilling;
};

}  // namespace tunora
