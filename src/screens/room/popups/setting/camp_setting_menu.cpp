/*
 * Shows a row for each room and runs the renaming of a room from the typed name to the answer. The
 * manager passes the records, popups and callbacks of its Page on to the list, the menus and the
 * name entry. Rows read their record only in UpdateContent, so a changed record becomes visible
 * once its row is updated; the UpdateContentData event asks for that from outside the page. A
 * rename writes the record first, sends it, and then either refreshes the views or puts the old
 * name back. Initialize must come before any other use, since the list has no rows until then.
 */
#include "screens/room/popups/setting/camp_setting_menu.h"

#include "engine/format/format.h"
#include "engine/format/number_format.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/localization/localization_manager.h"
#include "records/room/camp_dto.h"
#include "records/room/camp_param_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/input/common_keyboard.h"
#include "screens/room/common/camp_event.h"
#include "screens/room/popups/setting/camp_data_control.h"
#include "screens/room/popups/setting/camp_name_entry_popup.h"
#include "screens/room/popups/setting/camp_object_effect_menu.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

// A room whose unlock rank has this value shows no rank line.
constexpr int NO_UNLOCK_RANK = 999;
constexpr char NO_DATE[] = "---";

}  // namespace

// ---- A row

DESCRIBE(CampControlContent) {
  REQUIRED_FIELDS(m_Thumbnail, m_MySpaceName, m_DataControl, m_ChangeMySpace, m_CurrentTag, m_MainTag, m_LastUodateInfo,
                  m_SwitchModal, m_MainModal, m_UnlockUserRank);
}

// The fields are set before UpdateContent, which reads all of them.
void CampControlContent::Initialize(Action<int, int> openMenu, CampRoomsShown rooms, int roomIndex,
                                    RoomPictureOf pictureOf) {
  m_openMenu = std::move(openMenu);
  m_rooms = std::move(rooms);
  m_RoomIndex = roomIndex;
  m_PictureOf = std::move(pictureOf);
  UpdateContent();
}

std::string CampControlContent::UnmadeRoomName(int roomIndex) {
  return Format(GetText("camp_control_contents/my_space"), roomIndex);
}

void CampControlContent::UpdateContent() {
  const Shared<CampParamDTO> room = m_rooms.Room(m_RoomIndex);
  // Without a record the row keeps what it showed before.
  if (!room) return;
  // The picture comes through a callback, so the rest of the row is filled without waiting for it.
  if (m_PictureOf)
    m_PictureOf(m_RoomIndex, Bind(this, [this](Shared<Sprite> sprite) { m_Thumbnail->SetSprite(std::move(sprite)); }));
  m_CurrentTag->SetActive(m_RoomIndex == m_rooms.shownRoom);
  m_MainTag->SetActive(room->IsMain());
  // An index of 0 in the record marks a room that has not been made. It gets the placeholder date,
  // the numbered name and the form that initializes it.
  m_LastUodateInfo->SetText(room->Index() != 0 ? CampSettingMenuManager::DateTimeString(room->LastUpdatedAt())
                                               : NO_DATE);
  m_MainModal->SetActive(!room->IsActive);
  m_UnlockUserRank->Owner().SetActive(room->UnlockUserRank != NO_UNLOCK_RANK);
  if (room->UnlockUserRank != NO_UNLOCK_RANK)
    m_UnlockUserRank->SetText(Format(GetText("camp_control_contents/release_with_user_rank"), room->UnlockUserRank));
  // This cover shows when there is nothing to switch to: the room is unmade or already on view.
  // While m_MainModal covers an inactive room, it is left as it was.
  if (!m_MainModal->IsActiveSelf()) m_SwitchModal->SetActive(room->Index() == 0 || m_RoomIndex == m_rooms.shownRoom);
  m_MySpaceName->Settings().richText = false;
  m_MySpaceName->SetText(room->Index() != 0 ? room->Name() : UnmadeRoomName(m_RoomIndex));
  m_BeforeName = m_MySpaceName->GetText();

  const int form = room->Index() != 0 ? CampDataControlMenu::UI_INFO : CampDataControlMenu::UI_INITIALIZE;
  // UpdateContent runs many times for one row; without clearing, each run would add a handler and
  // one click would open the menu repeatedly.
  m_DataControl->OnClick().RemoveAll();
  m_DataControl->OnClick().Add(this, [this, form] {
    if (m_openMenu) m_openMenu(form, m_RoomIndex);
  });
  m_ChangeMySpace->OnClick().RemoveAll();
  // For an unmade room the button stays without a handler, so a click sends no switch.
  if (room->Index() >= 1)
    m_ChangeMySpace->OnClick().Add(this, [this] { DispatchViewEvent(CampEvent::SwitchCamp, m_RoomIndex); });
}

