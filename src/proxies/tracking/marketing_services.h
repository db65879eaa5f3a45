#pragma once

#include "engine/core/component.h"

// Each starts its service when it is created, if the settings hold its keys. The keys themselves are never reported.

namespace tunora {

class AttributionInit : public Component {
  COMPONENT(AttributionInit, Component);

  void OnCreate() override;
};

class PushServiceComponent : public Component {
  COMPONENT(PushServiceComponent, Component);

  void OnCreate() override;
};

}  // namespace tunora
