/*
 * Runs the step where the player chooses how many of one gift to give to a character, with a live
 * preview of the figure and of the rank the gift would bring. Initialize and SetGift must come
 * before Setup, which fills the view and starts the count at 1. The plus and minus handlers then
 * move the count and pass the new total to the rank preview. Present hands the item code and the
 * count to the give callback, and End shows the result from the rewards and removes the preview
 * figure.
 */
#include "screens/room/characters/gifts/camp_gift_check.h"

#include "screens/room/characters/gifts/camp_gift_content.h"
#include "screens/room/characters/gifts/camp_gift_rank_preview.h"
#include "screens/room/characters/gifts/camp_gift_result.h"

#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/widgets/long_press_button.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/character/character_rank_reward_dto.h"
#include "records/item/item_dto.h"
#include "records/item/item_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/room/characters/camp_characters.h"
#include "screens/room/world/figures/camp_chibi_chara.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"
#include "screens/room/world/figures/camp_chibi_chara_rank_popup.h"
#include "server/master/master_proxy.h"

namespace tunora {

using LocalizationManager::GetText;
namespace {

constexpr int COUNT_SE = 100001;
constexpr float PREVIEW_SCALE = 0.7f;  // a factor

}  // namespace

// ---- The count

DESCRIBE(CampGiftCheck) {
  REQUIRED_FIELDS(m_ChibiCharaNode, m_GiftCheckLabel, m_GiftItemIcon, m_GiftItemName, m_GiftUseNum, m_DisablePlus,
                  m_DisableMinus, m_GiftPossessionNum, m_Rank, m_CampResult, m_PlusButton, m_MinusButton, m_GiveButton);
  ACTIONS(UseNumPlus, UseNumMinus, Present);
}

void CampGiftCheck::Initialize(CampGiftPages pages, MasterProxy* masters, CampGiftFigures figures) {
  m_pages = std::move(pages);
  m_Rank->Initialize(masters);
  m_figures = std::move(figures);
}

void CampGiftCheck::SetGift(Ref<CampGiftContent> row, Shared<ItemDTO> item) {
  m_GiftContent = std::move(row);
  m_ItemDTO = std::move(item);
}

int CampGiftCheck::BeforeRank() const { return m_Rank->BeforeRank(); }
int CampGiftCheck::AfterRank() const { return m_Rank->AfterRank(); }

// Without a character or a gift it returns before touching anything, so the previous content
// stays. A missing figure only leaves the preview empty; the texts, count and rank are still set.
void CampGiftCheck::Setup(const Ref<CampChibiChara>& figure, const Shared<CharacterDTO>& character) {
  if (!character || !m_ItemDTO) return;
  m_CurrentDTO = character->CharacterMaster();
  if (m_DisplayChibiChara) m_DisplayChibiChara->Owner().Destroy();
  m_DisplayChibiChara = nullptr;
  if (figure && figure->ChibiCharaBaseData()) {
    // The preview is a copy, so the layer, sorting, scale and animation set below do not alter the
    // room's own figure.
    m_DisplayChibiChara = Clone(figure->ChibiCharaBaseData(), m_ChibiCharaNode);
    GameObject& preview = m_DisplayChibiChara->Owner();
    preview.SetLayerRecursively(m_ChibiCharaNode->Layer());
    CampCharacters::SetSortingOrder(m_DisplayChibiChara->GetObject(), m_LayerName, 1);
    preview.GetTransform().SetLocalPosition(Vec3(0, 0, -4));
    preview.GetTransform().SetLocalScale(PREVIEW_SCALE);
    preview.SetActive(true);
    m_DisplayChibiChara->PlayAnimation("IDLE_0001_LOOP");
  }
  const std::string itemName = m_ItemDTO->ItemMaster() ? m_ItemDTO->ItemMaster()->Name() : "";
  m_GiftCheckLabel->SetText(GetText("camp_gift_check/assign_gift", itemName, m_CurrentDTO ? m_CurrentDTO->Name() : ""));
  m_GiftItemName->SetText(itemName);
  m_UseNum = 1;
  WriteUseNum();
  m_GiftItemIcon->DestroyChildren();
  if (const auto& icons = m_pages.icons; icons && m_ItemDTO->ItemMaster())
    icons->CreateItem(m_GiftItemIcon, m_ItemDTO->ItemMaster(), UIIconBuilder::NO_COUNT, SizeType::SIZE_L);

  // The row's count takes precedence over the item's quantity; it is the upper limit for the plus
  // button.
  m_PossessionNum = m_GiftContent ? m_GiftContent->PossesionNum() : m_ItemDTO->Quantity();
  m_GiftPossessionNum->SetText("x" + std::to_string(m_PossessionNum));
  // With one gift owned, both masks are on from the start, since 1 >= 1 and 1 < 2.
  m_DisablePlus->SetActive(m_UseNum >= m_PossessionNum);
  m_DisableMinus->SetActive(m_UseNum < 2);

  // The rank view needs the character before UpdateRankInfo gives it the gain of the first gift.
  m_Rank->Setup(*character);
  UpdateRankInfo();
}

void CampGiftCheck::WriteUseNum() { m_GiftUseNum->SetText(std::to_string(m_UseNum)); }

void CampGiftCheck::UpdateRankInfo() {
  const int effect = m_ItemDTO && m_ItemDTO->ItemMaster() ? m_ItemDTO->ItemMaster()->EffectValue() : 0;
  // Passes the gain of the whole count, not of the last step: an effect of 50 with 3 gifts gives
  // 150.
  m_Rank->Gain(effect * m_UseNum);
}

void CampGiftCheck::UseNumPlus() {
  // At the rank cap the count stays as it is, however many gifts are left.
  if (m_Rank->IsAtCap()) {
    m_DisablePlus->SetActive(true);
    return;
  }
  ++m_UseNum;
  // Sounds only while the button repeats. The mask is tested before it is updated below, so the
  // step that reaches the limit still sounds and later repeats are silent.
  if (m_PlusButton->IsRepeating() && !m_DisablePlus->IsActiveSelf()) PlaySe(COUNT_SE);
  // With 3 owned, going from 2 to 3 turns the mask on, and a further step to 4 is set back to 3.
  if (m_UseNum >= m_PossessionNum) {
    m_UseNum = m_PossessionNum;
    m_DisablePlus->SetActive(true);
  }
  WriteUseNum();
  m_DisableMinus->SetActive(false);
  UpdateRankInfo();
}

void CampGiftCheck::UseNumMinus() {
  --m_UseNum;
  if (m_MinusButton->IsRepeating() && !m_DisableMinus->IsActiveSelf()) PlaySe(COUNT_SE);
  if (m_UseNum <= 1) {
    m_UseNum = 1;
    m_DisableMinus->SetActive(true);
  }
  WriteUseNum();
  m_DisablePlus->SetActive(false);
  UpdateRankInfo();
}

void CampGiftCheck::LongTapEnd() {
  m_PlusButton->PressUp();
  m_MinusButton->PressUp();
}

void CampGiftCheck::Present() {
  // The flag lets a second press through neither to the callback nor to the loading view. It also
  // tells End that a gift was given.
  if (m_IsPresented || !m_figures.give || !m_ItemDTO) return;
  m_IsPresented = true;
  LongTapEnd();
  m_PresentLoading = HoldLoadingView();
  m_figures.give(m_ItemDTO->MasterCode(), m_UseNum);
}

void CampGiftCheck::End() {
  LongTapEnd();
  // The result opens only if a gift was presented and rewards exist; its ranks are those of the
  // preview.
  const Shared<CharacterRankupRewardsDTO> rewards = m_figures.rewards ? m_figures.rewards() : nullptr;
  if (rewards && m_IsPresented)
    m_CampResult->Setup(m_CurrentDTO, BeforeRank(), AfterRank(), rewards->m_RankUpRewardContents,
                        rewards->m_SituationRewardContents);
  if (m_DisplayChibiChara) m_DisplayChibiChara->Owner().Destroy();
  m_DisplayChibiChara = nullptr;
}

}  // namespace tunora
