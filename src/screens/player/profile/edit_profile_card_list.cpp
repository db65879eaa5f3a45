/*
 * Fills a grid with card icons over several frames and carries the player's pick through to a
 * finished card and costume. The icon manager owns the icons, and the list borrows them under its
 * content, so they go back before each refill and when the page exits. A tap reaches the page as a
 * view event, the confirm dialog turns it into an owned card, and the costume picker then opens on
 * that card. The decided costume is written into the card, which goes to the scene in an event.
 * The school filter is kept in the profile proxy, so the next setup of the page reads it again.
 */
#include "screens/player/profile/edit_profile_card_list.h"

#include "engine/core/transform.h"
#include "engine/text/text.h"
#include "engine/widgets/layout_group.h"
#include "proxies/character/costume_proxy.h"
#include "proxies/profile/profile_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/profile/profile_card_dto.h"
#include "records/user/login_dto.h"
#include "scenes/feature_dialogs/school_filter_dialog.h"
#include "scenes/icons/scene_card_icon.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/paging/slide.h"
#include "screens/player/profile/change_user_info_dialog.h"
#include "screens/player/profile/edit_profile_events.h"
#include "screens/player/profile/profile_icon_grid.h"
#include "screens/player/profile/select_costume.h"

namespace tunora {
namespace {

constexpr char SELECTED_MARK_NAME[] = "selected_card_mark(Clone)";
/// The first frame of a build adds one icon, each later one this many.
constexpr size_t ICONS_PER_FRAME = 10;

}  // namespace

DESCRIBE(EditProfileIconManager) {}

DESCRIBE(EditProfileCardList) {
  REQUIRED_FIELDS(m_Content, m_ScrollViewRect, m_ContentRect, m_GridLayoutGroup, m_SelectedCardPrefab);
}

DESCRIBE(EditProfileCardListHeader) {
  FIELDS(m_descriptionWord, m_filterButtonWord);
  REQUIRED_FIELDS(m_descriptionText, m_filterButtonText, m_filterOn, m_filterOff, m_SchoolFilterDialog);
  ACTIONS(OnSort);
}

DESCRIBE(EditProfileCardListPage) {
  REQUIRED_FIELDS(m_Slide, m_CardListHeader, m_CardList, m_ConfirmCardDialog, m_SelectCostume);
}

// Icons are stored under the card's key, so a later card with the same key would replace the
// earlier entry. Each one starts hidden and shows once the list adds it to its grid.
void EditProfileIconManager::CreateCardIcons(const Ref<UIIconBuilder>& iconBuilder, const Ref<GameObject>& parent,
                                             const std::vector<Shared<ProfileCardDTO>>& cards,
                                             const Shared<IAssetsBinder>& binder,
                                             const Ref<GameObject>& awakedCardMark) {
  m_Parent = parent;
  m_Icons.clear();
  for (const Shared<ProfileCardDTO>& card : cards) {
    const Shared<CardDTO>& owned = card->Card();
    const Ref<SceneCardIcon> icon = iconBuilder->CreateCardM(
        binder, parent, card->IsProfileAwake(), owned->CardMaster(), owned->LimitBreak(), SceneCardIcon::Mode::CARD110);
    icon->SetActive(false);
    m_Icons[card->GetKey()] = {icon, card};
    // The profile entry asks for the awakened picture while the owned card is not awakened.
    // Disabling the icon stands outside the mark's test, so such a picture stays disabled even
    // when no mark prefab was given.
    if (card->IsProfileAwake() && !owned->IsAwake()) {
      if (awakedCardMark) {
        const Ref<GameObject> mark = awakedCardMark->Clone(icon->GetObject());
        mark->GetTransform().SetLocalPosition(Vec3(0));
        mark->GetTransform().SetLocalScale(1);
        mark->SetActive(true);
      }
      icon->SetEnable(false);
    }
  }
}

void EditProfileIconManager::DetachAll() { DetachIcons(m_Icons, &IconElement::m_SceneCardIcon, m_Parent); }

void EditProfileCardList::OnStart() {
  Super::OnStart();
  onIconLoadUpdate();
}

void EditProfileCardList::Setup(Ref<EditProfileIconManager> iconManager, std::vector<Shared<ProfileCardDTO>> cards,
                                Shared<ProfileCardDTO> selectedCard) {
  m_IconManager = std::move(iconManager);
  m_SelectedCard = std::move(selectedCard);
  Create(std::move(cards));
}

// Stops the running fill first, because two fills at once would both write m_IconList and move the
// same icons between parents.
void EditProfileCardList::Create(std::vector<Shared<ProfileCardDTO>> cards) {
  m_CreateCoroutine.Stop();
  m_CreateCoroutine = StartTask(CreateCo(std::move(cards)));
}

void EditProfileCardList::CleanUp() { m_CreateCoroutine.Stop(); }

// Works in two passes: the first collects the icons and sets their marks, the second puts them
// into the grid a few at a time. The cards come by value because the task goes on after its caller
// has returned.
Task EditProfileCardList::CreateCo(std::vector<Shared<ProfileCardDTO>> cards) {
  // Every icon goes back to the holder first, so those left out by a new filter don't stay in the
  // grid.
  m_IconManager->DetachAll();
  m_IconList.clear();
  Transform& content = m_ContentRect->GetTransform();
  // Puts the content back at y 0 and keeps its x, so a refilled list doesn't keep the old scroll
  // offset.
  content.SetAnchoredPosition({content.AnchoredPosition().x, 0});
  co_await NextFrame{};

  const auto& icons = m_IconManager->IconsDic();
  for (const Shared<ProfileCardDTO>& card : cards) {
    const auto found = icons.find(card->GetKey());
    // A card for which the manager made no icon is left out of the list.
    if (found == icons.end()) continue;
    const Ref<SceneCardIcon>& icon = found->second.m_SceneCardIcon;
    // The code alone is not enough, as one card can be listed with both its normal and its
    // awakened picture. With no selected card, any mark left on a reused icon is turned off.
    SelectedMark(icon, m_SelectedCard && card->CardMaster()->Code() == m_SelectedCard->CardMaster()->Code() &&
                           card->IsProfileAwake() == m_SelectedCard->IsProfileAwake());
    m_IconList.push_back(icon);
  }
  for (size_t i = 0; i < m_IconList.size(); ++i) {
    AddCard(m_IconList[i]);
    // The test holds at 0, 10, 20 and so on, after the icon is added. With 25 icons the frames get
    // 1, 10, 10 and 4.
    if (i % ICONS_PER_FRAME == 0) co_await NextFrame{};
  }
  // Gives the last icons a frame in the grid before the pictures in view are chosen, and the
  // created callback runs after that.
  co_await NextFrame{};
  onIconLoadUpdate();
  if (m_CreatedCallback) m_CreatedCallback();
}

void EditProfileCardList::AddCard(const Ref<SceneCardIcon>& icon) {
  icon->Owner().SetParent(m_Content);
  icon->SetActive(true);
  icon->SetOnClick(Bind(this, [this, icon] { DispatchViewEvent(EVENT_EDITPROFILECARDLIST_CARDCLICK, icon); }));
}

void EditProfileCardList::SelectedMark(const Ref<SceneCardIcon>& icon, bool isSelected) {
  ShowSelectedMark(*icon, SELECTED_MARK_NAME, m_SelectedCardPrefab, isSelected);
}

void EditProfileCardList::onIconLoadUpdate() {
  if (!m_GridLayoutGroup) return;
  LoadIconsInView(m_IconList, m_ContentRect->GetTransform(), m_ScrollViewRect->GetTransform(),
                  m_GridLayoutGroup->CellSize().y,
                  [binder = AssetsBinder()](SceneCardIcon& icon) { icon.LoadCardTexture(binder); });
}

void EditProfileCardListHeader::Setup(std::vector<int> filters, FilterTable filterDic) {
  m_descriptionText->SetText(m_descriptionWord);
  m_filterButtonText->SetText(m_filterButtonWord);
  m_filters = std::move(filters);
  m_filterDic = std::move(filterDic);
  m_SchoolFilterDialog->SetActive(false);
  // A filter kept from the last opening of the list shows as it is.
  SetFilterMark(m_filters);
}

void EditProfileCardListHeader::OnSort() {
  PlaySe(SE::COM_OK_S);
  m_SchoolFilterDialog->Setup(m_filters, m_filterDic);
  m_SchoolFilterDialog->Open();
}

// Compares counts, not contents. With a table of 5 schools, 5 filters show the "off" mark and 3
// show the "on" mark; an empty filter list also shows "on". It reads m_filterDic, so Setup must
// store the table before calling this.
void EditProfileCardListHeader::SetFilterMark(const std::vector<int>& filters) {
  const bool isAll = filters.size() >= m_filterDic.size();
  m_filterOff->SetActive(isAll);
  m_filterOn->SetActive(!isAll);
}

void EditProfileCardListHeader::OnDialogDecide(const std::vector<int>& filters) {
  SetFilterMark(filters);
  m_filters = filters;
  m_SchoolFilterDialog->CloseAndHide();
}

void EditProfileCardListPage::OnStart() {
  Super::OnStart();
  AddViewEventHandler(EditProfileCardList::EVENT_EDITPROFILECARDLIST_CARDCLICK, [this](const Ref<SceneCardIcon>& icon) {
    // While a card is being prepared or its picker is open, taps on other icons are ignored.
    if (m_IsChoosing) return;
    PlaySe(SE::COM_OK);
    OpenConfirmCard(icon);
  });
  AddViewEventHandler(SchoolFilterDialogEvent::EVENT_SCHOOLFILTERDIALOG_DECIDE,
                      &EditProfileCardListPage::OnFilterDecide);
  // The list stays shut from here on: the scene sends the card and goes back to the edit page.
  AddViewEventHandler(SelectCostumeEvent::EVENT_SELECTCOSTUME_DECIDE, [this](const Shared<CostumeMasterDTO>& costume) {
    // The first decision wins. m_IsDecided is not reset in this class, and OpenCostume then leaves
    // m_IsChoosing set, so this page instance takes no second choice.
    if (!m_ProfileCard || m_IsDecided) return;
    m_IsDecided = true;
    m_Slide->onRightOut();
    m_ProfileCard->SetCostumeMaster(costume);
    DispatchViewEvent(EditProfileCardListPageEvent::EVENT_EDITPROFILECARDLISTPAGE_CARDCLICK, m_ProfileCard);
  });
}

void EditProfileCardListPage::Setup(Ref<EditProfileIconManager> iconManager, ChibiFigureBuild buildFigure) {
  m_IconManager = std::move(iconManager);
  m_buildFigure = std::move(buildFigure);
  ProfileProxy& profiles = GetProxy<ProfileProxy>();
  m_CardListHeader->Setup(profiles.Filters(), profiles.FilterDic());
  m_CardList->Setup(m_IconManager, profiles.GetFilteredCard(profiles.Filters()), profiles.SelectProfileCard());
  DispatchViewEvent(EditProfileCardListPageEvent::EVENT_EDITPROFILECARDLISTPAGE_PAGEREADY);
}

void EditProfileCardListPage::SlideIn(Action<> callback) { m_Slide->onRightIn(std::move(callback)); }
void EditProfileCardListPage::SlideOut(Action<> callback) { m_Slide->onRightOut(std::move(callback)); }

// The fill is stopped before the icons are detached, otherwise it could move icons into this
// page's content again. The manager is null if the page exits before Setup.
void EditProfileCardListPage::OnExit() {
  Super::OnExit();
  m_CardList->CleanUp();
  if (m_IconManager) m_IconManager->DetachAll();
}

void EditProfileCardListPage::OnFilterDecide(const SchoolFilterDialogEvent::SchoolFilterDialogParam& param) {
  ProfileProxy& profiles = GetProxy<ProfileProxy>();
  // Stores the choice in the proxy, from which Setup takes its filters when the page is next
  // built.
  profiles.SetFilters(param.filters);
  m_CardList->Setup(m_IconManager, profiles.GetFilteredCard(param.filters), profiles.SelectProfileCard());
  m_CardListHeader->OnDialogDecide(param.filters);
}

void EditProfileCardListPage::OpenConfirmCard(const Ref<SceneCardIcon>& icon) {
  const Shared<CardMasterDTO> master = icon->CardMaster();
  const bool isAwake = icon->IsAwake();
  // Keeps the master and the awake state instead of the icon, and looks up the owned card at the
  // moment of confirming. A failed lookup or a second confirm does nothing.
  m_ConfirmCardDialog->Open(master, isAwake, Bind(this, [this, master, isAwake] {
                              const Shared<ProfileCardDTO> card =
                                  GetProxy<ProfileProxy>().GetProfileCard(master->Code(), isAwake);
                              if (!card || m_IsChoosing) return;
                              m_IsChoosing = true;
                              StartTask(OpenCostume(card));
                            }));
}

// Loads the costume icons, opens the picker and waits until it closes. The inner block ends the
// hold on the loading view before the picker opens. m_ProfileCard is set before Open because the
// decide handler needs it.
Task EditProfileCardListPage::OpenCostume(Shared<ProfileCardDTO> card) {
  {
    const LoadingViewHold loading = HoldLoadingView();
    const Shared<CardDTO>& owned = card->Card();
    PackPaths packs;
    if (const auto& costume = owned->DefaultChibiCostumeMaster()) packs.push_back(costume->IconAssetBundlelName());
    if (const auto costume = owned->ChibiCostumeMaster()) packs.push_back(costume->IconAssetBundlelName());
    for (const auto& costume : GetProxy<CostumeProxy>().GetChibicharaCostumes(owned->CharacterMaster()->Code()))
      packs.push_back(costume->IconAssetBundlelName());
    co_await RequestPreload(packs);
  }
  m_ProfileCard = card;
  m_SelectCostume->Open(card, GetProxy<UserProxy>().LoginInfo(), IconBuilder(), m_buildFigure);
  // A cancelled picker lets the player choose again.
  while (m_SelectCostume->IsOpen()) co_await NextFrame{};
  if (!m_IsDecided) m_IsChoosing = false;
}

}  // namespace tunora
