/*
 * Lets the player arrange the decorations of the profile's slots, choosing from a grid that can be
 * filtered. Grid icons are borrowed from a pool, DecorationIconManager, while the slots use icons
 * of the page's own. A tap in the grid travels as an event to OnGridClick, which changes the
 * working copy m_Decorations, redraws the slots and sends the new marks back to the grid. Setup
 * has to run before SetupSync, which loads the detail dialog and sets the first marks. Deciding or
 * cancelling is announced by events for a listener to act on.
 */
#include "screens/player/profile/decoration_page.h"

#include "engine/animation/animator.h"
#include "engine/assets/prefab.h"
#include "engine/core/transform.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/toggle.h"
#include "proxies/profile/profile_proxy.h"
#include "records/profile/decoration_master_dto.h"
#include "scenes/icons/decoration_icon.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/paging/slide.h"
#include "scenes/view/asset_answer.h"
#include "screens/player/profile/decoration_frame.h"
#include "screens/player/profile/profile_icon_grid.h"

namespace tunora {
namespace {

constexpr char SELECTED_MARK_NAME[] = "decoration_setting_mark(Clone)";
// Limits how many icons CreateCo attaches before it lets a frame pass.
constexpr size_t ICONS_PER_FRAME = 10;
constexpr char DESCRIPTION_LINE_STATE[] = "DescriptionLineFadeInOut";

// Slot numbers come from callers and button actions and are used as array indexes, so they are
// tested here first.
bool IsInSlots(int slot) { return slot >= 0 && slot < ProfileDTO::MAX_SLOT; }

}  // namespace

DESCRIBE(DecorationIconManager) {}

DESCRIBE(DecorationIconList) {
  REQUIRED_FIELDS(m_Content, m_ScrollViewRect, m_ContentRect, m_GridLayoutGroup, m_SelectedMarkPrefab);
}

DESCRIBE(DecorationFilterDialog) { REQUIRED_FIELDS(m_GainedToggle, m_UngainedToggle, m_OtherToggle); }

DESCRIBE(DecorationPage) {
  FIELDS(m_NormalButtonWord, m_LimitedButtonWord, m_FilterButtonWord, m_RemoveButtonWord, m_CancelButtonWord,
         m_DecideButtonWord, m_DescriptionWord, m_RemoveButtonDisableWord, m_NormalButtonText, m_LimitedButtonText,
         m_FilterButtonText, m_RemoveButtonText, m_CancelButtonText, m_DecideButtonText, m_DescriptionText);
  REQUIRED_FIELDS(m_DecorationDetailDialogPrefabPath, m_RemoveButtonDisableText, m_NormalButton, m_LimitedButton,
                  m_FilterButton, m_DecideButton, m_RemoveButton, m_DecideMask, m_RemoveMask, m_FilterOn, m_FilterOff,
                  m_DescriptionLine, m_EmptyButtons, m_IconParents, m_SelectedMarks, m_Slide, m_DecorationIconList,
                  m_DecorationFilterDialog);
  ACTIONS(OnNormal, OnLimited, OnFilterDialog, OnRemove, OnCancel, OnEmptyClick);
  // OnDecide is overloaded; the cast picks the version without arguments for the action.
  type.AddAction<Self, static_cast<void (Self::*)()>(&Self::OnDecide)>("OnDecide");
}

// The pool.

void DecorationIconManager::CreateDecorationIcons(const Ref<UIIconBuilder>& iconBuilder, const Ref<GameObject>& parent,
                                                  const std::vector<Shared<DecorationMasterDTO>>& masters,
                                                  const Shared<IAssetsBinder>& binder) {
  // Remembered because DetachAll passes it on as the parent for the pooled icons.
  m_Parent = parent;
  for (const Shared<DecorationMasterDTO>& master : masters) {
    const Ref<DecorationIcon> icon = iconBuilder->CreateDecoration(parent, master, binder);
    icon->SetActive(false);
    // Keyed by the master's code, so a code that comes twice keeps the later icon in the pool. The
    // icons stay inactive until a grid attaches them.
    m_Icons[master->Code()] = {icon, master};
  }
}

void DecorationIconManager::DetachAll() { DetachIcons(m_Icons, &IconElement::m_DecorationIcon, m_Parent); }

// The grid.

void DecorationIconList::OnStart() {
  Super::OnStart();
  onIconLoadUpdate();
}

// The pool and the owned decorations are stored before Create, since the build reads both. The
// callback may be empty.
void DecorationIconList::Setup(Ref<DecorationIconManager> manager,
                               const std::vector<Shared<DecorationMasterDTO>>& masters, OwnedMap owned,
                               Action<> createdCallback) {
  m_IconManager = std::move(manager);
  m_DecorationDic = std::move(owned);
  m_CreatedCallback = std::move(createdCallback);
  Create(masters);
}

void DecorationIconList::Create(std::vector<Shared<DecorationMasterDTO>> masters) {
  // A build spreads over several frames. Without the stop, an older one could go on adding its
  // icons to the list that the new one is filling.
  m_CreateCoroutine.Stop();
  m_CreateCoroutine = StartTask(CreateCo(std::move(masters)));
}

// Gives none for an empty master, before a pool is set, or for a code the pool lacks. The result
// points into the pool's map, so use it at once and don't store it.
const DecorationIconManager::IconElement* DecorationIconList::Find(const Shared<DecorationMasterDTO>& master) const {
  if (!master || !m_IconManager) return nullptr;
  const auto& icons = m_IconManager->IconsDic();
  const auto found = icons.find(master->Code());
  return found == icons.end() ? nullptr : &found->second;
}

// Compares codes rather than pointers, so two objects for the same decoration count as one.
bool DecorationIconList::IsListed(const std::vector<DecorationIconManager::IconElement>& list,
                                  const DecorationMasterDTO& master) const {
  return std::ranges::any_of(
      list, [&](const auto& element) { return element.m_DecorationMasterDTO->Code() == master.Code(); });
}

// Works in two passes: the first sets marks and masks and collects the icons in order, the second
// attaches them to the grid a few at a time. The masters are held by value because the task
// outlives the call.
Task DecorationIconList::CreateCo(std::vector<Shared<DecorationMasterDTO>> masters) {
  // The last grid's icons go back to the pool before any are taken again, as both grids draw on
  // the same ones.
  m_IconManager->DetachAll();
  m_IconList.clear();
  Transform& content = m_ContentRect->GetTransform();
  // Scrolls back to the top and keeps the horizontal position.
  content.SetAnchoredPosition({content.AnchoredPosition().x, 0});
  co_await NextFrame{};

  for (const Shared<DecorationMasterDTO>& master : masters) {
    const auto* element = Find(master);
    // A master without a pooled icon is left out of the grid.
    if (!element) continue;
    const Ref<DecorationIcon>& icon = element->m_DecorationIcon;
    // An owned decoration takes its look from the selected and disabled lists. One that is not
    // owned is masked, disabled and never marked as selected.
    if (m_DecorationDic.contains(master->Code())) {
      SelectedMark(icon, IsListed(m_selectedIcons, *master));
      const bool isDisabled = IsListed(m_disabledIcons, *master);
      icon->SetEnable(!isDisabled);
      icon->SetMask(isDisabled);
    } else {
      SelectedMark(icon, false);
      icon->SetMask(true);
      icon->SetEnable(false);
    }
    m_IconList.push_back(icon);
  }
  for (size_t i = 0; i < m_IconList.size(); ++i) {
    const Ref<DecorationIcon> icon = m_IconList[i];
    icon->Owner().SetParent(m_Content);
    icon->SetActive(true);
    icon->SetOnClick(
        Bind(this, [this, icon] { DispatchViewEvent(DecorationIconListEvent::EVENT_DECORATIONICONLIST_CLICK, icon); }));
    icon->SetOnLongPressed(Bind(
        this, [this, icon] { DispatchViewEvent(DecorationIconListEvent::EVENT_DECORATIONICONLIST_LONGPRESS, icon); }));
    // A disabled icon keeps its long press, but not its tap.
    if (!icon->DecorationMaster() || !m_DecorationDic.contains(icon->DecorationMaster()->Code()) ||
        IsListed(m_disabledIcons, *icon->DecorationMaster()))
      icon->SetEnable(false);
    // Waits after indexes 0, 10, 20 and so on. With 25 icons the steps attach 1, 10, 10 and 4.
    if (i % ICONS_PER_FRAME == 0) co_await NextFrame{};
  }
  // Textures are asked for once the icons are in place, because what is in view depends on the
  // finished grid.
  onIconLoadUpdate();
  if (m_CreatedCallback) m_CreatedCallback();
}

void DecorationIconList::SelectedMark(const Ref<DecorationIcon>& icon, bool isSelected) {
  ShowSelectedMark(*icon, SELECTED_MARK_NAME, m_SelectedMarkPrefab, isSelected);
}

// The old marks are removed before the new ones are set, so an icon found in both lists ends up
// marked. Masters without a pooled icon are skipped. The list is kept so that the next grid build
// can restore the marks.
void DecorationIconList::SetSelectIcons(const std::vector<Shared<DecorationMasterDTO>>& masters) {
  for (const auto& element : m_selectedIcons) SelectedMark(element.m_DecorationIcon, false);
  m_selectedIcons.clear();
  for (const auto& master : masters) {
    const auto* element = Find(master);
    if (!element) continue;
    SelectedMark(element->m_DecorationIcon, true);
    m_selectedIcons.push_back(*element);
  }
}

// The former icons are enabled first, so one that remains in the list ends up disabled. Enabling
// does not look at m_DecorationDic, so pass owned decorations here.
void DecorationIconList::SetDisableIcons(const std::vector<Shared<DecorationMasterDTO>>& masters) {
  for (const auto& element : m_disabledIcons) SetEnable(element.m_DecorationMasterDTO, true);
  m_disabledIcons.clear();
  for (const auto& master : masters) {
    const auto* element = Find(master);
    if (!element) continue;
    SetEnable(master, false);
    m_disabledIcons.push_back(*element);
  }
}

// An icon is either enabled or masked; the two are set as opposites.
void DecorationIconList::SetEnable(const Shared<DecorationMasterDTO>& master, bool isEnabled) {
  const auto* element = Find(master);
  if (!element) return;
  element->m_DecorationIcon->SetEnable(isEnabled);
  element->m_DecorationIcon->SetMask(!isEnabled);
}

void DecorationIconList::onIconLoadUpdate() {
  // OnStart calls this before any grid exists, and the layout group may be absent then.
  if (!m_GridLayoutGroup) return;
  LoadIconsInView(m_IconList, m_ContentRect->GetTransform(), m_ScrollViewRect->GetTransform(),
                  m_GridLayoutGroup->CellSize().y, [](DecorationIcon& icon) { icon.LoadCardTexture(); });
}

// The filter.

void DecorationFilterDialog::Setup(const std::optional<std::vector<int>>& filters, const FilterTable& filterDic) {
  // Rebuilt at every opening: first the toggles made from the filter table, then the three fixed
  // ones under their own keys.
  m_filterToggles.clear();
  CreateSchoolToggles(filterDic, ProfileProxy::DecorationFilterKey::ExtraSchools);
  m_filterToggles[ProfileProxy::DecorationFilterKey::Gained] = m_GainedToggle;
  m_filterToggles[ProfileProxy::DecorationFilterKey::Ungained] = m_UngainedToggle;
  m_filterToggles[ProfileProxy::DecorationFilterKey::Other] = m_OtherToggle;
  // Off while the code sets the toggles and on again at the end, so that opening the dialog does
  // not sound like a series of taps.
  EnableFilterSe(false);
  // No filter list turns every toggle on, while an empty list turns every one off. With Gained
  // alone in the list, that single toggle is on.
  for (const auto& [key, toggle] : m_filterToggles) toggle->SetIsOn(!filters || std::ranges::count(*filters, key) > 0);
  SetOkSE(SE::COM_OK_S);
  SetCancelSE(SE::COM_OK_S);
  EnableFilterSe(true);
}

// Sends the checked codes and stays open; DecorationPage::OnFilterDecide closes it after using
// them.
void DecorationFilterDialog::OnDecide() {
  const auto param = MakeShared<DecorationFilterDialogEvent::Param>(CheckedCodes());
  DispatchViewEvent(DecorationFilterDialogEvent::EVENT_DECORATIONFILTERDIALOG_DECIDE, param);
}

// The page.

void DecorationPage::OnStart() {
  Super::OnStart();
  AddViewEventHandler(DecorationIconListEvent::EVENT_DECORATIONICONLIST_CLICK, &DecorationPage::OnGridClick);
  AddViewEventHandler(DecorationIconListEvent::EVENT_DECORATIONICONLIST_LONGPRESS,
                      [this](const Ref<DecorationIcon>& icon) {
                        PlaySe(SE::COM_OK);
                        OpenDetail(icon->DecorationMaster());
                      });
  AddViewEventHandler(DecorationFilterDialogEvent::EVENT_DECORATIONFILTERDIALOG_DECIDE,
                      &DecorationPage::OnFilterDecide);
}

// Loads the profile's slots into a working copy and fills the page. The order matters: the owned
// decorations and filters come first, then the slot icons, then the grid and slots that use them.
void DecorationPage::Setup(const Shared<ProfileDTO>& profile, int slot, Ref<DecorationIconManager> manager) {
  m_DecorationFilterDialog->SetActive(false);
  m_DecorationIconManager = std::move(manager);
  const auto write = [](const Ref<Text>& text, const std::string& word) {
    if (text) text->SetText(word);
  };
  write(m_NormalButtonText, m_NormalButtonWord);
  write(m_LimitedButtonText, m_LimitedButtonWord);
  write(m_FilterButtonText, m_FilterButtonWord);
  write(m_RemoveButtonText, m_RemoveButtonWord);
  write(m_CancelButtonText, m_CancelButtonWord);
  write(m_DecideButtonText, m_DecideButtonWord);
  write(m_DescriptionText, m_DescriptionWord);
  write(m_RemoveButtonDisableText, m_RemoveButtonDisableWord);

  m_Decorations = profile->Decorations();
  // Left as it is from here on, for IsUpdateDecorations to compare with.
  m_PrevDecorations = m_Decorations;

  ProfileProxy& profiles = GetProxy<ProfileProxy>();
  m_DecorationDic = profiles.DecorationDic();
  m_FilterDic = profiles.DecorationFilterDic();
  m_Filters = profiles.DecorationFilters();
  SetFilterMark();

  m_SlotDecorationIcons.clear();
  // One icon per owned decoration, apart from the pooled ones, since a decoration in a slot is
  // shown in the grid at the same time. One is enough, because OnSetDecoration keeps a decoration
  // from sitting in two slots.
  for (const auto& [code, decoration] : m_DecorationDic) {
    const Ref<DecorationIcon> icon =
        IconBuilder()->CreateDecoration(GetObject(), decoration->DecorationMaster(), nullptr);
    icon->SetActive(false);
    m_SlotDecorationIcons[code] = icon;
    const Shared<DecorationMasterDTO> master = decoration->DecorationMaster();
    // The long press is set once, as it depends on the decoration alone; the tap depends on the
    // slot and is set in SetSlotDecoration.
    icon->SetOnLongPressed(Bind(this, [this, master] {
      PlaySe(SE::COM_OK);
      OpenDetail(master);
    }));
  }

  ShowGridMode(true);
  BuildGrid(profiles.GetFilteredDecorations(m_Filters));
  for (int i = 0; i < ProfileDTO::MAX_SLOT; ++i) {
    m_SelectedMarks.at(i)->SetActive(false);
    SetSlotDecoration(i, m_Decorations[i]);
  }
  // A slot out of range, such as -1, opens the page on slot 0.
  SelectSlot(IsInSlots(slot) ? slot : 0);
  // Locked until EnableDecide runs at the first choice or removal.
  m_DecideButton->SetInteractable(false);
  m_DecideMask->SetActive(true);
  // Sent without waiting for the grid, whose build still needs further frames.
  DispatchViewEvent(DecorationPageEvent::EVENT_DECORATIONPAGE_PAGEREADY);
}

Task DecorationPage::SetupSync() {
  const auto dialogTemplate = AssetAnswer<Prefab>(*this, m_DecorationDetailDialogPrefabPath);
  const auto prefab = co_await dialogTemplate;
  // Without the prefab the dialog stays empty, and OpenDetail then does nothing.
  if (prefab && *prefab) {
    m_DecorationDetailDialog = Instantiate<DecorationDetailDialog>(*prefab, GetObject());
    m_DecorationDetailDialog->SetActive(false);
  }
  // Done whether or not the dialog was loaded: Setup selects a slot but does not mark the grid.
  RefreshMarks();
}

void DecorationPage::SlideIn(Action<> callback) {
  m_Slide->onRightIn(Bind(this, [this, callback = std::move(callback)] {
    // The line's animation starts from the slide's callback, and just when the animator has that
    // state. The caller's callback runs in either case.
    if (const auto animator = m_DescriptionLine->GetComponent<Animator>();
        animator && animator->HasState(DESCRIPTION_LINE_STATE))
      animator->Play(DESCRIPTION_LINE_STATE);
    if (callback) callback();
  }));
}

void DecorationPage::SlideOut(Action<> callback) { m_Slide->onRightOut(std::move(callback)); }

void DecorationPage::OnExit() {
  Super::OnExit();
  // The pool was handed in from outside, so its icons are given back instead of leaving with this
  // page.
  if (m_DecorationIconManager) m_DecorationIconManager->DetachAll();
}

// The normal grid offers the filter and the way to the limited one; the limited grid offers just
// the way back.
void DecorationPage::ShowGridMode(bool isNormal) {
  m_FilterButton->SetActive(isNormal);
  m_LimitedButton->SetActive(isNormal);
  m_NormalButton->SetActive(!isNormal);
}

void DecorationPage::BuildGrid(std::vector<Shared<DecorationMasterDTO>> masters) {
  m_DecorationIconList->Setup(m_DecorationIconManager, masters, m_DecorationDic, {});
}

void DecorationPage::OnNormal() {
  PlaySe(SE::COM_OK_S);
  ShowGridMode(true);
  // Reads the stored filters, which OnFilterDecide keeps equal to m_Filters, so returning from the
  // limited grid restores the last choice.
  BuildGrid(GetProxy<ProfileProxy>().GetFilteredDecorations(GetProxy<ProfileProxy>().DecorationFilters()));
}

void DecorationPage::OnLimited() {
  PlaySe(SE::COM_OK_S);
  ShowGridMode(false);
  BuildGrid(GetProxy<ProfileProxy>().GetLimitedDecorations());
}

void DecorationPage::OnFilterDialog() {
  PlaySe(SE::COM_OK_S);
  m_DecorationFilterDialog->Setup(m_Filters, m_FilterDic);
  m_DecorationFilterDialog->Open();
}

void DecorationPage::SetFilterMark() {
  // Compares counts, not contents: with five keys, five chosen filters show the "off" mark and
  // four show the "on" mark.
  const bool isAll = m_Filters.size() >= m_FilterDic.size();
  m_FilterOff->SetActive(isAll);
  m_FilterOn->SetActive(!isAll);
}

void DecorationPage::SetSlotDecoration(int slot, const Shared<DecorationDTO>& decoration) {
  const Ref<GameObject>& holder = m_IconParents.at(slot);
  // The old icon is hidden and parked under the page, not destroyed, because m_SlotDecorationIcons
  // holds it for later use.
  for (const Ref<GameObject>& child : holder->Children()) {
    child->SetActive(false);
    child->SetParent(GetObject());
  }
  const auto icon =
      decoration ? m_SlotDecorationIcons.find(decoration->DecorationMasterCode()) : m_SlotDecorationIcons.end();
  // Reached for an empty slot, and also for a decoration that has no icon in the map.
  if (icon == m_SlotDecorationIcons.end()) {
    m_EmptyButtons.at(slot)->SetActive(true);
    return;
  }
  m_EmptyButtons.at(slot)->SetActive(false);
  icon->second->SetActive(true);
  icon->second->Owner().SetParent(holder);
  icon->second->GetTransform().SetLocalPosition(Vec3(0));
  // Set anew at each placement: a swap can move the icon to another slot, and the tap must select
  // the slot it is in now.
  icon->second->SetOnClick(Bind(this, [this, slot] {
    PlaySe(SE::COM_OK_S);
    SelectSlot(slot);
    RefreshMarks();
  }));
}

// Needs a slot in range, as at() throws otherwise. It leaves the grid's marks alone, so callers
// follow it with RefreshMarks; Setup leaves that to SetupSync.
void DecorationPage::SelectSlot(int slot) {
  m_Slot = slot;
  for (const Ref<GameObject>& mark : m_SelectedMarks) mark->SetActive(false);
  m_SelectedMarks.at(slot)->SetActive(true);
  UpdateRemoveButton();
}

void DecorationPage::UpdateRemoveButton() {
  // Slot 0 can be changed but not emptied, so it shows a text in place of a working button. An
  // empty slot 2 also locks the button, but without the text.
  m_RemoveButtonDisableText->SetActive(m_Slot == 0);
  const bool canRemove = m_Slot >= 1 && m_Slot < ProfileDTO::MAX_SLOT && m_Decorations[m_Slot];
  m_RemoveButton->SetInteractable(canRemove);
  m_RemoveMask->SetActive(!canRemove);
}

void DecorationPage::OnEmptyClick(int slot) {
  if (!IsInSlots(slot)) return;
  PlaySe(SE::COM_OK_S);
  SelectSlot(slot);
  RefreshMarks();
}

void DecorationPage::OnGridClick(const Ref<DecorationIcon>& icon) {
  PlaySe(SE::COM_OK_S);
  const Shared<DecorationMasterDTO>& master = icon->DecorationMaster();
  const auto owned = master ? m_DecorationDic.find(master->Code()) : m_DecorationDic.end();
  // Decorations the player does not own end here and change nothing.
  if (owned == m_DecorationDic.end()) return;
  EnableDecide();
  OnSetDecoration(owned->second);
}

void DecorationPage::EnableDecide() {
  m_DecideButton->SetInteractable(true);
  m_DecideMask->SetActive(false);
}

// Puts a decoration into the selected slot, or empties the slot when given none. If the decoration
// already sits in another slot, the two swap. With A in slot 0 and B in slot 1, choosing B for
// slot 0 puts A into slot 1 and then B into slot 0.
void DecorationPage::OnSetDecoration(const Shared<DecorationDTO>& decoration) {
  if (!IsInSlots(m_Slot)) return;
  if (decoration) {
    for (int other = 0; other < ProfileDTO::MAX_SLOT; ++other) {
      if (other == m_Slot || !m_Decorations[other]) continue;
      if (m_Decorations[other]->DecorationMasterCode() != decoration->DecorationMasterCode()) continue;
      // Has to come before the selected slot is overwritten below, or its old decoration would be
      // lost.
      m_Decorations[other] = m_Decorations[m_Slot];
      SetSlotDecoration(other, m_Decorations[other]);
      // A decoration is in at most one other slot, so the search can stop.
      break;
    }
  }
  m_Decorations[m_Slot] = decoration;
  SetSlotDecoration(m_Slot, decoration);
  EnableDecide();
  m_EmptyButtons.at(m_Slot)->SetActive(!decoration);
  UpdateRemoveButton();
  RefreshMarks();
}

void DecorationPage::OnRemove() {
  PlaySe(SE::COM_OK_S);
  // Repeats the rule of UpdateRemoveButton, so that slot 0 keeps its decoration whatever state the
  // button is in.
  if (m_Slot < 1 || m_Slot >= ProfileDTO::MAX_SLOT || !m_Decorations[m_Slot]) return;
  OnSetDecoration(nullptr);
}

void DecorationPage::RefreshMarks() {
  std::vector<Shared<DecorationMasterDTO>> selected;
  for (const auto& decoration : m_Decorations) {
    if (decoration) selected.push_back(decoration->DecorationMaster());
  }
  m_DecorationIconList->SetSelectIcons(selected);
  // The selected slot's own decoration is disabled, as choosing it again would change nothing. For
  // an empty slot it is the one in slot 0: swapping that with an empty slot would leave slot 0
  // without a decoration.
  Shared<DecorationDTO> disabled = m_Decorations[m_Slot] ? m_Decorations[m_Slot] : m_Decorations[0];
  m_DecorationIconList->SetDisableIcons(disabled ? std::vector{disabled->DecorationMaster()}
                                                 : std::vector<Shared<DecorationMasterDTO>>{});
}

// Compares slot by slot, so a swap counts as a change although the same decorations are in use. A
// change that was undone does not count.
bool DecorationPage::IsUpdateDecorations() const {
  for (int i = 0; i < ProfileDTO::MAX_SLOT; ++i) {
    const auto& before = m_PrevDecorations[i];
    const auto& now = m_Decorations[i];
    if (static_cast<bool>(before) != static_cast<bool>(now)) return true;
    if (before && now && before->Id() != now->Id()) return true;
  }
  return false;
}

void DecorationPage::OnDecide(bool isPlayDecideSE) {
  // The flag is set before the event goes out, so a second tap sends no second update.
  if (m_IsDecided) return;
  m_IsDecided = true;
  if (isPlayDecideSE) PlaySe(SE::COM_OK);
  DispatchViewEvent(DecorationPageEvent::EVENT_DECORATIONPAGE_UPDATE,
                    MakeShared<DecorationPageEvent::Param>(m_Decorations));
}

void DecorationPage::OnCancel() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(DecorationPageEvent::EVENT_DECORATIONPAGE_CANCEL);
}

void DecorationPage::OpenDetail(const Shared<DecorationMasterDTO>& master) {
  // The dialog arrives late, through SetupSync; a long press before that is ignored.
  if (!m_DecorationDetailDialog || !master) return;
  m_DecorationDetailDialog->SetActive(true);
  m_DecorationDetailDialog->Setup(master, IconBuilder());
  m_DecorationDetailDialog->SetCloseCallback(
      Bind(m_DecorationDetailDialog, [dialog = m_DecorationDetailDialog] { dialog->CloseAndHide(); }));
  m_DecorationDetailDialog->Open();
}

void DecorationPage::OnFilterDecide(const Shared<DecorationFilterDialogEvent::Param>& param) {
  // Stored in the proxy too, since OnNormal reads the filters from there.
  GetProxy<ProfileProxy>().SetDecorationFilters(param->filters);
  ShowGridMode(true);
  m_Filters = param->filters;
  BuildGrid(GetProxy<ProfileProxy>().GetFilteredDecorations(m_Filters));
  // Reads m_Filters, so it must come after the new filters are taken over.
  SetFilterMark();
  m_DecorationFilterDialog->CloseAndHide();
}

}  // namespace tunora
