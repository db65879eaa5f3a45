/*
 * Builds the mission list, filters it by tab and carries out the receiving of rewards. Setup takes
 * the lists, SetupList clones hidden rows and picks the tab, and SubOpen brings the slide into
 * place and starts listening to the rows. A tab change only switches existing rows on and off. A
 * single receive patches the local state when its dialog closes, while a refused one and
 * receive-all reload the lists through UpdateMission. m_missionDetailDialog and m_isRecuestReceive
 * turn away taps while a dialog or request is under way, and m_canReceives holds what receive-all
 * can take.
 */
#include "screens/player/mission/mission_page.h"

#include "foundation/async/answer.h"
#include "foundation/async/signal_answer.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/utils.h"
#include "proxies/card/card_proxy.h"
#include "proxies/mission/mission_proxy.h"
#include "proxies/music/music_select_proxy.h"
#include "records/event/event_master_dto.h"
#include "records/mission/missions_dto.h"
#include "records/mission/panel_missions_dto.h"
#include "records/music/music_profile_master_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/feature_dialogs/reward_dialogs.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/paging/slide.h"
#include "screens/events/common/event_info.h"
#include "screens/player/mission/mission.h"
#include "screens/player/panel_mission/panel_mission_content.h"
#include "screens/player/panel_mission/panel_mission_list.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;
using MissionListItemEvent::MissionListItemEventTitleParam;
using MissionListItemEvent::MissionListItemParam;
using TabKind = MissionTab::TabKind;
using ViewType = MissionMasterDTO::EViewType;
using Status = MissionDTO::MissionStatus;

constexpr Vec2 OFF_SCREEN_X{2000, 0};
// How many missions SetupList handles between two yields. A larger value needs fewer frames but
// makes each of them longer.
constexpr int ROWS_PER_FRAME = 20;

}  // namespace

DESCRIBE(MissionPage) {
  REQUIRED_FIELDS(m_slide, m_content, m_tabParent, m_listItemPrefab, m_listItemTimeLimitPrefab,
                  m_listItemEventTitlePrefab, m_missionDetailDialogPrefab, m_ExtraRewardDialogPrefab,
                  m_missionAllReceveDialogPrefab, m_EventInfo, m_tabNormalPrefab, m_tabPanelPrefab, m_ListGroup,
                  m_PanelGroup, m_PanelMissionList, m_Paginate, m_allReceveMask, m_dialogParent, m_emptyMission);
  ACTIONS(OnAllReceve);
}

void MissionPage::Setup(Shared<MissionsDTO> missions, Shared<PanelMissionsDTO> panelMissions, TabKind tabKind,
                        Shared<PanelMissionMasterDTO> panelMissionMaster) {
  m_missions = std::move(missions);
  m_panelMissions = std::move(panelMissions);
  m_startupTabKind = tabKind;
  m_startupPanelMissionMaster = std::move(panelMissionMaster);
  m_isReady = false;
  Transform& slide = m_slide->GetTransform();
  // Parks the slide at x 2000, with its y kept, until SubOpen brings it back to 0.
  slide.SetAnchoredPosition({OFF_SCREEN_X.x, slide.AnchoredPosition().y});
  m_Paginate->Setup(static_cast<int>(m_panelMissions->PanelMissions().size()));
  // Comes last, because a waiting SetupList goes on from here and reads the fields set above. If
  // nothing waits yet, no harm is done: SetupList tests m_missions before it waits.
  m_handed.Emit();
}

void MissionPage::OnCreate() {
  Super::OnCreate();
  // The tab bar tells of the tab that the set-up chooses.
  AddViewEventHandler(MissionTab::CHANGE_TAB_KIND, &MissionPage::OnChangeTabKind);
}

// Starts the building on the first call and hands out the same task afterwards, so it can begin
// early and still be awaited by SubOpen without making a second set of rows.
const TaskHandle& MissionPage::Listing() {
  if (!std::exchange(m_isListingBegun, true)) m_listing = StartTask(SetupList());
  return m_listing;
}

