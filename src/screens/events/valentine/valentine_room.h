#pragma once

#include "engine/core/math.h"
#include "engine/graphics/bitmap.h"
#include "foundation/async/answer.h"
#include "scenes/view/view_event.h"
#include "screens/events/event_room/event_room.h"

namespace engine {
class Animator;
class Image;
class Sprite;
class SpriteRenderer;
class Texture;
struct PointerEvent;
}  // namespace engine

namespace tunora {

/// The size and x of one chocolate picture inside an attach part's texture; its y comes from the strip it is cut at.
struct ChocoRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  RECORD_FIELDS(x, y, width, height)
};

/// The valentine room: the player drags a wrapped chocolate onto the desk; the screen turns white, the clock shows a
/// later hour, the character walks to the desk and takes the chocolate, and its story starts.
class ValentineRoom : public BaseEventRoom {
  COMPONENT(ValentineRoom, BaseEventRoom);

 public:
  static constexpr ViewEvent<SceneName> MOVE_TO_SCENE{"MoveToScene"};
  static constexpr float DROP_SHRINK_SECONDS = 0.4f;
  static constexpr float DROP_PAUSE_SECONDS = 1.5f;
  static constexpr float SKIP_FADE_SECONDS = 0.6f;
  static constexpr float SKIP_PAUSE_SECONDS = 0.3f;
  static constexpr float WATCH_DELAY_SECONDS = 0.5f;
  static constexpr float STORY_FADE_SECONDS = 0.5f;

  /// The top `count` strips of a picture of chocolates of that height, each as tall as `rect`.
  static std::vector<PixelRect> ChocoStrips(int textureHeight, const ChocoRect& rect, int count);

  Task Prepare() override;
  /// Once the story that the chocolate opens is known.
  bool IsPrepared() const override { return m_HasStory; }

  // Bound in the template. A layout names the room object by its node's name.
  void OnPlayObjectAction(const std::string& objectName);
  void OnMoveToVazararov();
  void OnSkip();

  bool IsChocoTaken() const { return m_IsChocoTaken; }

 protected:
  void StartInit() override;

 private:
  void OnPointerDown(const PointerEvent& event);
  void OnDrag(const PointerEvent& event);
  void OnPointerUp(const PointerEvent& event);
  Vec2 CanvasPoint(Vec2 screenPoint) const;
  Task DropChoco();
  Task TimeSkip();
  Task WatchAction();
  Task MoveToVazararov();
  Task BirdSounds();
  /// None when the pack has no such asset.
  template <class T>
  Answer<Shared<T>> Load(const std::string& name);
  void SetAttachSprites(const std::vector<Shared<Sprite>>& left, const std::vector<Shared<Sprite>>& right);

  std::vector<std::string> m_AssetBundleNames{"in_game/camp/objects/prefab/13_512010_00.orvex3d",
                                              "in_game/camp/objects/prefab/13_512020_00.orvex3d",
                                              "in_game/camp/objects/prefab/13_512030_00.orvex3d"};
  std::string m_ChocoBoardTexPathFormat = "in_game/camp/objects/prefab/13_512010_00/texture/13_512000_{0:D2}.png";
  std::string m_ChocoAttachLTexPathFormat =
      "in_game/camp/objects/prefab/13_512010_00/texture/attach_1100003142_{0:D2}.png";
  std::string m_ChocoAttachRTexPathFormat =
      "in_game/camp/objects/prefab/13_512010_00/texture/attach_1100003251_{0:D2}.png";
  std::string m_BlackBoardTexPathFormat = "in_game/camp/objects/prefab/13_512020_00/texture/{0}/13_512020_00_{1}.png";
  std::string m_ClockTexPath = "in_game/camp/objects/prefab/13_512030_00/texture/13_512030_00_2.png";
  float m_UnDoStudyBoardTime = 0.3f;
  float m_MoveToVazararovTime = 0.85f;
  float m_BirdSeLoopWaitTime = 4;
  ChocoRect m_ChocoAttachRect;
  /// Where the icon lies: the touch is measured in its space.
  Ref<GameObject> m_Canvas;
  Ref<GameObject> m_Icon;
  Ref<Image> m_WhiteModal;
  std::vector<Ref<SpriteRenderer>> m_BlackBoard;
  Ref<SpriteRenderer> m_StudyBoard;
  Ref<SpriteRenderer> m_Clock;
  Ref<GameObject> m_Arrow;
  Ref<GameObject> m_Particle1;
  Ref<GameObject> m_Particle2;

  float m_OffsetY = 0;
  Vec2 m_IconPos{};
  bool m_EnableDrag = false;
  bool m_IsDropped = false;
  bool m_IsChocoTaken = false;
  bool m_IsMovingToStory = false;
  bool m_HasStory = false;
  Shared<Sprite> m_ChocoInBoard;
  Shared<Sprite> m_ChocoOutBoard;
  Shared<Sprite> m_AfterClock;
  Ref<Animator> m_CharaAnimator;
};

}  // namespace tunora
