#pragma once

#include "rhythm/hud/digits.h"

namespace tunora {

/// One digit, on its object's image.
class EffectNumber : public Component {
  COMPONENT(EffectNumber, Component);

 public:
  void Set(int digit) { GetComponent<Image>()->SetSprite(m_images.at(digit)); }

 private:
  DigitSprites m_images;
};

/// A number without leading zeros. Its children are the digits, the units first.
class EffectNumbers : public Component {
  COMPONENT(EffectNumbers, Component);

 public:
  void Set(int value);
};

/// The leading zeros that go with an EffectNumbers.
class EffectGrayNumbers : public Component {
  COMPONENT(EffectGrayNumbers, Component);

 public:
  void Set(int value);
  void SetVisible(bool isVisible);
};

}  // namespace tunora