// Makes the tab bar, the mission rows, the event rows and the panels in that order, and chooses
// the opening tab when they are all there. If the wait for the lists fails, it ends before making
// anything.
Task MissionPage::SetupList() {
  // The scene hands the page its lists as it prepares, out of sight; a page begun before then waits for them.
  if (!m_missions && !co_await NextEmit(m_handed)) co_return;
  const auto& panels = m_panelMissions->PanelMissions();
  // One panel mission is enough for the panel tab bar; with none, the panel block further down is
  // skipped.
  const bool hasPanels = !panels.empty();
  m_missionTab = Clone(hasPanels ? m_tabPanelPrefab : m_tabNormalPrefab, &*m_tabParent);
  m_missionTab->Setup(hasPanels ? MissionTab::TabType::Panel : MissionTab::TabType::Normal, m_missions,
                      m_panelMissions);
  m_missionListItems.clear();
  m_eventTitles.clear();

  const MissionList& all = m_missions->Missions();
  for (size_t index = 0; index < all.size(); ++index) {
    const auto& mission = all[index];
    // Event missions are left to the loop over EventMissions, which puts them behind their
    // heading; taking them here too would list them twice.
    if (mission->MissionMaster() && mission->ViewType() != ViewType::Event) {
      const ViewType type = mission->ViewType();
      const bool isPlain = type == ViewType::Normal || type == ViewType::Beginner || type == ViewType::Award;
      isPlain ? CreateMissionListItem(mission) : CreateMissionListItemTimeLimimt(mission);
    }
    // True at index 0, 20, 40 and so on, so 45 missions spread over four frames: 1, 20, 20 and 4.
    // Skipped missions count as well.
    if (index % ROWS_PER_FRAME == 0) co_await NextFrame{};
  }
  SetCanReceives();
  for (const MissionList& group : m_missions->EventMissions()) {
    if (group.empty()) continue;
    // The first mission speaks for its whole group. The heading is cloned ahead of the rows, so it
    // precedes them in m_content; without an event master the rows come with no heading.
    if (const auto& event = group.front()->EventMaster()) {
      m_eventTitles.push_back(CreateMissionListItemEventTitle(event, m_missions->IsClear(event->Code())));
    }
    for (size_t index = 0; index < group.size(); ++index) {
      if (group[index]->MissionMaster()) CreateMissionListItemTimeLimimt(group[index]);
      if (index % ROWS_PER_FRAME == 0) co_await NextFrame{};
    }
  }

  if (hasPanels) {
    // Stays 0, the first panel, when no start-up panel was given or no code matches it.
    int startIndex = 0;
    if (m_startupPanelMissionMaster) {
      for (size_t index = 0; index < panels.size(); ++index) {
        if (panels[index]->PanelMissionMaster()->Code() == m_startupPanelMissionMaster->Code()) {
          startIndex = static_cast<int>(index);
        }
      }
    }
    // Awaited, so that the panels are set up before a tab is chosen. The callback moves the page
    // marker and refreshes the panel rewards whenever it is given a new index.
    co_await m_PanelMissionList->Setup(panels, IconBuilder(), startIndex,
                                       Bind(this,
                                            [this](int index) {
                                              m_Paginate->UpdatePage(index);
                                              m_PanelMissionList->UpdateReceiveReward();
                                            }),
                                       GetProxy<CardProxy>().GetServerTime());
    m_Paginate->UpdatePage(startIndex);
  }

  // The weakest choice comes first: Daily, then Event if the first event heading is new to the
  // player, then the tab asked for in Setup. A start-up kind below Daily asks for none, so the
  // earlier choice stands.
  TabKind first = TabKind::Daily;
  if (!m_eventTitles.empty() && m_missions->IsFirstTimeEvent(m_eventTitles.front()->EventMasterDTO()->Code())) {
    first = TabKind::Event;
    m_openingEventInfoListItem = m_eventTitles.front();
  }
  if (m_startupTabKind >= TabKind::Daily) first = m_startupTabKind;
  // Set before SetKind, so a CHANGE_TAB_KIND for this same tab ends at the equality test in
  // OnChangeTabKind. That is why UpdateActivateItems is called directly below.
  m_previousTabKind = first;
  m_missionTab->SetKind(first);
  m_missionTab->UpdateTab(first);
  UpdateActivateItems(first);
  m_missionTab->UpdateMention();
  // Stays false until everything stands; the row handlers play their tap sounds only while it is
  // true.
  m_isReady = true;
  m_missionTab->SetIsReady(true);
}

