/*
 * Lists costumes in rows, tracks the selected one and holds a preview figure. Setup clears the old
 * rows and starts CreateRows, which adds the new ones over several frames. A row reports a tap to
 * OnSelect, which updates the marks in m_itemList and calls the select callback. The OK callback
 * later looks for the selected row in the same list.
 */
#include "screens/cards/costume/costume_dialog.h"

#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/utils/utils.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "records/costume/costume_master_dto.h"
#include "screens/cards/costume/costume_dialog_list_item.h"

namespace tunora {

DESCRIBE(CostumeConditionDialog) { REQUIRED_FIELDS(m_costumeText, m_conditionText); }

void CostumeConditionDialog::Show(const CostumeMasterDTO& costume) {
  m_costumeText->SetText(costume.Name());
  m_conditionText->SetText(costume.UnlockDescription());
  HideOnCancel();
  ShowAndOpen();
}

Shared<CostumeMasterDTO> CostumeDialog::CostumeDataPack::FindOrDefault(const std::string& code) const {
  // Null entries are skipped. A code that matches nothing gives defaultCostume, which may itself
  // be null.
  const auto found = std::ranges::find_if(costumes, [&](const auto& one) { return one && one->Code() == code; });
  return found == costumes.end() ? defaultCostume : *found;
}

bool CostumeDialog::CostumeDataPack::IsUsable(const CostumeMasterDTO& costume) const {
  return std::ranges::find(userCostumeMasterCodes, costume.Code()) != userCostumeMasterCodes.end();
}

std::vector<Shared<CostumeMasterDTO>> CostumeDialog::CostumeDataPack::Listed(int64_t serverTime) const {
  std::vector<Shared<CostumeMasterDTO>> listed;
  for (const Shared<CostumeMasterDTO>& costume : costumes) {
    if (!costume) continue;
    // Any one of three reasons lists a costume. The last two can let in one that the player cannot
    // use yet; CreateRows then shows it as locked, because it asks IsUsable alone.
    if (IsUsable(*costume) || costume->IsIntroduceTerm(serverTime) ||
        possessedCardDefaultCostumeCodes.contains(costume->Code()))
      listed.push_back(costume);
  }
  // Costumes with the same order index keep their order from the pack.
  std::ranges::stable_sort(listed, {}, [](const auto& costume) { return costume->OrderIndex(); });
  return listed;
}

DESCRIBE(CostumeDialog) {
  REQUIRED_FIELDS(m_scroll, m_content, m_itemPrefab, m_chibi, m_costumeConditionDialogPrefab, m_decideButton, m_window);
}

void CostumeDialog::Setup(const CostumeDataPack& pack, const std::string& selectedCode,
                          const Ref<UIIconBuilder>& iconBuilder, CostumeAction selectCallback, int64_t serverTime) {
  m_selectCallback = std::move(selectCallback);
  // Stopping comes before clearing, or a task from an earlier Setup could add rows of the old pack
  // to the new list.
  m_rowTask.Stop();
  m_itemList.clear();
  m_content->DestroyChildren();
  m_rowTask = StartTask(CreateRows(pack, selectedCode, iconBuilder, serverTime));
  m_scroll->SetVerticalNormalizedPosition(1);
  // The condition dialog is cloned once and kept for later calls of Setup.
  if (!m_costumeConditionDialog) m_costumeConditionDialog = Clone(m_costumeConditionDialogPrefab, GetObject());
}

// The parameters are values because the task runs on after Setup returns, when references to the
// caller's arguments might no longer hold.
Task CostumeDialog::CreateRows(CostumeDataPack pack, std::string selectedCode, Ref<UIIconBuilder> iconBuilder,
                               int64_t serverTime) {
  for (const Shared<CostumeMasterDTO>& costume : pack.Listed(serverTime)) {
    const Ref<CostumeDialogListItem> row = Clone(m_itemPrefab, m_content);
    row->Setup(costume, Bind(this, &Self::OnSelect), iconBuilder, !pack.IsUsable(*costume),
               Bind(this, &Self::OnCondition));
    row->SetSelected(costume->Code() == selectedCode);
    m_itemList.push_back(row);
    co_await NextFrame{};
  }
}

void CostumeDialog::OnSelect(Shared<CostumeMasterDTO> costume) {
  for (const Ref<CostumeDialogListItem>& row : m_itemList) row->SetSelected(row->CostumeMaster() == costume);
  Utils::Call(m_selectCallback, costume);
}

void CostumeDialog::OnCondition(Shared<CostumeMasterDTO> costume) {
  PlaySe(SE::COM_OK);
  m_costumeConditionDialog->Show(*costume);
}

void CostumeDialog::SetCallback(CostumeAction decide, Action<> cancel) {
  SetOkCallback(Bind(this, [this, decide = std::move(decide)] {
    const auto row = std::ranges::find_if(m_itemList, [](const auto& one) { return one->Selected(); });
    // No row is selected when the selected code is not listed, or when its row has not been made
    // yet and the player has tapped no other.
    decide(row == m_itemList.end() ? nullptr : (*row)->CostumeMaster());
  }));
  SetCancelCallback(std::move(cancel));
}

void CostumeDialog::AddChibiCharacter(const Ref<ChibiCharaBase>& figure) {
  DeleteChibiCharacter();
  if (!figure) return;
  m_chibiCharaBase = figure;
  figure->Owner().SetParent(m_chibi);
  figure->Owner().SetLayerRecursively(m_chibi->Layer());
  figure->SetActive(true);
  figure->GetTransform().SetLocalScale(1);
  figure->GetTransform().SetLocalPosition(Vec3(0, 0, -100));
}

void CostumeDialog::DeleteChibiCharacter() {
  m_chibi->DestroyChildren();
  // With the reference cleared, PlayAnimation does nothing until another figure is added.
  m_chibiCharaBase = nullptr;
}

void CostumeDialog::PlayAnimation(const std::string& state) {
  if (m_chibiCharaBase) m_chibiCharaBase->PlayAnimation(state);
}

}  // namespace tunora
