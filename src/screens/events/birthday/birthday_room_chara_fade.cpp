/*
 * Gathers the sprite renderers under a character once, so sprites added after SetUp keep their own
 * colour when SetColor paints the rest.
 */
#include "screens/events/birthday/birthday_room_chara_fade.h"

#include "engine/graphics/sprite_renderer.h"

namespace tunora {

DESCRIBE(BirthdayRoomCharaFade) {}

void BirthdayRoomCharaFade::SetUp(const Ref<GameObject>& parent) {
  for (const Ref<SpriteRenderer>& render : parent->GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive)) {
    // The search covers the parent too.
    if (&render->Owner() != parent.Get()) m_Renders.push_back(render);
  }
}

void BirthdayRoomCharaFade::SetColor(Color color) {
  for (const Ref<SpriteRenderer>& render : m_Renders) {
    if (render) render->SetColor(color);
  }
}

}  // namespace tunora
