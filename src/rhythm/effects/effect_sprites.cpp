/*
 * Plays short sprite effects and builds larger ones from shared prefabs. The three tap components
 * differ only in the scale and fade-in time they give to Swell, a task that runs the object's
 * whole life and destroys it at the end. TapEffect puts its prefabs under a given object.
 * EffectTrigger builds its effects on creation, then replaces sprites in them by node name, and
 * logs what is missing instead of stopping.
 */
#include "rhythm/effects/effect_sprites.h"

#include "engine/animation/tweens.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite_renderer.h"
#include "foundation/logging/debug.h"

namespace tunora {
namespace {

constexpr float SWELL_SECONDS = 0.2f;
constexpr float LIFE_SECONDS = 0.25f;
constexpr float FADE_IN_SECONDS = 0.1f;
/// The scale that a tap's sprite swells to from 1, without a unit.
constexpr float SWOLLEN = 32;

// The scaling is not awaited, so it runs beside the fades. A fade-in of 0.1 s leaves 0.25 - 0.1 =
// 0.15 s for the fade-out, so the life is 0.25 s with or without it and outlasts the 0.2 s of
// scaling. A fade-in must stay shorter than the life.
Task Swell(Ref<GameObject> object, float scale, float fadeInSeconds) {
  const Ref<SpriteRenderer> sprite = object->GetComponent<SpriteRenderer>();
  object->GetTransform().SetLocalScale(1);
  Tweens::Scale(object->GetTransform(), scale, SWELL_SECONDS);
  if (fadeInSeconds > 0) co_await Tweens::Fade(sprite, 1, fadeInSeconds);
  co_await Tweens::Fade(sprite, 0, LIFE_SECONDS - fadeInSeconds);
  object->Destroy();
}

}  // namespace

DESCRIBE(MusicalTapNormal) {}

void MusicalTapNormal::OnStart() { StartTask(Swell(GetObject(), SWOLLEN, 0)); }

DESCRIBE(MusicalTapStar) {}

void MusicalTapStar::OnStart() { StartTask(Swell(GetObject(), SWOLLEN, FADE_IN_SECONDS)); }

DESCRIBE(MusicalTapSSS) {}

void MusicalTapSSS::OnStart() { StartTask(Swell(GetObject(), 2 * SWOLLEN, FADE_IN_SECONDS)); }

DESCRIBE(TapEffect) {
  FIELDS(m_effects);
  ACTIONS(PlayHere);
}

void TapEffect::Play(const Ref<GameObject>& target) const {
  for (const Shared<Prefab>& effect : m_effects) Instantiate(effect, target)->GetTransform().SetLocalPosition(Vec3(0));
}

DESCRIBE(EffectTrigger) { FIELDS(m_effect, m_sprite, m_changeSpriteNode, m_effectNode, m_spriteNodes); }

void EffectTrigger::OnCreate() {
  // The single effect takes precedence: when it is set, m_effect and m_sprite are ignored.
  if (m_effectNode) {
    const Ref<GameObject> effect = Instantiate(m_effectNode, GetObject());
    if (m_spriteNodes.empty()) Debug::LogError("[spriteNode is Null] or [spriteNodes is Empty]");
    for (const SpriteNode& node : m_spriteNodes) Swap(*effect, node);
    return;
  }
  for (int i = 0; i < std::ssize(m_effect); ++i) {
    // An empty entry is logged and the later ones are still built.
    if (!m_effect[i]) {
      Debug::LogErrorFormat("Effect[{0}] is Null / Object Name : {1}", i, Owner().Name());
      continue;
    }
    const Ref<GameObject> effect = Instantiate(m_effect[i], GetObject());
    // By name: the trigger's layout names the node of whichever effect it plays.
    if (m_sprite && effect->FindDeep(m_changeSpriteNode)) Swap(*effect, {m_changeSpriteNode, m_sprite});
  }
}

void EffectTrigger::Swap(const GameObject& effect, const SpriteNode& node) {
  if (node.changeSpriteNode.empty() || !node.changeSprite) {
    return Debug::LogError("[ChangeSpriteNode's Name is Null or Empty] or [ChangeSprite is Null]");
  }
  // By name, as the trigger's layout gives it.
  const Ref<GameObject> object = effect.FindDeep(node.changeSpriteNode);
  if (!object) return Debug::LogErrorFormat("{0} is not found!", node.changeSpriteNode);
  const Ref<SpriteRenderer> renderer = object->GetComponent<SpriteRenderer>();
  if (!renderer) return Debug::LogErrorFormat("{0} is not attach SpriteRenderer Component", object->Name());
  renderer->SetSprite(node.changeSprite);
}

}  // namespace tunora
