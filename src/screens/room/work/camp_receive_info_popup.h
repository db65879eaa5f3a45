#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class RawImage;
class Text;
class Texture;
}  // namespace engine

namespace tunora {

/// Beside the list of what one object has just yielded: the event points that the player now has, in all and to use.
class CampReceiveInfoPopup : public BaseView {
  COMPONENT(CampReceiveInfoPopup, BaseView);

 public:
  /// The icons show the event's gift picture; without one they keep their own.
  void Initialize(const Shared<engine::Texture>& texture);
  void Setup(int64_t total, int64_t fund);

 private:
  Ref<engine::Text> m_TotalLabel;
  Ref<engine::Text> m_FundLabel;
  Ref<engine::RawImage> m_TotalIcon;
  Ref<engine::RawImage> m_FundIcon;
};

}  // namespace tunora
