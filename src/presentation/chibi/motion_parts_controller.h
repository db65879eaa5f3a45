#pragma once

#include "presentation/chibi/part_ditector.h"

namespace tunora {

/// On the root of an object of sprite parts: applies what the clips wrote into the parts, after every animation step.
class MotionPartsController : public Component {
  COMPONENT(MotionPartsController, Component);

 public:
  using Parts = std::vector<Ref<ConvertOrvex2D::PartDitector>>;

  /// Collects the parts. It happens by itself, except for a chibi figure, which is assembled first.
  void Initialize();
  /// Appends the parts below the object, depth first, leaving out all that has a controller of its own.
  static void GetPartDitectors(const GameObject& object, Parts& parts);

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  Parts m_PartDitectors;
  bool m_IsChibiChara = false;
  bool m_isInitialized = false;
};

}  // namespace tunora
