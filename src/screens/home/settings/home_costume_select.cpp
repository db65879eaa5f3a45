/*
 * Lists a character's Live2D costumes, the owned ones first and the locked ones after them, and
 * lets the player choose one. A tap on a row runs the callback that AddRow bound, which moves the
 * selection to that row; only Change writes the choice into the character's record and announces
 * it. The rows are kept between openings and built again when the character differs or the
 * selected row no longer matches the costume worn.
 */
#include "screens/home/settings/home_costume_select.h"

#include "engine/text/text.h"
#include "foundation/logging/debug.h"
#include "proxies/character/character_proxy.h"
#include "proxies/character/costume_proxy.h"
#include "proxies/collection/collection_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/character_costume_collection_dto.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {

DESCRIBE(HomeCostumeList) {
  REQUIRED_FIELDS(m_Icon, m_CostumeName, m_SelectButton, m_SelectIcon, m_LockObject, m_LockText);
  ACTIONS(onclick);
}

void HomeCostumeList::SetData(Shared<CostumeMasterDTO> costume, bool isNew, bool isLock, Action<> onClick) {
  m_CostumeDTO = std::move(costume);
  m_New = isNew;
  m_onClick = std::move(onClick);
  // Kept so that MarkSeenAndChoose can take the new mark off this icon later.
  m_CostumeIcon = IconBuilder()->CreateCostume(m_Icon, m_CostumeDTO, isNew, isLock);
  m_CostumeName->SetText(m_CostumeDTO->Name());
  m_SelectIcon->SetActive(false);
  m_SelectButton->SetActive(!isLock);
  m_LockObject->SetActive(isLock);
  m_LockText->SetText(m_CostumeDTO->UnlockDescription());
}

// Turns the select button on when deselecting, whatever the lock state, so it is meant for
// unlocked rows only.
void HomeCostumeList::SelectChange(bool isSelected) {
  m_SelectIcon->SetActive(isSelected);
  m_SelectButton->SetActive(!isSelected);
}

void HomeCostumeList::onclick() {
  if (!m_New) return m_onClick();
  StartTask(MarkSeenAndChoose());
}

Task HomeCostumeList::MarkSeenAndChoose() {
  if (!co_await GetProxy<CollectionProxy>().RequestRemoveNewMark(
          RemoveNewMarkDTO::Category::CostumeMaster, m_CostumeDTO->Code(), GetProxy<UserProxy>().LoginInfo())) {
    // The row stays new and unchosen, so the next tap sends the request again.
    co_return;
  }
  m_CostumeIcon->NewOff();
  m_New = false;
  m_onClick();
}

DESCRIBE(HomeCostumeSelect) {
  REQUIRED_FIELDS(m_Content, m_HomeCostumeList);
  ACTIONS(Change, Close);
}

void HomeCostumeSelect::SetData(Shared<CharacterDTO> character) {
  // m_Reset is tested first because m_CharaDTO is still empty before the first call.
  const bool isSameCharacter = m_Reset && m_CharaDTO->Id() == character->Id();
  // Catches a choice that was tapped but then cancelled. With A worn and B tapped, Close leaves B
  // selected, so the next opening sees B against A and builds the rows again; after Change both
  // are B and the rows stay.
  const bool isSameChoice =
      !m_SelectCsotumeList || m_SelectCsotumeList->GetCostume()->Code() == character->CostumeMaster()->Code();
  m_CharaDTO = std::move(character);
  if (isSameCharacter && isSameChoice) return;
  RemoveData();
  StartTask(BuildList());
}

void HomeCostumeSelect::RemoveData() {
  m_Content->DestroyChildren();
  // The selected row was among the children just destroyed.
  m_SelectCsotumeList = nullptr;
  m_Reset = false;
}

Task HomeCostumeSelect::BuildList() {
  const LoadingViewHold loading = HoldLoadingView();
  // Starts as the full list and loses each owned costume below. From A, B and C with A and C
  // owned, B is left to be shown as locked.
  auto lacking = GetProxy<CostumeProxy>().GetLive2DCostumes(m_CharaDTO->CharacterMaster()->Code());
  const auto collection = co_await GetProxy<CharacterProxy>().RequestCharacterCostumes(
      m_CharaDTO->Id(), static_cast<int>(CostumeMasterDTO::CostumeTypes::Live2D));
  if (!collection) co_return;
  PackPaths packs;
  for (const auto& costume : lacking) packs.push_back(costume->IconAssetBundlelName());
  co_await RequestPreload(packs);

  for (const Shared<CharacterCostumeCollectionDTO>& owned : collection->GetCharacterCostumeCollections()) {
    const Shared<CostumeMasterDTO>& costume = owned->CostumeMaster();
    // A count of 0 means that the costume is not in the list, or that an earlier entry already
    // took it out.
    if (!costume || std::erase_if(lacking, [&](const auto& other) { return other->Code() == costume->Code(); }) == 0) {
      Debug::LogError(m_CharaDTO->CharacterMaster()->Name() + "が衣装マスターのリストにない衣装を所持しています");
      continue;
    }
    const Ref<HomeCostumeList> row = AddRow(costume, owned->IsNew(), false);
    if (costume->Code() == m_CharaDTO->CostumeMaster()->Code()) Select(row);
  }
  for (const Shared<CostumeMasterDTO>& costume : lacking) {
    // The terms limit only the locked rows; owned costumes are listed whatever the date.
    if (costume->IsReleaseTerm(ServerTime()) && costume->IsIntroduceTerm(ServerTime())) AddRow(costume, false, true);
  }
  m_Reset = true;
}

Ref<HomeCostumeList> HomeCostumeSelect::AddRow(const Shared<CostumeMasterDTO>& costume, bool isNew, bool isLock) {
  const Ref<HomeCostumeList> row = Clone(m_HomeCostumeList, m_Content);
  row->SetActive(true);
  row->SetData(costume, isNew, isLock, Bind(this, [this, row] { PushCostume(row); }));
  return row;
}

void HomeCostumeSelect::Select(const Ref<HomeCostumeList>& row) {
  if (m_SelectCsotumeList) m_SelectCsotumeList->SelectChange(false);
  m_SelectCsotumeList = row;
  row->SelectChange(true);
}

void HomeCostumeSelect::PushCostume(Ref<HomeCostumeList> row) {
  Select(row);
  PlaySe(SE::COM_OK_S);
}

void HomeCostumeSelect::Change() {
  PlaySe(SE::COM_OK);
  // Done before the popup closes, so that whoever receives CHANGE_EVENT already reads the new
  // costume from the record.
  if (m_SelectCsotumeList) m_CharaDTO->UpdateCostume(m_SelectCsotumeList->GetCostume());
  CloseThen(Bind(this, [this] { DispatchViewEvent(CHANGE_EVENT, m_CharaDTO); }));
}

void HomeCostumeSelect::Close() {
  PlaySe(SE::COM_CANCEL);
  CloseThen();
}

}  // namespace tunora