Task MissionPage::SubOpen(Action<> callback) {
  // The slide must not come in before the rows exist, whether the building began earlier or begins
  // here.
  co_await Listing();
  // A later opening skips this block, so the handlers are not added again.
  if (!std::exchange(m_isHandlersAdded, true)) {
    AddViewEventHandler(MissionListItemEvent::EVENT_MISSIONLISTITEM_DETAIL, &MissionPage::OnDetail);
    AddViewEventHandler(MissionListItemEvent::EVENT_MISSIONLISTITEM_RECEIVE, &MissionPage::OnReceive);
    AddViewEventHandler(MissionListItemEvent::EVENT_MISSIONLISTITEM_INFOMATION, &MissionPage::OnInfomation);
    AddViewEventHandler(MissionListItemEvent::EVENT_MISSIONLISTITEM_EXTRA, &MissionPage::OnExtraRewardialog);
  }
  Transform& slide = m_slide->GetTransform();
  slide.SetAnchoredPosition({0, slide.AnchoredPosition().y});
  m_slide->onRightIn(Bind(this, [this] {
    // The exchange empties the field as it reads it, so the info of a new event opens by itself on
    // one slide-in and not on later ones.
    if (const auto row = std::exchange(m_openingEventInfoListItem, nullptr)) {
      OnInfomation(MissionListItemEventTitleParam{row});
    }
  }));
  Utils::Call(callback);
}

// Both kinds of mission row come from here and differ in the prefab alone. A row starts hidden,
// since SetupList runs over several frames and UpdateActivateItems decides only later what the tab
// shows.
Ref<MissionListItem> MissionPage::CreateMissionRow(const Ref<MissionListItem>& prefab,
                                                   const Shared<MissionDTO>& mission) {
  const auto row = Clone(prefab, &*m_content);
  row->GetTransform().SetLocalScale(1);
  row->Owner().SetActive(false);
  row->Setup(*IconBuilder(), mission);
  row->Owner().SetName(mission->MissionMaster()->Code());
  m_missionListItems.push_back(row);
  return row;
}

Ref<MissionListItem> MissionPage::CreateMissionListItem(const Shared<MissionDTO>& mission) {
  return CreateMissionRow(m_listItemPrefab, mission);
}

Ref<MissionListItem> MissionPage::CreateMissionListItemTimeLimimt(const Shared<MissionDTO>& mission) {
  return CreateMissionRow(m_listItemTimeLimitPrefab, mission);
}

Ref<MissionListItemEventTitle> MissionPage::CreateMissionListItemEventTitle(const Shared<EventMasterDTO>& event,
                                                                            bool isClear) {
  const auto row = Clone(m_listItemEventTitlePrefab, &*m_content);
  row->GetTransform().SetLocalScale(1);
  row->Owner().SetActive(false);
  row->Setup(event, isClear);
  row->Owner().SetName(event->Code());
  // Headings share the list with the mission rows; UpdateActivateItems tells them apart by the
  // cast to MissionListItem.
  m_missionListItems.push_back(row);
  return row;
}

// The order of the lists counts: AllReceive takes from the front, at most ReceveMax, so daily
// missions go first and event missions last. With nothing to receive, the mask goes on.
void MissionPage::SetCanReceives() {
  m_canReceives.clear();
  for (const MissionList& list :
       {m_missions->DailyCanReceves(), m_missions->WeeklyCanReceves(), m_missions->MainCanReceves(),
        m_missions->AwardCanReceves(), m_missions->EventCanReceves()}) {
    std::ranges::copy(list, std::back_inserter(m_canReceives));
  }
  m_allReceveMask->SetActive(m_canReceives.empty());
}

// On the Panel tab only the two groups are switched, and the rows and the empty notice keep their
// state. On the others a mission shows if its view type belongs to the tab and its reward is not
// yet received; a heading shows on the Event tab and counts as a shown row.
void MissionPage::UpdateActivateItems(TabKind kind) {
  const bool isPanel = kind == TabKind::Panel;
  m_ListGroup->SetActive(!isPanel);
  m_PanelGroup->SetActive(isPanel);
  if (isPanel) return;
  bool isAnyShown = false;
  for (const auto& row : m_missionListItems) {
    bool isShown = false;
    if (const auto mission = row.As<MissionListItem>()) {
      const auto& shown = mission->MissionDTO();
      isShown = MissionTab::IsTabKindViewType(kind, shown->ViewType()) && shown->Status() != Status::RewardReceived;
    } else {
      isShown = kind == TabKind::Event;
    }
    row->Owner().SetActive(isShown);
    isAnyShown = isAnyShown || isShown;
  }
  m_emptyMission->SetActive(!isAnyShown);
}

