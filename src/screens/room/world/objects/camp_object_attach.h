#pragma once

#include "presentation/chibi/motion_parts_controller.h"

namespace engine {
class Animator;
}

namespace tunora {

/// A part that a room object lends to a figure that uses it, such as something held in a hand.
class CampObjectAttach : public MotionPartsController {
  COMPONENT(CampObjectAttach, MotionPartsController);

 public:
  /// Where on the figure it goes.
  NESTED_NAMED_ENUM(ParentName, PARENT_NONE, PARENT_ATTACH_L, PARENT_ATTACH_R);

  /// Once; the later calls do nothing.
  void Init();
  /// The figure's node that holds it: "attach_l", "attach_r" or "all".
  void CheckAttachParent();
  void PlayAnimation(bool left);
  const std::string& AttachParentName() const { return m_AttachParentName; }
  /// Another node of the figure to hold it; the first Init names it from the part's own choice.
  void SetAttachParentName(std::string name) { m_AttachParentName = std::move(name); }

 protected:
  void OnStart() override;

 private:
  std::string m_AttachParentName;
  Ref<engine::Animator> m_AttachAnimator;
  ParentName m_ParentName = ParentName::PARENT_NONE;
  bool m_IsInited = false;
};

/// Parts for the figures that it names; "all" names every figure.
struct AttachPack {
  std::vector<std::string> m_TargetCharaCode{"all"};
  std::vector<Ref<CampObjectAttach>> m_AttachList;
  RECORD_FIELDS(m_TargetCharaCode, m_AttachList)
};

/// Parts for the figures whose animation's name holds one of the targets.
struct AttachPack2Animation {
  std::vector<std::string> m_TargetAnimation{""};
  std::vector<Ref<CampObjectAttach>> m_AttachList;
  RECORD_FIELDS(m_TargetAnimation, m_AttachList)
};

}  // namespace tunora
