/*
 * Creates the shared menu pictures on demand and fades them, destroying each one when its fade-out
 * has played to the end.
 */
#include "scenes/header/ui_back_image.h"

#include "engine/animation/animator.h"
#include "engine/assets/prefab.h"
#include "foundation/utils/utils.h"

namespace tunora {

DESCRIBE(UIBackImageAnim) {
  REQUIRED_FIELDS(m_Animator);
  ACTIONS(PlayEnd);
}

void UIBackImageAnim::FadeIn() {
  m_PlayEndCallBack = {};  // of a fade-out that this cuts short: it would destroy the picture
  m_Animator->Play("FadeIn");
}

void UIBackImageAnim::FadeOut(Action<> callback) {
  m_Animator->Play("FadeOut");
  m_PlayEndCallBack = std::move(callback);
}

void UIBackImageAnim::PlayEnd() { Utils::CallCopy(m_PlayEndCallBack); }

DESCRIBE(UIBackImage) { REQUIRED_FIELDS(m_ParentObj); }

void UIBackImage::Create(Slot& slot, const Shared<Prefab>& prefab) {
  // No slot is reset by hand after its picture is destroyed; this test relies on such a Ref
  // counting as empty.
  if (!slot) slot = Instantiate<UIBackImageAnim>(prefab, m_ParentObj);
}

void UIBackImage::FadeIn(const Slot& slot) {
  if (slot) slot->FadeIn();
}

void UIBackImage::FadeOut(const Slot& slot) {
  // Captures the slot by value, because the callback runs after this call has returned.
  if (slot) slot->FadeOut(Bind(slot, [slot] { slot->Owner().Destroy(); }));
}

void UIBackImage::AllClear() {
  for (const Slot& slot : {m_CardMenuBg, m_StoryMenuBg, m_CharaMenuBg, m_ShopMenuBg}) {
    if (slot) slot->Owner().DestroyImmediate();
  }
}

}  // namespace tunora
