#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class RawImage;
class Tween;
}  // namespace engine

namespace tunora {

class CardMasterDTO;

/// A card's full picture as a background, faded in once it has come.
class ProfileBg : public BaseView {
  COMPONENT(ProfileBg, BaseView);

 public:
  static constexpr float FADE_DURATION = 0.5F;  // seconds

  /// The callback runs once the picture has faded in.
  void Setup(const Shared<CardMasterDTO>& card, bool isAwake, Action<> callback = {});
  /// Ends once the picture has faded in.
  Task SetupSync(Shared<CardMasterDTO> card, bool isAwake);
  void FadeIn(Action<> callback = {});
  void FadeOut(Action<> callback = {});
  bool IsLoading() const { return m_IsLoading; }

 private:
  /// The picture, once it has come, faded in; `shown` runs then.
  Task Show(Shared<CardMasterDTO> card, bool isAwake, Action<> shown);
  Tween Fade(float from, float to);

  Ref<RawImage> m_BgImage;
  bool m_IsLoading = false;
};

}  // namespace tunora
