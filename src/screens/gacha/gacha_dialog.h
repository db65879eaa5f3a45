/*
 * Declares the two confirmations that stand between a course button and a draw: one for a course
 * with a single pay item, one where either of two items may pay. GachaManager chooses by the
 * course's HasSecondaryUseItem, keeps one dialog of each kind, and runs Setup, SetClickEvents and
 * Show in that order at every opening. The player's answer leaves through the callbacks, and the
 * manager then hides the dialog and starts the draw.
 */
#pragma once

#include <map>

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "scenes/dialog/base_dialog.h"
#include "screens/gacha/gacha_event.h"

namespace tunora {

class GachaCourseDTO;
class ItemDTO;
class ItemMasterDTO;
class UserDTO;

/// What the player decides to pay with: the item's master code, and whether to skip the animation.
using GachaDecideCallback = Action<const std::string&, bool>;
/// Sends the player to the gem shop; gets the dialog's transform.
using GachaPurchaseCallback = Action<Ref<GameObject>>;

/// The confirmation of a draw: the price, the holding before and after it, and a warning when it is short.
class GachaDialog : public BaseDialog {
  COMPONENT(GachaDialog, BaseDialog);

 public:
  enum class PulseGemType { OTHER, FREE, PAID };

  // The source of GachaExplain spells the gem and point codes out again, so a changed code has to
  // change in both places.
  const std::string PULSE_GEM_CODE = "PULSE_GEM";
  const std::string GACHA_POINT_CODE = "GACHA_POINT";
  const std::string GACHA_TICKET_CODE_HEADER = "TICKET";

  // The type is written tunora::UserDTO because the accessor of the same name below hides it
  // inside the class.
  void Setup(const Shared<tunora::UserDTO>& userDTO, const GachaDialogSetting& setting, bool isSkipPointGachaAnimation);
  // Called again at each opening of the same kept dialog, so the new handlers have to take the
  // place of the old ones; handlers that piled up would answer one press several times.
  void SetClickEvents(GachaDecideCallback onDecide, Action<> onCancel, GachaPurchaseCallback onPurchase);
  void Show();
  void Hide();
  bool CheckEnoughCurrencyValue(const tunora::UserDTO* user) const;
  std::string GetCurrencyTypeName(const GachaCourseDTO* course) const;
  std::string GetUnitTypeName(const std::string& code) const;
  static std::string CombineNoticeMessage(const std::string& currencyName, int price, const std::string& typeName,
                                          int chainCount);
  void SwitchCurrencyHeader();
  void SetCurrencyPreviewElements(const tunora::UserDTO* user);
  void SetBeforeValueText(int value);
  void SetAfterValueText(int value);
  void SetCautionText(bool active, const std::string& currencyName);

  // Returns a reference to the member handle, so copy the handle to keep the record beyond the
  // dialog's life.
  const Shared<tunora::UserDTO>& UserDTO() const { return m_user; }
  const Shared<GachaCourseDTO>& SelectedGachaCourseDTO() const { return m_course; }

 private:
  Ref<Text> m_messageText;
  Ref<Text> m_stoneTypeText;
  Ref<Text> m_beforeValueText;
  Ref<Text> m_afterValueText;
  Ref<Text> m_cautionText;
  Ref<Text> m_decideButtonText;
  Ref<Toggle> m_skipToggle;
  Ref<Button> m_cancelButton;
  Ref<Button> m_decideButton;
  Ref<Image> m_itemIcon;
  Shared<tunora::UserDTO> m_user;
  Shared<GachaCourseDTO> m_course;
};

/// The confirmation of a course that may be paid with either of two items, each with its own decide button.
class GachaSelectItemDialog : public BaseDialog {
  COMPONENT(GachaSelectItemDialog, BaseDialog);

 public:
  // The order counts: m_data is a std::map, which walks its keys in ascending order, so PRIMARY
  // comes before SECONDARY.
  enum class TargetItem { PRIMARY, SECONDARY };

  struct Parameters {
    Shared<ItemMasterDTO> ItemMaster;
    int Price = 0;
    /// None when the player holds none.
    Shared<ItemDTO> MyTicket;
  };

  void Setup(const Shared<tunora::UserDTO>& userDTO, const GachaDialogSetting& setting, bool isSkipPointGachaAnimation);
  void SetClickEvents(GachaDecideCallback onDecide, Action<> onCancel, GachaPurchaseCallback onPurchase);
  void Show();
  void Hide();

  const Shared<tunora::UserDTO>& UserDTO() const { return m_user; }
  const Shared<GachaCourseDTO>& CourseDTO() const { return m_course; }

  std::string GetCurrencyName(TargetItem target) const;
  int GetCurrentValue(TargetItem target) const;
  bool CheckEnoughCurrencyValue(TargetItem target) const;

 private:
  void CreateDataDictionary();
  void SetupMessage();
  void SetupSubContents(TargetItem target);
  void SetupHeader(TargetItem target);
  void SetupItemValueDiff(TargetItem target);
  void SetCautionText(TargetItem target, bool active);
  void SetClickEventsSubContents(TargetItem target, const GachaDecideCallback& onDecide,
                                 const GachaPurchaseCallback& onPurchase);
  const Parameters* Data(TargetItem target) const;

  Ref<Text> m_messageText;
  std::string m_messageFormat;
  std::vector<Ref<Image>> m_itemIcons;
  std::vector<Ref<Text>> m_itemName;
  std::vector<Ref<Text>> m_itemCurrentValue;
  std::vector<Ref<Text>> m_itemAfterValue;
  std::vector<Ref<Text>> m_notice;
  std::vector<Ref<Button>> m_decideButton;
  std::vector<Ref<Text>> m_decideButtonLabel;
  std::vector<Ref<GameObject>> m_disabledCover;
  Ref<Button> m_cancelButton;
  Shared<tunora::UserDTO> m_user;
  Shared<GachaCourseDTO> m_course;
  bool m_isSkipPointGachaAnimation = false;
  // Adding an entry to a std::map leaves the others where they are, so a pointer to one target's
  // Parameters outlasts the insertion of the other, but not the removal of its own entry.
  std::map<TargetItem, Parameters> m_data;
};

}  // namespace tunora
