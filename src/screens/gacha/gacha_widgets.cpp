#include "screens/gacha/gacha_widgets.h"

#include "engine/animation/tweens.h"
#include "presentation/audio/se.h"
#include "records/gacha/gacha_course_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {

DESCRIBE(GachaTennisBall) {
  REQUIRED_FIELDS(m_normal, m_silver, m_gold);
  FIELDS(m_2ndNormalEffect, m_2ndSilverEffect, m_2ndGoldEffect);
}

void GachaTennisBall::ShowOnly(const Ref<GameObject>& shown) {
  for (const auto& ball : {m_normal, m_silver, m_gold}) ball->SetActive(ball == shown);
}

void GachaTennisBall::PlayChildrenParticle(const Ref<GameObject>& parent) {
  if (!parent) return;
  parent->SetActive(true);
  for (const auto& particles : parent->GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
    particles->Play();
  }
}

void GachaTennisBall::ChangeColor(bool playParticle, BALL_COLOR color, const Action<int>& playSECallback) {
  m_currentBallColor = color;
  switch (color) {
    case BALL_COLOR::NORMAL: ShowOnly(m_normal); break;
    case BALL_COLOR::SILVER:
      if (playParticle) PlayChildrenParticle(m_2ndSilverEffect);
      ShowOnly(m_silver);
      if (playSECallback) playSECallback(static_cast<int>(SE::GACHA_BALL_CHANGE_COLOR_SR));
      break;
    case BALL_COLOR::GOLD:
      if (playParticle) PlayChildrenParticle(m_2ndGoldEffect);
      ShowOnly(m_gold);
      if (playSECallback) playSECallback(static_cast<int>(SE::GACHA_BALL_CHANGE_COLOR_SSR));
      break;
  }
}

DESCRIBE(GachaPageBG) { REQUIRED_FIELDS(m_pageBgImage); }

void GachaPageBG::StartChangeImage(const Shared<Sprite>& sprite, float duration) {
  const Ref<Image> image = m_pageBgImage;
  Tweens::KillAll(image);
  Sequence sequence(image);
  sequence.Append(Tweens::Fade(image, 0, duration).OnStart([image] { image->SetColor(Color(1, 1, 1, 1)); }));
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