// ---- The list

DESCRIBE(CampSettingMenu) {
  REQUIRED_FIELDS(m_DisclosureSettingButton, m_ScrollRect, m_ContentParent, m_ControlContentBase);
  FIELDS(m_EffectObjectMenuButton);
}

// To be called once: it adds button handlers and rows without removing earlier ones.
void CampSettingMenu::Initialize(CampRoomsShown rooms, CampRoomPopups popups, RoomPictureOf pictureOf) {
  m_rooms = std::move(rooms);
  m_popups = std::move(popups);
  m_DisclosureSettingButton->OnClick().Add(this, [this] {
    const int main = m_rooms.camp ? m_rooms.camp->MainMySpaceIndex : 0;
    if (m_popups.controlMenu) m_popups.controlMenu(CampDataControlMenu::UI_DISCLOSURE_SETTING, main);
  });
  if (m_EffectObjectMenuButton)
    m_EffectObjectMenuButton->OnClick().Add(this, [this] {
      if (m_popups.effect) m_popups.effect(0, std::nullopt, 0);
    });

  m_ControlContentBase->Owner().SetActive(false);
  // Rooms count from 1 and m_Contents from 0, so room 3 is m_Contents[2]; UpdateContent relies on
  // this order.
  for (int index = 1; index <= CampDTO::ROOM_COUNT; ++index) {
    const Ref<CampControlContent> row = Clone(m_ControlContentBase, m_ContentParent->GetObject());
    row->Owner().SetName(Format("MySpace{0}", index));
    row->GetTransform().SetLocalPosition(Vec3(0));
    row->GetTransform().SetLocalScale(1);
    row->Owner().SetActive(true);
    row->Initialize(m_popups.controlMenu, m_rooms, index, pictureOf);
    m_Contents.push_back(row);
  }
  float height = CampDTO::ROOM_COUNT * m_ControlContentBase->GetTransform().SizeDelta().y + 60;
  // Ten rows have nine gaps. With rows of 100, a spacing of 5 and a padding of 10 above and below,
  // the height is 1000 + 60 + 10 + 45 + 10 = 1125.
  if (const Ref<VerticalLayout> layout = m_ContentParent->Owner().GetComponent<VerticalLayout>())
    height += layout->Padding().top + 9 * layout->Spacing() + layout->Padding().bottom;
  m_ContentParent->SetSizeDelta(Vec2(m_ContentParent->SizeDelta().x, height));
  m_ContentParent->SetLocalPosition(Vec3(0));
}

void CampSettingMenu::UpdateContent(int roomIndex) {
  // Also covers a call before Initialize, when there are no rows yet.
  if (roomIndex < 1 || roomIndex > static_cast<int>(m_Contents.size())) return;
  m_Contents[roomIndex - 1]->UpdateContent();
  DispatchViewEvent(CampEvent::UpdateSelectContent, roomIndex);
}

void CampSettingMenu::OpenMenu() {
  m_ScrollRect->SetVertical(true);
  // Ends a scroll still in motion from the last visit, so the list opens at rest.
  m_ScrollRect->StopMovement();
}

void CampSettingMenu::CloseMenu() { m_ScrollRect->SetVertical(false); }

// ---- The page

DESCRIBE(CampSettingMenuManager) {
  REQUIRED_FIELDS(m_SettingMenu, m_NameEntry, m_ControlMenu, m_ControlCheck, m_KeyBoard);
  FIELDS(m_EffectMenu, m_NameError);
  ACTIONS(SwitchCampMenuState, DecideMyRoomName, CancelNameEntry);
}

