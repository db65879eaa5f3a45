#pragma once

#include "engine/core/component.h"

namespace tunora {

/// On a prop of a figure: shows its content (its first child) in the states for which the prop has a clip.
class ChibiCharaAttachParts : public Component {
  COMPONENT(ChibiCharaAttachParts, Component);

 public:
  /// False when that object is missing or has no child.
  bool SetPartsJointer(const Ref<GameObject>& jointerParent);
  void SleepAttach() { ShowContent(false); }
  void WakeupAttach() { ShowContent(true); }

 private:
  void ShowContent(bool isShown);

  Ref<GameObject> m_PartsJointer;
};

}  // namespace tunora
