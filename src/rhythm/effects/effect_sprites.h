#pragma once

#include "engine/assets/prefab.h"
#include "engine/graphics/sprite.h"

namespace tunora {

/// A sprite that swells, fades and destroys itself.
class MusicalTapNormal : public Component {
  COMPONENT(MusicalTapNormal, Component);

 protected:
  void OnStart() override;
};

/// The same, but it fades in first.
class MusicalTapStar : public Component {
  COMPONENT(MusicalTapStar, Component);

 protected:
  void OnStart() override;
};

/// The same, twice as large.
class MusicalTapSSS : public Component {
  COMPONENT(MusicalTapSSS, Component);

 protected:
  void OnStart() override;
};

/// Sets off its effects under an object.
class TapEffect : public Component {
  COMPONENT(TapEffect, Component);

 public:
  void Play(const Ref<GameObject>& target) const;
  /// For a clip's event.
  void PlayHere() const { Play(GetObject()); }

 private:
  std::vector<Shared<Prefab>> m_effects;
};

/// Fills its object with shared effects, some of whose sprites it swaps for its own.
class EffectTrigger : public Component {
  COMPONENT(EffectTrigger, Component);

 public:
  struct SpriteNode {
    std::string changeSpriteNode;
    Shared<Sprite> changeSprite;
    RECORD_FIELDS(changeSpriteNode, changeSprite)
  };

 protected:
  void OnCreate() override;

 private:
  static void Swap(const GameObject& effect, const SpriteNode& node);

  /// Either several effects with one sprite...
  std::vector<Shared<Prefab>> m_effect;
  Shared<Sprite> m_sprite;
  std::string m_changeSpriteNode = "CutinStr";
  /// ...or one effect with several.
  Shared<Prefab> m_effectNode;
  std::vector<SpriteNode> m_spriteNodes;
};

}  // namespace tunora