void CampSettingMenuManager::Initialize(Page page) {
  // Stored first, because every call below reads its arguments from m_page.
  m_page = std::move(page);
  AddViewEventHandler(UpdateContentData, [this](int roomIndex) { m_SettingMenu->UpdateContent(roomIndex); });
  m_SettingMenu->Initialize(m_page.rooms, m_page.popups, m_page.pictureOf);
  if (m_EffectMenu) m_EffectMenu->Initialize(m_page.rooms, m_page.popups.table, m_page.icons);
  m_NameEntry->Initialize(m_KeyBoard);
  m_ControlMenu->Initialize(m_page.rooms, m_page.popups, m_page.pictureTaskOf);
  m_ControlCheck->Initialize(m_page.rooms, m_page.popups, m_page.pictureOf, m_page.pictureOfText);
}

std::string CampSettingMenuManager::DateTimeString(const DateTime& time) {
  const auto digits = [](int value, std::string_view pattern) { return FormatNumber(int64_t{value}, pattern); };
  // Pads with zeros: 5 March 2024, 7:08 becomes 2024/03/05 07:08.
  return Format("{0}/{1}/{2} {3}:{4}", digits(time.Year(), "D4"), digits(time.Month(), "D2"), digits(time.Day(), "D2"),
                digits(time.Hour(), "D2"), digits(time.Minute(), "D2"));
}

void CampSettingMenuManager::SwitchCampMenuState(int type) {
  if (m_page.switchState) m_page.switchState(static_cast<CampMenuType>(type), -1);
}

void CampSettingMenuManager::ShowNameOfShownRoom(int roomIndex, const std::string& name) {
  // The main menu names only the room on view, so renaming another room must not touch its text.
  if (roomIndex != m_page.rooms.shownRoom) return;
  if (const Ref<Text> shown = m_page.shownName ? m_page.shownName() : nullptr) shown->SetText(name);
}

void CampSettingMenuManager::DecideMyRoomName() {
  const int roomIndex = m_NameEntry->NameEntryRoomIndex();
  const std::string oldName = m_NameEntry->CampNameString();
  const std::string newName = m_NameEntry->DecideMyRoomName();
  // An empty or unchanged name closes the popup without sending anything.
  if (!m_NameEntry->CheckNeedUpdate(newName)) {
    m_page.switchState(CampMenuType::CAMP_MENU_NAME_ENTRY, -1);
    return;
  }
  const Shared<CampParamDTO> room = m_page.rooms.Room(roomIndex);
  if (!room) return;
  // changeSetting is given only the room index, so the record must hold the new name before
  // SendName starts.
  room->SetName(newName);
  m_page.rooms.camp->SetCampParam(roomIndex, room);
  StartTask(SendName(roomIndex, oldName, newName));
}

// The names are taken by value because the task goes on after DecideMyRoomName has returned and
// its locals are gone.
Task CampSettingMenuManager::SendName(int roomIndex, std::string oldName, std::string newName) {
  LoadingViewHold loading = HoldLoadingView();
  const auto sent = m_page.rooms.changeSetting(roomIndex);
  // The first wait ends with the answer or earlier, with a notice; after a notice the loading view
  // is released while the task keeps waiting for the answer.
  co_await sent.AnsweredOrTold();
  if (sent.IsTold()) loading.Release();
  const auto error = co_await sent;
  // There are three outcomes: no value ends the task here, an empty string means success, and any
  // other text is the error to show.
  if (!error) co_return;
  m_page.switchState(CampMenuType::CAMP_MENU_NAME_ENTRY, -1);
  if (error->empty()) {
    ShowNameOfShownRoom(roomIndex, newName);
    m_SettingMenu->UpdateContent(roomIndex);
  } else {
    DialogBuilder::OpenOkDialog(GetText("common/error"), *error, {});
    // The record is looked up again, since the one changed before the wait may have been replaced
    // meanwhile.
    if (const Shared<CampParamDTO> refused = m_page.rooms.Room(roomIndex)) {
      refused->SetName(oldName);
      m_page.rooms.camp->SetCampParam(roomIndex, refused);
    }
    m_NameEntry->Cancel();
    ShowNameOfShownRoom(roomIndex, oldName);
    m_SettingMenu->UpdateContent(roomIndex);
  }
}

void CampSettingMenuManager::CancelNameEntry() {
  m_NameEntry->Cancel();
  m_page.switchState(CampMenuType::CAMP_MENU_NAME_ENTRY, -1);
}

}  // namespace tunora
