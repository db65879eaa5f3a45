/*
 * Fills, sizes and places a bar of command buttons and passes their presses on through two
 * callbacks. Buttons wait in m_CommandFolder; SetCommandState moves one step's set into
 * m_CommandSlot and has AdjustRectSize fit the width. FollowObject places the bar by its present
 * rectangle, so the step should be laid out first. Presses go through SetState, which
 * m_IsCommandExecuted holds off while CommandLock runs; laying out a new step clears that flag
 * early.
 */
#include "screens/room/world/objects/camp_object_control_menu.h"

#include <algorithm>

#include "engine/graphics/raw_image.h"
#include "engine/graphics/raycast.h"
#include "engine/text/text.h"
#include "engine/widgets/layout_group.h"
#include "records/room/room_object_master_dto.h"
#include "screens/room/common/camp_object_data.h"
#include "screens/room/world/objects/camp_object_manager.h"

namespace tunora {
namespace {

/// Between the top of an object and the bar that stands over it.
constexpr float PIECE_GAP = 8;

}  // namespace

DESCRIBE(CampObjectControlMenu) {
  REQUIRED_FIELDS(m_CommandSlot, m_CommandFolder, m_MoveCommand, m_InfoCommand, m_ReceiptCommand,
                  m_ReceiptCoomandDisable, m_CancelCommand, m_CancelCoomandDisable, m_RotateCommand,
                  m_RotateCoomandDisable, m_SpinCommand, m_SetCommand, m_SetCoomandDisable, m_LevelupCommand,
                  m_LevelupCancelCommand, m_LevelupCompleteCommand, m_ImageChange, m_NewImage, m_ObjectName,
                  m_ObjectEffect);
  FIELDS(m_ContentWidth, m_TopMargin, m_TutorialCommand);
  ACTIONS(SetState, OnImageChangeDown);
}

void CampObjectControlMenu::Initialize(Action<> changeImage, Action<int> setState) {
  m_changeImage = std::move(changeImage);
  m_setState = std::move(setState);
}

void CampObjectControlMenu::SetCommandState(int command) {
  // A new step's buttons must answer at once, even if a cancel or rotate of the step before is
  // still holding presses off.
  m_IsCommandExecuted = false;
  while (m_CommandSlot->ChildCount() > 0) m_CommandSlot->Child(0).SetParent(m_CommandFolder);

  const auto& move = m_MoveCommand;
  const auto& info = m_InfoCommand;
  const auto& receipt = m_ReceiptCommand;
  const auto& cancel = m_CancelCommand;
  const auto& rotate = m_RotateCommand;
  const auto& spin = m_SpinCommand;
  const auto& set = m_SetCommand;
  const auto& image = m_ImageChange;
  std::vector<Ref<GameObject>> buttons;
  int width = 0;
  // The order in each list is the order in which the buttons are put into the slot. A value
  // without a case returns with the slot already emptied and the bar at its former width.
  switch (command) {
    case COMMAND_FLOOR_OBJECT_STEP_1:
    case COMMAND_WALL_OBJECT_STEP_1: buttons = {move, info, receipt}; break;
    case COMMAND_FLOOR_OBJECT_STEP_1_ADD_LEVELUP: buttons = {move, info, receipt, m_LevelupCommand}; break;
    case COMMAND_FLOOR_OBJECT_STEP_2: buttons = {cancel, rotate, set}; break;
    case COMMAND_FLOOR_OBJECT_STEP_2_SPIN: buttons = {cancel, spin, set}; break;
    case COMMAND_FLOOR_OBJECT_STEP_2_ADD_LEVELUP: buttons = {info, m_LevelupCancelCommand}; break;
    case COMMAND_WALL_OBJECT_STEP_2:
    case COMMAND_FOUNDATION_CHANGE_STEP_1:
    case COMMAND_BG_CHANGE_STEP_1: buttons = {cancel, set}; break;
    case COMMAND_SHOP_NORMAL_STEP: buttons = {cancel, receipt, rotate, set}; break;
    case COMMAND_SHOP_NORMAL_STEP_SPIN: buttons = {cancel, receipt, spin, set}; break;
    case COMMAND_SHOP_FLOOR_STEP:
    case COMMAND_SHOP_WALL_STEP_1: buttons = {cancel, receipt, image, set}; break;
    case COMMAND_SHOP_FOUNDATION_STEP:
    case COMMAND_SHOP_BG_STEP:
    case COMMAND_SHOP_WALL_STEP_2: buttons = {cancel, receipt, set}; break;
    case COMMAND_FLOOR_CHANGE_STEP_1:
    case COMMAND_WALL_CHANGE_STEP_1: buttons = {cancel, image, set}; break;
    case COMMAND_TUTORIAL_STEP:
      // The width is fixed at four buttons here, so an empty entry in m_TutorialCommand leaves the
      // bar as wide as before instead of shrinking it.
      width = 4;
      for (const auto& button : m_TutorialCommand)
        if (button) buttons.push_back(button);
      break;
    default: return;
  }
  AdjustRectSize(width > 0 ? width : static_cast<int>(buttons.size()));
  for (const auto& button : buttons) button->SetParent(m_CommandSlot);
}

// There is one gap fewer than there are buttons: three buttons of 112 with a spacing of 10 give 3
// * 112 + 2 * 10 = 356. The height is kept. Without a HorizontalLayout on the slot the gaps count
// as 0.
void CampObjectControlMenu::AdjustRectSize(int n) {
  const auto layout = m_CommandSlot->GetComponent<HorizontalLayout>();
  const float spacing = layout ? layout->Spacing() : 0;
  Transform& rect = GetTransform();
  rect.SetSize(Vec2(static_cast<float>(n) * m_ContentWidth + static_cast<float>(n - 1) * spacing, rect.Size().y));
}

// An empty name or effect hides its label, and a later object with a text shows it again. The
// effect is that of the record's current level.
void CampObjectControlMenu::SetObjectData(const Shared<CampObjectData>& data) {
  if (!data) return;
  const std::string name = data->Master().Name();
  m_ObjectName->SetActive(!name.empty());
  m_ObjectName->SetText(name);
  const std::string effect = data->GetObjectEffectDesctriptionOnControlMenu(data->roomObjectLevel);
  m_ObjectEffect->SetActive(!effect.empty());
  m_ObjectEffect->SetText(effect);
}

void CampObjectControlMenu::SetFloorImage(const Shared<Texture>& texture) { m_NewImage->SetTexture(texture); }

void CampObjectControlMenu::FollowObject(float x, float y, const Ref<Camera>& /*camera*/, float pieceBottom,
                                         float pieceTop) {
  const Ref<GameObject> parent = Owner().Parent();
  if (!parent) return;
  const Transform& canvas = parent->GetTransform();
  Vec2 local = ScreenToLocal(canvas, Vec2(x, y));
  // An object at the front or the back of the room would take its bar off the screen, or under the header.
  const Rect area = canvas.GetRect();
  const Rect own = GetTransform().GetRect();
  // The rectangle's own edges are taken off, so these are limits for the bar's position, not for
  // its edges. With the screen's foot at -500 and the bar reaching from -40 to 40 about its
  // position, lowest.y is -460.
  const Vec2 lowest = area.min - own.min;
  const Vec2 highest = area.Max() - Vec2(0, m_TopMargin) - own.Max();
  // Kept on the screen at its foot, the bar is pushed up onto the object. It may lap the foot of what shows of the
  // object, but where it would hide the middle of it, it stands over the object's top instead.
  const float top = ScreenToLocal(canvas, Vec2(x, pieceTop)).y;
  // The middle of the visible part: a bottom below the screen counts as the screen's foot. With
  // the foot at -500 and a lowest.y of -460, the held bar's upper edge is at -420. An object's top
  // at -300 gives a middle of -400, so the bar stays at the foot; a top at -450 gives -475, so the
  // bar moves to -450 + 8 + 40 = -402.
  const float shown = (std::max(ScreenToLocal(canvas, Vec2(x, pieceBottom)).y, area.min.y) + top) / 2;
  if (local.y < lowest.y && lowest.y + own.Max().y > shown) local.y = top + PIECE_GAP - own.min.y;
  // std::clamp needs a lower limit that is not above the upper one. Where the bar is larger than
  // the area, the inner max makes both limits equal and the bar keeps to the left or lower edge.
  local.x = std::clamp(local.x, lowest.x, std::max(lowest.x, highest.x));
  local.y = std::clamp(local.y, lowest.y, std::max(lowest.y, highest.y));
  GetTransform().SetLocalPosition(Vec3(local, 0));
}

void CampObjectControlMenu::SetButtonDisableIsActive(bool isActive) { m_SetCoomandDisable->SetActive(isActive); }

// These three covers stay on as far as this class goes; SetButtonDisableIsActive switches the set
// button's cover alone.
void CampObjectControlMenu::InitTutorialCommand() {
  m_ReceiptCoomandDisable->SetActive(true);
  m_CancelCoomandDisable->SetActive(true);
  m_RotateCoomandDisable->SetActive(true);
}

// The state is handed on before the lock starts, so the press that causes the lock still counts.
// States other than cancel and rotate start no lock.
void CampObjectControlMenu::SetState(int state) {
  if (m_IsCommandExecuted) return;
  if (m_setState) m_setState(state);
  const auto requested = static_cast<CampObjectManager::ControlState>(state);
  if (requested == CampObjectManager::ControlState::STATE_CANCEL ||
      requested == CampObjectManager::ControlState::STATE_ROTATE)
    StartTask(CommandLock());
}

Task CampObjectControlMenu::CommandLock() {
  m_IsCommandExecuted = true;
  co_await NextFrame{};
  co_await NextFrame{};
  m_IsCommandExecuted = false;
}

void CampObjectControlMenu::OnImageChangeDown() {
  if (m_changeImage) m_changeImage();
}

}  // namespace tunora
