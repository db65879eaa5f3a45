/*
 * Fills and runs the rate dialog, with its featured cards, drop rates and guaranteed-slot rates on
 * three tabbed pages. Setup is a coroutine: it fills the totals and both card groups first, then
 * either loads and clones a row for each featured card or settles which tabs remain without them,
 * and at last calls Show. SelectTab is the one place that decides which page is visible. Hide
 * removes the cloned rows once the dialog has closed, while the template row stays for the next
 * opening. Each cloned row runs its own timer, which with OnUpdate replays the scroll of a title
 * too wide for its mask.
 */
#include "screens/gacha/gacha_card_info_dialog.h"

#include "foundation/localization/localization_manager.h"
#include "records/card/card_master_dto.h"
#include "records/gacha/gacha_card_details_dto.h"
#include "records/skill/leader_skill_master_dto.h"
#include "records/skill/skill_master_dto.h"
#include "records/skill/special_skill_master_dto.h"
#include "screens/cards/info/card_info_icon_settings.h"
#include "screens/gacha/gacha_event.h"
#include "screens/gacha/gacha_load_records.h"

namespace tunora {

using LocalizationManager::GetText;
using Rarity = CardMasterDTO::RarityEnum;

DESCRIBE(GachaPickupCardContent) {
  REQUIRED_FIELDS(m_chibi2DImage, m_beforeCardObj, m_beforeImage, m_afterCardObj, m_afterImage, m_noAwakeCardObj,
                  m_noAwakeImage, m_NIconImage, m_RIconImage, m_SRIconImage, m_SSRIconImage, m_cardTitleText,
                  m_playerSkillInfoText, m_specialSkillTitleText, m_specialSkillEffectText, m_skillTitleText,
                  m_skillEffectText, m_storyImage, m_costumeImage, m_chibiCostumeImage, m_voiceImage, m_playerSkillMask,
                  m_playrtSkillAnimation);
  // Both are in milliseconds; Tick divides them by 1000, so the defaults give 1.5 s before the
  // first check and 4 s between later ones.
  FIELDS(m_playrtSkillWaitTime, m_playrtSkillWaitIntervalTime);
}

void GachaPickupCardContent::Setup(const Shared<CardMasterDTO>& card, const CardInfoIconSettings& gains,
                                   const Shared<IAssetsBinder>& binder) {
  // Returns before anything is touched, so the row keeps its former texts and its timer keeps its
  // state.
  if (!card || !binder) return;
  m_cardTitleText->SetText(card->Title());
  // A card without one of the three skills leaves the matching texts as they stand on the row.
  if (const auto& leader = card->LeaderSkillMaster()) m_playerSkillInfoText->SetText(leader->Description());
  if (const auto& special = card->SpecialSkillMaster()) {
    m_specialSkillTitleText->SetText(special->Name());
    m_specialSkillEffectText->SetText(special->Description());
  }
  if (const auto& skill = card->SkillMaster()) {
    m_skillTitleText->SetText(skill->Name());
    m_skillEffectText->SetText(skill->Description());
  }
  ChangeRarityIcon(card->Rarity());
  m_costumeImage->SetActive(gains.IsGainLive2DCostume);
  m_chibiCostumeImage->SetActive(gains.IsGainChibiCostume);
  m_storyImage->SetActive(gains.IsGainStory);
  m_voiceImage->SetActive(gains.IsGainVoice);
  SetupCardImage(*card, binder);
  if (binder->HasAsset(card->Chibichara2DTextureName())) {
    LoadInto(binder, card->Chibichara2DTextureName(), m_chibi2DImage);
  } else {
    m_chibi2DImage->SetEnabled(false);
  }
  // Stopping the old timer first keeps two Tick loops from running on one row.
  m_timer.Stop();
  m_timer = StartTask(Tick(m_playrtSkillWaitTime, m_playrtSkillWaitIntervalTime));
}

// At most one icon is on; a rarity outside these four turns all of them off.
void GachaPickupCardContent::ChangeRarityIcon(Rarity rarity) {
  m_NIconImage->SetActive(rarity == Rarity::N);
  m_RIconImage->SetActive(rarity == Rarity::R);
  m_SRIconImage->SetActive(rarity == Rarity::SR);
  m_SSRIconImage->SetActive(rarity == Rarity::SSR);
}

// The picture may arrive after Setup has returned. A failed load leaves the image with the sprite
// it had.
void GachaPickupCardContent::LoadInto(const Shared<IAssetsBinder>& binder, const std::string& name,
                                      const Ref<Image>& image) {
  binder->LoadAssetAsync<Sprite>(name, Bind(this, [image](const Shared<Sprite>& picture) {
                                   if (!picture || !image) return;
                                   image->SetSprite(picture);
                                 }));
}

// Chooses between two layouts: a before and after pair for a card with an awake picture, or a
// single frame. The normal picture is loaded in both cases, only into a different image.
void GachaPickupCardContent::SetupCardImage(const CardMasterDTO& card, const Shared<IAssetsBinder>& binder) {
  const bool hasAwake = card.HasAwakeFileName();
  m_beforeCardObj->SetActive(hasAwake);
  m_afterCardObj->SetActive(hasAwake);
  m_noAwakeCardObj->SetActive(!hasAwake);
  if (hasAwake) {
    LoadInto(binder, card.SmallTextureNormalName(), m_beforeImage);
    LoadInto(binder, card.SmallTextureAwakeName(), m_afterImage);
  } else {
    LoadInto(binder, card.SmallTextureNormalName(), m_noAwakeImage);
  }
}

// Re-arms the scroll: once ScrollTitle has reported its end, the next tick clears the running flag
// and OnUpdate may start again. Both flags begin as true, so the first scroll waits for the first
// tick.
Task GachaPickupCardContent::Tick(float firstMilliseconds, float periodMilliseconds) {
  co_await Seconds{firstMilliseconds / 1000.0};
  while (true) {
    if (m_isPlayerSkillAnimation && m_isEndPlayerSkillAnimation) m_isPlayerSkillAnimation = false;
    // The floor of 1 ms keeps a zero or negative period from making the endless loop wait for no
    // time at all.
    co_await Seconds{std::max(periodMilliseconds, 1.f) / 1000.0};
  }
}

void GachaPickupCardContent::OnUpdate() {
  if (m_isPlayerSkillAnimation || !m_timer.IsRunning()) return;
  // Only a title wider than its mask scrolls: with a mask of 300, a title of 420 moves and one of
  // 300 stays still.
  if (m_playerSkillMask->GetTransform().Size().x >= m_specialSkillTitleText->PreferredWidth()) return;
  // Raised before the task starts, so the next frame's update does not start a second scroll over
  // this one.
  m_isPlayerSkillAnimation = true;
  m_isEndPlayerSkillAnimation = false;
  StartTask(ScrollTitle());
}

Task GachaPickupCardContent::ScrollTitle() {
  m_playrtSkillAnimation->PlayFrom("Move", 0);
  co_await m_playrtSkillAnimation->Finished("Move");
  m_isEndPlayerSkillAnimation = true;
}

// Restarts the timer that OnDisable stopped. Clearing the running flag matters if a scroll was cut
// short: its end flag would still be false, and Tick alone would never release it. The title may
// therefore scroll again at the next update.
void GachaPickupCardContent::OnEnable() {
  Super::OnEnable();
  if (m_timer.IsRunning()) return;
  m_isPlayerSkillAnimation = false;
  m_timer = StartTask(Tick(m_playrtSkillWaitIntervalTime, m_playrtSkillWaitIntervalTime));
}

void GachaPickupCardContent::OnDisable() {
  m_timer.Stop();
  m_timer = {};
  Super::OnDisable();
}

DESCRIBE(GachaCardInfoDialog) {
  REQUIRED_FIELDS(m_canvasGroup, m_pickupCardGroup, m_cardPercentageGroup, m_forcePercentageGroup, m_pickupScroll,
                  m_dropRateScroll, m_forceRateScroll, m_pickupContentsParent, m_pickupTemplate, m_cardTotalInfo,
                  m_cardDetailGroup, m_cardTotalForce, m_cardForceDetailGroup, m_toggleTabParent,
                  m_togglePickupPageButton, m_togglePercentagePageButton, m_toggleForcePercentagePageButton,
                  m_activePickupImage, m_activePercentageImage, m_activeForcePercentageImage, m_inactivePercentageImage,
                  m_rightInactiveSprite, m_rightActiveSprite, m_centerInactiveSprite, m_centerActiveSprite,
                  m_leftInactiveSprite, m_leftActiveSprite, m_pickupTabText, m_infoTabText, m_infoForceTabText,
                  m_infoNoticeText, m_noSelectedTargetCardReco);
  ACTIONS(OnClickClose, OnClickPickupTab, OnClickCardInfoTab, OnClickForceInfoTab);
}

// The drop rate tab has a left, centre or right shape, depending on which neighbours are shown, so
// its active and inactive sprites are swapped as a pair.
void GachaCardInfoDialog::SetDropRateTabShape(const Shared<Sprite>& active, const Shared<Sprite>& inactive) {
  m_activePercentageImage->SetSprite(active);
  m_inactivePercentageImage->SetSprite(inactive);
}

// The details must not be null, as they are read at once. Everything awaited here runs in
// sequence, so the dialog is shown only after the groups and any featured cards are built.
Task GachaCardInfoDialog::Setup(BasePage& page, bool hasGuranteedRarity, bool isTargetingGacha,
                                Shared<GachaCardDetailsDTO> dto, GachaProxy::NodesByCard nodeDic,
                                Action<> createContentsComplete) {
  m_isTargetingGacha = isTargetingGacha;
  // Held in a member because the groups below receive its address, which has to outlive this
  // coroutine.
  m_nodeDic = std::move(nodeDic);
  m_pickupCardGroup->SetActive(true);
  m_cardPercentageGroup->SetActive(true);
  m_forcePercentageGroup->SetActive(true);
  const auto& details = dto->Detail();
  // The first entry of the first detail decides for the whole dialog. With either list empty the
  // short circuit avoids front() and the totals and notice stay hidden.
  const bool isRateDisplay =
      !details.empty() && !details.front()->infoDTO().empty() && details.front()->infoDTO().front()->IsRateDisplay();
  m_infoNoticeText->SetActive(isRateDisplay);
  m_cardTotalInfo->SetActive(isRateDisplay);
  if (isRateDisplay) m_cardTotalInfo->Setup(dto, false);
  if (hasGuranteedRarity) {
    SetDropRateTabShape(m_centerActiveSprite, m_centerInactiveSprite);
  } else {
    SetDropRateTabShape(m_rightActiveSprite, m_rightInactiveSprite);
  }
  m_toggleForcePercentagePageButton->SetActive(hasGuranteedRarity);
  if (hasGuranteedRarity) {
    m_cardTotalForce->SetActive(isRateDisplay);
    if (isRateDisplay) m_cardTotalForce->Setup(dto, true);
  }
  // The guaranteed group is built even without a guaranteed slot; its tab button is then hidden.
  for (const auto& [group, isForce] : {std::pair{m_cardDetailGroup, false}, std::pair{m_cardForceDetailGroup, true}}) {
    group->Show(true);
    co_await group->Setup(isForce, isTargetingGacha, dto, &m_nodeDic);
  }

  m_pickupCardMasterDTOs = dto->PickupCardMasters();
  // Setup runs at each opening, so old handlers go first; otherwise one press after three openings
  // would select the tab three times.
  m_togglePickupPageButton->OnClick().RemoveAll();
  m_togglePickupPageButton->OnClick().Add(this, &GachaCardInfoDialog::OnClickPickupTab);
  m_togglePercentagePageButton->OnClick().RemoveAll();
  m_togglePercentagePageButton->OnClick().Add(this, &GachaCardInfoDialog::OnClickCardInfoTab);
  m_toggleForcePercentagePageButton->OnClick().RemoveAll();
  m_toggleForcePercentagePageButton->OnClick().Add(this, &GachaCardInfoDialog::OnClickForceInfoTab);
  // Switched on again because an earlier opening may have hidden the row or the button in the
  // branch without featured cards.
  m_toggleTabParent->SetActive(true);
  m_togglePickupPageButton->SetActive(true);

  if (!IsPickupCardNullOrEmpty()) {
    m_noSelectedTargetCardReco->SetActive(false);
    SelectTab(Tab::PICKUP);
    // Kept by the scene until the next opening's take their place. A load that cannot come leaves the dialog
    // waiting, as the root leads away.
    const auto binder =
        co_await page.RequestKeptNewBinder(GachaPickupDataContainer::PICKUP_CARD_BINDER_KEY,
                                           GachaPickupDataContainer(m_pickupCardMasterDTOs).TargetAssetBundleNames);
    if (!binder) co_await UntilLedAway{};
    co_await CreatePickupCardList(*binder);
    if (createContentsComplete) createContentsComplete();
    Show({});
    co_return;
  }

  // Without a guaranteed slot the whole tab row goes. With one, a gacha that is not targeting
  // loses the pick-up tab and the drop rate tab becomes the leftmost; a targeting one keeps three
  // tabs and the centre shape chosen above.
  if (!hasGuranteedRarity) {
    m_toggleTabParent->SetActive(false);
  } else if (!isTargetingGacha) {
    m_togglePickupPageButton->SetActive(false);
    SetDropRateTabShape(m_leftActiveSprite, m_leftInactiveSprite);
  }
  if (isTargetingGacha) {
    m_noSelectedTargetCardReco->SetActive(true);
    SelectTab(Tab::PICKUP);
  } else {
    SelectTab(Tab::DROP_RATE);
  }
  co_await NextFrame{};
  // Clears rows left from an earlier opening, as CreatePickupCardList, which does this otherwise,
  // is not called on this path.
  DestroyPickupCards();
  co_await NextFrame{};
  if (createContentsComplete) createContentsComplete();
  ScrollAllToTop();
  Show({});
}

// Adds one row per frame to spread the cost: three cards take five frame waits, one before, one
// after each card and one at the end. The card list must not change meanwhile, since the loop
// holds its place in it across frames.
Task GachaCardInfoDialog::CreatePickupCardList(Shared<IAssetsBinder> binder) {
  if (m_pickupCardMasterDTOs.empty() || !binder) co_return;
  DestroyPickupCards();
  co_await NextFrame{};
  for (const auto& card : m_pickupCardMasterDTOs) {
    CardInfoIconSettings gains;
    const auto found = m_nodeDic.find(card->Code());
    // A card with no entry in the table passes null instead of reading past the end.
    gains.Setup(found == m_nodeDic.end() ? nullptr : &found->second, [] {});
    const Ref<GachaPickupCardContent> content = Clone(m_pickupTemplate, m_pickupContentsParent);
    content->Setup(card, gains, binder);
    // DestroyPickupCards switched the template off, so each clone is shown explicitly, after its
    // contents are set.
    content->Show();
    co_await NextFrame{};
  }
  co_await NextFrame{};
}

void GachaCardInfoDialog::DestroyPickupCards() {
  m_pickupTemplate->SetActive(false);
  for (const Ref<GameObject>& child : m_pickupContentsParent->Children()) {
    // The template can sit under the same parent and is spared, since later rows are cloned from
    // it.
    if (child != m_pickupTemplate->GetObject()) child->Destroy();
  }
}

void GachaCardInfoDialog::ScrollAllToTop() {
  for (const auto& scroll : {m_pickupScroll, m_dropRateScroll, m_forceRateScroll})
    scroll->SetVerticalNormalizedPosition(1);
}

void GachaCardInfoDialog::Show(Action<> onEndCallback) {
  SetActive(true);
  // Undoes the alpha and raycast settings that Hide leaves behind.
  m_canvasGroup->SetAlpha(1);
  m_canvasGroup->SetInteractable(true);
  m_canvasGroup->SetBlocksRaycasts(true);
  SetScrollCallback(Bind(this, &GachaCardInfoDialog::ScrollAllToTop), 0.1f);
  Open(Bind(this, [this, onEndCallback = std::move(onEndCallback)] {
    ScrollAllToTop();
    if (onEndCallback) onEndCallback();
  }));
}

void GachaCardInfoDialog::Hide() {
  // The clean-up waits for the end of closing. Rows are destroyed before the unload because they
  // still refer to their pictures.
  Close(Bind(this, [this] {
    SelectTab(Tab::DROP_RATE);
    m_canvasGroup->SetBlocksRaycasts(false);
    m_canvasGroup->SetAlpha(0);
    DestroyPickupCards();
    UnloadUnusedAssets({});
  }));
}

void GachaCardInfoDialog::OnClickClose() {
  DispatchViewEvent(GachaEvent::ShowHeader, true);
  PlaySe(SE::COM_CANCEL);
  Hide();
}

// Images, pages and labels all derive from the one argument, so exactly one page is on after each
// call.
void GachaCardInfoDialog::SelectTab(Tab tab) {
  PlaySe(SE::COM_OK_S);
  m_activePickupImage->SetEnabled(tab == Tab::PICKUP);
  m_activePercentageImage->SetEnabled(tab == Tab::DROP_RATE);
  m_activeForcePercentageImage->SetEnabled(tab == Tab::FORCE);
  m_pickupCardGroup->SetActive(tab == Tab::PICKUP);
  m_cardPercentageGroup->SetActive(tab == Tab::DROP_RATE);
  m_forcePercentageGroup->SetActive(tab == Tab::FORCE);
  const auto label = [](const Ref<Text>& text, const std::string& title, bool isSelected) {
    // The selected title is FEFEFEFF with a black outline, the other two 303030FF with a white
    // one.
    text->SetText(fmt::format("<color=#{}>{}</color>", isSelected ? ACTIVE_COLOR_CODE : INACTIVE_COLOR_CODE, title));
    text->SetOutlineColor(isSelected ? Color::BLACK : Color::WHITE);
  };
  label(m_pickupTabText, GetText("gacha_card_info_dialog/pickup_title"), tab == Tab::PICKUP);
  label(m_infoTabText, GetText("gacha_card_info_dialog/info_title"), tab == Tab::DROP_RATE);
  label(m_infoForceTabText, GetText("gacha_card_info_dialog/force_info_title"), tab == Tab::FORCE);
}

}  // namespace tunora
