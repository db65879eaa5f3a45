/*
 * Shows one of three visit counts and turns the panel on and off by its scale. Initialize restores
 * the saved period, Show writes label and number for a period, and the fold switch saves the new
 * state. The enum's order matters: its values index the labels and the counts, and are what is
 * saved.
 */
#include "screens/room/menus/camp_visitor_counter.h"

#include "engine/animation/tweens.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "screens/room/menus/camp_main_menu.h"
#include "server/master/master_proxy.h"

namespace tunora {

namespace {

constexpr float PANEL_SECONDS = 0.2f;

bool IsShown(const Ref<GameObject>& panel) { return glm::length(panel->GetTransform().LocalScale()) > 0; }

}  // namespace

DESCRIBE(CampVisitorCounter) {
  REQUIRED_FIELDS(m_Panel);
  FIELDS(m_Buttons, m_Texts);
  ACTIONS(SwitchVisiterInfoState, SwitchVisiterInfoType);
}

void CampVisitorCounter::Initialize(MasterProxy* masters, std::array<int, 3> counts) {
  m_masters = masters;
  m_Counts = counts;
  const std::string saved = m_masters ? m_masters->GetPersistentUserDefault(PERIOD_KEY) : std::string{};
  if (!saved.empty()) {
    const int period = std::atoi(saved.c_str());
    // A saved 2 gives TOTAL and 3 gives OFF; a number outside 0 to 3 falls back to WEEKLY, as does
    // text that is no number, which atoi turns into 0.
    m_Period = period >= 0 && period <= static_cast<int>(Period::OFF) ? static_cast<Period>(period) : Period::WEEKLY;
  }
  if (m_Period == Period::OFF) {
    m_Panel->GetTransform().SetLocalScale(0);
    // The buttons are an optional field, so their number is checked before each use.
    if (m_Buttons.size() > 1) m_Buttons[1]->SetActive(false);
  } else {
    m_Panel->GetTransform().SetLocalScale(1);
    if (m_Buttons.size() > 1) m_Buttons[1]->SetActive(true);
    Show(m_Period);
  }
}

void CampVisitorCounter::Show(Period period) {
  m_Period = period;
  static constexpr const char* LABELS[] = {"camp_main_menu/weekly_visitors", "camp_main_menu/monthly_visitors",
                                           "camp_main_menu/total_visitors"};
  const auto index = static_cast<size_t>(period);
  // OFF is 3, the size of the counts, so it leaves here before the labels are read past their end.
  if (index >= m_Counts.size() || m_Texts.size() < 2) return;
  m_Texts[0]->SetText(LocalizationManager::GetText(LABELS[index]));
  m_Texts[1]->SetText(CampMainMenu::GetValueText(m_Counts[index]));
}

void CampVisitorCounter::SwitchVisiterInfoType() {
  switch (m_Period) {
    case Period::WEEKLY: Show(Period::MONTHLY); break;
    case Period::MONTHLY: Show(Period::TOTAL); break;
    case Period::TOTAL: Show(Period::WEEKLY); break;
    case Period::OFF: break;
  }
}

void CampVisitorCounter::SwitchVisiterInfoState() {
  // Taps are ignored until the running tween has ended.
  if (m_Tweener.IsActive()) return;
  if (IsShown(m_Panel)) {
    // Set before the tween starts, so that the save at the end already stores OFF.
    m_Period = Period::OFF;
    m_Tweener = Tweens::Scale(m_Panel->GetTransform(), 0.f, PANEL_SECONDS).OnComplete(Bind(this, [this] {
      // The second button goes only after the panel has shrunk; on the way back it is shown before
      // the panel grows.
      if (m_Buttons.size() > 1) m_Buttons[1]->SetActive(false);
      m_Tweener = {};
    }));
  } else {
    if (m_Buttons.size() > 1) m_Buttons[1]->SetActive(true);
    Show(Period::WEEKLY);
    m_Tweener =
        Tweens::Scale(m_Panel->GetTransform(), 1.f, PANEL_SECONDS).OnComplete(Bind(this, [this] { m_Tweener = {}; }));
  }
  static constexpr KeptValue PERIOD{"The visitors' period shown"};
  // Both branches end here: folding saves 3, unfolding saves 0.
  if (m_masters) m_masters->SetPersistentUserDefault(PERIOD, PERIOD_KEY, std::to_string(static_cast<int>(m_Period)));
}

}  // namespace tunora
