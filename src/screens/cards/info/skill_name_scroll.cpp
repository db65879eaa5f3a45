/*
 * Plays one pass of the name's animation at a time, and only when the name does not fit its mask.
 */
#include "screens/cards/info/skill_name_scroll.h"

#include "engine/text/text.h"
#include "scenes/widgets/animation_relays.h"

namespace tunora {
namespace {

constexpr char MOVE_STATE[] = "Move";

}  // namespace

void SkillNameScroll::Update(Component& page, const std::vector<Ref<Text>>& texts, const Ref<Transform>& mask,
                             const Ref<AnimatorAction>& animation) {
  if (m_isScrolling || texts.empty()) return;
  if (texts[0]->PreferredWidth() <= mask->Size().x) return;
  // Set before the call, so that the pass's end is the last to write it.
  m_isScrolling = true;
  animation->onPlay(MOVE_STATE, Bind(&page, [this] { m_isScrolling = false; }));
}

}  // namespace tunora