// Reads which rows are active and changes none, which suits the moment after a single row was
// hidden. A list with no children counts as empty too.
void MissionPage::TabListCheck() {
  const auto rows = m_content->Children();
  m_emptyMission->SetActive(std::ranges::none_of(rows, [](const auto& row) { return row->IsActiveSelf(); }));
}

void MissionPage::OnChangeTabKind(TabKind kind) {
  Transform& content = m_content->GetTransform();
  // Done before the equality test, so choosing the current tab again still scrolls the list to the
  // top.
  content.SetAnchoredPosition({content.AnchoredPosition().x, 0});
  if (kind == m_previousTabKind) return;
  m_previousTabKind = kind;
  UpdateActivateItems(kind);
  if (kind == TabKind::Panel) m_PanelMissionList->UpdateReceiveReward();
}

void MissionPage::OnDetail(MissionListItemParam param) {
  if (m_missionDetailDialog || m_isRecuestReceive) return;
  if (m_isReady) PlaySe(SE::COM_OK_S);
  // Copies the Shared, so the callbacks below keep the mission whatever becomes of the row.
  const auto mission = param.listItem->MissionDTO();
  OpenDetailDialog(mission, MissionDetailDialog::Mode::Detail, {});
  if (!mission->HasTArgetMusic()) return;
  // OpenDetailDialog has just set m_missionDetailDialog. Only a mission with target music gets
  // this callback, the same condition under which the dialog shows its song button.
  m_missionDetailDialog->SetOkCallback(Bind(this, [this, mission] {
    m_missionDetailDialog->Close(Bind(this, [this, mission] {
      std::exchange(m_missionDetailDialog, nullptr)->Owner().Destroy();
      // The song is pushed before the event goes out, so the selection is in place when the scene
      // reacts to it.
      ChooseSong(*mission);
      DispatchViewEvent(Mission::GOTO_CHALLENGE_MUSIC);
    }));
  }));
}

// Prefers the mission's own music profile. Otherwise it looks up the code of the music target, and
// where no profile is found it pushes the Default term with that code.
void MissionPage::ChooseSong(const MissionDTO& mission) {
  auto& songs = GetProxy<MusicSelectProxy>();
  if (const auto& profile = mission.MusicProfileMaster()) {
    songs.PushSelectedTerm(profile->TermType());
    songs.PushSelectedMusic(profile->Code());
    return;
  }
  const std::string code = mission.MusicTargetMaster() ? mission.MusicTargetMaster()->MusicProfileMasterCode() : "";
  const auto profile = GetProxy<MissionProxy>().MasterFinder().FindMaster<MusicProfileMasterDTO>(code);
  songs.PushSelectedTerm(profile ? profile->TermType() : MusicTermTypes::Default);
  songs.PushSelectedMusic(code);
}

void MissionPage::OpenDetailDialog(const Shared<MissionDTO>& mission, MissionDetailDialog::Mode mode,
                                   Action<> closedCallback) {
  const auto dialog = Clone(m_missionDetailDialogPrefab, &*m_dialogParent);
  dialog->GetTransform().SetLocalScale(1);
  // Set before Open, so OnDetail and OnReceive already turn taps away while the dialog is opening.
  m_missionDetailDialog = dialog;
  dialog->Owner().SetActive(true);
  dialog->Setup(*IconBuilder(), mission, mode);
  dialog->SetCloseCallback(Bind(this, [this, dialog, closedCallback = std::move(closedCallback)] {
    dialog->Close(Bind(this, [this, dialog, closedCallback] {
      dialog->Owner().Destroy();
      Utils::Call(closedCallback);
      // closedCallback runs just before this, so the field is cleared only if it still names this
      // dialog and not a newer one.
      if (m_missionDetailDialog == dialog) m_missionDetailDialog = nullptr;
    }));
  }));
  const bool isReceived = mode == MissionDetailDialog::Mode::Received;
  if (isReceived) {
    // A received mission's OK button leads to the present box: the dialog closes and is destroyed
    // first, then the event goes out.
    dialog->SetOkCallback(Bind(this, [this, dialog] {
      dialog->Close(Bind(this, [this, dialog] {
        dialog->Owner().Destroy();
        if (m_missionDetailDialog == dialog) m_missionDetailDialog = nullptr;
        DispatchViewEvent(Mission::JUMP_PRESENT_BOX);
      }));
    }));
  }
  // The stamp waits until the dialog has finished opening, and plays only for a received mission.
  dialog->Open(Bind(this, [dialog, isReceived] {
    if (isReceived) dialog->PlayClearAnim();
  }));
}

