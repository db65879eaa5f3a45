#pragma once

#include "engine/graphics/image.h"
#include "rhythm/play/play_types.h"

namespace tunora {

/// The gauge of the tension, which warns when it runs low.
class Tension : public Component, public IChangeValue {
  COMPONENT(Tension, Component);

 public:
  void OnValueChanged(int value) override;

 protected:
  void OnStart() override;

 private:
  Ref<Image> m_gauge;
  Color m_safe;
  Color m_denger;
  Ref<GameObject> m_dengerObj;
};

}  // namespace tunora
