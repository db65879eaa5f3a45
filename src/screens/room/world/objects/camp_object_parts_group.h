#pragma once

#include "screens/room/common/camp_object_rotate.h"

namespace engine {
class Collider;
}

namespace tunora {

class CampObjectParts;

/// The parts of one look of a room object, drawn, coloured, animated and sorted into depth together. A mirroring
/// object flips its only group for the right-facing turns.
class CampObjectPartsGroup : public Component {
  COMPONENT(CampObjectPartsGroup, Component);

 public:
  void Rotate(CampObjectRotate rotate);
  void ChangePartsColor(const Color& color);
  /// One for each part, in order.
  std::vector<Vec2> GetKeepOutAreaSizes() const;
  std::vector<Vec2> GetKeepOutAreaOffsets() const;

  /// Remembers where each part stands now.
  void InitDefaultPos();
  /// Zero past the last part.
  Vec3 GetDefaultPartsPos(int index) const;
  /// Puts each part at its place, moved by the rotate offset while a turn asks for it.
  void SetDefaultPos();
  void ChangeDefaultPos(int index, Vec3 pos);
  /// Sets the depths from the weight map (24 × 24, cell (x, y) at x · 24 + y) and gives the least weight under the
  /// parts, 1000 for a group without any.
  int SetWeightPos(Vec2 refID, const std::vector<int>& weightMap);

  void StartAnimation(bool left, int pattern);
  void StartFixedTimeAnimation(bool left);
  void StartRandamIdleAnimation(bool left, int max_pattern);
  void ResetAnimation();
  void EndAnimation();

 protected:
  void OnCreate() override;

 private:
  std::vector<Ref<CampObjectParts>> m_ObjectParts;
  std::vector<Vec3> m_DefaultPartsPos;
  Vec3 m_RotateOffset{};
  bool m_needRotateOffset = false;
  Ref<engine::Collider> m_ObjectCollider;
};

}  // namespace tunora
