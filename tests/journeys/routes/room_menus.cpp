/*
 * Reads what the room's menus show by looking objects up by path, some through the player's view
 * and others straight from the object tree. A path is split at its slashes where a node is sought
 * below a given object, and that search also backs the check for an active mask.
 */
#include "tests/journeys/routes/room_menus.h"

#include <ranges>

#include "engine/graphics/raycast.h"
#include "engine/widgets/button.h"
#include "tests/journeys/rig/sight.h"

namespace tunora::journey {

std::string CoverOf(const std::string& card) {
  for (const char* cover : {"Covers/Short", "Covers/GemShort", "Covers/Locked", "Covers/SoldOut", "NoneLeft"}) {
    // The first cover seen in this order wins. "Covers/GemShort" is cut after its slash to
    // "GemShort"; "NoneLeft" has no slash, so npos + 1 wraps to 0 and the whole name is kept.
    if (Player::Sees(card + "/" + cover)) return std::string(cover).substr(std::string(cover).rfind('/') + 1);
  }
  return "";
}

bool ButtonOn(Player& player, const std::string& path) {
  const Ref<engine::Button> button = player.WaitFor(path)->GetComponent<engine::Button>();
  return button && button->Interactable();
}

std::vector<std::string> PaintedOver(const std::string& path) {
  const Ref<GameObject> object = Player::Sees(path) ? Sight::FindAll(path).front() : nullptr;
  const std::vector<Ref<GameObject>> drawn = Sight::DrawnInOrder();
  const auto at =
      std::ranges::find_if(drawn, [&](const Ref<GameObject>& each) { return object && each.Get() == object.Get(); });
  if (at == drawn.end()) return {"(not drawn)"};
  const Rect where = ScreenRectOf(object->GetTransform());
  std::vector<std::string> over;
  for (auto later = std::next(at); later != drawn.end(); ++later) {
    // The object's own children are painted after it too, but they do not count as covering it.
    if ((*later)->IsWithin(*object)) continue;
    const Rect shared = where.Intersection(ScreenRectOf((*later)->GetTransform()));
    if (shared.size.x > 0 && shared.size.y > 0) over.push_back((*later)->Name());
  }
  return over;
}

Ref<GameObject> Below(GameObject& from, const std::string& path) {
  Ref<GameObject> node(&from);
  // Once a name is not found, node stays null through the remaining names.
  for (const auto& name : std::views::split(path, '/'))
    node = node ? node->FindDeep(std::string_view(name.begin(), name.end())) : nullptr;
  return node;
}

bool ShownBelow(const Component& part, const std::string& path) {
  const Ref<GameObject> node = Below(part.Owner(), path);
  return node && node->IsActiveSelf();
}

}  // namespace tunora::journey
