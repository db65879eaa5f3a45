/*
 * Builds a row of presents from cloned templates and dresses ribbon images in a school's sprites.
 * SetUp adds clones without clearing earlier ones, so a second call would lengthen the row.
 */
#include "screens/events/birthday/birthday_decorations.h"

#include "engine/graphics/image.h"
#include "engine/widgets/layout_group.h"

namespace tunora {
namespace {

/// The layout's spacing under a story's text, in pixels.
constexpr float STORY_SPASE = -10;

}  // namespace

DESCRIBE(GorgeousPresent) { REQUIRED_FIELDS(m_PresentIcon, m_PlusIcon, m_layout, m_IconSprite, m_IconPosition); }

void GorgeousPresent::SetUp(BirthdayType type) {
  m_textFlag = type == BirthdayType::STORY;
  if (m_textFlag) m_layout->SetSpacing(STORY_SPASE);
  // STORY has the value 3, so it gives three presents and two plus signs: index 0 gets no plus
  // before it.
  for (int index = 0; index < static_cast<int>(type); ++index) {
    if (index > 0) Clone(m_PlusIcon, GetObject())->SetActive(true);
    SetUpIcon(index);
  }
}

void GorgeousPresent::SetUpIcon(int index) {
  const auto present = Clone(m_PresentIcon, GetObject());
  const auto icon = present->Find("icon");
  icon->GetComponent<Image>()->SetSprite(m_IconSprite.at(index));
  // The offset adds to the position from the template, so a zero entry leaves the icon where the
  // template has it.
  icon->GetTransform().SetLocalPosition(icon->GetTransform().LocalPosition() + m_IconPosition.at(index));
  present->SetActive(true);
}

DESCRIBE(RibbonAnimation) { FIELDS(m_LengthRibbons, m_SideRibbons); }

void RibbonAnimation::SetRibbonImage(const RibbonSeal& ribbonSeal) {
  if (!HasRibbons()) return;
  for (const auto* ribbons : {&m_LengthRibbons, &m_SideRibbons}) {
    ribbons->at(0)->SetSprite(ribbonSeal.m_Ribbon1);
    ribbons->at(1)->SetSprite(ribbonSeal.m_Ribbon2);
  }
}

void RibbonAnimation::ShowWhiteRibbon(bool isShow) {
  if (!HasRibbons()) return;
  m_LengthRibbons.at(2)->SetEnabled(isShow);
  m_SideRibbons.at(2)->SetEnabled(isShow);
}

}  // namespace tunora
