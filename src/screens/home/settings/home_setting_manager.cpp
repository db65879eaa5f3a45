/*
 * Holds the player's unsaved choice of two characters, their costumes and a background, and sends
 * it to the server on request. The slots keep the characters, while the background is read from
 * the background list, or from the home data until that list has a selection. The popups report
 * through view events, after which the icons or the thumbnail are drawn again. onDecision and
 * onReturn both use Change to tell whether a save is needed, and the message passed along tells
 * the scene how to leave.
 */
#include "screens/home/settings/home_setting_manager.h"

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/collection/collection_proxy.h"
#include "proxies/home/home_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/home/home_dto.h"
#include "records/item/bg_image_master_dto.h"
#include "records/user/login_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/paging/slide.h"
#include "screens/home/settings/home_bg_select.h"
#include "screens/home/settings/home_character_select.h"
#include "screens/home/settings/home_costume_select.h"
#include "screens/home/settings/home_setting.h"
#include "server/master/master_proxy.h"
#include "server/vo/character_vo.h"

namespace tunora {

using LocalizationManager::GetText;

DESCRIBE(HomeSettingSlot) {
  REQUIRED_FIELDS(m_CharaIconEmpty, m_CharaIcon, m_CostumeIcon, m_Name, m_CostumeButton, m_RemoveButton);
}

void HomeSettingSlot::SetOrigin(const Shared<CharacterDTO>& character) {
  m_SelectCharacter = character;
  // Both codes are read from m_SelectCharacter, so it has to be set first.
  m_OriginCharacterCode = CharacterCode();
  m_OriginCostumeCode = CostumeCode();
}

std::string HomeSettingSlot::CharacterCode() const {
  return m_SelectCharacter ? m_SelectCharacter->CharacterMaster()->Code() : "";
}

std::string HomeSettingSlot::CostumeCode() const {
  return m_SelectCharacter ? m_SelectCharacter->CostumeMaster()->Code() : "";
}

void HomeSettingSlot::SetIcon() {
  m_CharaIcon->DestroyChildren();
  m_CostumeIcon->DestroyChildren();
  m_CharaIconEmpty->SetActive(!m_SelectCharacter);
  m_CostumeButton->SetInteractable(static_cast<bool>(m_SelectCharacter));
  m_Name->SetText(m_SelectCharacter ? m_SelectCharacter->CharacterMaster()->Name() : "");
  // For an empty slot the old icons are already gone and only the empty picture is shown.
  if (!m_SelectCharacter) return;
  IconBuilder()->CreateCharacterS(m_CharaIcon, m_SelectCharacter->CharacterMaster());
  IconBuilder()->CreateCostume(m_CostumeIcon, m_SelectCharacter->CostumeMaster(), false, false);
}

void HomeSettingSlot::SetRemovable(bool isRemovable) { m_RemoveButton->SetInteractable(isRemovable); }

DESCRIBE(HomeSettingManager) {
  REQUIRED_FIELDS(m_HomeCharacterSelect, m_HomeCostumeSelect, m_HomeBgSelect, m_Slide, m_BgThumbnail, m_BgName,
                  m_Slots);
  ACTIONS(onCharacter, onNotCharacter, onCostume1, onCostume2, onChangeBgImage, onDecision, Open);
}

void HomeSettingManager::OnEnable() { m_Slide->onRightIn(); }

void HomeSettingManager::SetData(Shared<HomeDTO> home) {
  m_HomeDTO = std::move(home);
  m_Slots.at(0)->SetOrigin(m_HomeDTO->Character1());
  m_Slots.at(1)->SetOrigin(m_HomeDTO->Character2());
  SetIcon();
  SetThumbnail();
  for (const int num : {0, 1}) {
    // Each handler keeps its own copy of the number, so event 0 fills the first slot and event 1
    // the second.
    AddViewEventHandler(HomeCharacterSelect::CHANGE_EVENTS[num],
                        [this, num](Shared<CharacterDTO> character) { OnCharacterChange(num, character); });
  }
  // The slot shares the character's record with the costume popup, so the new costume is already
  // in it and only the icons need drawing.
  AddViewEventHandler(HomeCostumeSelect::CHANGE_EVENT, [this](const Shared<CharacterDTO>&) { SetIcon(); });
  AddViewEventHandler(HomeBgSelectDetail::CHANGE_EVENT, &HomeSettingManager::OnBgChange);
}

void HomeSettingManager::Open() {
  m_HomeBgSelect->RemoveData();
  m_HomeCostumeSelect->RemoveData();
}

void HomeSettingManager::SetIcon() {
  // At least one character always stays.
  const bool hasBoth = m_Slots.at(0)->Character() && m_Slots.at(1)->Character();
  for (const Ref<HomeSettingSlot>& slot : m_Slots) {
    slot->SetIcon();
    slot->SetRemovable(hasBoth);
  }
}

// The fallback covers the time before the background list has a selection of its own.
const Shared<BgImageMasterDTO>& HomeSettingManager::ChosenBackground() const {
  return m_HomeBgSelect->SelectBgImage() ? m_HomeBgSelect->SelectBgImage() : m_HomeDTO->BgImage();
}

void HomeSettingManager::SetThumbnail() {
  m_BgThumbnail->DestroyChildren();
  // The click handler belongs to the thumbnail just created, so it has to be bound again each
  // time.
  IconBuilder()
      ->CreateBgThumbnail(m_BgThumbnail, ChosenBackground(), false, false, false, m_BgThumbnail->GetTransform().Size())
      ->SetOnClick(Bind(this, &HomeSettingManager::OpenBackgrounds));
  m_BgName->SetText(ChosenBackground()->Name());
}

// Compares codes with the starting ones, so going from A to B and back to A counts as no change.
bool HomeSettingManager::Change() const {
  return std::ranges::any_of(m_Slots, [](const auto& slot) { return slot->IsChanged(); }) ||
         ChosenBackground()->Code() != m_HomeDTO->BgImage()->Code();
}

void HomeSettingManager::onDecision() {
  PlaySe(SE::COM_OK);
  if (Change()) {
    StartTask(SaveAndRaise(HomeSetting::CloseEvent));
    return;
  }
  DispatchViewEvent(HomeSetting::CloseEvent);
  SetActive(false);
}

// Leaves at once when nothing has changed. Otherwise yes saves and then raises the message, while
// no raises it without saving. The message is captured by value because the answer comes after
// this call has returned.
void HomeSettingManager::onReturn(ViewEvent<> message) {
  const Action<> leave = Bind(this, [this, message] { DispatchViewEvent(message); });
  if (!Change()) return leave();
  DialogBuilder::OpenNoTitleYesNoDialog(GetText("home_setting/save_question"),
                                        Bind(this, [this, message] { StartTask(SaveAndRaise(message)); }), leave);
}

Task HomeSettingManager::SaveAndRaise(ViewEvent<> message) {
  LoadingViewHold loading = HoldLoadingView();
  const Shared<LoginDTO> login = GetProxy<UserProxy>().LoginInfo();
  // Copied once, so that both requests name the same background even if the choice moves while the
  // first is awaited.
  const std::string background = ChosenBackground()->Code();
  const HomeSettingSlot& first = *m_Slots.at(0);
  const HomeSettingSlot& second = *m_Slots.at(1);
  // An empty second slot is sent as no value at all.
  const auto secondCode = second.Character() ? std::optional(second.CharacterCode()) : std::nullopt;
  // If either request fails, the page stays open and the message is not raised, so the player
  // remains in the settings.
  if (!co_await GetProxy<HomeProxy>().RequestHomeUpdate(first.CharacterCode(), first.CostumeCode(), secondCode,
                                                        second.CostumeCode(), background, login)) {
    co_return;
  }
  if (!co_await GetProxy<CollectionProxy>().RequestRemoveNewMark(RemoveNewMarkDTO::Category::BgImageMaster, background,
                                                                 login)) {
    co_return;
  }
  // Released by hand so that the loading view is not still held while the message is handled.
  loading.Release();
  DispatchViewEvent(message);
  SetActive(false);
}

void HomeSettingManager::onCharacter(int num) {
  PlaySe(SE::COM_OK);
  m_HomeCharacterSelect->Open();
  // Both characters go in slot order whichever slot is being edited, since the list covers both
  // and works out from the state which one can be picked.
  m_HomeCharacterSelect->SetData(num == 0 ? HomeCharacterSelect::STATE::SELECT1 : HomeCharacterSelect::STATE::SELECT2,
                                 m_Slots.at(0)->Character(), m_Slots.at(1)->Character());
}

void HomeSettingManager::OnCharacterChange(int num, const Shared<CharacterDTO>& character) {
  // The slot changes at once, but its icons wait until the costume's pack is loaded. The
  // character's own pack was loaded when the list was built.
  m_Slots.at(num)->SetCharacter(character);
  if (character)
    Preload({character->CostumeMaster()->IconAssetBundlelName()}, Bind(this, &HomeSettingManager::SetIcon));
}

void HomeSettingManager::onNotCharacter(int num) {
  PlaySe(SE::COM_CANCEL);
  m_Slots.at(num)->SetCharacter(nullptr);
  m_HomeCharacterSelect->ResetData();
  // Needs no preload, as the character that remains is already on show. It also turns off the
  // other slot's remove button.
  SetIcon();
}

void HomeSettingManager::OpenCostumes(int num) {
  const Shared<CharacterDTO>& character = m_Slots.at(num)->Character();
  if (!character) return;
  PlaySe(SE::COM_OK);
  m_HomeCostumeSelect->Open();
  // Hands over the slot's own record, not a copy, which is how a costume change reaches
  // CostumeCode.
  m_HomeCostumeSelect->SetData(character);
}

void HomeSettingManager::OpenBackgrounds() {
  PlaySe(SE::COM_OK_S);
  m_HomeBgSelect->Open();
  m_HomeBgSelect->SetData(m_HomeDTO);
}

void HomeSettingManager::OnBgChange() {
  // The selection is read back through ChosenBackground, so the event needs to carry nothing.
  SetThumbnail();
  m_HomeBgSelect->Close();
}

void HomeSettingManager::onChangeBgImage() {
  std::vector<std::string> codes;
  for (const Shared<BgImageVO>& entry : m_HomeDTO->BgList()) {
    // Entries without a master are left out, so the step never lands on a background that cannot
    // be shown.
    if (GetProxy<MasterProxy>().FindMaster<BgImageMasterDTO>(entry->code)) codes.push_back(entry->code);
  }
  // Also guards the wrap below, which needs a first element.
  if (codes.empty()) return;
  PlaySe(SE::COM_OK_S);
  // The one after the chosen one, round to the first.
  auto next = std::ranges::find(codes, ChosenBackground()->Code());
  // With a, b and c, b gives c, and c runs to the end and wraps to a. A choice that is not in the
  // list is already at the end, must not be advanced, and gives a as well.
  if (next != codes.end()) ++next;
  if (next == codes.end()) next = codes.begin();
  // Comes first because the thumbnail and both music events read the choice through
  // ChosenBackground.
  m_HomeBgSelect->SetSelectBgImage(*next);
  SetThumbnail();
  DispatchViewEvent(HomeSetting::ChangeBgmEvent, ChosenBackground()->BgmFileName());
  // Playing alone would be undone by the next RestoreBgmEvent; this makes the new track the one
  // that is restored.
  DispatchViewEvent(HomeSetting::UpdateBgmCodeEvent, ChosenBackground()->BgmFileName());
}

}  // namespace tunora
