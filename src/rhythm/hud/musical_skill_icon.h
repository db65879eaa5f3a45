#pragma once

#include "engine/graphics/image.h"

namespace tunora {

/// Shows while its slot's skill runs.
class MusicalSkillIcon : public Component {
  COMPONENT(MusicalSkillIcon, Component);

 public:
  void SetTexture(Shared<Sprite> sprite) { GetComponent<Image>()->SetSprite(std::move(sprite)); }
  /// One without a picture never shows.
  void ToggleSkillOnIcon(bool isOn) { SetActive(isOn && GetComponent<Image>()->Sprite()); }
};

/// Gives each slot's icon the picture of its skill's effect.
class MusicalSkillIconView : public Component {
  COMPONENT(MusicalSkillIconView, Component);

 protected:
  void OnStart() override;

 private:
  /// In the order of SkillEffectTypes, without Invalid.
  std::vector<Shared<Sprite>> m_skillIcons;
  std::vector<Ref<MusicalSkillIcon>> m_skillOnIconList;
};

}  // namespace tunora
