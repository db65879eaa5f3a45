#pragma once

#include "engine/animation/animator.h"
#include "engine/graphics/canvas_group.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "scenes/dialog/base_dialog.h"
#include "scenes/view/base_page.h"
#include "screens/gacha/gacha_card_detail.h"

namespace tunora {

class CardInfoIconSettings;

/// A featured card of the rates: its pictures, rarity, skills and training rewards. A special skill title too long
/// for its place scrolls now and then.
class GachaPickupCardContent : public BaseView {
  COMPONENT(GachaPickupCardContent, BaseView);

 public:
  void Setup(const Shared<CardMasterDTO>& card, const CardInfoIconSettings& gains, const Shared<IAssetsBinder>& binder);
  void Show() { SetActive(true); }
  void ChangeRarityIcon(CardMasterDTO::RarityEnum rarity);
  void SetupCardImage(const CardMasterDTO& card, const Shared<IAssetsBinder>& binder);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  Task Tick(float firstMilliseconds, float periodMilliseconds);
  Task ScrollTitle();
  void LoadInto(const Shared<IAssetsBinder>& binder, const std::string& name, const Ref<engine::Image>& image);

  Ref<engine::Image> m_chibi2DImage;
  Ref<GameObject> m_beforeCardObj;
  Ref<engine::Image> m_beforeImage;
  Ref<GameObject> m_afterCardObj;
  Ref<engine::Image> m_afterImage;
  Ref<GameObject> m_noAwakeCardObj;
  Ref<engine::Image> m_noAwakeImage;
  Ref<GameObject> m_NIconImage, m_RIconImage, m_SRIconImage, m_SSRIconImage;
  Ref<engine::Text> m_cardTitleText, m_playerSkillInfoText, m_specialSkillTitleText, m_specialSkillEffectText,
      m_skillTitleText, m_skillEffectText;
  Ref<GameObject> m_storyImage, m_costumeImage, m_chibiCostumeImage, m_voiceImage;
  Ref<GameObject> m_playerSkillMask;
  Ref<engine::Animator> m_playrtSkillAnimation;
  float m_playrtSkillWaitTime = 1500;
  float m_playrtSkillWaitIntervalTime = 4000;
  bool m_isPlayerSkillAnimation = true;
  bool m_isEndPlayerSkillAnimation = true;
  TaskHandle m_timer;
};

/// The rates of the gacha shown: its featured cards, the drop rate of every rarity and card, and the rates of the
/// guaranteed slot. Each opening builds it anew; its blocks are reused.
class GachaCardInfoDialog : public BaseDialog {
  COMPONENT(GachaCardInfoDialog, BaseDialog);

 public:
  static constexpr char ACTIVE_COLOR_CODE[] = "FEFEFEFF";
  static constexpr char INACTIVE_COLOR_CODE[] = "303030FF";

  /// Runs over frames. `createContentsComplete` comes once the featured cards are built, or once the rates are when
  /// there are none. The page is the one that opened it, which has the featured cards' packs kept by the scene.
  Task Setup(BasePage& page, bool hasGuranteedRarity, bool isTargetingGacha, Shared<GachaCardDetailsDTO> dto,
             GachaProxy::NodesByCard nodeDic, Action<> createContentsComplete);
  void Show(Action<> onEndCallback);
  void Hide();
  void OnClickClose();
  void OnClickPickupTab() { SelectTab(Tab::PICKUP); }
  void OnClickCardInfoTab() { SelectTab(Tab::DROP_RATE); }
  void OnClickForceInfoTab() { SelectTab(Tab::FORCE); }

  bool IsPickupCardNullOrEmpty() const { return m_pickupCardMasterDTOs.empty(); }

 private:
  enum class Tab { PICKUP, DROP_RATE, FORCE };

  void SelectTab(Tab tab);
  void ScrollAllToTop();
  Task CreatePickupCardList(Shared<IAssetsBinder> binder);
  void DestroyPickupCards();
  void SetDropRateTabShape(const Shared<Sprite>& active, const Shared<Sprite>& inactive);

  Ref<engine::CanvasGroup> m_canvasGroup;
  Ref<GameObject> m_pickupCardGroup, m_cardPercentageGroup, m_forcePercentageGroup;
  Ref<engine::ScrollView> m_pickupScroll, m_dropRateScroll, m_forceRateScroll;
  Ref<GameObject> m_pickupContentsParent;
  Ref<GachaPickupCardContent> m_pickupTemplate;
  Ref<GachaCardTotalInfo> m_cardTotalInfo;
  Ref<GachaCardDetailGroup> m_cardDetailGroup;
  Ref<GachaCardTotalInfo> m_cardTotalForce;
  Ref<GachaCardDetailGroup> m_cardForceDetailGroup;
  Ref<GameObject> m_toggleTabParent;
  Ref<engine::Button> m_togglePickupPageButton, m_togglePercentagePageButton, m_toggleForcePercentagePageButton;
  Ref<engine::Image> m_activePickupImage, m_activePercentageImage, m_activeForcePercentageImage;
  Ref<engine::Image> m_inactivePercentageImage;
  Shared<Sprite> m_rightInactiveSprite, m_rightActiveSprite, m_centerInactiveSprite, m_centerActiveSprite,
      m_leftInactiveSprite, m_leftActiveSprite;
  Ref<engine::Text> m_pickupTabText, m_infoTabText, m_infoForceTabText;
  Ref<GameObject> m_infoNoticeText;
  Ref<GameObject> m_noSelectedTargetCardReco;
  std::vector<Shared<CardMasterDTO>> m_pickupCardMasterDTOs;
  bool m_isTargetingGacha = false;
  GachaProxy::NodesByCard m_nodeDic;
};

}  // namespace tunora
