#pragma once

#include "records/play/bonus_reward_dto.h"
#include "scenes/icons/ui_icon.h"

namespace tunora {

/// Lies over a reward's icon and tells its bonus. In a layout: scenes/icons/reward_mark.
class RewardItemIconSp : public BaseView {
  COMPONENT(RewardItemIconSp, BaseView);

 public:
  /// The sprites are those of kinds A, B and C.
  void Setup(std::vector<Shared<Sprite>> sprites, const Shared<BonusRewardDTO>& reward);
  Shared<Sprite> GetSpSprite(BonusRewardDTO::SpKind kind) const;
  static std::string GetSpText(int quantity);

 private:
  Ref<Text> m_spText;
  Ref<Image> m_spImage;
  std::vector<Shared<Sprite>> m_spSprites;
};

/// The same for a bonus of the special event. In a layout: scenes/icons/reward_event_mark.
class RewardItemIconSpSpetialEvent : public BaseView {
  COMPONENT(RewardItemIconSpSpetialEvent, BaseView);

 public:
  void Setup(const Shared<Sprite>& sprite);

 private:
  Ref<Image> m_spImage;
};

}  // namespace tunora
