/*
 * Fills the marks that lie over a reward's icon. RewardItemIconSp picks its sprite by the kind of
 * bonus and shows the quantity beside it; the mark for the special event is handed its sprite and
 * has no text.
 */
#include "scenes/icons/reward_marks.h"

#include "engine/format/format.h"

namespace tunora {

DESCRIBE(RewardItemIconSp) { REQUIRED_FIELDS(m_spText, m_spImage); }

void RewardItemIconSp::Setup(std::vector<Shared<Sprite>> sprites, const Shared<BonusRewardDTO>& reward) {
  // Stored first, because GetSpSprite reads from this list.
  m_spSprites = std::move(sprites);
  const Shared<Sprite> sprite = GetSpSprite(reward->GetSpKind());
  m_spImage->SetSprite(sprite);
  m_spImage->SetActive(sprite != nullptr);
  m_spText->SetText(GetSpText(reward->BonusQuantity()));
  // The text follows the sprite: a kind without one hides both.
  m_spText->SetActive(sprite != nullptr);
}

Shared<Sprite> RewardItemIconSp::GetSpSprite(BonusRewardDTO::SpKind kind) const {
  using enum BonusRewardDTO::SpKind;
  // Kinds outside A to C have no mark. Inside, A takes sprite 0 and C sprite 2, so the list needs
  // three entries, or `at` throws.
  if (kind < KindA || kind > KindC) return nullptr;
  return m_spSprites.at(static_cast<size_t>(kind) - static_cast<size_t>(KindA));
}

// The three parts serve positive, negative and zero: 5 gives "+5", -5 gives "-5" and 0 gives "0".
std::string RewardItemIconSp::GetSpText(int quantity) { return Format("{0:+##;-##;0}", quantity); }

DESCRIBE(RewardItemIconSpSpetialEvent) { REQUIRED_FIELDS(m_spImage); }

// Without a sprite the mark is left as it stands.
void RewardItemIconSpSpetialEvent::Setup(const Shared<Sprite>& sprite) {
  if (!sprite) return;
  m_spImage->SetSprite(sprite);
  m_spImage->SetActive(true);
}

}  // namespace tunora
