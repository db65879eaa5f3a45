#include "tests/journeys/routes/room_menus.h"

#include <ranges>

#include "engine/widgets/button.h"
#include "tests/journeys/rig/sight.h"

namespace tunora::journey {

std::string CoverOf(const std::string& card) {
  for (const char* cover : {"Covers/Short", "Covers/GemShort", "Covers/Locked", "Covers/SoldOut", "NoneLeft"}) {
    if (Player::Sees(card + "/" + cover)) return std::string(cover).substr(std::string(cover).rfind('/') + 1);
  }
  return "";
}

bool ButtonOn(Player& player, const std::string& path) {
  const Ref<engine::Button> button = player.WaitFor(path)->GetComponent<engine::Button>();
  return button && button->Interactable();
}

Ref<GameObject> Below(GameObject& from, const std::string& path) {
  Ref<GameObject> node(&from);
  for (const auto& name : std::views::split(path, '/'))
    node = node ? node->FindDeep(std::string_view(name.begin(), name.end())) : nullptr;
  return node;
}

bool ShownBelow(const Component& part, const std::string& path) {
  const Ref<GameObject> node = Below(part.Owner(), path);
  return node && node->IsActiveSelf();
}

}  // namespace tunora::journey
