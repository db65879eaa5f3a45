/*
 * Clones one row for each owned object that stands in a room, then shows, hides and relabels those
 * rows at each opening. ContentSetUp fills m_Contents from the camp record. OpenMenu looks each
 * object up again by the row's master code, so the end time and the room are current, while name,
 * level and picture stay as they were when the row was built. The reset warning leads through
 * Proceed to a ResetCamp event, and the popups close in its callback. Initialize must run before
 * OpenMenu, because it hands over the rooms and measures the list's default height.
 */
#include "screens/room/popups/setting/camp_object_effect_menu.h"

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/unix_time.h"
#include "records/room/camp_dto.h"
#include "records/room/camp_object_dto.h"
#include "records/room/camp_param_dto.h"
#include "records/room/room_object_level_master_dto.h"
#include "records/room/room_object_master_dto.h"
#include "scenes/icons/room_icon_builder.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/room/common/camp_event.h"
#include "screens/room/menus/camp_main_menu.h"
#include "screens/room/popups/setting/camp_setting_menu.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

// The taller row has 30 pixels more, for the line that names the room.
constexpr float ROW_HEIGHT = 167;            // pixels of the 1280 x 720 canvas
constexpr float ROW_HEIGHT_WITH_ROOM = 197;  // pixels of the 1280 x 720 canvas

// Gives null while there is no camp record, so callers test the result before they use it.
Shared<CampPossessionObjectDTO> Possession(const CampRoomsShown& rooms, const std::string& code) {
  return rooms.camp ? rooms.camp->GetCampPossessionObjectDTO(code) : nullptr;
}

}  // namespace

DESCRIBE(CampObjectEffectContent) {
  REQUIRED_FIELDS(m_ItemTitle, m_ItemDescription, m_LevelText, m_LevelArrow, m_MySpaceName);
}

void CampObjectEffectContent::InitializeObjectContent(const Ref<UIIconBuilder>& builder,
                                                      const Shared<CampPossessionObjectDTO>& possession) {
  // Code, id and level are stored before the check of the master, because OpenMenu finds and
  // filters the row by them.
  m_RoomObjectMasterCode = possession->RoomObjectMasterCode();
  m_RoomObjectID = possession->RoomObjectID();
  const int level = std::max(possession->RoomObjectLevel(), 1);
  m_RoomObjectLevel = level;
  const Shared<RoomObjectMasterDTO>& master = possession->RoomObjectMaster();
  if (!master) return;
  const auto& growth = master->RoomObjectGrowthMasters();
  // Levels count from 1 and the growth list from 0, so level 3 reads growth[2]. A level beyond the
  // list, or an empty entry, falls back to grade 1 here and to the "none" text below.
  const int grade = static_cast<int>(growth.size()) >= level && growth[level - 1] ? growth[level - 1]->Grade() : 1;
  m_ItemTitle->SetText(master->Name());
  m_ItemDescription->SetText(master->IsActivePeriod() && static_cast<int>(growth.size()) >= level && growth[level - 1]
                                 ? growth[level - 1]->Desctription()
                                 : GetText("camp_object_effect_content/none"));
  m_LevelText->SetText(Format("LV.{0}", level));
  m_LevelArrow->SetActive(false);
  if (!builder) return;
  GetIconFamily<RoomIconBuilder>(builder)->CreateRoomObjectM(
      GetObject(), master, grade, Bind(this, [](const Ref<UIIcon>& icon) {
        // Only x and y are moved; the depth that the icon came with is kept.
        Transform& place = icon->GetTransform();
        place.SetLocalPosition(Vec3(-285, 20, place.LocalPosition().z));
      }));
}

