/*
 * Keeps the number of one recovery item that the player means to use, and asks the owner's
 * callback to agree to each step. The owner must set that callback before a button is pressed.
 * Held buttons run the ordinary step handlers from the frame update. The covers over the buttons
 * are also state: a handler does nothing while its cover is active.
 */
#include "scenes/feature_dialogs/item_contents.h"

#include "engine/core/time.h"
#include "scenes/feature_dialogs/recovery_dialogs.h"
#include "server/vo/item_vo.h"

namespace tunora {
namespace {

constexpr float REPEAT_DELAY_SECONDS = 0.5f;

}  // namespace

DESCRIBE(ItemContents) {
  REQUIRED_FIELDS(m_contentsItemName, m_itemValue, m_periodValue, m_descriptionText, m_DisablePlus, m_DisableMinus,
                  m_UseItemValue);
  ACTIONS(onPlus, onMinus, onPlusLongTap, onMinusLongTap, LongTapEnd, onClick);
}

void ItemContents::SetItem(const Shared<ItemDTO>& item, bool hasPeriod, int nowAP, int maxAP) {
  m_item = item;
  m_MaxAP = maxAP;
  // Must come before the check below, which reads the master and the count that this sets.
  Fill(item->ItemMaster(), item->Quantity(), hasPeriod);
  DisablePlusButton(nowAP);
}

void ItemContents::SetBlankItem(const Shared<ItemMasterDTO>& master, bool hasPeriod) {
  m_item = nullptr;
  Fill(master, 0, hasPeriod);
  // The cover has to show here, as onPlus reads the owned quantity through m_item, which is null
  // for a blank row.
  m_DisablePlus->SetActive(true);
}

void ItemContents::Fill(const Shared<ItemMasterDTO>& master, int quantity, bool hasPeriod) {
  m_master = master;
  m_itemValue->SetText(fmt::format("{}/{}", quantity, master->LimitQuantuty()));
  m_contentsItemName->SetText(master->Name());
  m_descriptionText->SetText(master->Description());
  m_periodValue->SetText(hasPeriod ? master->PeriodEndDetailText() : "");
  SetUseNumber(0);
}

void ItemContents::SetUseNumber(int number) {
  m_UseItemNumber = number;
  m_UseItemValue->SetText(std::to_string(number));
  m_DisableMinus->SetActive(number == 0);
}

void ItemContents::DisablePlusButton(int totalAP) {
  if (!m_item) return;
  // With a maximum of 20 and an effect of 10, a total of 10 still allows a step to exactly 20, but
  // a total of 11 shows the cover.
  m_DisablePlus->SetActive(totalAP + m_master->EffectValue() > m_MaxAP || m_UseItemNumber >= m_item->Quantity());
}

ItemVO ItemContents::GetUseItem() const {
  ItemVO use;
  use.item_master_code = m_master->Code();
  use.quantity = m_UseItemNumber;
  return use;
}

void ItemContents::onPlus() {
  if (m_DisablePlus->IsActiveSelf()) return;
  if (m_LongTapPlus) PlaySe(SE::COM_OK_S);
  const bool isAccepted = m_checkAP(m_master->EffectValue());
  if (isAccepted) SetUseNumber(m_UseItemNumber + 1);
  // With 3 owned, the step from 2 to 3 already shows the cover, so a held button stops there.
  if (!isAccepted || m_UseItemNumber >= m_item->Quantity()) m_DisablePlus->SetActive(true);
}

void ItemContents::onMinus() {
  if (m_DisableMinus->IsActiveSelf()) return;
  if (m_LongTapMinus) PlaySe(SE::COM_OK_S);
  if (m_checkAP(-m_master->EffectValue())) {
    SetUseNumber(m_UseItemNumber - 1);
  } else {
    m_DisableMinus->SetActive(true);
  }
  m_DisablePlus->SetActive(false);
}

void ItemContents::LongTapEnd() {
  m_LongTapPlus = false;
  m_LongTapMinus = false;
  m_LongTapTime = 0;
}

// Steps begin once the held time has reached the delay, and then come once per frame until the
// hold ends or a cover blocks them.
void ItemContents::OnUpdate() {
  if (!m_LongTapPlus && !m_LongTapMinus) return;
  if (m_LongTapTime < REPEAT_DELAY_SECONDS) {
    m_LongTapTime += Time::Delta();
  } else if (m_LongTapPlus) {
    onPlus();
  } else {
    onMinus();
  }
}

void ItemContents::onClick() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(RecoveryEvent::ShowUseItem, m_item);
}

}  // namespace tunora
