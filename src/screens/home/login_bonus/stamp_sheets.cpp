/*
 * Fills the stamp sheets and plays their stamps. StampSheet does the shared work: FillSlot dresses
 * a slot and remembers today's in m_today, and LoginBonusAnimation stamps that slot before running
 * the sheet's AfterStamp. The normal, start dash and comeback sheets are filled once in SetUp. The
 * special page serves several sheets, so it builds its slots in Show and destroys them in Hide.
 */
#include "screens/home/login_bonus/stamp_sheets.h"

#include "foundation/localization/localization_manager.h"
#include "records/login_bonus/login_bonus_dto.h"
#include "records/reward/reward_dto.h"
#include "records/system/voice_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

constexpr float PAUSE_SECONDS = 0.5f;
constexpr int TOP_LINE = 1;
constexpr int BOTTOM_LINE = 2;

std::string StartOf(const LoginBonusDTO& sheet) { return sheet.StartAt().ToString("yyyy/MM/dd"); }

std::string EndOf(const LoginBonusDTO& sheet) { return sheet.EndAt().ToString("yyyy/MM/dd HH:mm"); }

/// The character's words in their balloon; a sheet without a character has neither.
void ShowComment(Text& comment, const LoginBonusDTO& sheet) {
  const std::string words = sheet.VoiceMaster() ? sheet.VoiceMaster()->Words() : "";
  comment.SetText(words);
  // The label's parent is the balloon. It is hidden for empty words too, not only for a missing
  // voice.
  comment.Owner().Parent()->SetActive(!words.empty());
}

}  // namespace

DESCRIBE(StampSheet) {}

void StampSheet::FillSlot(const Ref<LoginBonusItem2>& slot, const LoginBonusDTO& sheet, size_t index) {
  const PanelListDTO& panel = *sheet.PanelList()[index];
  // Days count from 1 and the index from 0. With a PanelNumber of 3, indexes 0 and 1 are shown as
  // received, index 2 becomes m_today and waits for its stamp, and later ones stay plain.
  const int day = static_cast<int>(index) + 1;
  IconBuilder()->CreateIcon(slot->Item(), panel.Reward(), UIIconBuilder::NO_COUNT);
  slot->SetInfo(day < sheet.PanelNumber(), panel.Quantity());
  if (day == sheet.PanelNumber()) m_today = slot;
}

void StampSheet::FillSlots(const std::vector<Ref<LoginBonusItem2>>& slots, const LoginBonusDTO& sheet) {
  for (size_t i = 0; i < slots.size(); ++i) {
    // Slots beyond the end of the panel list are hidden; panels beyond the last slot are not
    // shown.
    i < sheet.PanelList().size() ? FillSlot(slots[i], sheet, i) : slots[i]->SetActive(false);
  }
}

Task StampSheet::LoginBonusAnimation() {
  // Set before the first wait, because RunPage checks the flag right after it starts this task. It
  // stays set through AfterStamp, so a tap during that part still skips.
  m_InAnimation = true;
  co_await Seconds{PAUSE_SECONDS};
  if (m_today) co_await m_today->Play();
  co_await AfterStamp();
  m_InAnimation = false;
}

void StampSheet::SkipAnimation() {
  m_InAnimation = false;
  // No slot matches if today's number is outside the sheet, and then there is nothing to stamp.
  if (m_today) m_today->SkipAnimation();
}

DESCRIBE(NormalLoginBonus) {
  REQUIRED_FIELDS(m_TotalLoginBonus, m_CharaComment);
  FIELDS(m_Items, m_LoginDays);
}

void NormalLoginBonus::SetUp(const LoginBonusDTO& sheet, const std::vector<Shared<TotalLoginBonusDTO>>& totalBonuses,
                             int totalDays) {
  ShowComment(*m_CharaComment, sheet);
  m_LoginDays.Show(totalDays);
  FillSlots(m_Items, sheet);

  m_ExistsToTalLoginBonus = !totalBonuses.empty();
  if (!m_ExistsToTalLoginBonus) return;
  // Only the first total bonus gets the badge, even if the list holds more.
  const TotalLoginBonusDTO& bonus = *totalBonuses.front();
  IconBuilder()->CreateIcon(m_TotalLoginBonus->Item(), bonus.Reward(), UIIconBuilder::NO_COUNT);
  m_TotalLoginBonus->SetUp(bonus.ToTalLoginDays(), bonus.Reward()->GainQuantity());
}

Ref<LoginBonusPage> NormalLoginBonus::Show() {
  DispatchViewEvent(LoginBonusEvent::CreateNormalLive2d);
  return Super::Show();
}

