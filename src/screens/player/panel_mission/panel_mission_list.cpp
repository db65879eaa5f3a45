/*
 * Builds a page for each panel mission and puts the pages in a horizontal list with optional
 * arrows. The list's page, rate and finish hooks are passed on as view events that a parent may
 * ignore. A check for a waiting reward first lets both the outer list and the inner sheet list
 * come to rest, then raises the one event that must be handled. The dots below are a separate view
 * that is told its page count and index.
 */
#include "screens/player/panel_mission/panel_mission_list.h"

#include "scenes/paging/arrows.h"
#include "scenes/paging/page_dots.h"
#include "screens/player/panel_mission/panel_mission_content.h"
#include "screens/player/panel_mission/panel_mission_events.h"
#include "screens/player/panel_mission/panel_sheet_list.h"

namespace tunora {

using namespace PanelMissionListEvent;

// Not required fields: a list without an arrows prefab is valid, and CreateArrows then does
// nothing.
DESCRIBE(PanelMissionList) { FIELDS(m_ArrowsPrefab, m_ArrowsParent); }

Task PanelMissionList::Setup(std::vector<Shared<PanelMissionDTO>> panelMissions, Ref<UIIconBuilder> iconBuilder,
                             int displayIndex, Action<int> slideCallback, int64_t serverTime) {
  m_PanelMissions = std::move(panelMissions);
  if (m_PanelMissions.empty()) {
    SetActive(false);
    co_return;
  }
  std::vector<Ref<GameObject>> items;
  std::vector<TaskHandle> creations;
  for (const auto& mission : m_PanelMissions) {
    const auto item = items.emplace_back(Clone(m_ContentPrefab, m_Contents));
    // Contents are kept in the order of the missions, so a page index from the list also finds its
    // content.
    const auto content = m_PanelMissionContents.emplace_back(item->GetComponent<PanelMissionContent>());
    creations.push_back(content->StartTask(content->Setup(mission, iconBuilder, serverTime)));
    // Spreads the cloning over frames: five missions take five frames to start, while those
    // already started go on building their sheets.
    co_await NextFrame{};
  }
  // The tasks are already running, so this lasts as long as the slowest, not the sum of all.
  for (const auto& creation : creations) co_await creation;

  // The list gets its items only once all the sheets are made, and the created event follows when
  // pages and arrows are both in place.
  Setup(std::move(items), displayIndex, std::move(slideCallback), true, false);
  CreateArrows();
  DispatchOptionalViewEvent(EVENT_PANELMISSION_CREATED);
}

void PanelMissionList::CreateArrows() {
  if (!m_ArrowsPrefab || m_PanelMissions.size() == 1) return;
  Clone(m_ArrowsPrefab, m_ArrowsParent)
      ->Setup(Bind(this, &PanelMissionList::OnRightArrow), Bind(this, &PanelMissionList::OnLeftArrow));
}

void PanelMissionList::OnLeftArrow() {
  // A tap during a slide is dropped, not queued, and raises no event.
  if (IsSliding()) return;
  LeftSlide(GlobalPos());
  DispatchOptionalViewEvent(EVENT_PANELMISSION_ARROW_LEFT);
}

void PanelMissionList::OnRightArrow() {
  if (IsSliding()) return;
  RightSlide(GlobalPos());
  DispatchOptionalViewEvent(EVENT_PANELMISSION_ARROW_RIGHT);
}

Task PanelMissionList::CheckReceive() {
  // Held until the task ends, so it covers both waits below.
  const LoadingViewHold loading = HoldLoadingView();
  co_await Until{[this] { return !IsSliding(); }};
  // Read after the wait, because a slide can change the page. The bound also covers a list that
  // was set up without missions.
  if (m_CurrentPosIndex < std::ssize(m_PanelMissionContents)) {
    const auto content = m_PanelMissionContents.at(m_CurrentPosIndex);
    co_await Until{[content] { return !content->IsPanelSheetSliding(); }};
    const auto sheet = content->GetPanelSheetContent();
    // No sheet, or one already received, ends the check quietly.
    if (sheet && !sheet->IsReceived()) DispatchViewEvent(EVENT_PANELMISSION_RECEIVED, ReceiveParam{content, sheet});
  }
}

void PanelMissionList::UpdateTransitionButton(bool enable) {
  for (const auto& content : m_PanelMissionContents) content->UpdateTransitionButton(enable);
}

void PanelMissionList::UpdatePage(int index) {
  DispatchOptionalViewEvent(EVENT_PANELMISSION_UPDATEPAGE, UpdatePageParam{index, m_PanelMissionContents.at(index)});
}

void PanelMissionList::UpdateMoveRate(float rate) { DispatchOptionalViewEvent(EVENT_PANELMISSION_MOVING_RATE, rate); }
void PanelMissionList::MoveFinish() { DispatchOptionalViewEvent(EVENT_PANELMISSION_MOVE_END); }

DESCRIBE(Paginate) { REQUIRED_FIELDS(m_dots); }

void Paginate::Setup(int count) {
  m_count = count;
  // Needs the new count, so it is stored first.
  UpdatePage(0);
}

// AllOff passes -1 here, an index that matches no page.
void Paginate::UpdatePage(int index) { m_dots->Show(index, m_count); }

}  // namespace tunora
