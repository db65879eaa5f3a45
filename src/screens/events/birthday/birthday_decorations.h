#pragma once

#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite.h"
#include "scenes/widgets/animation_relays.h"

namespace engine {
class HorizontalLayout;
class Image;
}  // namespace engine

namespace tunora {

/// Its value is the number of presents that the page shows.
enum class BirthdayType { FIRST = 1, NORMAL, STORY };

/// How a school wraps its presents.
struct RibbonSeal {
  Shared<Sprite> m_Ribbon1;
  Shared<Sprite> m_Ribbon2;
  Shared<Sprite> m_Seal;
  /// For the seal's particles: none, or the least and the greatest.
  std::vector<Gradient> m_Gradiations;
  RECORD_FIELDS(m_Ribbon1, m_Ribbon2, m_Seal, m_Gradiations)
};

struct RibbonAndSeal {
  /// A value of SchoolMasterDTO::SchoolList.
  int m_SchoolType = 0;
  RibbonSeal m_RibbonSeal;
  RECORD_FIELDS(m_SchoolType, m_RibbonSeal)
};

/// A row of presents with plus signs between them.
class GorgeousPresent : public Component {
  COMPONENT(GorgeousPresent, Component);

 public:
  void SetUp(BirthdayType type);
  /// Whether the text about the birthday story goes with this row.
  bool TextFlag() const { return m_textFlag; }

 private:
  void SetUpIcon(int index);

  Ref<GameObject> m_PresentIcon;
  Ref<GameObject> m_PlusIcon;
  Ref<HorizontalLayout> m_layout;
  std::vector<Shared<Sprite>> m_IconSprite;
  std::vector<Vec3> m_IconPosition;
  bool m_textFlag = false;
};

/// Ties ribbons across the page, lengthwise and sideways.
class RibbonAnimation : public AnimationCallback {
  COMPONENT(RibbonAnimation, AnimationCallback);

 public:
  void SetRibbonImage(const RibbonSeal& ribbonSeal);
  void ShowWhiteRibbon(bool isShow);

 private:
  bool HasRibbons() const { return !m_LengthRibbons.empty() && !m_SideRibbons.empty(); }

  // Each holds the school's two ribbons and then the white one.
  std::vector<Ref<Image>> m_LengthRibbons;
  std::vector<Ref<Image>> m_SideRibbons;
};

}  // namespace tunora
