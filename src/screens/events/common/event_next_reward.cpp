/*
 * Fills the balloon by the first case that applies: a next point reward, then a repeat reward,
 * then everything achieved. The first case has its icon built from the reward, while the lottery
 * and the completed state use a fixed sprite.
 */
#include "screens/events/common/event_next_reward.h"

#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_repeat_master_dto.h"
#include "records/reward/reward_dto.h"
#include "scenes/icons/ui_icon_builder.h"

namespace tunora {

void EventNextRewardWidgets::Show(const Shared<EventPointRewardMasterDTO>& next,
                                  const Shared<EventRepeatMasterDTO>& repeat, int point,
                                  const Ref<UIIconBuilder>& builder) const {
  // An earlier call may have hidden it in the completed case.
  balloon->SetActive(true);
  if (next) {
    // With a reward at 500 points and 320 reached, this shows 180.
    remainingPoint->SetText(std::to_string(next->ReachPoint() - point));
    // The extra reward takes precedence; without it, Reward() must be set, as it is dereferenced
    // next.
    const Shared<RewardDTO>& reward = next->ExReward() ? next->ExReward() : next->Reward();
    rewardName->SetText(reward->Name());
    builder->CreateIcon(itemIcon, reward, UIIconBuilder::NO_COUNT);
    return;
  }
  if (repeat) {
    remainingPoint->SetText(std::to_string(repeat->GetRemainPoint(point)));
    if (repeat->RewardRepeat() == EventRepeatMasterDTO::RewardRepeatType::LOTTERY) {
      rewardName->SetText(LocalizationManager::GetText("event_page/lottery_repeat_reward"));
      ShowFixedIcon(ItemIconSprite::LOTTERY);
    }
    return;
  }
  balloon->SetActive(false);
  rewardName->SetText(LocalizationManager::GetText("common/reward_achievement"));
  ShowFixedIcon(ItemIconSprite::COMPLETE);
}

void EventNextRewardWidgets::ShowFixedIcon(ItemIconSprite sprite) const {
  const Ref<Image> image = itemIcon->GetComponent<Image>();
  // The enum value is the index, so `sprites` must be set and follow the enum's order; at() throws
  // if the list is too short.
  image->SetSprite(sprites->at(static_cast<size_t>(sprite)));
  image->SetNativeSize();
  image->SetEnabled(true);
}

}  // namespace tunora
