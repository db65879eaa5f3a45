#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/shared.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

namespace tunora {

class EventPointRewardMasterDTO;
class EventRepeatMasterDTO;
class UIIconBuilder;

/// The balloon of a ranked event's top page that tells what the player's points reach next: the next point reward
/// with the points still missing, after the last of those the repeat reward, and after that the mark of all achieved.
struct EventNextRewardWidgets {
  /// The entries of `sprites`.
  enum class ItemIconSprite { COMPLETE, LOTTERY };

  Ref<Text> remainingPoint;
  Ref<Text> rewardName;
  /// Holds the reward's icon, or shows one of `sprites` in its own image.
  Ref<GameObject> itemIcon;
  const std::vector<Shared<Sprite>>* sprites = nullptr;
  Ref<GameObject> balloon;

  /// A repeat reward of a kind other than the lottery changes only the points still missing.
  void Show(const Shared<EventPointRewardMasterDTO>& next, const Shared<EventRepeatMasterDTO>& repeat, int point,
            const Ref<UIIconBuilder>& builder) const;

 private:
  void ShowFixedIcon(ItemIconSprite sprite) const;
};

}  // namespace tunora
