#pragma once

#include "engine/core/component.h"

namespace tunora::AppFw {

/// A background that blocks touches behind an object while that is shown, and goes when it is gone.
class BackBlockNode : public Component {
  COMPONENT(BackBlockNode, Component);

 public:
  /// Puts a new node between the object and its parent.
  static Ref<BackBlockNode> InsertBackBlockNode(const Ref<GameObject>& go);
  void Setup(Ref<GameObject> go);

 private:
  void OnUpdate() override;

  bool m_isSetup = false;
  Ref<GameObject> m_targetGo;
};

}  // namespace tunora::AppFw
