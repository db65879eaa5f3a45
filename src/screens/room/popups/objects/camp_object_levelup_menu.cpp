/*
 * Runs the three pages that ask about an object's level-up. OpenPage reads the funds, finds the
 * growth records of the present and the next level, writes the page's before and after figures and
 * opens its controller. The pages change no funds themselves: each button goes out through the
 * Answers given to Initialize, which must therefore be called before a page is used.
 */
#include "screens/room/popups/objects/camp_object_levelup_menu.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "records/room/camp_dto.h"
#include "records/room/camp_object_dto.h"
#include "records/room/room_object_level_master_dto.h"
#include "records/room/room_object_master_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "scenes/dialog/pop_up_controller.h"
#include "scenes/icons/room_icon_builder.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/room/menus/camp_main_menu.h"
#include "screens/room/world/objects/camp_object_levelup_popup.h"

namespace tunora {

using LocalizationManager::GetText;

namespace {

// A controller that is not there counts as closed, so callers need no null test.
bool IsOpen(const Ref<PopUpController>& controller) { return controller && controller->IsActive(); }

}  // namespace

DESCRIBE(CampObjectLevelupMenu) {
  REQUIRED_FIELDS(m_LevelupCheck, m_CheckTitle, m_AbortTitle, m_Constraint, m_Value, m_BeforeGold, m_AfterGold,
                  m_NowLevel, m_NextLevel, m_BuildSec, m_NowEffective, m_NextEffective, m_CheckDisableMask,
                  m_CompleteDisableMask, m_IconNode, m_LevelupAbort, m_ReturnGold, m_GoldBeforeAbort, m_GoldAfterAbort,
                  m_LevelupComplete, m_CompletePulseGem, m_PulseGemBeforeComplete, m_PulseGemAfterComplete);
  ACTIONS(SwitchCampMenuState, ExecuteObjectLevelup, ExecuteObjectLevelupCancel, ExecuteObjectLevelupComplete);
}

void CampObjectLevelupMenu::Initialize(Shared<CampDTO> camp, std::function<Funds()> funds, Answers answers,
                                       Ref<UIIconBuilder> icons) {
  m_camp = std::move(camp);
  m_funds = std::move(funds);
  m_answers = std::move(answers);
  m_icons = std::move(icons);
}

std::string CampObjectLevelupMenu::RemainingTimeText(int seconds) {
  return CampObjectLevelupPopup::TimeText(static_cast<float>(seconds));
}

// The empty callback means the page opens without waiting for the picture; without a builder it
// opens with no picture at all.
void CampObjectLevelupMenu::SetIcon(const Shared<CampObjectData>& data) {
  // The icon is made once; each object asked about after that is drawn into it.
  if (m_Icon) {
    m_Icon->SetData(data->RoomObjectMasterDto(), data->roomObjectGrade - 1, {});
    return;
  }
  const Ref<UIIconBuilder> builder = m_icons;
  if (!builder) return;
  m_Icon = GetIconFamily<RoomIconBuilder>(builder)
               ->CreateRoomObjectM(m_IconNode, data->RoomObjectMasterDto(), data->roomObjectGrade, {})
               ->GetComponent<UIObjectsIcon>();
}

void CampObjectLevelupMenu::OpenPage(const Shared<CampObjectData>& data, int page) {
  // The funds are asked for at each opening rather than stored, so the figures follow what the
  // player has now. With no source they are all 0, and any page with a cost then reads as
  // unaffordable.
  OpenPage(data, page, m_funds ? m_funds() : Funds{});
}

void CampObjectLevelupMenu::OpenPage(const Shared<CampObjectData>& data, int page, const Funds& funds) {
  if (!data) return;
  const auto& growth = data->Master().RoomObjectGrowthMasters();
  const int level = data->roomObjectLevel;
  // Levels count from 1 and the list from 0, and the list must be in level order. With five
  // records, level 3 reads index 2 for now and index 3 for next; level 5 has no next, so nothing
  // opens.
  if (level < 1 || level >= static_cast<int>(growth.size())) return;
  const RoomObjectGrowthMasterDTO& now = *growth[static_cast<size_t>(level - 1)];
  const RoomObjectGrowthMasterDTO& next = *growth[static_cast<size_t>(level)];
  const int gold = funds.gold;
  switch (page) {
    case 0: {
      m_CheckTitle->SetText(GetText("camp_object_levelup_menu/title", data->Master().Name()));
      SetIcon(data);
      m_Constraint->SetText(GetText("camp_object_levelup_menu/constraint", next.RequiredUserRank()));
      m_Value->SetText(CampMainMenu::GetValueText(next.RequiredGold()));
      m_BeforeGold->SetText(CampMainMenu::GetValueText(gold));
      // The remainder may be negative and then serves as the sign of a shortage: 500 gold against
      // a cost of 800 gives -300, and the text for too few items is shown instead of a number.
      const int after = gold - next.RequiredGold();
      m_AfterGold->SetText(after < 0 ? GetText("common/insufficient_item") : CampMainMenu::GetValueText(after));
      m_NowLevel->SetText(std::to_string(level));
      m_NextLevel->SetText(std::to_string(level + 1));
      // The mask covers the page if the rank is too low, the gold is short or another upgrade is
      // running; gold equal to the cost is enough.
      m_CheckDisableMask->SetActive(funds.rank < next.RequiredUserRank() || gold < next.RequiredGold() ||
                                    IsAnyBuilding());
      m_BuildSec->SetText(RemainingTimeText(next.BuildSec()));
      if (data->isLimitedEffectActive) {
        m_NowEffective->SetText(now.Desctription());
        m_NextEffective->SetText(next.Desctription());
      } else {
        m_NowEffective->SetText(GetText("common/empty_description"));
        m_NextEffective->SetText(GetText("common/empty_description"));
      }
      m_LevelupCheck->Open({}, true);
      break;
    }
    case 1: {
      m_AbortTitle->SetText(GetText("camp_object_levelup_menu/abort_title", data->Master().Name()));
      // Half of the cost is rounded down: a cost of 301 returns 150, so 1000 gold is shown
      // becoming 1150. This is only the figure on the page; the abort itself goes through the
      // cancel answer.
      const int refund = next.RequiredGold() / 2;
      m_ReturnGold->SetText(CampMainMenu::GetValueText(refund));
      m_GoldBeforeAbort->SetText(CampMainMenu::GetValueText(gold));
      m_GoldAfterAbort->SetText(CampMainMenu::GetValueText(gold + refund));
      m_LevelupAbort->Open({}, true);
      break;
    }
    case 2: {
      const int gems = funds.pulseGem;
      m_CompletePulseGem->SetText(CampMainMenu::GetValueText(next.CompletePulseGemNum()));
      m_PulseGemBeforeComplete->SetText(CampMainMenu::GetValueText(gems));
      const int after = gems - next.CompletePulseGemNum();
      m_PulseGemAfterComplete->SetText(after < 0 ? GetText("common/insufficient_item")
                                                 : CampMainMenu::GetValueText(after));
      // Exactly enough gems leaves 0, which keeps the page usable.
      m_CompleteDisableMask->SetActive(after < 0);
      m_LevelupComplete->Open({}, true);
      break;
    }
    default: break;
  }
}

bool CampObjectLevelupMenu::IsAnyBuilding() const {
  if (!m_camp) return false;
  // Looks through every object in the record, not just the one asked about, since one running
  // upgrade blocks the start of any other.
  for (const auto& [code, setup] : m_camp->LevelupSetupObjectDictionary)
    if (setup && setup->LevelupStatus > 0) return true;
  return false;
}

bool CampObjectLevelupMenu::IsPageActive() const {
  return IsOpen(m_LevelupCheck) || IsOpen(m_LevelupAbort) || IsOpen(m_LevelupComplete);
}

void CampObjectLevelupMenu::Close() {
  // Only pages that are open get a close call, so this may be called at any time.
  for (const auto& page : {m_LevelupCheck, m_LevelupAbort, m_LevelupComplete})
    if (IsOpen(page)) page->Close({}, true);
}

void CampObjectLevelupMenu::SwitchCampMenuState(int type) {
  // The button's number is cast without a check, so it must be a value of CampMenuType.
  if (m_answers.switchState) m_answers.switchState(static_cast<CampMainMenu::CampMenuType>(type), -1);
}

// This and the two answers below only pass the press on, and do nothing if no answer was given;
// the page is not closed here.
void CampObjectLevelupMenu::ExecuteObjectLevelup() {
  if (m_answers.levelup) m_answers.levelup();
}
void CampObjectLevelupMenu::ExecuteObjectLevelupCancel() {
  if (m_answers.cancel) m_answers.cancel();
}
void CampObjectLevelupMenu::ExecuteObjectLevelupComplete() {
  if (m_answers.complete) m_answers.complete();
}

}  // namespace tunora
