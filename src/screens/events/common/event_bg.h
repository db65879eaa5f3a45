#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Animator;
class Image;
class Sprite;
}  // namespace engine

namespace tunora {

/// Gives the picture its own size, scaled up in proportion until it covers its parent, as a backdrop does on a screen
/// of another shape than the picture's.
void CoverParent(Image& picture);

/// An event's picture behind a whole screen, which fades in and out: event_bg.layout.yaml.
class EventBg : public BaseView {
  COMPONENT(EventBg, BaseView);

 public:
  void Setup(Shared<Sprite> sprite);
  void FadeIn();
  /// Bind the callback.
  void FadeOut(Action<> callback);
  /// Raised by the end of each clip.
  void PlayEnd();

 private:
  Ref<Image> m_Image;
  Ref<Animator> m_Animator;
  Action<> m_PlayEndCallBack;
};

}  // namespace tunora
