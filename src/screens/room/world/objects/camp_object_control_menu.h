#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Camera;
class HorizontalLayout;
class RawImage;
class Text;
class Texture;
}  // namespace engine

namespace tunora {

struct CampObjectData;
class CampObjectManager;

/// The bar of command buttons that floats under the thing the player handles in the room. It holds every button once;
/// each step of the handling moves the buttons that it needs into the visible slot, in a fixed order, and sizes the bar
/// to them. A press only asks the placement controller for a state, which its next frame carries out.
class CampObjectControlMenu : public BaseView {
  COMPONENT(CampObjectControlMenu, BaseView);

 public:
  enum CommandID {
    COMMAND_NONE = -1,
    COMMAND_FLOOR_OBJECT_STEP_1,
    COMMAND_FLOOR_OBJECT_STEP_1_ADD_LEVELUP,
    COMMAND_FLOOR_OBJECT_STEP_2,
    COMMAND_FLOOR_OBJECT_STEP_2_SPIN,
    COMMAND_FLOOR_OBJECT_STEP_2_ADD_LEVELUP,
    COMMAND_WALL_OBJECT_STEP_1,
    COMMAND_WALL_OBJECT_STEP_2,
    COMMAND_SHOP_NORMAL_STEP,
    COMMAND_SHOP_NORMAL_STEP_SPIN,
    COMMAND_SHOP_FLOOR_STEP,
    COMMAND_SHOP_WALL_STEP_1,
    COMMAND_SHOP_FOUNDATION_STEP,
    COMMAND_SHOP_BG_STEP,
    COMMAND_FLOOR_CHANGE_STEP_1,
    COMMAND_WALL_CHANGE_STEP_1,
    COMMAND_FOUNDATION_CHANGE_STEP_1,
    COMMAND_BG_CHANGE_STEP_1,
    COMMAND_SHOP_WALL_STEP_2,
    COMMAND_TUTORIAL_STEP,
  };

  /// `changeImage` shows the floor or wallpaper that the change button offers; `setState` takes the buttons' presses, a
  /// placement state by its number, to the placement controller.
  void Initialize(Action<> changeImage, Action<int> setState);
  /// The set button, which the lesson points at, and the cover that shows it disabled.
  Ref<GameObject> SetCommand() const { return m_SetCommand; }
  Ref<GameObject> SetCommandCover() const { return m_SetCoomandDisable; }

  /// Lays out the buttons of that step; a value that names no step only empties the slot.
  void SetCommandState(int command);
  /// The name and the level's effect of the thing handled; none changes nothing.
  void SetObjectData(const Shared<CampObjectData>& data);
  /// The picture of the new floor or wall on the image-change button.
  void SetFloorImage(const Shared<Texture>& texture);
  /// Stands at that screen point under the object in hand, or as near it as keeps the whole bar on the screen and below
  /// the header; where keeping it on the screen at its foot would push it up over the middle of what shows of the
  /// object (whose lowest and highest drawn points stand at those screen heights), it stands over the object's top.
  void FollowObject(float x, float y, const Ref<Camera>& camera, float pieceBottom, float pieceTop);
  /// n buttons wide.
  void AdjustRectSize(int n);
  void SetButtonDisableIsActive(bool isActive);
  /// Covers put away, cancel and rotate for the whole tutorial.
  void InitTutorialCommand();

  /// The buttons' presses: a placement state by its number. Cancel and rotate hold off further presses for two
  /// frames, so that one press acts once.
  void SetState(int state);
  void OnImageChangeDown();

 private:
  Task CommandLock();

  Action<> m_changeImage;
  Action<int> m_setState;
  Ref<GameObject> m_CommandSlot;
  Ref<GameObject> m_CommandFolder;
  Ref<GameObject> m_MoveCommand;
  Ref<GameObject> m_InfoCommand;
  Ref<GameObject> m_ReceiptCommand;
  Ref<GameObject> m_ReceiptCoomandDisable;
  Ref<GameObject> m_CancelCommand;
  Ref<GameObject> m_CancelCoomandDisable;
  Ref<GameObject> m_RotateCommand;
  Ref<GameObject> m_RotateCoomandDisable;
  Ref<GameObject> m_SpinCommand;
  Ref<GameObject> m_SetCommand;
  Ref<GameObject> m_SetCoomandDisable;
  Ref<GameObject> m_LevelupCommand;
  Ref<GameObject> m_LevelupCancelCommand;
  Ref<GameObject> m_LevelupCompleteCommand;
  Ref<GameObject> m_ImageChange;
  /// The new floor or wallpaper that the change button shows.
  Ref<RawImage> m_NewImage;
  Ref<Text> m_ObjectName;
  Ref<Text> m_ObjectEffect;
  float m_ContentWidth = 112;
  /// What the header keeps of the top of the screen.
  float m_TopMargin = 0;
  /// Four, set in the layout.
  std::vector<Ref<GameObject>> m_TutorialCommand;
  bool m_IsCommandExecuted = false;
};

}  // namespace tunora
