#pragma once

#include "engine/core/component.h"

namespace tunora {

/// Up to four points of a star, or a whole one for five.
class StarUnit : public Component {
  COMPONENT(StarUnit, Component);

 public:
  static constexpr int FULL = 5;

  void SetValue(int value);
  void Reset();

 private:
  std::vector<Ref<GameObject>> m_images;
};

/// A song's level as a row of stars, each worth five. In a layout: kit/stars.
class Stars : public Component {
  COMPONENT(Stars, Component);

 public:
  void SetValue(int value);
  int Gap() const { return m_Gap; }
  void SetGap(int gap) { m_Gap = gap; }

 private:
  Ref<StarUnit> m_StarUnitPrefab;
  int m_Gap = -2;
};

}  // namespace tunora