void CampObjectEffectContent::UpdateContentType(int menuType, int roomIndex, const Shared<CampParamDTO>& room) {
  Vec2 size = GetTransform().SizeDelta();
  if (roomIndex < 1) {
    // The upgrade warnings are the forms above UI_DELETE_ALERT. For form 3 and an object of level
    // 4, the line shows LV.4 and LV.5 with the arrow between; form 2 shows LV.4 alone.
    const bool upgrade = menuType > CampObjectEffectMenu::UI_DELETE_ALERT;
    m_LevelText->SetText(
        upgrade ? Format("LV.{0}\u3000\u3000LV.<color=#00ffffff>{1}</color>", m_RoomObjectLevel, m_RoomObjectLevel + 1)
                : Format("LV.{0}", m_RoomObjectLevel));
    m_LevelArrow->SetActive(upgrade);
    m_MySpaceName->Owner().SetActive(false);
    size.y = ROW_HEIGHT;
  } else {
    m_MySpaceName->Owner().SetActive(true);
    // With rich text off, markup typed into a room's name is shown as plain characters and cannot
    // restyle the line.
    m_MySpaceName->Settings().richText = false;
    m_MySpaceName->SetText(Format(GetText("camp_object_effect_content/placing"), room ? room->Name() : ""));
    size.y = ROW_HEIGHT_WITH_ROOM;
  }
  GetTransform().SetSizeDelta(size);
}

DESCRIBE(CampObjectEffectMenu) {
  REQUIRED_FIELDS(m_TitleText, effectObject, m_ControlAlert, m_ControlAlertText, m_ScrollView, m_ScrollContent,
                  m_ControlButtons);
  FIELDS(m_TitleStrings, m_AlertStrings, m_AlertText);
  ACTIONS(CloseMenu);
}

void CampObjectEffectMenu::Initialize(CampRoomsShown rooms, CampPopups popups, Ref<UIIconBuilder> icons) {
  m_rooms = std::move(rooms);
  m_popups = std::move(popups);
  m_icons = std::move(icons);
  if (m_ControlButtons.size() > 2) {
    // Clearing first keeps a second Initialize from making one click run Proceed twice.
    m_ControlButtons[2]->OnClick().RemoveAll();
    m_ControlButtons[2]->OnClick().Add(this, &CampObjectEffectMenu::Proceed);
  }
  effectObject->Owner().SetActive(false);
  ContentSetUp();
}

void CampObjectEffectMenu::ContentSetUp() {
  // Measured once only, because OpenMenu writes its own height to the same view. With a default of
  // 400 and an alert of 100, the full list sets 500; measuring again would make the next full list
  // 600.
  if (m_ScrollViewDefaultHeight < 1) m_ScrollViewDefaultHeight = m_ScrollView->SizeDelta().y;
  for (const Ref<CampObjectEffectContent>& row : m_Contents)
    if (row) row->Owner().Destroy();
  m_Contents.clear();
  if (!m_rooms.camp) return;
  const Ref<GameObject>& content = m_ScrollContent;
  const int64_t now = UnixTime::Now();
  for (const auto& [code, owned] : m_rooms.camp->PossessionObjectDictionary) {
    // The use status doubles as the index of the room where the object stands, from 1; a lower
    // value means that it stands in none.
    if (!owned || owned->RoomObjectUseStatus() < 1 || !owned->RoomObjectMaster()) continue;
    const int64_t start = owned->RoomObjectMaster()->LimitedStartAt();
    // A start of zero or less means no limited effect. The end is not tested here, since it can
    // pass while the row exists; OpenMenu tests it each time. An effect that starts later gets its
    // row at the next ContentSetUp.
    if (start <= 0 || start > now) continue;
    const Ref<CampObjectEffectContent> row = Clone(effectObject, content ? content : m_ScrollView->GetObject());
    row->Owner().SetName(code);
    row->InitializeObjectContent(m_icons, owned);
    m_Contents.push_back(row);
  }
}

void CampObjectEffectMenu::OpenMenu(int menuType, const std::vector<int>& ids, int roomIndex) {
  m_TargetRoomIndex = roomIndex;
  OpenMenu(menuType, std::optional(ids));
}

