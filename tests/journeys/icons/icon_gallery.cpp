/*
 * Sets up a bare scene for icon journeys: they enter it, load the packs their pictures need, then
 * hang icons on slots that all lie under one shelf.
 */
#include "tests/journeys/icons/icon_gallery.h"

#include "records/reward/reward_dto.h"
#include "server/vo/reward_vo.h"

namespace tunora::journey {

DESCRIBE(IconGallery) { REQUIRED_FIELDS(m_shelf); }

IconGallery& IconGallery::Enter(Player& player) {
  player.WaitForScene("IconGallery");
  IconGallery& gallery = *player.WaitFor("IconGallery")->GetComponent<IconGallery>();
  gallery.ShowBg();
  return gallery;
}

Ref<GameObject> IconGallery::Slot(float x, float y, const std::string& name) {
  const auto slot = GameObject::Create(name, m_shelf);
  slot->GetTransform().SetAnchors({0, 1}, {0, 1});
  // With both anchors at the top left, y grows upwards, so a distance down the screen has to be
  // negated.
  slot->GetTransform().SetAnchoredPosition({x, -y});
  return slot;
}

void IconGallery::Load(Player& player, PackPaths packs) {
  const TaskHandle task = StartTask(RequestPreload(std::move(packs)));
  player.WaitUntil("the packs", [&] { return !task.IsRunning(); });
}

Shared<RewardDTO> IconGallery::Reward(const std::string& category, const std::string& code, int quantity) {
  return MakeShared<RewardDTO>(RewardVO{category, code, quantity}, Masters());
}

}  // namespace tunora::journey