void MissionPage::OnReceive(MissionListItemParam param) {
  if (m_missionDetailDialog || m_isRecuestReceive) return;
  if (m_isReady) PlaySe(SE::COM_OK);
  m_isRecuestReceive = true;
  StartTask(Receive(param.listItem));
}

Task MissionPage::Receive(Ref<MissionListItem> row) {
  LoadingViewHold loading = HoldLoadingView();
  // Taken before the request, because the row could be gone when the answer arrives; the callback
  // below tests `row` for the same reason.
  const auto mission = row->MissionDTO();
  const auto answer = co_await GetProxy<MissionProxy>().RequestReceiveMissionReward(mission->MissionMaster()->Code());
  if (!answer) co_return;
  // The answer came but the reward was not granted, so the local lists are out of step and are
  // loaded anew before the player is told.
  if (!(*answer)->IsReceived()) {
    co_await UpdateMission();
    co_return OpenNoReceveDialog();
  }
  // Released by hand, as the hold would otherwise last to the end of the task. No await lies
  // between clearing the flag and opening the dialog, so no tap can slip in between the two
  // guards.
  loading.Release();
  m_isRecuestReceive = false;
  // Nothing is reloaded after a granted receive. When the dialog closes, the mission is marked,
  // its row hidden and its entry dropped from m_canReceives; the mask, the empty notice and the
  // tab marks follow from that, so they are refreshed after it.
  OpenDetailDialog(mission, MissionDetailDialog::Mode::Received, Bind(this, [this, row, mission] {
                     mission->SetReceived();
                     if (row) row->Owner().SetActive(false);
                     std::erase(m_canReceives, mission);
                     m_allReceveMask->SetActive(m_canReceives.empty());
                     TabListCheck();
                     m_missionTab->UpdateMention();
                   }));
}

void MissionPage::OnAllReceve() {
  if (m_missionDetailDialog || m_missionAllReceveDialog || m_isRecuestReceive || m_canReceives.empty()) return;
  PlaySe(SE::COM_OK);
  m_isRecuestReceive = true;
  StartTask(AllReceive());
}

Task MissionPage::AllReceive() {
  const LoadingViewHold loading = HoldLoadingView();
  // A copy, because UpdateMission refills m_canReceives while this task still needs the old
  // entries. The min keeps the end iterator in range when fewer than ReceveMax are waiting.
  const std::vector<Shared<MissionDTO>> taken(
      m_canReceives.begin(), m_canReceives.begin() + std::min<size_t>(ReceveMax, m_canReceives.size()));
  std::vector<std::string> codes;
  for (const auto& mission : taken) codes.push_back(mission->MissionMaster()->Code());
  const auto answer = co_await GetProxy<MissionProxy>().RequestAllReceiveMissionReward(codes);
  if (!answer) co_return;
  const auto& unreceived = (*answer)->UnReceiveds();
  // Starts from all that were asked for and strikes out the refused: with A, B and C taken and B
  // unreceived, the dialog lists A and C and also shows its notice. A code not among them is
  // ignored.
  std::vector<Shared<MissionDTO>> received = taken;
  for (const std::string& code : unreceived) {
    const auto match =
        std::ranges::find_if(received, [&](const auto& mission) { return mission->MissionMaster()->Code() == code; });
    if (match != received.end()) received.erase(match);
  }
  // Reloaded before the dialog opens, so the list behind it is rebuilt from fresh data; `received`
  // still holds the earlier records.
  co_await UpdateMission();
  OpenAllReceiveDialog(received, !unreceived.empty());
}

