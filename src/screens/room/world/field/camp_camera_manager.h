#pragma once

#include "engine/core/component.h"

namespace engine {
class Camera;
}

namespace tunora {

class CampChibiChara;
class CampObject;
class CommonInput;
class SystemSettingDTO;

/// The room's orthographic camera: zoom by pinching (and by the mouse wheel, which pinches), pan by dragging while
/// zoomed in, scripted glides, the zoom out and back of the field's area layout mode, the object under the finger
/// unless the finger is on the menus, and the loudness of the room's sounds by their distance from the centre and the
/// zoom. Sizes are half the view's height in room units: 250 fully zoomed in, 1400 fully zoomed out, 1650 laying out
/// areas.
class CampCameraManager : public Component {
  COMPONENT(CampCameraManager, Component);

 public:
  static constexpr int MIN_NORMAL_CAMERA_SIZE = 250;
  static constexpr int MAX_NORMAL_CAMERA_SIZE = 1400;
  static constexpr int MAX_AREA_LAYOUT_CAMERA_SIZE = 1650;
  static constexpr float MIN_X_LIMIT = -1200, MAX_X_LIMIT = 1200;  // world units
  static constexpr float MIN_Y_LIMIT = -1000, MAX_Y_LIMIT = 1000;  // world units
  static constexpr float AREA_LAYOUT_POS_Y = 480;                  // world units
  static constexpr float CAMERA_Z_LIMIT = -4500;                   // world units

  /// The zoom of the area layout mode: out to its size as the mode begins, held while it lasts, back in once it ends.
  enum class LayoutModeSeq { SEQ_INIT, SEQ_START, SEQ_EXEC, SEQ_END };

  /// What the room tells and does for its camera.
  struct Room {
    /// Whether the room stands; until then the camera takes no touches.
    std::function<bool()> isReady;
    /// The room fades in once the camera has zoomed out for the areas' layout.
    Action<> fadeIn;
    /// Whether a piece is in hand, without its popups, and whether a piece or a figure is being carried.
    std::function<bool()> isPlacing;
    std::function<bool()> isCarrying;
    /// The piece in hand, none without: while a piece is placed it takes the touches on its outline before the pieces
    /// drawn over it.
    std::function<Ref<GameObject>()> inHand;
    /// The mask over the menus while a figure is carried.
    std::function<Ref<GameObject>()> tapMask;
    /// The room's figures, whose voices fall with the distance.
    std::function<std::vector<Ref<CampChibiChara>>()> figures;
    /// Whether the field's areas are being laid out: the camera then zooms out and takes no touches.
    std::function<bool()> isLayoutMode;
  };
  void SetRoom(Room room) { m_room = std::move(room); }

  /// A glide of the camera's size and place over a time.
  class CameraMoveCommand {
   public:
    CameraMoveCommand(Ref<engine::Camera> camera, float time, Action<> endFunc);
    void SetTargetCameraPosition(Vec3 position) { m_TargetCameraPos = position; }
    void SetTargetCameraSize(float size) { m_TargetCameraSize = size; }
    /// One frame: the first shows the start, the last exactly the target.
    void UpdateCameraMove();
    bool IsEnd() const { return m_End; }

   private:
    Ref<engine::Camera> m_TargetCamera;
    float m_TargetCameraSize = 0;
    Vec3 m_TargetCameraPos{};
    float m_StartCameraSize = 0;
    Vec3 m_StartCameraPos{};
    float m_TargetTime = 0;
    float m_ElapsedTime = 0;
    Action<> m_EndFunc;
    bool m_End = false;
  };