void NormalLoginBonus::Hide() {
  DispatchViewEvent(LoginBonusEvent::DeleteNormalLive2d);
  Super::Hide();
}

Task NormalLoginBonus::AfterStamp() {
  // The badge follows half a second after the stamp; without a total bonus the page still waits
  // out that pause.
  co_await Seconds{PAUSE_SECONDS};
  if (m_ExistsToTalLoginBonus) co_await m_TotalLoginBonus->Play();
}

void NormalLoginBonus::SkipAnimation() {
  Super::SkipAnimation();
  if (m_ExistsToTalLoginBonus) m_TotalLoginBonus->SkipAnimation();
}

DESCRIBE(StartDashLoginBonus) {
  REQUIRED_FIELDS(m_LoginDays);
  FIELDS(m_Items);
}

void StartDashLoginBonus::SetUp(const LoginBonusDTO& sheet) {
  m_LoginDays->SetText(GetText("start_dash_login_bonus/days", sheet.PanelNumber()));
  FillSlots(m_Items, sheet);
}

DESCRIBE(ComebackLoginBonus) {
  REQUIRED_FIELDS(m_CharaComment, m_Period);
  FIELDS(m_Groups, m_NormalDayReward, m_LastDayReward);
}

void ComebackLoginBonus::SetUp(const LoginBonusDTO& sheet) {
  ShowComment(*m_CharaComment, sheet);
  for (const auto& row : m_Groups) row->SetActive(false);
  const auto& panels = sheet.PanelList();
  int slots = 0;
  for (size_t i = 0; i < panels.size(); ++i) {
    const int line = panels[i]->LineIndex();
    if (line < 1 || line > std::ssize(m_Groups)) continue;
    const Ref<GameObject>& row = m_Groups[line - 1];
    row->SetActive(true);
    // The last panel of the list gets the special last-day layout, whichever row it is in.
    FillSlot(Clone(i + 1 == panels.size() ? m_LastDayReward : m_NormalDayReward, row), sheet, i);
    ++slots;
  }
  m_Period->SetText(GetText("comeback_login_bonus/period_text", StartOf(sheet), EndOf(sheet), slots));
}

Ref<LoginBonusPage> ComebackLoginBonus::Show() {
  DispatchViewEvent(LoginBonusEvent::CreateComebackLive2d);
  return Super::Show();
}

void ComebackLoginBonus::Hide() {
  DispatchViewEvent(LoginBonusEvent::DeleteComebackLive2d);
  Super::Hide();
}

DESCRIBE(SpecialLoginBonus) { REQUIRED_FIELDS(m_Period, m_TopGroup, m_BottomGroup, m_RewardPrefab); }

Ref<LoginBonusPage> SpecialLoginBonus::Show() {
  // m_BonusCount is moved on by Hide, so each Show takes the next sheet; a Show after the last one
  // would make at() throw.
  const LoginBonusDTO& sheet = *m_LoginBonuses.at(m_BonusCount);
  const auto& panels = sheet.PanelList();
  m_Period->SetText(GetText("special_login_bonus/period", StartOf(sheet), EndOf(sheet)));

  const auto hasLine = [&](int line) {
    return std::ranges::any_of(panels, [=](const auto& panel) { return panel->LineIndex() == line; });
  };
  const bool isTopOnly = hasLine(TOP_LINE) && !hasLine(BOTTOM_LINE);
  m_TopGroup->SetActive(hasLine(TOP_LINE));
  m_BottomGroup->SetActive(!isTopOnly);

  Ref<LoginBonusItem2> today;
  for (size_t i = 0; i < panels.size(); ++i) {
    const bool isOnTop = isTopOnly || panels[i]->LineIndex() == TOP_LINE;
    m_slots.push_back(Clone(m_RewardPrefab, isOnTop ? m_TopGroup : m_BottomGroup));
    FillSlot(m_slots.back(), sheet, i);
    // Today's slot is found here by the panel's own number, not by its place in the list.
    if (panels[i]->PanelNumber() == sheet.PanelNumber()) today = m_slots.back();
  }
  // This replaces the choice that FillSlot made by index, and also clears the slot of an earlier
  // sheet when no panel matches.
  m_today = today;
  return Super::Show();
}

void SpecialLoginBonus::Hide() {
  // The slots are clones made for this sheet alone; left in place, they would stand beside those
  // of the next Show.
  for (const auto& slot : std::exchange(m_slots, {})) slot->Owner().Destroy();
  ++m_BonusCount == m_LoginBonuses.size() ? Super::Hide() : SetActive(false);
}

}  // namespace tunora
