#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace tunora {

class CardDTO;
class SceneCardThumbnail;
class UIIconBuilder;

/// The trained card's values in the training page's side panel.
class TrainingCard : public BaseView {
  COMPONENT(TrainingCard, BaseView);

 public:
  void Setup(const Shared<CardDTO>& card, bool isShowBalloon, const Ref<UIIconBuilder>& iconBuilder);
  void UpdateIcon(const Shared<CardDTO>& card, const Ref<UIIconBuilder>& iconBuilder);
  void UpdateCard(const CardDTO& card);
  /// Makes the thumbnail of the picture that the card shows, unless it exists, and waits until it does.
  Task UpdateIconCo(Shared<CardDTO> card, Ref<UIIconBuilder> iconBuilder);

 private:
  Ref<Text> m_name;
  Ref<Text> m_level;
  Ref<Text> m_maxLevel;
  Ref<Text> m_professionalPoint;
  Ref<Text> m_limitBreak;
  Ref<Text> m_parameterA;
  Ref<Text> m_parameterB;
  Ref<Text> m_parameterC;
  Ref<Text> m_tension;
  Ref<Text> m_luck;
  Ref<GameObject> m_icon;
  Ref<GameObject> m_Balloon;
  Ref<SceneCardThumbnail> m_cardNormal;
  Ref<SceneCardThumbnail> m_cardAwake;
};

/// The awakening: the card's two pictures, 5 s of animation, then a tap to go on.
class TrainingEvolution : public BaseView {
  COMPONENT(TrainingEvolution, BaseView);

 public:
  static constexpr double PLAY_SECONDS = 5;

  void Setup(const Shared<CardDTO>& card, Action<> playedCallback, Action<> finishedCallback);
  void OnClick();
  bool IsPlayEnd() const { return m_isPlayEnd; }

 private:
  Task LoadImage(Shared<CardDTO> card);

  Ref<GameObject> m_trainingEvolution;
  Ref<RawImage> m_beforeImage;
  Ref<RawImage> m_afterEImage;
  bool m_isPlayEnd = false;
  Action<> m_finishedCallback;
  Action<> m_playedCallback;
};

}  // namespace tunora