// Fetches the missions again and rebuilds the rows in place, with the tab bar object and the
// chosen tab kept. The panel missions are not fetched and stay as Setup gave them.
Task MissionPage::UpdateMission() {
  const LoadingViewHold loading = HoldLoadingView();
  const auto lists = co_await GetProxy<MissionProxy>().RequestMissions();
  if (!lists) co_return;
  m_missions = lists->missions;
  m_isRecuestReceive = false;
  m_isReady = false;

  // The reward assets are gathered and loaded before any row is made, because each row creates its
  // icon during its own Setup.
  PackPaths packs;
  for (const auto& mission : m_missions->Missions()) packs.push_back(mission->MissionMaster()->Reward()->AssetName());
  std::ranges::copy(m_missions->ExRewardAssetNames(), std::back_inserter(packs));
  std::erase(packs, "");
  co_await RequestPreload(packs);

  m_missionTab->Setup(m_missionTab->Type(), m_missions, m_panelMissions);
  // Both lists are emptied along with the children, so they keep no Refs to rows of the old list.
  m_missionListItems.clear();
  m_eventTitles.clear();
  m_content->DestroyChildren();
  // Follows the same rules and order as SetupList, so change the two together. It does not yield
  // between rows, so no frame shows a half-built list.
  for (const auto& mission : m_missions->Missions()) {
    if (!mission->MissionMaster() || mission->ViewType() == ViewType::Event) continue;
    const ViewType type = mission->ViewType();
    const bool isPlain = type == ViewType::Normal || type == ViewType::Beginner || type == ViewType::Award;
    isPlain ? CreateMissionListItem(mission) : CreateMissionListItemTimeLimimt(mission);
  }
  for (const MissionList& group : m_missions->EventMissions()) {
    if (group.empty()) continue;
    if (const auto& event = group.front()->EventMaster()) {
      m_eventTitles.push_back(CreateMissionListItemEventTitle(event, m_missions->IsClear(event->Code())));
    }
    for (const auto& mission : group) {
      if (mission->MissionMaster()) CreateMissionListItemTimeLimimt(mission);
    }
  }
  SetCanReceives();
  // Uses the tab bar's current kind, so the player stays on the tab that was open.
  m_missionTab->UpdateTab(m_missionTab->Kind());
  UpdateActivateItems(m_missionTab->Kind());
  m_missionTab->UpdateMention();
  m_isReady = true;
}

void MissionPage::OpenAllReceiveDialog(const std::vector<Shared<MissionDTO>>& received, bool cantReceve) {
  // With every mission refused there is nothing to list, so the plain notice takes the dialog's
  // place.
  if (received.empty()) return OpenNoReceveDialog();
  const auto dialog = Clone(m_missionAllReceveDialogPrefab, &*m_dialogParent);
  dialog->GetTransform().SetLocalScale(1);
  m_missionAllReceveDialog = dialog;
  dialog->Owner().SetActive(true);
  dialog->Setup(*IconBuilder(), received, cantReceve);
  // Makes both callbacks, which differ only in whether the jump to the present box follows. The
  // captures are by value, since the callbacks run after this method has returned.
  const auto closeThen = [this, dialog](bool toPresentBox) {
    return Bind(this, [this, dialog, toPresentBox] {
      dialog->Close(Bind(this, [this, dialog, toPresentBox] {
        dialog->Owner().Destroy();
        m_missionAllReceveDialog = nullptr;
        if (toPresentBox) DispatchViewEvent(Mission::JUMP_PRESENT_BOX);
      }));
    });
  };
  dialog->SetCloseCallback(closeThen(false));
  dialog->SetOkCallback(closeThen(true));
  dialog->Open();
}

void MissionPage::OpenNoReceveDialog() {
  DialogBuilder::OpenNoTitleOkDialog(GetText("mission_page/no_receve"), GetText("common/close"), {});
}

// Shows the ordinary and the extra reward side by side, whereas the row's icon shows only the
// extra one.
void MissionPage::OnExtraRewardialog(Shared<MissionMasterDTO> master) {
  if (m_isReady) PlaySe(SE::COM_OK_S);
  const auto dialog = Clone(m_ExtraRewardDialogPrefab, &*m_dialogParent);
  dialog->GetTransform().SetLocalScale(1);
  dialog->Owner().SetActive(true);
  dialog->Setup(IconBuilder(), master->Reward(), master->ExReward());
  // One callback serves close, OK and cancel; the dialog is destroyed only after it has closed.
  const auto close = Bind(this, [dialog] { dialog->Close(Bind(dialog, [dialog] { dialog->Owner().Destroy(); })); });
  dialog->SetCloseCallback(close);
  dialog->SetOkCallback(close);
  dialog->SetCancelCallback(close);
  dialog->Open();
}

// Called for a tap on an event heading and also by SubOpen for a new event. The texture name is
// set before onOpen, so the panel opens with this event's picture.
void MissionPage::OnInfomation(MissionListItemEventTitleParam param) {
  if (m_isReady) PlaySe(SE::COM_OK_S);
  m_EventInfo->SetData(param.listItem->EventMasterDTO()->InfoTextureName(*AssetsBinder()));
  m_EventInfo->onOpen();
}

}  // namespace tunora
