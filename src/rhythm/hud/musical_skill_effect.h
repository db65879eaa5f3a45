#pragma once

#include "engine/animation/tween.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "scenes/view/base_view.h"

namespace tunora {

/// A card's skill picture and name, which slide in, hold for a second and fly off.
class MusicalSkillCutIn : public Component {
  COMPONENT(MusicalSkillCutIn, Component);

 public:
  void init(const Shared<Sprite>& picture, const std::string& name);
  void Play();
  void FadeOutCutIn();

  /// Also while it waits its turn.
  bool IsPlaying() const { return m_isPlaying; }
  void SetIsPlaying(bool isPlaying) { m_isPlaying = isPlaying; }

 private:
  void YieldToSpecialBlow();
  void Hide();

  Ref<CanvasGroup> m_cutinGroup;
  Ref<Transform> m_charaObj;
  Ref<Image> m_cardImage;
  Ref<Text> m_textBoardText;
  bool m_isPlaying = false;
  Tween m_sequence;
};

/// The board of the five cut-ins, the leader's first. Those that are due together come a second apart.
class MusicalSkillEffect : public BaseView {
  COMPONENT(MusicalSkillEffect, BaseView);

 public:
  void init(const Shared<Sprite>& picture, const std::string& name, int slot);
  /// `num` counts the supports from 0; -1 is the leader.
  Task Play(int num, std::string voiceCode, std::string voiceCue);

 private:
  std::vector<Ref<MusicalSkillCutIn>> m_cutin;
};

}  // namespace tunora
