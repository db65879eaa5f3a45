/*
 * Fills the dialog that shows the event's rules and the player's past contacts. Open picks the tab
 * and starts Initialize, which fetches the history, preloads the card pictures and only then opens
 * the pop-up and adds the rows. Which tab shows is read from the history toggle each time, so the
 * toggles are the only record of it.
 */
#include "screens/events/encounter/encounter_history_dialog.h"

#include "engine/format/format.h"
#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "foundation/async/answer.h"
#include "proxies/encounter/encounter_proxy.h"
#include "records/encounter/encounter_history_dto.h"
#include "scenes/dialog/pop_up.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {
namespace {

// Spreads the cloning of a long history: 25 rows pause after the 10th and the 20th.
constexpr int ROWS_PER_FRAME = 10;

}  // namespace

DESCRIBE(EncounterHistoryContent) {
  REQUIRED_FIELDS(m_characterIconFrame, m_levelValue, m_statusText, m_pointValue);
  FIELDS(m_resultFormat);
}

void EncounterHistoryContent::Setup(const EncounterHistoryDTO& history, UIIconBuilder& builder) {
  using enum EncounterHistoryDTO::ResultStatus;
  const auto status = history.HistoryResultStatus();
  builder.CreateCharacterS(m_characterIconFrame, history.CharacterMaster());
  m_levelValue->SetText(Format("Lv.{0,2}", history.Level()));
  // The status is the index, so the layout needs a text for each status that can come; at() throws
  // for one beyond the list.
  m_statusText->SetText(m_resultFormat.at(static_cast<size_t>(status)));
  m_pointValue->SetText(status == TIMED_UP || status == RETIRED ? "---" : std::to_string(history.EventPoint()));
}

DESCRIBE(EncounterHistoryDialog) {
  REQUIRED_FIELDS(m_popUp, m_contentPrefab, m_descriptionTab, m_historyTab, m_scrollRect, m_limitText,
                  m_noHistoryContent, m_tab);
  ACTIONS(OnTabChanged, OnCloseButton);
}

void EncounterHistoryDialog::Open(std::string eventMasterCode, Tab tab) {
  m_tab.at(static_cast<size_t>(tab))->SetIsOn(true);
  // Called outright, since a toggle that is already on may report no change.
  ShowTab();
  StartTask(Initialize(std::move(eventMasterCode)));
}

Task EncounterHistoryDialog::Initialize(std::string eventMasterCode) {
  LoadingViewHold loading = HoldLoadingView();
  const auto answered = co_await GetProxy<EncounterProxy>().RequestHistory(eventMasterCode);
  if (!answered) co_return;  // the root has told the player
  const Shared<EncounterHistoryListDTO> list = *answered;
  co_await RequestPreload(list->GetCharacterCardAssetBundleNames());
  // Released here and not at the end of the task, which runs on over several frames while the rows
  // are made.
  loading.Release();

  m_popUp->SetActive(true);
  m_popUp->onOpen();
  m_noHistoryContent->SetActive(list->Histories().empty());
  if (!list->Histories().empty()) co_await CreateRows(list);
}

// Takes its own share of the list, which must outlive the pauses between the batches.
Task EncounterHistoryDialog::CreateRows(Shared<EncounterHistoryListDTO> list) {
  const Ref<GameObject> content = m_scrollRect->Content()->GetObject();
  int count = 0;
  for (const Shared<EncounterHistoryDTO>& history : list->Histories()) {
    const Ref<EncounterHistoryContent> row = Clone(m_contentPrefab, content);
    row->Setup(*history, *IconBuilder());
    row->SetActive(true);
    if (++count % ROWS_PER_FRAME == 0) co_await NextFrame{};
  }
  // Joins the content after the rows so that it stands below the last one.
  m_limitText->SetParent(content);
  m_limitText->SetActive(true);
}

void EncounterHistoryDialog::OnTabChanged(bool isOn) {
  // The toggle being turned off is ignored, so a switch of tabs sounds and redraws once.
  if (!isOn) return;
  PlaySe(SE::COM_OK_S);
  ShowTab();
}

void EncounterHistoryDialog::ShowTab() {
  const bool isHistory = m_tab.at(static_cast<size_t>(Tab::HISTORY))->IsOn();
  m_descriptionTab->SetActive(!isHistory);
  m_historyTab->SetActive(isHistory);
}

void EncounterHistoryDialog::OnCloseButton() {
  // Destroys the dialog only when the pop-up reports that it has closed.
  m_popUp->onClose(Bind(this, [this] { Owner().Destroy(); }));
  PlaySe(SE::COM_CANCEL);
}

}  // namespace tunora
