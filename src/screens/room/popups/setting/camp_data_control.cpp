/*
 * Drives two popups for the rooms: a menu that shows one room with the operations open to it, and
 * a check that carries out the operation picked. A menu button hands its position to the check as
 * the form, with the shown room as source and the menu's own room as target. Lock and visitor
 * range are written to the shared records first and sent afterwards, and a refusal puts the old
 * values back. Reset, create, copy and make-main work the other way round: an event is dispatched,
 * and its callback updates the records. On both popups Initialize has to run before SetUIType, as
 * it supplies the rooms, popups and picture loaders.
 */
#include "screens/room/popups/setting/camp_data_control.h"

#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "foundation/localization/localization_manager.h"
#include "records/room/camp_dto.h"
#include "records/room/camp_object_dto.h"
#include "records/room/camp_param_dto.h"
#include "records/room/room_object_master_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "screens/room/common/camp_event.h"
#include "screens/room/popups/setting/camp_object_effect_menu.h"
#include "screens/room/popups/setting/camp_room_lock_button.h"
#include "screens/room/popups/setting/camp_setting_menu.h"

namespace tunora {
namespace {

using LocalizationManager::GetText;

constexpr char NO_DATE[] = "---";

// Does nothing without a camp, so callers can store a record without checking for one.
void Store(const CampRoomsShown& rooms, int roomIndex, const Shared<CampParamDTO>& room) {
  if (rooms.camp) rooms.camp->SetCampParam(roomIndex, room);
}

// An index past the end or an empty entry is skipped, so a list of two entries ignores a call for
// index 2.
void ShowAt(const std::vector<Ref<GameObject>>& objects, size_t index, bool active) {
  if (index < objects.size() && objects[index]) objects[index]->SetActive(active);
}

/// Who may visit: the rooms' range, and that of the main room.
void Apply(const Shared<CampDTO>& rooms, int mainIndex, int status, int mainStatus) {
  // Needs both the camp and its status to exist; UpdateDisclosureSetting checks them before the
  // first call.
  rooms->CampStatus()->SetDisclosureType(status);
  if (const Shared<CampParamDTO> room = rooms->GetCampParam(mainIndex)) {
    room->SetPublicStatus(mainStatus);
    rooms->SetCampParam(mainIndex, room);
  }
}

/// A room record that the server has just made or renewed.
Shared<CampParamDTO> NewRoom(const CampRoomsShown& rooms, int roomIndex, std::string name, bool isMain,
                             int publicStatus, std::string capture) {
  // The order is taken from the index, so room 3 also gets order 3.
  auto room = MakeShared<CampParamDTO>(MakeShared<CampParamVO>(CampParamVO{.room_index = roomIndex,
                                                                           .room_order = roomIndex,
                                                                           .name = std::move(name),
                                                                           .is_main = isMain,
                                                                           .public_status = publicStatus,
                                                                           .capture_data = std::move(capture)}));
  room->IsActive = true;
  // The unlock rank is not among the values passed above, so it is carried over from the record
  // being replaced. This has to happen before the caller stores the new record over the old one.
  if (const Shared<CampParamDTO> old = rooms.Room(roomIndex)) room->UnlockUserRank = old->UnlockUserRank;
  return room;
}

}  // namespace

// ---- The menu

DESCRIBE(CampDataControlMenu) {
  REQUIRED_FIELDS(m_MainFrame, m_TitleText, m_CloseButton, m_Lock, m_DeleteMenu, m_NewDataMenu, m_CopyMenu,
                  m_OverrideMenu, m_DisclosureMenu, m_SetCurrentMenu, m_MySpaceName, m_NameChangeModal,
                  m_LastUpdateText, m_DisclosureTypeGroup);
  FIELDS(m_MainFrameHeights, m_TitleStrings, m_NameChangeButtons, m_ControlButtons, m_ControlButtonModals,
         m_NowThumbnails, m_AfterThumbnails);
  ACTIONS(SwitchLockState, OnClose);
}

void CampDataControlMenu::Initialize(CampRoomsShown rooms, CampRoomPopups popups, RoomPictureTask pictureOf) {
  m_rooms = std::move(rooms);
  m_popups = std::move(popups);
  m_PictureOf = std::move(pictureOf);
  // The handlers read m_RoomIndex when clicked, so one registration serves whichever room the menu
  // shows later.
  for (const Ref<Button>& button : m_NameChangeButtons) {
    button->OnClick().Add(this, [this] { m_popups.nameEntry(m_RoomIndex, m_MySpaceName, m_MySpaceName->GetText()); });
  }
  // The position in the list is the operation: button 0 opens the check as form 0 (UI_DELETE),
  // button 2 as form 2 (UI_COPY). It is captured by value because the loop variable is gone by the
  // time of the click.
  for (size_t i = 0; i < m_ControlButtons.size(); ++i) {
    m_ControlButtons[i]->OnClick().Add(
        this, [this, form = static_cast<int>(i)] { m_popups.controlCheck(form, m_rooms.shownRoom, m_RoomIndex); });
  }
  // Collected once, as a second pass would append the same toggles again. Children without a
  // Toggle are skipped, so positions count toggles and not children.
  if (m_DisclosureTypeList.empty()) {
    for (const Ref<GameObject>& child : m_DisclosureTypeGroup->Owner().Children()) {
      if (const Ref<Toggle> toggle = child->GetComponent<Toggle>()) {
        toggle->SetIsOnWithoutNotify(false);
        m_DisclosureTypeList.push_back(toggle);
      }
    }
  }
  // A toggle's position is its disclosure type. A missing camp or status counts as type 0, and a
  // stored type outside the list turns no toggle on.
  const int stored = m_rooms.camp && m_rooms.camp->CampStatus() ? m_rooms.camp->CampStatus()->DisclosureType() : 0;
  if (stored >= 0 && stored < static_cast<int>(m_DisclosureTypeList.size()))
    m_DisclosureTypeList[stored]->SetIsOnWithoutNotify(true);
}

void CampDataControlMenu::OnClose() {
  // Leaving the disclosure form is what commits the choice. The menu closes from the callback,
  // which runs at once when there is nothing to send and otherwise after the answer.
  if (m_NowUIType == UI_DISCLOSURE_SETTING) {
    UpdateDisclosureSetting(Bind(this, [this] { m_popups.table.Close(CampPopup::ControlMenu); }));
    return;
  }
  m_popups.table.Close(CampPopup::ControlMenu);
}

void CampDataControlMenu::SetUIType(int uiType, int roomIndex, Action<> ready) {
  // The fill waits for pictures between its steps, so an earlier one is stopped first; otherwise
  // two fills could write different rooms into the same labels and groups.
  m_SetUpTask.Stop();
  m_SetUpTask = StartTask(SetUITypeTask(uiType, roomIndex, std::move(ready)));
}

Task CampDataControlMenu::SetUITypeTask(int uiType, int roomIndex, Action<> ready) {
  m_NowUIType = uiType;
  // The disclosure form works on the main room whatever index was passed. Form and room are set
  // before the first wait, so a click during the wait already applies to the new room.
  m_RoomIndex = uiType == UI_DISCLOSURE_SETTING && m_rooms.camp ? m_rooms.camp->MainMySpaceIndex : roomIndex;
  // Each picture is awaited before the next is asked for: it may come frames later.
  // A slot that holds no room yet has a record of index 0, which counts as none.
  Shared<CampParamDTO> room = m_rooms.Room(m_RoomIndex);
  if (room && room->Index() == 0) room = nullptr;
  // Formatting tags in a room name are shown as typed.
  m_MySpaceName->Settings().richText = false;
  if (room) {
    m_MySpaceName->SetText(room->Name());
    m_NameChangeModal->SetActive(false);
    m_LastUpdateText->SetText(uiType == UI_INITIALIZE ? NO_DATE
                                                      : CampSettingMenuManager::DateTimeString(room->LastUpdatedAt()));
  } else {
    m_NameChangeModal->SetActive(true);
    m_MySpaceName->SetText(CampControlContent::UnmadeRoomName(m_RoomIndex));
    m_LastUpdateText->SetText("");
  }
  if (m_PictureOf)
    co_await m_PictureOf(m_RoomIndex, Bind(this, [this](Shared<Sprite> sprite) {
                           for (const Ref<Image>& image : m_NowThumbnails) image->SetSprite(sprite);
                         }));
  if (room) {
    SetLockButton(room->IsLock());
    // With the shown room as its own target, an operation would have the same room on both sides,
    // so that case is treated like a lock for entries 0 and 1. Entry 2 depends on the main flag
    // alone. For an unlocked main room that is not shown, 0 is off while 1 and 2 are on.
    const bool shown = m_RoomIndex == m_rooms.shownRoom;
    ShowAt(m_ControlButtonModals, 0, room->IsLock() || shown);
    ShowAt(m_ControlButtonModals, 1, room->IsLock() || room->IsMain() || shown);
    ShowAt(m_ControlButtonModals, 2, room->IsMain());
  } else {
    for (size_t i = 0; i < 3; ++i) ShowAt(m_ControlButtonModals, i, false);
  }
  // The shown room is the source handed to the check, so its picture stands for what this room
  // would look like after a copy.
  if (const Shared<CampParamDTO> current = m_rooms.Room(m_rooms.shownRoom); current && m_PictureOf) {
    co_await m_PictureOf(current->Index(), Bind(this, [this](Shared<Sprite> sprite) {
                           for (const Ref<Image>& image : m_AfterThumbnails) image->SetSprite(sprite);
                         }));
  }

  // All groups go off first and each form then turns on its own, so nothing stays behind from the
  // previous form. A form the switch does not know leaves them all hidden.
  for (const Ref<GameObject>& group : {m_Lock->GetObject(), m_DeleteMenu, m_NewDataMenu, m_CopyMenu, m_OverrideMenu,
                                       m_DisclosureMenu, m_SetCurrentMenu})
    group->SetActive(false);
  if (!m_NameChangeButtons.empty()) m_NameChangeButtons[0]->SetInteractable(false);
  if (m_NameChangeButtons.size() > 1) m_NameChangeButtons[1]->Owner().SetActive(false);
  // Without configured heights the frame keeps its present one. Entry 0 is the normal height and
  // entry 1 that of the disclosure form, which falls back to entry 0 when the list has just one.
  float height = m_MainFrameHeights.empty() ? m_MainFrame->SizeDelta().y : m_MainFrameHeights[0];
  // Titles are indexed by form value; an index past the list keeps the title already there.
  const auto title = [this](size_t index) {
    if (index < m_TitleStrings.size()) m_TitleText->SetText(GetText(m_TitleStrings[index]));
  };
  switch (uiType) {
    case UI_DISCLOSURE_SETTING:
      title(2);
      m_DisclosureMenu->SetActive(true);
      if (m_MainFrameHeights.size() > 1) height = m_MainFrameHeights[1];
      break;
    case UI_INFO:
      title(1);
      for (const Ref<GameObject>& group : {m_Lock->GetObject(), m_DeleteMenu, m_OverrideMenu, m_SetCurrentMenu})
        group->SetActive(true);
      if (!m_NameChangeButtons.empty()) m_NameChangeButtons[0]->SetInteractable(true);
      if (m_NameChangeButtons.size() > 1) m_NameChangeButtons[1]->Owner().SetActive(true);
      break;
    case UI_INITIALIZE:
      title(0);
      m_NewDataMenu->SetActive(true);
      m_CopyMenu->SetActive(true);
      break;
    default: break;
  }
  m_MainFrame->SetSizeDelta(Vec2(m_MainFrame->SizeDelta().x, height));
  // Runs last, so the caller is told only when texts, pictures and groups are all in place.
  if (ready) ready();
}

void CampDataControlMenu::SetLockButton(bool isLock) { m_Lock->Show(isLock); }

// Serves both directions: SwitchLockState calls it with the new state to show it at once, and
// SendLock with the old one after a refusal. Entry 2 is left alone because it does not depend on
// the lock.
void CampDataControlMenu::RestoreLock(bool isLock) {
  const Shared<CampParamDTO> room = m_rooms.Room(m_RoomIndex);
  if (!room) return;
  room->SetIsLock(isLock);
  Store(m_rooms, m_RoomIndex, room);
  SetLockButton(isLock);
  const bool shown = m_RoomIndex == m_rooms.shownRoom;
  ShowAt(m_ControlButtonModals, 0, shown || isLock);
  ShowAt(m_ControlButtonModals, 1, isLock || shown || room->IsMain());
}

void CampDataControlMenu::SwitchLockState() {
  const Shared<CampParamDTO> room = m_rooms.Room(m_RoomIndex);
  if (!room) return;
  const bool before = room->IsLock();
  // Copied because the menu may have moved on to another room by the time the answer arrives.
  const int roomIndex = m_RoomIndex;
  // The record changes before the request starts, since changeSetting is handed the room index and
  // not the new state.
  RestoreLock(!before);
  StartTask(SendLock(roomIndex, before));
}

Task CampDataControlMenu::SendLock(int roomIndex, bool before) {
  LoadingViewHold loading = HoldLoadingView();
  const auto sent = m_rooms.changeSetting(roomIndex);
  co_await sent.AnsweredOrTold();
  if (sent.IsTold()) loading.Release();
  const auto error = co_await sent;
  // The answer has three outcomes: no value ends the task here without a rollback, an empty text
  // means accepted, and any other text is the reason for the refusal.
  if (!error) co_return;
  loading.Release();
  if (!error->empty()) {
    // Refused: the server keeps the old state, and so does the menu.
    DialogBuilder::OpenOkDialog(GetText("common/error"), *error, {});
    // RestoreLock acts on the room the menu shows now. If that is a different one, only the record
    // of the refused room is put back and the buttons stay as they are.
    if (m_RoomIndex == roomIndex) {
      RestoreLock(before);
    } else if (const auto room = m_rooms.Room(roomIndex)) {
      room->SetIsLock(before);
      Store(m_rooms, roomIndex, room);
    }
  }
  // Sent after acceptance and refusal alike, as the record may have changed in either case.
  DispatchViewEvent(CampSettingMenuManager::UpdateContentData, roomIndex);
}

int CampDataControlMenu::DisclosureType() const {
  // The position is the type: with only the third toggle on, the result is 2.
  for (size_t i = 0; i < m_DisclosureTypeList.size(); ++i)
    if (m_DisclosureTypeList[i]->IsOn()) return static_cast<int>(i);
  return -1;
}

void CampDataControlMenu::UpdateDisclosureSetting(Action<> callback) {
  const Shared<CampDTO>& camp = m_rooms.camp;
  const int chosen = DisclosureType();
  // With no record to change, the stored type chosen again or no toggle on, nothing is sent and
  // the callback runs immediately.
  if (!camp || !camp->CampStatus() || camp->CampStatus()->DisclosureType() == chosen || chosen < 0) {
    if (callback) callback();
    return;
  }
  // The old values must be read before Apply overwrites them, as they are what a refusal restores.
  // The range and the main room's status may differ: with range 1 and main room 2, choosing 0 sets
  // both to 0, and a refusal brings back 1 and 2.
  const int before = camp->CampStatus()->DisclosureType();
  const int mainIndex = camp->MainMySpaceIndex;
  const Shared<CampParamDTO> main = camp->GetMainCampParam();
  const int beforeMain = main ? main->PublicStatus() : before;
  Apply(camp, mainIndex, chosen, chosen);
  StartTask(SendDisclosure(mainIndex, before, beforeMain, std::move(callback)));
}

Task CampDataControlMenu::SendDisclosure(int mainIndex, int before, int beforeMain, Action<> callback) {
  LoadingViewHold loading = HoldLoadingView();
  const auto sent = m_rooms.changeSetting(mainIndex);
  co_await sent.AnsweredOrTold();
  if (sent.IsTold()) loading.Release();
  const auto error = co_await sent;
  if (!error) co_return;
  loading.Release();
  if (!error->empty()) {
    DialogBuilder::OpenOkDialog(GetText("common/error"), *error, {});
    Apply(m_rooms.camp, mainIndex, before, beforeMain);
    // The toggles have to follow the restored record: the one at the old position goes on, the
    // others off, without running their change handlers.
    for (size_t i = 0; i < m_DisclosureTypeList.size(); ++i)
      m_DisclosureTypeList[i]->SetIsOnWithoutNotify(static_cast<int>(i) == before);
  }
  // Reached after a refusal too, so a menu being closed still closes once the error dialog has
  // been opened.
  if (callback) callback();
}

// ---- The confirmation

DESCRIBE(CampDataControlCheck) {
  REQUIRED_FIELDS(m_TitleText, m_MySpaceNames, m_CommonCheck, m_MainCheck, m_LastUpdates, m_Thumbnails, m_InfoText,
                  m_ControlButtons, m_ObjectMoveCheck, m_MoveCheckBoxEnable, m_MoveCheckBoxDisable);
  FIELDS(m_TitleStrings, m_NameChangeButtons, m_InfoStrings);
  ACTIONS(SwitchCheckBoxState);
}

void CampDataControlCheck::Initialize(CampRoomsShown rooms, CampRoomPopups popups, RoomPictureOf pictureOf,
                                      RoomPictureFrom pictureFrom) {
  m_rooms = std::move(rooms);
  m_popups = std::move(popups);
  m_PictureOf = std::move(pictureOf);
  m_PictureFrom = std::move(pictureFrom);
  // Only positions 2 and 3 are wired here, and both open the name entry for the target room.
  for (size_t i = 2; i < m_NameChangeButtons.size() && i < 4; ++i) {
    m_NameChangeButtons[i]->OnClick().Add(this, [this] {
      if (m_MySpaceNames.size() > 1)
        m_popups.nameEntry(m_TargetRoomIndex, m_MySpaceNames[1], m_MySpaceNames[1]->GetText());
    });
  }
  // The ControlCheckUIType value is the button's position in the list; a button missing from a
  // shorter list is skipped.
  const auto bind = [this](size_t index, void (CampDataControlCheck::*action)()) {
    if (index < m_ControlButtons.size()) m_ControlButtons[index]->OnClick().Add(this, action);
  };
  bind(UI_DELETE, &CampDataControlCheck::OnReset);
  bind(UI_CREATE, &CampDataControlCheck::OnCreateNew);
  // The two copy buttons share one method that takes an argument, so they need lambdas where the
  // others bind a method directly.
  if (m_ControlButtons.size() > UI_COPY) m_ControlButtons[UI_COPY]->OnClick().Add(this, [this] { OnCopy(false); });
  if (m_ControlButtons.size() > UI_COPY_NEW)
    m_ControlButtons[UI_COPY_NEW]->OnClick().Add(this, [this] { OnCopy(true); });
  bind(UI_FAVORITE, &CampDataControlCheck::OnMakeMain);
  // Position 5 lies after the last operation; it closes the check alone and leaves the menu open.
  if (m_ControlButtons.size() > 5)
    m_ControlButtons[5]->OnClick().Add(this, [this] { m_popups.table.Close(CampPopup::ControlCheck); });
}

void CampDataControlCheck::PutThumbnail(size_t slot, const Shared<Sprite>& sprite) {
  if (slot < m_Thumbnails.size()) m_Thumbnails[slot]->SetSprite(sprite);
}

void CampDataControlCheck::SetUIType(int uiType, int roomIndex, int targetRoomIndex) {
  m_ObjectMoveCheck->SetActive(uiType == UI_COPY || uiType == UI_COPY_NEW);
  // The move option starts unticked each time, so a tick from an earlier copy is not carried into
  // the next.
  m_MoveCheckBoxEnable->SetActive(false);
  m_MoveCheckBoxDisable->SetActive(true);
  m_RoomIndex = roomIndex;
  m_CommonCheck->SetActive(true);
  m_MainCheck->SetActive(false);

  // Slot 0 shows the target as it is now, slot 1 the result in the common view and slot 2 the
  // result in the main-room view.
  size_t afterSlot = 1;
  std::string afterText;
  const Shared<CampParamDTO> source = m_rooms.Room(roomIndex);
  switch (uiType) {
    case UI_FAVORITE:
      m_CommonCheck->SetActive(false);
      m_MainCheck->SetActive(true);
      afterSlot = 2;
      if (const Shared<CampParamDTO> target = m_rooms.Room(targetRoomIndex)) afterText = target->ThumbnailString();
      break;
    // The create and reset names match the capture texts that OnCreateNew and OnReset store, so
    // the preview agrees with the record written later.
    case UI_CREATE: afterText = "default"; break;
    case UI_DELETE: afterText = "reset"; break;
    default: afterText = source ? source->ThumbnailString() : ""; break;
  }
  // A picture that the room has not been given yet is in the scene's cache.
  if (afterText.empty()) {
    // Making room 4 the main one pictures room 4 itself, while copying room 1 onto room 4 pictures
    // room 1.
    const int pictured = uiType == UI_FAVORITE ? targetRoomIndex : roomIndex;
    if (m_PictureOf)
      m_PictureOf(pictured, Bind(this, [this, afterSlot](Shared<Sprite> sprite) { PutThumbnail(afterSlot, sprite); }));
  } else if (m_PictureFrom) {
    m_PictureFrom(afterText, Bind(this, [this, afterSlot](Shared<Sprite> sprite) { PutThumbnail(afterSlot, sprite); }));
  }

  // The operation buttons act on m_RoomIndex and m_TargetRoomIndex, so they apply to the rooms of
  // the latest SetUIType call.
  m_TargetRoomIndex = targetRoomIndex;
  if (m_PictureOf) m_PictureOf(targetRoomIndex, Bind(this, [this](Shared<Sprite> sprite) { PutThumbnail(0, sprite); }));

  const Shared<CampParamDTO> target = m_rooms.Room(targetRoomIndex);
  const size_t nameSlot = uiType == UI_FAVORITE ? 1 : 0;
  const auto setName = [this, nameSlot](const std::string& name) {
    if (nameSlot < m_MySpaceNames.size()) {
      m_MySpaceNames[nameSlot]->Settings().richText = false;
      m_MySpaceNames[nameSlot]->SetText(name);
    }
  };
  setName(target && target->Index() != 0 ? target->Name() : CampControlContent::UnmadeRoomName(targetRoomIndex));
  // Create and copy-into-new have no earlier save to date. A missing target is covered here as
  // well, which is what allows target to be dereferenced in the loop below.
  const bool noDate = !target || target->Index() == 0 || uiType == UI_CREATE || uiType == UI_COPY_NEW;
  for (const Ref<Text>& text : m_LastUpdates) {
    if (noDate) {
      text->SetText(NO_DATE);
      continue;
    }
    if (text) text->SetText(CampSettingMenuManager::DateTimeString(target->LastUpdatedAt()));
  }
  if (uiType >= 0 && uiType < static_cast<int>(m_TitleStrings.size()))
    m_TitleText->SetText(GetText(m_TitleStrings[uiType]));
  if (uiType >= 0 && uiType < static_cast<int>(m_InfoStrings.size()))
    m_InfoText->SetText(GetText(m_InfoStrings[uiType]));
  // Shows just the button of this operation. The last one is left out so that it keeps its state:
  // with six buttons and form 2, button 2 goes on, 0, 1, 3 and 4 go off, and 5 is untouched.
  // Writing i + 1 also keeps an empty list from wrapping below zero.
  for (size_t i = 0; i + 1 < m_ControlButtons.size(); ++i)
    m_ControlButtons[i]->Owner().SetActive(static_cast<int>(i) == uiType);
}

void CampDataControlCheck::SwitchCheckBoxState() {
  // Read before either object changes; the two are then set to opposite states, so exactly one
  // mark is active.
  const bool wasTicked = m_MoveCheckBoxEnable->IsActiveSelf();
  m_MoveCheckBoxDisable->SetActive(wasTicked);
  m_MoveCheckBoxEnable->SetActive(!wasTicked);
}

// The tick has no variable of its own: the active flag of the enabled mark is the state.
bool CampDataControlCheck::IsMoveChecked() const { return m_MoveCheckBoxEnable->IsActiveSelf(); }

std::vector<int> CampDataControlCheck::GetPossessionEffectObjectList(int roomIndex) const {
  std::vector<int> ids;
  if (!m_rooms.camp) return ids;
  for (const auto& [code, owned] : m_rooms.camp->PossessionObjectDictionary) {
    // Three conditions must hold: the object has a master record, its period is active, and at
    // least one of it is in use in this room. An object owned but placed elsewhere is therefore
    // not listed.
    if (!owned || !owned->RoomObjectMaster() || !owned->RoomObjectMaster()->IsActivePeriod()) continue;
    if (owned->GetRoomObjectUseQuantityInRoom(roomIndex) > 0) ids.push_back(owned->RoomObjectID());
  }
  return ids;
}

std::vector<int> CampDataControlCheck::GetPLevelupObjectList(int roomIndex) const {
  std::vector<int> ids;
  if (!m_rooms.camp) return ids;
  // The dictionary covers all rooms, so entries are filtered by their own room index.
  for (const auto& [code, setup] : m_rooms.camp->LevelupSetupObjectDictionary) {
    if (setup && setup->RoomIndex == roomIndex) ids.push_back(setup->RoomObjectID);
  }
  return ids;
}

void CampDataControlCheck::CloseBoth() {
  m_popups.table.Close(CampPopup::ControlCheck);
  m_popups.table.Close(CampPopup::ControlMenu);
}

void CampDataControlCheck::OnReset() {
  const int target = m_TargetRoomIndex;
  // Upgrades are checked before effects, and the first non-empty list opens its warning and ends
  // the method, so one warning appears at a time and no reset is dispatched.
  if (const std::vector<int> upgrading = GetPLevelupObjectList(target); !upgrading.empty())
    return m_popups.effect(CampObjectEffectMenu::UI_DELETE_ALERT_TO_LEVELUP, upgrading, 0);
  if (const std::vector<int> effects = GetPossessionEffectObjectList(target); !effects.empty())
    return m_popups.effect(CampObjectEffectMenu::UI_DELETE_ALERT, effects, target);
  // The target is captured by value, so the callback updates the room that was reset even if the
  // check has since been set to another.
  DispatchViewEvent(CampEvent::ResetCamp, target, Action<>(Bind(this, [this, target] {
                      CloseBoth();
                      if (target < 1) return;
                      // Taken before Store replaces the record, because the main flag, public
                      // status and lock of the old room carry over to the new one.
                      const Shared<CampParamDTO> old = m_rooms.Room(target);
                      Store(m_rooms, target,
                            NewRoom(m_rooms, target, Format(GetText("camp_data_control_check/my_space"), target),
                                    old && old->IsMain(), old ? old->PublicStatus() : 0, "reset"));
                      // NewRoom takes no lock state, so the lock is set separately on the stored
                      // record.
                      if (const Shared<CampParamDTO> room = m_rooms.Room(target); room && old)
                        room->SetIsLock(old->IsLock());
                      DispatchViewEvent(CampSettingMenuManager::UpdateContentData, target);
                    })));
}

void CampDataControlCheck::OnCreateNew() {
  const int target = m_TargetRoomIndex;
  DispatchViewEvent(CampEvent::CreateNewCamp, target, Action<>(Bind(this, [this, target] {
                      CloseBoth();
                      if (target < 1) return;
                      // The new room takes the name its label shows at this moment and starts as a
                      // non-main room with public status 0.
                      Store(m_rooms, target,
                            NewRoom(m_rooms, target, m_MySpaceNames[0]->GetText(), false, 0, "default"));
                      DispatchViewEvent(CampSettingMenuManager::UpdateContentData, target);
                    })));
}

void CampDataControlCheck::OnCopy(bool intoEmptySlot) {
  const int source = m_RoomIndex;
  const int target = m_TargetRoomIndex;
  // Upgrades in the source block both kinds of copy. The target is examined only when it is being
  // overwritten: with an upgrade running in room 3, copying room 1 over it warns, while an empty
  // slot has no such check.
  if (const std::vector<int> upgrading = GetPLevelupObjectList(source); !upgrading.empty())
    return m_popups.effect(CampObjectEffectMenu::UI_COPY_ALERT_TO_LEVELUP, upgrading, 0);
  if (!intoEmptySlot) {
    if (const std::vector<int> upgrading = GetPLevelupObjectList(target); !upgrading.empty())
      return m_popups.effect(CampObjectEffectMenu::UI_OVERRIDE_ALERT_TO_LEVELUP, upgrading, 0);
    if (const std::vector<int> effects = GetPossessionEffectObjectList(target); !effects.empty())
      return m_popups.effect(CampObjectEffectMenu::UI_OVERRIDE_ALERT, effects, 0);
  }
  // The pair is ordered source first, then target.
  DispatchViewEvent(CampEvent::CopyCamp, std::array<int, 2>{source, target}, IsMoveChecked(),
                    Action<>(Bind(this, &CampDataControlCheck::OnCopied)));
}

void CampDataControlCheck::OnCopied() {
  CloseBoth();
  const int source = m_RoomIndex;
  const int target = m_TargetRoomIndex;
  if (target >= 1) {
    const Shared<CampParamDTO> from = m_rooms.Room(source);
    // The copy is never the main room, starts with public status 1 and takes over the source's
    // thumbnail text, which is what the check previewed.
    Store(m_rooms, target,
          NewRoom(m_rooms, target, m_MySpaceNames[0]->GetText(), false, 1, from ? from->ThumbnailString() : ""));
    DispatchViewEvent(CampSettingMenuManager::UpdateContentData, source);
    DispatchViewEvent(CampSettingMenuManager::UpdateContentData, target);
  }
  DispatchViewEvent(CampSettingMenuManager::UpdateContentData, target);
  DispatchOptionalViewEvent(CampEvent::UpdateCollectAllItemStatus);
}

void CampDataControlCheck::OnMakeMain() {
  const int target = m_TargetRoomIndex;
  DispatchViewEvent(CampEvent::ChangeMainCamp, target, Action<>(Bind(this, [this, target] {
                      CloseBoth();
                      const Shared<CampDTO>& camp = m_rooms.camp;
                      const Shared<CampParamDTO> room = m_rooms.Room(target);
                      if (!camp || !room) return;
                      int oldMain = 0;
                      // The old flag is cleared before the new one is set, so choosing the room
                      // that is already main still ends with it as main. Going from room 1 to room
                      // 3 clears 1, sets 3 and refreshes both.
                      for (const Shared<CampParamDTO>& other : camp->GetCampParams()) {
                        if (!other || !other->IsMain()) continue;
                        oldMain = other->Index();
                        other->SetIsMain(false);
                        break;
                      }
                      room->SetIsMain(true);
                      Store(m_rooms, target, room);
                      // The index and the IsMain flags must change together: the disclosure form
                      // finds the main room by this index, while the menu's buttons go by the
                      // flag.
                      camp->MainMySpaceIndex = target;
                      // Stays 0 when no room was marked main, and then there is no old room to
                      // refresh.
                      if (oldMain >= 1) DispatchViewEvent(CampSettingMenuManager::UpdateContentData, oldMain);
                      DispatchViewEvent(CampSettingMenuManager::UpdateContentData, target);
                    })));
}

}  // namespace tunora
