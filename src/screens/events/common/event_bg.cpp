/*
 * Shows an event's picture behind a screen and fades it with two animator clips. Setup must place
 * the sprite before its size is taken, and FadeOut keeps a callback that PlayEnd hands over once.
 */
#include "screens/events/common/event_bg.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/image.h"
#include "foundation/utils/utils.h"

namespace tunora {

DESCRIBE(EventBg) {
  REQUIRED_FIELDS(m_Image, m_Animator);
  ACTIONS(PlayEnd);
}

void CoverParent(Image& picture) {
  picture.SetNativeSize();
  Transform& place = picture.GetTransform();
  const Vec2 size = place.Size();
  const Ref<GameObject> holder = picture.Owner().Parent();
  if (!holder) return;
  const Vec2 parent = holder->GetTransform().Size();
  // The largest ratio wins, and never less than 1: a 1000x500 picture in a 1200x900 parent gets
  // max(1, 1.2, 1.8) = 1.8. The size test avoids a division by zero.
  if (size.x > 0 && size.y > 0) place.SetLocalScale(std::max({1.0F, parent.x / size.x, parent.y / size.y}));
}

void EventBg::Setup(Shared<Sprite> sprite) {
  m_Image->SetSprite(std::move(sprite));
  CoverParent(*m_Image);
}

void EventBg::FadeIn() { m_Animator->Play("FadeIn"); }

void EventBg::FadeOut(Action<> callback) {
  // Stored before the clip starts, so that its end finds the callback.
  m_PlayEndCallBack = std::move(callback);
  m_Animator->Play("FadeOut");
}

// The member is emptied before the call, so a callback runs once at most, and one that starts
// another fade does not lose the new callback.
void EventBg::PlayEnd() { Utils::Call(std::exchange(m_PlayEndCallBack, {})); }

}  // namespace tunora
