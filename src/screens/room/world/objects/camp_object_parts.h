#pragma once

#include "presentation/chibi/motion_parts_controller.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace tunora {

/// One drawn part of a room object. It keeps figures out of the cells that it covers and sorts into depth by the cell
/// at its keep-out offset.
class CampObjectParts : public MotionPartsController {
  COMPONENT(CampObjectParts, MotionPartsController);

 public:
  /// Flat on the floor: always drawn at z = -15.
  bool IsFloorParts() const { return m_IsFloorParts; }
  // The keep-out area at the present turn; the next turn puts back the part's own.
  Vec2 KeepOutAreaSize() const { return m_KeepOutAreaSize; }
  void SetKeepOutAreaSize(Vec2 size) { m_KeepOutAreaSize = size; }
  Vec2 KeepOutAreaOffset() const { return m_KeepOutAreaOffset; }
  void SetKeepOutAreaOffset(Vec2 offset) { m_KeepOutAreaOffset = offset; }

  /// Mirrored, the keep-out area turns with the object.
  void Rotate(bool rotate);
  void ChangePartsColor(const Color& color);
  void SetWeightPos(int weight, float defaultZ);

  // The states are "L_..." facing left and "R_..." facing right.
  void StartAnimation(bool left, int pattern);
  /// From a random moment of its idle.
  void StartFixeTimeAnimation(bool left);
  void StartRandamIdleAnimation(bool left, int max_pattern);
  void ResetAnimation();
  /// The closing clip, "END".
  void EndAnimation();

 protected:
  void OnCreate() override;

 private:
  void Play(const std::string& state);

  bool m_IsFloorParts = false;
  Vec2 m_KeepOutAreaSize{};
  Vec2 m_KeepOutAreaOffset{};
  std::vector<Ref<engine::SpriteRenderer>> m_SpriteRendererList;
  Vec2 m_DefaultKeepOutAreaSize{};
  Vec2 m_DefaultKeepOutAreaOffset{};
  Ref<engine::Animator> m_ObjectAnimator;
};

}  // namespace tunora
