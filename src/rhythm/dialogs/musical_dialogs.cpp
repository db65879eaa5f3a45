/*
 * Fills in and opens two dialogs that ask whether to go on with a play. Each Open picks its views
 * and texts from the amounts it is given, so the same dialog can be opened again with others.
 * Nothing is spent here; the answer goes to callbacks that MusicalPauseManager sets before it
 * calls Open.
 */
#include "rhythm/dialogs/musical_dialogs.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "rhythm/play/musical.h"
#include "rhythm/stage/card_param.h"

namespace tunora {

using LocalizationManager::GetText;

DESCRIBE(MusicalInterruptionDialog) {
  REQUIRED_FIELDS(m_normalView, m_normalFooterText, m_stavioView, m_stavioFooterText, m_chibiCharaParent);
}

void MusicalInterruptionDialog::Open(int continueStone) {
  SetActive(true);
  // Without a play the normal view is chosen.
  const bool isStavio = Musical::SI() && Musical::SI()->Param()->IsStavio();
  m_normalView->SetActive(!isStavio);
  m_stavioView->SetActive(isStavio);
  if (!isStavio) ShowTiredLeader();
  const Ref<Text> footer = isStavio ? m_stavioFooterText : m_normalFooterText;
  // A count of 0 or less picks the text that takes no number.
  footer->SetText(continueStone > 0 ? GetText("musical_interruption_dialog/footer_enough_stone", continueStone)
                                    : GetText("musical_interruption_dialog/footer_not_enough_stone"));
  BaseDialog::Open();
}

void MusicalInterruptionDialog::ShowTiredLeader() {
  if (!Musical::SI()) return;
  const Shared<CardParam> leader = Musical::SI()->Param()->GetCardParam(MusicalParam::PLAYER);
  if (leader) leader->ShowTiredFigure(m_chibiCharaParent);
}

DESCRIBE(MusicalPGRetryDialog) {
  REQUIRED_FIELDS(m_purchaseFrame, m_retryFrame, m_headerText, m_havePulseGem, m_beforePulseGem, m_afterPulseGem);
  REQUIRED_FIELDS(m_okButtonText);
}

void MusicalPGRetryDialog::Open(int pulseGem, int continueStone) {
  // Having exactly the price is enough: with 50 gems and a price of 50 the retry frame shows, and
  // the balance afterwards reads 0.
  const bool isShort = pulseGem < continueStone;
  m_purchaseFrame->SetActive(isShort);
  m_retryFrame->SetActive(!isShort);
  m_headerText->SetText(GetText("musical_pg_retry_dialog/header", continueStone));
  m_okButtonText->SetText(GetText(isShort ? "musical_pg_retry_dialog/purchase" : "musical_pg_retry_dialog/continue"));
  m_havePulseGem->SetText(GetText(isShort ? "common/stone_count_color" : "common/stone_count", pulseGem));
  m_beforePulseGem->SetText(GetText("common/stone_count", pulseGem));
  m_afterPulseGem->SetText(GetText("common/stone_count_color", pulseGem - continueStone));
  ShowAndOpen();
}

}  // namespace tunora
