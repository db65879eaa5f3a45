/*
 * Drives the room's camera: zoom, pan, pinch, timed moves, following a figure, and the glide into
 * and out of the layout view. From the camera's place and size it also works out sound volumes,
 * what a tap hits and how much of a piece is visible. The per-frame update picks one source of
 * movement and passes size and place through UpdateCameraSize and UpdateCameraPosition, which both
 * end in AbjustLimit. Those share m_CameraScaleRatio, so the size has to be set before the limits
 * are applied. Timed moves are the exception and write straight to the camera. The room answers
 * questions about its state through the hooks in m_room.
 */
#include "screens/room/world/field/camp_camera_manager.h"

#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/raycast.h"
#include "engine/graphics/sort_order.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "presentation/chibi/chibi_chara_sound.h"
#include "records/settings/system_setting_dto.h"
#include "scenes/input/common_input.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "screens/room/world/objects/camp_object.h"
#include "screens/room/world/objects/camp_object_parts_group.h"

namespace tunora {
namespace {

// A change in finger distance smaller than this between two frames counts as no zoom.
constexpr float PINCH_STEADY = 5;         // screen pixels
// Not scaled by frame time, so the length of the glide depends on the frame rate.
constexpr float LAYOUT_ZOOM_STEP = 150;   // world units, per frame
constexpr float FOLLOW_RATE = 0.1f;       // a factor, per frame
constexpr float EDGE_SCROLL_RATE = 0.1f;  // a factor, per frame
/// The share of the screen on each side where a carried piece scrolls the room.
constexpr float EDGE_BAND = 0.2f;

bool IsZero(Vec2 value) { return value == Vec2(0); }
bool IsZero(Vec3 value) { return value == Vec3(0); }

/// Whether the node is the body of a placed object whose pictures are all clear at that point of the world.
bool IsClearBodyAt(const GameObject& node, Vec2 at) {
  // The body is recognised by its own parts group together with a parent that is the placed
  // object; other nodes, such as a figure, never count as clear.
  const Ref<GameObject> parent = node.Parent();
  if (!node.GetComponent<CampObjectPartsGroup>() || !parent || !parent->GetComponent<CampObject>()) return false;
  // A body without any pictures counts as clear too, since none_of holds for an empty list.
  return std::ranges::none_of(node.GetComponentsInChildren<SpriteRenderer>(),
                              [at](const Ref<SpriteRenderer>& picture) { return picture->IsOpaqueAt(at); });
}

}  // namespace

// The object folder may be absent, so its users test it for null; the camera and the common input
// are used without a test.
DESCRIBE(CampCameraManager) {
  REQUIRED_FIELDS(m_MainCamera, m_CommonInput);
  FIELDS(m_ObjectFolder);
}

// Start and target both begin as the camera's present size and place, so a target that is not set
// afterwards leaves that value unchanged. m_TargetCameraSize and m_TargetCameraPos must be
// initialised before the start values copied from them.
CampCameraManager::CameraMoveCommand::CameraMoveCommand(Ref<engine::Camera> camera, float time, Action<> endFunc)
    : m_TargetCamera(std::move(camera)),
      m_TargetCameraSize(m_TargetCamera->OrthographicSize()),
      m_TargetCameraPos(m_TargetCamera->GetTransform().LocalPosition()),
      m_StartCameraSize(m_TargetCameraSize),
      m_StartCameraPos(m_TargetCameraPos),
      m_TargetTime(time),
      m_EndFunc(std::move(endFunc)) {}

// Time is added after the camera is placed, so the first call shows the start. With a time of 1
// and frames of 0.4 the steps are 0, 0.4, 0.8 and then 1, as 1.2 is cut back to the target time.
// The end function runs in that last call, once the camera stands at its target.
void CampCameraManager::CameraMoveCommand::UpdateCameraMove() {
  if (m_ElapsedTime >= m_TargetTime) {
    m_End = true;
    m_ElapsedTime = m_TargetTime;
  }
  // A time of zero or less jumps to the target at once and avoids a division by zero.
  const float t = m_TargetTime > 0 ? m_ElapsedTime / m_TargetTime : 1;
  m_TargetCamera->SetOrthographicSize(Lerp(m_StartCameraSize, m_TargetCameraSize, t));
  m_TargetCamera->GetTransform().SetLocalPosition(Lerp(m_StartCameraPos, m_TargetCameraPos, t));
  if (m_End && m_EndFunc) m_EndFunc();
  m_ElapsedTime += Time::Delta();
}

// Passing the camera's own size through UpdateCameraSize brings it into range and gives the ratio
// its first value. The camera's resting height becomes the middle of the vertical limits.
void CampCameraManager::Initialize(const Shared<SystemSettingDTO>& setting) {
  m_SystemSetting = setting;
  UpdateCameraSize(m_MainCamera->OrthographicSize());
  m_DefaultCameraPosY = m_MainCamera->GetTransform().LocalPosition().y;
  m_SoundObjectHashs.clear();
  m_RemoveSoundObjectHashs.clear();
}

// A hook that is not set counts as no, here and in the other questions put to the room.
bool CampCameraManager::IsLayoutMode() const { return m_room.isLayoutMode && m_room.isLayoutMode(); }

// Sets the zoom and the ratio that scales the limits. In normal mode the ratio is 1 at the closest
// zoom and 0 at the widest. In layout mode this also ends the two glides: passing the layout's
// size moves SEQ_START to SEQ_EXEC, and falling below the normal maximum moves SEQ_END to
// SEQ_INIT.
void CampCameraManager::UpdateCameraSize(float size) {
  const float maxSize = MAX_NORMAL_CAMERA_SIZE;
  if (!IsLayoutMode() && m_LayoutSeq != LayoutModeSeq::SEQ_END) {
    size = std::clamp(size, static_cast<float>(MIN_NORMAL_CAMERA_SIZE), maxSize);
    m_MainCamera->SetOrthographicSize(size);
    m_CameraScaleRatio = 1 - (size - MIN_NORMAL_CAMERA_SIZE) / (maxSize - MIN_NORMAL_CAMERA_SIZE);
  } else {
    // The ratio runs from 1 at the normal zoom's widest to 0 at the layout's, which the glide of the place follows.
    if (size > MAX_AREA_LAYOUT_CAMERA_SIZE && m_LayoutSeq == LayoutModeSeq::SEQ_START) {
      size = MAX_AREA_LAYOUT_CAMERA_SIZE;
      if (m_room.fadeIn) m_room.fadeIn();
      m_LayoutSeq = LayoutModeSeq::SEQ_EXEC;
    } else if (size < maxSize && m_LayoutSeq == LayoutModeSeq::SEQ_END) {
      size = maxSize;
      m_LayoutSeq = LayoutModeSeq::SEQ_INIT;
      // The glide back ends at the middle of the room, where the normal zoom's widest keeps the camera.
      m_MainCamera->GetTransform().SetLocalPosition(Vec3(0, m_DefaultCameraPosY, CAMERA_Z_LIMIT));
      // The stored function is emptied before it is called, so it runs once and may itself store a
      // new one.
      if (Action<> end = std::exchange(m_LayoutEndFunc, {})) end();
    }
    m_MainCamera->SetOrthographicSize(size);
    // Clamped because the zoom out may begin closer than the normal maximum: until that size is
    // passed the ratio stays 1 and the camera keeps its place.
    m_CameraScaleRatio = Clamp01(1 - (size - maxSize) / (MAX_AREA_LAYOUT_CAMERA_SIZE - maxSize));
  }
  AbjustLimit();
}

// The depth is kept from the camera and the one passed in is ignored. During the layout glides
// AbjustLimit replaces the place given here.
void CampCameraManager::UpdateCameraPosition(float x, float y, float /*z*/) {
  Transform& transform = m_MainCamera->GetTransform();
  transform.SetLocalPosition(Vec3(x, y, transform.LocalPosition().z));
  AbjustLimit();
}

// Puts the camera where the current mode allows it. In normal mode the limits shrink with the
// ratio: at 0.5 it may move half as far from the middle as at 1, and at 0 it is held at x 0 and
// the default height.
void CampCameraManager::AbjustLimit() {
  Transform& transform = m_MainCamera->GetTransform();
  Vec3 position = transform.LocalPosition();
  const float r = m_CameraScaleRatio;
  const Vec3 layoutPosition(0, AREA_LAYOUT_POS_Y, CAMERA_Z_LIMIT);
  if (!IsLayoutMode() && m_LayoutSeq != LayoutModeSeq::SEQ_END) {
    position.x = std::clamp(position.x, MIN_X_LIMIT * r, MAX_X_LIMIT * r);
    position.y = std::clamp(position.y, m_DefaultCameraPosY + MIN_Y_LIMIT * r, m_DefaultCameraPosY + MAX_Y_LIMIT * r);
  } else if (m_LayoutSeq == LayoutModeSeq::SEQ_START) {
    // The zoom out glides from where the camera stood as the mode began.
    position = layoutPosition * (1 - r) + camMoveStartPos * r;
  } else if (m_LayoutSeq == LayoutModeSeq::SEQ_EXEC) {
    // The zoom out has reached the layout's size: its glide ends where the whole room is seen.
    position = layoutPosition;
    // Kept as the starting point of the glide back, which reads it in SEQ_END.
    camMoveBeforePos = layoutPosition;
  } else if (m_LayoutSeq == LayoutModeSeq::SEQ_END) {
    // The ratio now climbs from 0 to 1, so the camera leaves the layout's place and reaches the
    // middle of the room; at 0.5 it is halfway.
    position = camMoveBeforePos * (1 - r) + Vec3(0, m_DefaultCameraPosY, CAMERA_Z_LIMIT) * r;
  }
  transform.SetLocalPosition(position);
}

Vec2 CampCameraManager::CameraPosition() const { return Vec2(m_MainCamera->GetTransform().WorldPosition()); }

Vec3 CampCameraManager::GetCameraCenterPos() const { return Vec3(CameraPosition(), 0); }

// The point's own depth is replaced by the camera's, so callers may pass any z.
Vec3 CampCameraManager::GetScreenPos(Vec3 position) const {
  position.z = m_MainCamera->GetTransform().WorldPosition().z;
  return m_MainCamera->WorldToScreenPoint(position);
}

float CampCameraManager::GetCameraSize() const { return m_MainCamera->OrthographicSize(); }

// Finds the node under the first finger; null when there is none or, if asked, when the interface
// is hit. While editing, a collider of the piece in hand wins even if others lie before it.
// Otherwise a figure can be reached through the clear parts of bodies in front of it.
Ref<GameObject> CampCameraManager::GetTapObject(bool check_canvas) const {
  if (check_canvas && IsCanvasHit(m_RaycastBorder)) return nullptr;
  const Vec2 at(CommonInput::GetTapPosition_World(0));
  const std::vector<Ref<Collider>> hits = Collider::AllAt(at);
  if (hits.empty()) return nullptr;
  const Ref<GameObject> front = hits.front()->GetObject();
  if (IsEditing()) {
    const Ref<GameObject> inHand = m_room.inHand ? m_room.inHand() : nullptr;
    for (const Ref<Collider>& hit : hits) {
      if (inHand && hit->GetObject()->IsWithin(*inHand)) return hit->GetObject();
    }
    return front;
  }
  for (const Ref<Collider>& hit : hits) {
    const Ref<GameObject> node = hit->GetObject();
    if (node->GetComponent<CampChibiChara>()) return node;
    // The first hit that is neither a figure nor clear here blocks what lies behind, and the front
    // hit is returned.
    if (!IsClearBodyAt(*node, at)) break;
  }
  return front;
}

// Share of the piece's opaque sample points that are inside the view and not covered. With 200
// opaque points, 150 of them in view and 50 of those covered, the result is 100 / 200 = 0.5.
// Points outside the view still count in the divisor. The piece's own pictures never cover one
// another.
float CampCameraManager::ShareSeen(const CampObject& piece) const {
  const Ref<CampObjectPartsGroup> look = piece.GetCurrentGroup();
  if (!look) return 0;
  const float cameraZ = m_MainCamera->GetTransform().WorldPosition().z;
  const auto orderOf = [cameraZ](const SpriteRenderer& picture) {
    return SortOrder(picture.SortingLayerName(), picture.SortingOrder(),
                     picture.GetTransform().WorldPosition().z - cameraZ);
  };
  // Where a picture is drawn, in the world.
  const auto boundsOf = [](const SpriteRenderer& picture) {
    Rect drawn = picture.LocalBounds();
    // Flipping mirrors the box about the local origin: a span from -10 to 30 becomes -30 to 10,
    // with the same size.
    if (picture.FlipX()) drawn.min.x = -drawn.Max().x;
    if (picture.FlipY()) drawn.min.y = -drawn.Max().y;
    Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    // All four corners are transformed, as under rotation any of them may be the outermost.
    for (const Vec2& corner :
         {drawn.min, drawn.Max(), Vec2(drawn.min.x, drawn.Max().y), Vec2(drawn.Max().x, drawn.min.y)}) {
      const Vec2 at(picture.GetTransform().TransformPoint(Vec3(corner, 0)));
      low = glm::min(low, at);
      high = glm::max(high, at);
    }
    return Rect{low, high - low};
  };
  // The points of its pictures where they are drawn, over a grid at the middles of its squares; those within the
  // view are seen unless something in front of them covers them.
  struct Point {
    Vec2 at;
    SortOrder order;
  };
  std::vector<Point> inView;
  int drawn = 0;
  const Rect view = m_MainCamera->PixelViewport();
  std::optional<Rect> around;
  for (const Ref<SpriteRenderer>& picture : look->GetObject()->GetComponentsInChildren<SpriteRenderer>()) {
    if (!picture->IsActiveAndEnabled() || !picture->Sprite()) continue;
    const SortOrder order = orderOf(*picture);
    const Rect bounds = boundsOf(*picture);
    const Vec2 low = around ? glm::min(around->min, bounds.min) : bounds.min;
    const Vec2 high = around ? glm::max(around->Max(), bounds.Max()) : bounds.Max();
    around = Rect{low, high - low};
    constexpr int STEPS = 16;
    for (int i = 0; i < STEPS; ++i) {
      for (int j = 0; j < STEPS; ++j) {
        const Vec2 at =
            bounds.PointAt({(static_cast<float>(i) + 0.5f) / STEPS, (static_cast<float>(j) + 0.5f) / STEPS});
        // Clear points are left out of both counts, so transparent margins do not lower the share.
        if (!picture->IsOpaqueAt(at)) continue;
        ++drawn;
        const Vec3 onScreen = m_MainCamera->WorldToScreenPoint(Vec3(at, picture->GetTransform().WorldPosition().z));
        if (view.Contains(Vec2(onScreen))) inView.push_back({at, order});
      }
    }
  }
  // Nothing opaque was found; this also keeps the final division from dividing by zero.
  if (drawn == 0 || !around) return 0;
  // What could be drawn over it: the pictures of the other pieces and of the figures about it, one texture after the
  // other, as reading a texture's pixels is slow.
  std::vector<Ref<SpriteRenderer>> covers;
  const auto addCovers = [&](const GameObject& node) {
    for (const Ref<SpriteRenderer>& picture : node.GetComponentsInChildren<SpriteRenderer>()) {
      if (!picture->IsActiveAndEnabled() || !picture->Sprite()) continue;
      // The box test against the whole piece drops distant pictures before their pixels are read.
      const Vec2 overlap = boundsOf(*picture).Intersection(*around).size;
      if (overlap.x > 0 && overlap.y > 0) covers.push_back(picture);
    }
  };
  if (m_ObjectFolder) {
    for (const Ref<GameObject>& child : m_ObjectFolder->Children())
      if (child.Get() != &piece.Owner()) addCovers(*child);
  }
  if (m_room.figures) {
    for (const Ref<CampChibiChara>& figure : m_room.figures())
      if (figure) addCovers(figure->Owner());
  }
  std::ranges::sort(covers, {}, [](const Ref<SpriteRenderer>& cover) { return cover->Sprite()->GetTexture().Get(); });
  for (const Ref<SpriteRenderer>& cover : covers) {
    const SortOrder order = orderOf(*cover);
    // Only a picture strictly in front covers a point; one of equal order does not. Covered points
    // are removed, so later covers have fewer to test.
    std::erase_if(inView, [&](const Point& point) { return order > point.order && cover->IsOpaqueAt(point.at); });
  }
  return static_cast<float>(inView.size()) / static_cast<float>(drawn);
}

bool CampCameraManager::IsEditing() const { return IsLayoutMode() || (m_room.isPlacing && m_room.isPlacing()); }

// True when more graphics than the border lie under the first finger; with a border of 0 a single
// one is enough.
bool CampCameraManager::IsCanvasHit(int border) const {
  if (CommonInput::GetTapCount() == 0) return false;
  // The mask that covers the menus while a figure is carried keeps taps off them, not off the room.
  const Ref<GameObject> mask = m_room.tapMask ? m_room.tapMask() : nullptr;
  int hits = 0;
  for (const GraphicHit& hit : RaycastGraphics(CommonInput::GetTapPosition_Screen(0))) {
    if (!mask || !hit.graphic->GetObject()->IsWithin(*mask)) ++hits;
  }
  return hits > border;
}

// Replaces a move under way, whose end function is then not called. Until the new move ends,
// OnUpdate does nothing else. The limits and the ratio are not applied during it.
void CampCameraManager::RegisterCameraMoveCommand(Vec3 position, float size, float time, Action<> func) {
  m_CameraMoveCommand.emplace(m_MainCamera, time, std::move(func));
  m_CameraMoveCommand->SetTargetCameraPosition(position);
  m_CameraMoveCommand->SetTargetCameraSize(size);
}

// Zoom factor times distance factor. The first is 1 at size 500 and 0 at 1400; the second falls
// from 1 at the camera's centre to 0 at 1000 units. Size 950 and distance 400 give 0.5 * 0.6 =
// 0.3.
float CampCameraManager::CalcVolume(Vec3 source) const {
  const float zoom = (GetCameraSize() - 500) / -900 + 1;
  const float distance = glm::distance(Vec2(source), CameraPosition());
  return zoom * std::clamp(1000 - distance, 0.f, 1000.f) / 1000;
}

// Identifies an object by its address, not its content, so the value has meaning only while that
// object lives.
int CampCameraManager::SoundHashOf(const GameObject& object) {
  return static_cast<int>(std::hash<const GameObject*>{}(&object));
}

void CampCameraManager::CalcVoiceVolume(CampChibiChara& figure) const {
  // A voice that is fading out is left alone, so this volume does not override the fade.
  if (figure.IsFadeoutVoice()) return;
  const float setting = m_SystemSetting ? m_SystemSetting->VoiceVolume() : 1;
  figure.SetVoiceVolume(CalcVolume(figure.GetTransform().WorldPosition()) * setting);
}

// Sets the volume of the registered objects and of the figures from the camera's present view. A
// hash that matches no placed object in the folder is dropped.
void CampCameraManager::UpdateSoundVolume() {
  const float setting = m_SystemSetting ? m_SystemSetting->SeVolume() : 1;
  for (const int hash : m_SoundObjectHashs) {
    Ref<CampObject> found;
    if (m_ObjectFolder) {
      for (const Ref<GameObject>& child : m_ObjectFolder->Children()) {
        if (SoundHashOf(*child) == hash) found = child->GetComponent<CampObject>();
      }
    }
    if (!found) {
      // Collected here and erased after the loop, because erasing from the list while it is being
      // walked would invalidate the iteration.
      m_RemoveSoundObjectHashs.push_back(hash);
      continue;
    }
    if (const auto& director = found->SoundDirector())
      director->SetVolume(CalcVolume(found->GetTransform().WorldPosition()) * setting);
  }
  for (const int gone : m_RemoveSoundObjectHashs) std::erase(m_SoundObjectHashs, gone);
  m_RemoveSoundObjectHashs.clear();
  if (!m_room.figures) return;
  for (const Ref<CampChibiChara>& figure : m_room.figures()) {
    if (figure) CalcVoiceVolume(*figure);
  }
}

// Zero stands for "not started" in these values, so they must be cleared between gestures or the
// next pinch would start with a jump.
void CampCameraManager::ClearPinch() {
  camPinchStartPos = camPinchNowPos = camPinchBeforePos = {};
  camPinchTargetPos = {};
  camPinchDiff = 0;
}

void CampCameraManager::ClearDrag() { camMoveStartPos = camMoveNowPos = camMoveBeforePos = {}; }

// Advances the layout view by one step a frame: note the starting place, zoom out, wait until the
// mode is left, zoom back in. The changes out of SEQ_START and SEQ_END happen inside
// UpdateCameraSize.
void CampCameraManager::StepLayoutSequence() {
  switch (m_LayoutSeq) {
    case LayoutModeSeq::SEQ_INIT:
      // This drag field is borrowed as the origin of the zoom out; AbjustLimit reads it throughout
      // SEQ_START.
      camMoveStartPos = m_MainCamera->GetTransform().LocalPosition();
      m_LayoutSeq = LayoutModeSeq::SEQ_START;
      break;
    case LayoutModeSeq::SEQ_START: UpdateCameraSize(GetCameraSize() + LAYOUT_ZOOM_STEP); break;
    case LayoutModeSeq::SEQ_EXEC:
      if (!IsLayoutMode()) m_LayoutSeq = LayoutModeSeq::SEQ_END;
      break;
    case LayoutModeSeq::SEQ_END: UpdateCameraSize(GetCameraSize() - LAYOUT_ZOOM_STEP); break;
  }
}

// Handles a frame with exactly two fingers and tells whether it did. The first such frame merely
// records the finger distance; later ones zoom, pan with the midpoint and pull towards the target.
bool CampCameraManager::StepPinch() {
  if (CommonInput::GetTapCount() != 2) return false;
  m_IsCameraMove = true;
  const Vec2 first = CommonInput::GetTapPosition_Screen(0);
  const Vec2 second = CommonInput::GetTapPosition_Screen(1);
  const float d = glm::distance(first, second);
  if (camPinchDiff != 0) {
    const Vec2 m = (first + second) / 2.0f;
    const Vec2 camera = CameraPosition();
    // While the finger distance is steady the target is the camera itself, so a two-finger pan is
    // not drawn aside.
    if (std::fabs(camPinchDiff - d) < PINCH_STEADY) camPinchTargetPos = Vec3(camera, 0);
    if (IsZero(camPinchStartPos)) {
      camPinchStartPos = camPinchBeforePos = m;
    } else {
      camPinchBeforePos = camPinchNowPos;
    }
    camPinchNowPos = m;
    const Vec2 pan = camPinchBeforePos - m;
    // Fingers moving apart shrink the size and so zoom in: from 200 to 230 pixels the size drops
    // by 30.
    UpdateCameraSize(GetCameraSize() + camPinchDiff - d);
    if (IsZero(camPinchTargetPos)) camPinchTargetPos = Vec3(Vec2(m_MainCamera->ScreenToWorldPoint(Vec3(m, 0))), 0);
    const Vec2 now = CameraPosition();
    // A tenth of the way to the target per frame, less at wide zoom and nothing at the widest,
    // where the ratio is 0.
    const Vec2 step = (Vec2(camPinchTargetPos) - now) * 0.1f * m_CameraScaleRatio;
    const Vec2 moved = now + pan + step;
    UpdateCameraPosition(moved.x, moved.y, 0);
  }
  camPinchDiff = d;
  return true;
}

bool CampCameraManager::IsCarrying() const { return m_room.isCarrying && m_room.isCarrying(); }

// The order sets the priority: a timed move, then the layout view, then taps, then dragging, and
// following a figure when nothing is dragged.
void CampCameraManager::OnUpdate() {
  if (!m_room.isReady || !m_room.isReady()) return;
  if (m_CameraMoveCommand) {
    m_CameraMoveCommand->UpdateCameraMove();
    if (m_CameraMoveCommand->IsEnd()) m_CameraMoveCommand.reset();
    return;
  }
  // The sequence is checked besides the mode, as the zoom back still has to run after the mode has
  // been switched off.
  if (IsLayoutMode() || m_LayoutSeq == LayoutModeSeq::SEQ_EXEC || m_LayoutSeq == LayoutModeSeq::SEQ_END) {
    StepLayoutSequence();
    return;
  }
  // Only a figure is followed, after a double tap on it; any other tap lets it go.
  if (m_CommonInput->IsDoubleTap(0)) {
    // A double tap on the interface yields null here and so ends the following as well.
    const Ref<GameObject> tapped = GetTapObject(true);
    m_FollowCharacter = tapped && tapped->GetComponent<CampChibiChara>() ? tapped : nullptr;
  } else if (m_CommonInput->IsTap(0)) {
    m_IsCameraMove = false;
    m_FollowCharacter = nullptr;
  }
  if (IsCanvasHit(m_RaycastBorder)) return;

  Vec2 move{};
  const bool isWheel = engine::Input::IsWheelPinch();
  if (m_CommonInput->IsDrag() || isWheel) {
    if (StepPinch()) return;
    ClearPinch();
    const float r = m_CameraScaleRatio;
    const Vec2 at = CommonInput::GetTapPosition_Screen(0);
    if (IsCarrying()) {
      // A piece carried near an edge of the screen brings that side of the room into view.
      const Vec2 screen = Screen::Size();
      // The scroll grows with the distance from the screen's centre. On a screen 1000 wide, at
      // ratio 1, a finger at 900 moves the camera by 40 a frame; at 700 it lies between 200 and
      // 800, and the sideways move is dropped.
      move = (at - screen / 2.0f) * EDGE_SCROLL_RATE * r;
      if (at.x > screen.x * EDGE_BAND && at.x < screen.x * (1 - EDGE_BAND)) move.x = 0;
      if (at.y > screen.y * EDGE_BAND && at.y < screen.y * (1 - EDGE_BAND)) move.y = 0;
      m_IsCameraMove = !IsZero(move);
      const Vec2 moved = CameraPosition() + move;
      UpdateCameraPosition(moved.x, moved.y, 0);
      UpdateSoundVolume();
      return;
    }
    // At the widest zoom the limits leave no room to drag.
    if (r <= 0) return;
    const Vec3 finger(at, 0);
    if (IsZero(camMoveStartPos)) {
      // On the first frame of a drag both points are the finger's, so the camera does not jump.
      camMoveStartPos = camMoveBeforePos = finger;
    } else {
      camMoveBeforePos = camMoveNowPos;
    }
    camMoveNowPos = finger;
    m_IsCameraMove = camMoveStartPos != camMoveNowPos;
    // Previous minus present: a finger going 10 to the right moves the camera 10 to the left, and
    // the room appears to follow the finger.
    move = Vec2(camMoveBeforePos - camMoveNowPos);
  } else {
    ClearDrag();
    ClearPinch();
    if (!m_FollowCharacter) return;
    const Vec3 figure = m_FollowCharacter->GetTransform().WorldPosition();
    // Aims a little above the figure, by up to 100 units at the closest zoom, and covers a tenth
    // of the remaining way each frame: 200 units away gives 20, then 18 if the figure stands
    // still.
    move = (Vec2(figure.x, figure.y + 100 * m_CameraScaleRatio) - CameraPosition()) * FOLLOW_RATE;
  }
  const Vec2 moved = CameraPosition() + move;
  UpdateCameraPosition(moved.x, moved.y, 0);
  UpdateSoundVolume();
}

}  // namespace tunora
