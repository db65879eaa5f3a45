#include "screens/events/common/event_bg.h"

#include "engine/animation/animator.h"
#include "engine/graphics/image.h"
#include "foundation/utils/utils.h"

namespace tunora {

DESCRIBE(EventBg) {
  REQUIRED_FIELDS(m_Image, m_Animator);
  ACTIONS(PlayEnd);
}

void EventBg::Setup(Shared<Sprite> sprite) { m_Image->SetSprite(std::move(sprite)); }

void EventBg::FadeIn() { m_Animator->Play("FadeIn"); }

void EventBg::FadeOut(Action<> callback) {
  m_PlayEndCallBack = std::move(callback);
  m_Animator->Play("FadeOut");
}

void EventBg::PlayEnd() { Utils::Call(std::exchange(m_PlayEndCallBack, {})); }

}  // namespace tunora
