#include "rhythm/stage/musical_stage.h"

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/platform/screen.h"
#include "rhythm/effects/musical_special_blow.h"
#include "rhythm/play/musical.h"
#include "rhythm/stage/card_param.h"
#include "rhythm/stage/stage_canvas.h"
#include "rhythm/stage/stage_figures.h"

namespace tunora {
namespace {

constexpr Vec2 IN_VIEW{0, 0};
constexpr Vec2 OUT_OF_VIEW{10, 0};

const MusicalParam& Param() { return *Musical::SI()->Param(); }

void SetSprite(const Ref<GameObject>& node, const Shared<Sprite>& sprite) {
  if (const Ref<SpriteRenderer> renderer = node ? node->GetComponent<SpriteRenderer>() : nullptr) {
    renderer->SetSprite(sprite);
  }
}

/// A court is laid out for a 16:9 screen. On a squarer one it is drawn smaller, so that the figures at its sides stay
/// in view, and its picture as large as before, so that it still fills the screen. On a screen wider than its picture,
/// the picture alone grows until it reaches both sides.
void FitCourtToScreen(GameObject& court, const Ref<SpriteRenderer>& renderer) {
  /// Of a width over a height.
  constexpr float LAID_OUT_FOR = 16.f / 9;  // width over height
  /// In pixels.
  constexpr float COURT_HEIGHT = 720;
  const float aspect = Screen::Size().x / Screen::Size().y;
  const float fit = std::min(1.f, aspect / LAID_OUT_FOR);
  // The picture itself, since a scene may animate the scale of its parent.
  if (fit < 1) {
    court.GetTransform().SetLocalScale(court.GetTransform().LocalScale() * fit);
    if (renderer) renderer->GetTransform().SetLocalScale(renderer->GetTransform().LocalScale() / fit);
    return;
  }
  if (!renderer || !renderer->Sprite()) return;
  Transform& transform = renderer->GetTransform();
  const Rect bounds = renderer->LocalBounds();
  const float halfWidth = COURT_HEIGHT * aspect / 2;
  const float x = transform.LocalPosition().x;
  const float scale = transform.LocalScale().x;
  const float left = -bounds.min.x * scale;
  const float right = bounds.Max().x * scale;
  if (left <= 0 || right <= 0) return;
  const float grow = std::max((halfWidth + x) / left, (halfWidth - x) / right);
  if (grow > 1) transform.SetLocalScale(transform.LocalScale() * grow);
}

}  // namespace

DESCRIBE(MusicalCourt) { REQUIRED_FIELDS(m_picture); }

DESCRIBE(MusicalStage) {
  REQUIRED_FIELDS(m_stageNode, m_specialBlow, m_simpleBackEffectVsPref, m_simpleBackEffectGalleryPref, m_shadowPref);
}

void MusicalStage::ShowStage() { m_stageNode->GetTransform().SetLocalPosition(IN_VIEW); }

void MusicalStage::HideStage() { m_stageNode->GetTransform().SetLocalPosition(OUT_OF_VIEW); }

void MusicalStage::ChangeStage(const std::string& effectId, float startTime) {
  if (!Param().GameSetting().ShouldShowNormalEffect()) return ChangeSimpleStage(effectId);
  const Shared<Prefab> scene = Param().GetNormalEffect(effectId);
  if (!scene) return;
  ReplaceStage(scene, effectId);
  StageFigures::AttachCharacters(*m_stage, ChibiCharaType::Normal, startTime);
  if (const Ref<Animator> animator = m_stage->GetComponent<Animator>()) {
    animator->PlayFromSeconds(animator->StateName(), startTime);
  }
}

void MusicalStage::ChangeSimpleStage(const std::string& effectId) {
  const bool isRally = effectId.starts_with("p_") || effectId.starts_with("e_") || effectId.starts_with("vs_");
  ReplaceStage(isRally ? m_simpleBackEffectVsPref : m_simpleBackEffectGalleryPref, isRally ? "vs_" : effectId);
  if (Param().IsStavio()) return;
  for (const std::string& key : MusicalParam::GetTargetKeys(MusicalParam::TargetType::All)) {
    if (const Shared<CardParam> card = Param().GetCardParam(key))
      SetSprite(m_stage->Find(key), card->SimpleCharaSprite());
  }
}

void MusicalStage::ReplaceStage(const Shared<Prefab>& scene, const std::string& effectId) {
  if (m_stage) {
    StageFigures::ReleaseChibiChara(*m_stage);
    m_stage->SetActive(false);
    m_stage->Destroy();
  }
  m_stage = InstantiateInPlay(scene, m_stageNode);
  const Ref<MusicalCourt> court = m_stage->GetComponent<MusicalCourt>();
  const Ref<SpriteRenderer> picture = court ? court->Picture() : nullptr;
  if (picture) picture->SetSprite(Param().GetNormalBg(effectId));
  FitCourtToScreen(*m_stage, picture);
}

void MusicalStage::StavioChangeBg(const std::string& transition, const std::string& pictureName, bool isZoom) {
  const Shared<Sprite> picture = Param().GetStavioBg(pictureName);
  if (m_stavioEffect) return m_stavioEffect->PlayTransition(picture, transition, isZoom);
  // A court song has no picture changer, whatever its timeline asks for.
  if (!Param().StavioBgEffectPrefab()) return;
  m_stage = InstantiateInPlay(Param().StavioBgEffectPrefab(), m_stageNode);
  m_stavioEffect = m_stage->GetComponent<MusicalBgTransition>();
  m_stavioEffect->Init(picture, isZoom);
}

}  // namespace tunora
