/*
 * Swaps a background's picture by way of a fade, and fills one row of a bonus list; the two
 * widgets share nothing.
 */
#include "screens/gacha/gacha_widgets.h"

#include "engine/animation/tweens.h"
#include "records/gacha/gacha_course_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {

DESCRIBE(GachaPageBG) { REQUIRED_FIELDS(m_pageBgImage); }

void GachaPageBG::StartChangeImage(const Shared<Sprite>& sprite, float duration) {
  const Ref<Image> image = m_pageBgImage;
  // A change still running is dropped first, or its later step could put an older picture over
  // this one.
  Tweens::KillAll(image);
  Sequence sequence(image);
  sequence.Append(Tweens::Fade(image, 0, duration).OnStart([image] { image->SetColor(Color(1, 1, 1, 1)); }));
  // The sprite changes while the image is fully clear, so the swap itself is unseen. Each fade
  // takes the whole duration: 0.25 makes a change of 0.5 seconds.
  sequence.Append(Tweens::Fade(image, 1, duration).OnStart([image, sprite] {
    image->SetSprite(sprite);
    image->SetNativeSize();
  }));
}

DESCRIBE(GachaOmakeListContent) { FIELDS(m_iconParent, m_itemNameText, m_itemQuantityText); }

void GachaOmakeListContent::Setup(const GachaOmakeDTO& omake, UIIconBuilder* iconBuilder) {
  if (m_itemNameText && omake.Reward()) m_itemNameText->SetText(omake.Reward()->Name());
  if (m_itemQuantityText) m_itemQuantityText->SetText("× " + std::to_string(omake.GainQuantity()));
  if (iconBuilder && m_iconParent) iconBuilder->CreateIcon(m_iconParent->GetObject(), omake.Reward(), -1);
}

}  // namespace tunora
