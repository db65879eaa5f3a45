#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/particle_system.h"
#include "engine/text/text.h"
#include "scenes/view/base_view.h"

namespace tunora {

class GachaOmakeDTO;
class UIIconBuilder;

/// How fast the widgets of the gacha's top page fade, in seconds.
struct GachaGlobalSetting {
  static constexpr float TOP_UI_FADEIN_SPEED = 0.25f;
  static constexpr float TOP_UI_FADEOUT_SPEED = 0.25f;
};

/// One ball of the draw animation, in the colour of the best card that it brings.
class GachaTennisBall : public Component {
  COMPONENT(GachaTennisBall, Component);

 public:
  enum class BALL_COLOR { NORMAL = 1, SILVER, GOLD };

  /// The sound callback gets the effect's number.
  void ChangeColor(bool playParticle, BALL_COLOR color, const Action<int>& playSECallback);
  void ResetColor() { ChangeColor(false, BALL_COLOR::NORMAL, {}); }
  static void PlayChildrenParticle(const Ref<GameObject>& parent);
  BALL_COLOR CurrentBallColor() const { return m_currentBallColor; }

 private:
  void ShowOnly(const Ref<GameObject>& shown);

  BALL_COLOR m_currentBallColor = BALL_COLOR::NORMAL;
  Ref<GameObject> m_normal;
  Ref<GameObject> m_silver;
  Ref<GameObject> m_gold;
  Ref<GameObject> m_2ndNormalEffect;
  Ref<GameObject> m_2ndSilverEffect;
  Ref<GameObject> m_2ndGoldEffect;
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
