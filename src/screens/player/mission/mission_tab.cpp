/*
 * Drives a bar of toggles whose object names decide which tab they stand for. Setup and SetKind
 * have to come before OnStart, which selects the stored kind and reads the mission lists for the
 * badges. A toggle that turns on reaches OnTabToggle, which stores the kind, tells the page
 * through CHANGE_TAB_KIND, and then redraws badges and colours. The page can also refresh the
 * panel badge alone when panel statuses change.
 */
#include "screens/player/mission/mission_tab.h"

#include "engine/text/text.h"
#include "engine/widgets/toggle.h"
#include "records/mission/missions_dto.h"
#include "records/mission/panel_missions_dto.h"
#include "scenes/widgets/outline8.h"

namespace tunora {
namespace {

constexpr Color SELECTED_MAIN_COLOR{1, 1, 1, 1};
constexpr Color NOMAL_MAIN_COLOR{0.27f, 0.27f, 0.27f, 1};
constexpr Color SELECTED_OUTLINE_COLOR{0.691f, 0.027f, 0.316f, 1};
constexpr Color SELECTED_OUTLINE_COLOR_EVENT{0.109f, 0.691f, 0.937f, 1};
constexpr Color NORMAL_OUTLINE_COLOR{1, 1, 1, 1};

// Drops the three letters of "Tab", so "TabDaily" gives "Daily", which has to match an
// enumerator's name. A name shorter than three letters makes substr throw.
std::string NameOf(const Toggle& toggle) { return toggle.Owner().Name().substr(std::size("Tab") - 1); }
bool Is(const Toggle& toggle, MissionTab::TabKind kind) { return NameOf(toggle) == EnumName(kind); }

}  // namespace

DESCRIBE(MissionTabToggle) { REQUIRED_FIELDS(m_label, m_labelOutline, m_mention); }

DESCRIBE(MissionTab) { REQUIRED_FIELDS(m_toggles, m_mainBeginner); }

void MissionTab::Setup(TabType tabType, Shared<MissionsDTO> missions, Shared<PanelMissionsDTO> panelMissions) {
  m_tabType = tabType;
  m_missions = std::move(missions);
  m_panelMissions = std::move(panelMissions);
}

void MissionTab::OnCreate() {
  for (const auto& toggle : m_toggles) {
    toggle->OnValueChanged().Add(this, [this, name = NameOf(*toggle)](bool isOn) {
      // Choosing another tab also turns the old one off; only the one that turns on is reported.
      if (isOn) OnTabToggle(name);
    });
  }
}

void MissionTab::OnStart() {
  UpdateTab(m_tabKind);
  UpdateMention();
}

void MissionTab::OnTabToggle(const std::string& toggleName) {
  // An unknown name falls back to Daily, and so does None, which is declared before it, so the
  // page is not told of None from here.
  const TabKind kind = std::max(ParseEnum<TabKind>(toggleName).value_or(TabKind::Daily), TabKind::Daily);
  // Compared before m_tabKind is overwritten, since afterwards the kinds would be equal and the
  // sound would not play.
  if (m_isReady && kind != m_tabKind) PlaySe(SE::COM_OK_S);
  m_tabKind = kind;
  DispatchViewEvent(CHANGE_TAB_KIND, kind);
  UpdateMention();
  UpdateTextColor();
}

void MissionTab::UpdateTab(TabKind kind) {
  for (const auto& toggle : m_toggles) toggle->SetIsOn(Is(*toggle, kind));
  UpdateTextColor();
}

void MissionTab::UpdateTextColor() {
  for (const auto& toggle : m_toggles) {
    const auto tab = toggle->GetComponent<MissionTabToggle>();
    const Color selectedOutline = Is(*toggle, TabKind::Event) ? SELECTED_OUTLINE_COLOR_EVENT : SELECTED_OUTLINE_COLOR;
    tab->Label()->SetColor(toggle->IsOn() ? SELECTED_MAIN_COLOR : NOMAL_MAIN_COLOR);
    tab->LabelOutline()->SetOutlineColor(toggle->IsOn() ? selectedOutline : NORMAL_OUTLINE_COLOR);
  }
}

void MissionTab::UpdateMention() {
  // The mission list is used without a null check, unlike the panel missions.
  SetMentionOf(TabKind::Daily, m_missions->DailyReceiptPossibility());
  SetMentionOf(TabKind::Weekly, m_missions->WeeklyReceiptPossibility());
  SetMentionOf(TabKind::Main, m_missions->MainReceiptPossibility());
  SetMentionOf(TabKind::Award, m_missions->AwardReceiptPossibility());
  SetMentionOf(TabKind::Event, m_missions->EventReceiptPossibility());
  UpdatPaneleMention();
  m_mainBeginner->SetActive(m_missions->IsBeggnerMission());
}

void MissionTab::UpdatPaneleMention() {
  // Without panel missions the badge is left as it stands, not set to zero.
  if (!m_panelMissions || m_panelMissions->PanelMissions().empty()) return;
  SetMentionOf(TabKind::Panel, m_panelMissions->PanelReceiptPossibility());
}

void MissionTab::SetMentionOf(TabKind kind, int count) {
  for (const auto& toggle : m_toggles) {
    if (Is(*toggle, kind)) SetMention(*toggle->GetComponent<MissionTabToggle>()->Mention(), count);
  }
}

void MissionTab::SetMention(GameObject& badge, int count) {
  // The badge may have been hidden by an earlier count of 0, so the search has to include inactive
  // objects to find its text again.
  const auto number = badge.GetComponentInChildren<Text>(Search::IncludeInactive);
  // A badge without a text stays hidden whatever the count, which is why the next line can use the
  // text unchecked.
  badge.SetActive(count >= 1 && number);
  if (badge.IsActiveSelf()) number->SetText(std::to_string(count));
}

bool MissionTab::IsTabKindViewType(TabKind kind, MissionMasterDTO::EViewType viewType) {
  using enum MissionMasterDTO::EViewType;
  switch (viewType) {
    case Daily: return kind == TabKind::Daily;
    case Weekly: return kind == TabKind::Weekly;
    // Normal and Beginner missions share the Main tab. No view type leads to Panel, whose missions
    // come from a separate list.
    case Normal:
    case Beginner: return kind == TabKind::Main;
    case Event: return kind == TabKind::Event;
    case Award: return kind == TabKind::Award;
  }
  return false;
}

}  // namespace tunora