  void Initialize(const Shared<SystemSettingDTO>& setting);
  void UpdateCameraSize(float size);
  void UpdateCameraPosition(float x, float y, float z);
  void AbjustLimit();
  Vec3 GetCameraCenterPos() const;
  Vec3 GetScreenPos(Vec3 position) const;
  float GetCameraSize() const;
  float CameraOrthographicSize() const { return GetCameraSize(); }
  /// The object whose collider lies under the first finger; none on the menus when `check_canvas`. Unless a piece is
  /// being edited, a figure behind an object takes the tap where the object's picture is clear and the figure shows.
  Ref<GameObject> GetTapObject(bool check_canvas) const;
  /// How much of a piece the player sees, from 0 to 1: the share of its picture that lies within the view, where no
  /// other piece or figure drawn in front of it covers it.
  float ShareSeen(const CampObject& piece) const;
  /// Whether the first finger lies on more than `border` interface elements.
  bool IsCanvasHit(int border) const;
  void RegisterCameraMoveCommand(Vec3 position, float size, float time, Action<> func);
  /// Called once, when the camera is back at its normal zoom after the area layout mode.
  void SetLayoutEndAction(Action<> func) { m_LayoutEndFunc = std::move(func); }
  /// Registers a placed object that plays sounds, by the identity of its node (SoundHashOf): its sounds then fall with
  /// its distance. One that has left the room is forgotten at the next pass.
  void AddSoundObjectHash(int hash) { m_SoundObjectHashs.push_back(hash); }
  static int SoundHashOf(const GameObject& object);
  /// The sounds of the objects and the voices of the figures, by their distance.
  void UpdateSoundVolume();
  /// Sets the figure's voice loudness, unless its voice is fading out.
  void CalcVoiceVolume(CampChibiChara& figure) const;
  /// How loud a sound at that place plays, for a setting of 1: 0 from 1000 units away, more the closer the zoom.
  float CalcVolume(Vec3 source) const;
  Ref<CommonInput> Input() const { return m_CommonInput; }

  /// The camera that the zoom, the pan, the glides and the sounds' distances act on and are measured from.
  const Ref<engine::Camera>& MainCamera() const { return m_MainCamera; }
  void SetMainCamera(Ref<engine::Camera> camera) { m_MainCamera = std::move(camera); }
  /// From 1 fully zoomed in to 0 fully zoomed out: how far the camera may pan, and how fast it scrolls and follows.
  float CameraScaleRatio() const { return m_CameraScaleRatio; }
  void SetCameraScaleRatio(float ratio) { m_CameraScaleRatio = ratio; }
  /// The player is moving the camera: the objects and the figures take no taps or holds meanwhile, and the release
  /// that ends the move chooses nothing. The next touch ends it.
  bool IsCameraMove() const { return m_IsCameraMove; }
  void SetIsCameraMove(bool value) { m_IsCameraMove = value; }
  const Ref<GameObject>& FollowCharacter() const { return m_FollowCharacter; }
  void SetRayCastBorder(int border) { m_RaycastBorder = border; }

 protected:
  void OnUpdate() override;

 private:
  bool IsLayoutMode() const;
  /// A piece in hand, the floor or walls being changed, or the areas laid out.
  bool IsEditing() const;
  void StepLayoutSequence();
  /// The pinch of two fingers; false when it is not one.
  bool StepPinch();
  /// The player drags the piece in hand.
  bool IsCarrying() const;
  void ClearPinch();
  void ClearDrag();
  Vec2 CameraPosition() const;

  Room m_room;
  // Set by the scene's layout.
  Ref<engine::Camera> m_MainCamera;
  Ref<CommonInput> m_CommonInput;
  /// Where the placed objects stand; their sounds fall with the distance.
  Ref<GameObject> m_ObjectFolder;

  Shared<SystemSettingDTO> m_SystemSetting;
  Action<> m_LayoutEndFunc;
  LayoutModeSeq m_LayoutSeq = LayoutModeSeq::SEQ_INIT;
  float m_DefaultCameraPosY = 0;
  float m_CameraScaleRatio = 0;
  std::optional<CameraMoveCommand> m_CameraMoveCommand;
  Vec3 camMoveStartPos{}, camMoveNowPos{}, camMoveBeforePos{};
  Vec2 camPinchStartPos{}, camPinchNowPos{}, camPinchBeforePos{};
  Vec3 camPinchTargetPos{};
  float camPinchDiff = 0;
  std::vector<int> m_SoundObjectHashs;
  std::vector<int> m_RemoveSoundObjectHashs;
  bool m_IsCameraMove = false;
  Ref<GameObject> m_FollowCharacter;
  int m_RaycastBorder = 0;
};

}  // namespace tunora
