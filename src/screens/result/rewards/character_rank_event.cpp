/*
 * Fills the two views of a character-rank event on a result page: a panel with the gifts gained
 * and the totals, and a dialog listing the rewards reached. The panel is set up once with its
 * starting numbers, and its update methods can then be called repeatedly to roll them. The dialog
 * builds its rows anew at each setup and adjusts its layout to whether there is a title picture.
 */
#include "screens/result/rewards/character_rank_event.h"

#include "engine/format/format.h"
#include "engine/graphics/texture.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/reward/reward_dto.h"
#include "screens/result/common/result_page.h"

namespace tunora {

DESCRIBE(ResultEventRewardInfo) {
  REQUIRED_FIELDS(m_spUnitWord, m_rewardNumberText, m_spNumberText, m_gainTotalNumberText, m_gainTotalUnitText,
                  m_totalNumberText, m_totalUnitText, m_iconImage, m_gainIcon, m_gainTotalIcon, m_frameImage);
}

void ResultEventRewardInfo::Setup(int rewardNum, float rewardRate, int gainTotalNum, int totalNum,
                                  const Shared<EventDetailMasterDTO>& eventDetail, const EventMasterDTO& eventMaster) {
  // Set before the numbers, because UpdateRewardNumber appends it. Without event details the unit
  // is empty.
  m_unitWord = eventDetail ? eventDetail->ItemUnitName() : "";
  // Only a rate above zero gets a plus sign: 1.5 reads +1.5 and 0 reads 0, each followed by the
  // unit word.
  m_spNumberText->SetText(Format(rewardRate > 0 ? "+{0:#0.##}" : "{0:#0.##}", rewardRate) + m_spUnitWord);
  m_gainTotalUnitText->SetText(m_unitWord);
  m_totalUnitText->SetText(m_unitWord);
  UpdateRewardNumber(rewardNum);
  UpdateGainTotalNumber(gainTotalNum);
  UpdateTotalNumber(totalNum);

  const auto binder = AssetsBinder();
  m_iconImage->SetTexture(binder->LoadAsset<Texture>(eventMaster.ResultEventIconTextureName()));
  m_frameImage->SetSprite(binder->LoadAsset<Sprite>(eventMaster.ResultEventFrameTextureName()));
  const auto gift = binder->LoadAsset<Texture>(eventMaster.IconGiftTextureName());
  m_gainIcon->SetTexture(gift);
  m_gainTotalIcon->SetTexture(gift);
}

// Carries its unit in the same text, while the two totals have separate unit texts that Setup
// fills once.
void ResultEventRewardInfo::UpdateRewardNumber(int number) {
  m_rewardNumberText->SetText(GroupedNumber(number) + m_unitWord);
}

void ResultEventRewardInfo::UpdateGainTotalNumber(int number) { m_gainTotalNumberText->SetText(GroupedNumber(number)); }

void ResultEventRewardInfo::UpdateTotalNumber(int number) { m_totalNumberText->SetText(GroupedNumber(number)); }

DESCRIBE(CharacterRankEventRewardDialogItem) { FIELDS(m_achievementPointWard1, m_achievementPointWard2); }

void CharacterRankEventRewardDialogItem::Setup(int point, const Shared<RewardDTO>& reward,
                                               const Ref<UIIconBuilder>& iconBuilder) {
  // With the words "At " and "pt", a point of 500 reads "At 500 pt".
  Super::Setup(Format("{0}{1} {2}", m_achievementPointWard1, point, m_achievementPointWard2), reward, iconBuilder, "");
}

DESCRIBE(CharacterRankEventRewardDialog) { REQUIRED_FIELDS(m_content, m_dialogItem, m_ScrollRect, m_titleImage); }

void CharacterRankEventRewardDialog::Setup(const std::vector<Shared<EventPointRewardMasterDTO>>& pointRewards,
                                           const std::vector<Shared<RepeatRewardDTO>>& repeatRewards,
                                           const std::string& titleImagePath, const Ref<UIIconBuilder>& iconBuilder) {
  m_titleImage->SetActive(!titleImagePath.empty());
  if (!titleImagePath.empty()) m_titleImage->SetSprite(AssetsBinder()->LoadAsset<Sprite>(titleImagePath));
  // Without the picture the list moves up into its place.
  Transform& list = m_ScrollRect->GetTransform();
  // Remembered at the first setup only. Once a setup without a picture has moved the top to 0,
  // reading it again would lose the place that the layout gave it.
  if (!m_listTop) m_listTop = list.OffsetMax().y;
  list.SetOffsets(list.OffsetMin(), {list.OffsetMax().x, titleImagePath.empty() ? 0 : *m_listTop});
  // Clears the rows of an earlier setup, which would otherwise stay above the new ones.
  m_content->DestroyChildren();
  for (const auto& master : pointRewards) {
    Clone(m_dialogItem, m_content)->Setup(master->ReachPoint(), master->Reward(), iconBuilder);
  }
  // A repeat reward is itself the reward and carries its own point, unlike a point reward, whose
  // master holds both.
  for (const auto& reward : repeatRewards) Clone(m_dialogItem, m_content)->Setup(reward->Point(), reward, iconBuilder);
  HoldListAtTop(m_ScrollRect);
}

}  // namespace tunora