void CampObjectEffectMenu::OpenMenu(int menuType, const std::optional<std::vector<int>>& ids) {
  const float width = m_ScrollView->SizeDelta().x;
  const int64_t now = UnixTime::Now();
  float height = m_ScrollViewDefaultHeight;
  const auto title = [this](int index) {
    if (index >= 0 && index < static_cast<int>(m_TitleStrings.size()))
      m_TitleText->SetText(GetText(m_TitleStrings[index]));
  };
  if (menuType == UI_ALL) {
    // The text for an empty list is shown first, and the first row with a running effect hides it
    // again.
    if (m_AlertText) m_AlertText->SetActive(true);
    for (const Ref<CampObjectEffectContent>& row : m_Contents) {
      const Shared<CampPossessionObjectDTO> owned = Possession(m_rooms, row->RoomObjectMasterCode());
      // An end equal to the present second still counts as running, here and in the warnings
      // below.
      const bool ended = !owned || !owned->RoomObjectMaster() || owned->RoomObjectMaster()->LimitedEndAt() < now;
      row->Owner().SetActive(!ended);
      if (ended) continue;
      row->UpdateContentType(UI_ALL, owned->RoomObjectUseStatus(), m_rooms.Room(owned->RoomObjectUseStatus()));
      if (m_AlertText) m_AlertText->SetActive(false);
    }
    m_ControlAlert->SetActive(false);
    title(0);
    // The alert is hidden in this form, so the list takes over its height.
    height += m_ControlAlert->GetTransform().SizeDelta().y;
  } else {
    if (m_AlertText) m_AlertText->SetActive(false);
    // Without ids the list is empty, which hides every row.
    const std::vector<int> given = ids.value_or(std::vector<int>{});
    const bool upgrades = menuType >= UI_DELETE_ALERT_TO_LEVELUP;
    for (const Ref<CampObjectEffectContent>& row : m_Contents) {
      const Shared<CampPossessionObjectDTO> owned = Possession(m_rooms, row->RoomObjectMasterCode());
      const bool listed = std::ranges::find(given, row->RoomObjectID()) != given.end();
      const bool running = owned && owned->RoomObjectMaster() && owned->RoomObjectMaster()->LimitedEndAt() >= now;
      // Upgrade warnings list each given object even if its effect has ended, since its level is
      // what matters there. The other warnings keep only the given objects whose effect still
      // runs.
      row->Owner().SetActive(listed && (upgrades || running));
      row->UpdateContentType(menuType, 0, nullptr);
    }
    m_ControlAlert->SetActive(true);
    // The full list has a title but no alert text, so the alert index is one lower: form 3 reads
    // m_AlertStrings[2] and m_TitleStrings[3].
    if (menuType - 1 < static_cast<int>(m_AlertStrings.size()))
      m_ControlAlertText->SetText(GetText(m_AlertStrings[menuType - 1]));
    title(menuType);
  }
  SetControlButtonState(menuType);
  m_ScrollView->SetSizeDelta(Vec2(width, height));
  m_ScrollContent->GetTransform().SetLocalPosition(Vec3(0));
}

void CampObjectEffectMenu::CloseMenu() { m_popups.Close(CampPopup::Effect); }

void CampObjectEffectMenu::SetControlButtonState(int menuType) {
  if (m_ControlButtons.size() < 3 || menuType < UI_ALL || menuType > UI_COPY_ALERT_TO_LEVELUP) return;
  // Only the reset warning offers a choice, with buttons 1 and 2; the other forms show button 0
  // alone.
  const bool deleting = menuType == UI_DELETE_ALERT;
  m_ControlButtons[0]->Owner().SetActive(!deleting);
  m_ControlButtons[1]->Owner().SetActive(deleting);
  m_ControlButtons[2]->Owner().SetActive(deleting);
}

void CampObjectEffectMenu::Proceed() {
  // Copied so that the callback works on the room this reset was asked for, even if
  // m_TargetRoomIndex changes before it runs.
  const int target = m_TargetRoomIndex;
  DispatchViewEvent(CampEvent::ResetCamp, target, Action<>(Bind(this, [this, target] {
                      m_popups.Close(CampPopup::Effect);
                      m_popups.Close(CampPopup::ControlCheck);
                      m_popups.Close(CampPopup::ControlMenu);
                      if (target >= 1) DispatchViewEvent(CampSettingMenuManager::UpdateContentData, target);
                    })));
}

}  // namespace tunora
