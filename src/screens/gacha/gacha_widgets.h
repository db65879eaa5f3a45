#pragma once

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "scenes/view/base_view.h"

namespace tunora {

class GachaOmakeDTO;
class UIIconBuilder;

/// How fast the widgets of the gacha's top page fade, in seconds.
struct GachaGlobalSetting {
  static constexpr float TOP_UI_FADEIN_SPEED = 0.25f;   // seconds
  static constexpr float TOP_UI_FADEOUT_SPEED = 0.25f;  // seconds
};

/// A background that fades out and in again with a new picture.
class GachaPageBG : public Component {
  COMPONENT(GachaPageBG, Component);

 public:
  void StartChangeImage(const Shared<Sprite>& sprite, float duration);

 private:
  Ref<Image> m_pageBgImage;
};

/// One row of the bonus items that a draw gave.
class GachaOmakeListContent : public BaseView {
  COMPONENT(GachaOmakeListContent, BaseView);

 public:
  void Setup(const GachaOmakeDTO& omake, UIIconBuilder* iconBuilder);

 private:
  Ref<Transform> m_iconParent;
  Ref<Text> m_itemNameText;
  Ref<Text> m_itemQuantityText;
};

}  // namespace tunora
