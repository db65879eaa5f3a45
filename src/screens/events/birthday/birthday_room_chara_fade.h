#pragma once

#include "engine/core/component.h"

namespace engine {
class SpriteRenderer;
}

namespace tunora {

/// Fades all the pictures of one character of the birthday room together.
class BirthdayRoomCharaFade : public Component {
  COMPONENT(BirthdayRoomCharaFade, Component);

 public:
  /// Takes every sprite below `parent`, at any depth, but not one on `parent` itself.
  void SetUp(const Ref<GameObject>& parent);
  void SetColor(Color color);

 private:
  std::vector<Ref<SpriteRenderer>> m_Renders;
};

}  // namespace tunora
