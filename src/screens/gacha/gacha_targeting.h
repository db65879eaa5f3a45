#pragma once

#include "engine/animation/tween.h"
#include "engine/graphics/canvas_group.h"
#include "engine/widgets/scroll_view.h"
#include "scenes/dialog/pop_up.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/gacha/gacha_card_info_dialog.h"

namespace tunora {

class CardDTO;
class CharacterMasterDTO;
class IMasterFinder;
class GachaDTO;
class UIIconBuilder;

using TargetCards = std::map<std::string, std::vector<Shared<CardMasterDTO>>>;

/// The two target slots of a targeting gacha on the top page, SSR and SR, each holding the card that the player
/// picked for the gacha's targeting group.
class GachaTargetingCardSelectFrame : public BaseView {
  COMPONENT(GachaTargetingCardSelectFrame, BaseView);

 public:
  using Rarity = CardMasterDTO::RarityEnum;

  /// The cards that were picked for the gacha's targeting group, none where none was.
  struct Picks {
    Shared<CardMasterDTO> ssr;
    Shared<CardMasterDTO> sr;
  };
  /// Opens a picked card's pack in a binder that the scene keeps under the key (its page's RequestKeptNewBinder), and
  /// answers with the binder.
  using PictureLoad = std::function<Answer<Shared<IAssetsBindable>>(const std::string& key, const PackPaths& packs)>;

  void Setup(const Shared<GachaDTO>& gacha, const Ref<UIIconBuilder>& builder, const Picks& picks,
             PictureLoad loadPicture);
  void FadeIn();
  /// Put away at its end; none when it is not shown.
  Tween FadeOut();
  void OnSSRSelectButton() { OpenCharacterSelectDialog(Rarity::SSR); }
  void OnSRSelectButton() { OpenCharacterSelectDialog(Rarity::SR); }
  const Shared<CardMasterDTO>& SelectedCardSSR() const { return m_selectedCardSSR; }
  const Shared<CardMasterDTO>& SelectedCardSR() const { return m_selectedCardSR; }
  bool IsAlreadySelected() const { return m_selectedCardSSR && m_selectedCardSR; }
  void UpdateSelectedCard(Rarity rarity, const Shared<CardMasterDTO>& card);
  static bool IsValidRarity(Rarity rarity) { return rarity == Rarity::SR || rarity == Rarity::SSR; }

 private:
  void OpenCharacterSelectDialog(Rarity rarity);
  Task ShowSelectedCard(Ref<GameObject> holder, Ref<GameObject> empty, Shared<CardMasterDTO> card);
  std::string GroupCode() const;

  Ref<GameObject> m_cardIconSSR;
  Ref<GameObject> m_emptyCardIconSSR;
  Ref<GameObject> m_cardIconSR;
  Ref<GameObject> m_emptyCardIconSR;
  Ref<engine::CanvasGroup> m_canvasGroup;
  bool m_isInitialized = false;
  Ref<UIIconBuilder> m_builder;
  PictureLoad m_loadPicture;
  Shared<GachaDTO> m_gacha;
  Shared<CardMasterDTO> m_selectedCardSSR;
  Shared<CardMasterDTO> m_selectedCardSR;
};

/// One candidate of the picker's card page: the featured card view, how far the player's own copy has come, and the
/// button that picks it.
class GachaTargetingCardSelectContent : public GachaPickupCardContent {
  COMPONENT(GachaTargetingCardSelectContent, GachaPickupCardContent);

 public:
  void Setup(const std::vector<Shared<CardDTO>>& cards, const Shared<CardMasterDTO>& cardMaster,
             const CardInfoIconSettings& iconSettings, const Shared<IAssetsBinder>& binder,
             Action<Shared<CardMasterDTO>> callback);

 private:
  Ref<engine::Button> m_selectButton;
  Ref<engine::Text> m_status;
  Ref<engine::Image> m_elementIcon;
  std::vector<Shared<Sprite>> m_elements;
  Action<Shared<CardMasterDTO>> m_onSelectButtonEvent;
};

/// The rates of one group of the chosen card's rarity, in blocks of ten cards.
class GachaTargetingRateContent : public BaseView {
  COMPONENT(GachaTargetingRateContent, BaseView);

 public:
  Task CreateContents(Shared<GachaCardInfoDTO> info);
  void Show() { SetActive(true); }

 private:
  Ref<GameObject> m_contentBase;
  Ref<GachaCardDetailContentBlock> m_ssrAndSrContentTemplateBlockPrefab;
  std::vector<Shared<Sprite>> m_rarityIconTextures;
  Ref<engine::Image> m_rarityIcon;
  Ref<engine::Text> m_title;
  Ref<engine::Text> m_totalRate;
  Ref<engine::Text> m_totalCount;
};

/// The four groups of the rate page: the pick-up and the other cards of the chosen card's rarity, and the same for the
/// guaranteed draw when the details hold its rates.
class GachaTargetingRateGroup : public BaseView {
  COMPONENT(GachaTargetingRateGroup, BaseView);

 public:
  /// Ends once the four lists are built.
  Task Setup(Shared<CardMasterDTO> card, Shared<GachaCardDetailsDTO> details);

 private:
  Ref<GachaTargetingRateContent> m_normalPickUpRate, m_normalOtherRate, m_forcePickUpRate, m_forceOtherRate;
  Ref<GameObject> m_forceHeadLine;
  Shared<CardMasterDTO> m_selectedCard;
  Shared<GachaCardInfoDTO> m_normalPickUpInfo, m_normalOtherInfo, m_forcePickUpInfo, m_forceOtherInfo;
};

/// The picker's third page: the rates of the chosen card's rarity, with the choices just made.
class GachaTargetingCardRate : public BaseView {
  COMPONENT(GachaTargetingCardRate, BaseView);

 public:
  Task Setup(Shared<CardMasterDTO> card, Shared<GachaCardDetailsDTO> details);
  void Show();
  void Hide();

 private:
  Ref<GachaTargetingRateGroup> m_cardRate;
  Ref<engine::ScrollView> m_scrollRect;
  std::string m_headerFormat;
  Ref<engine::Text> m_header;
  Shared<CardMasterDTO> m_selectedCard;
  Shared<GachaCardDetailsDTO> m_cardDetails;
  Ref<engine::CanvasGroup> m_canvasGroup;
};

/// The picker's first page: every character that can be had, those without a candidate covered.
class GachaTargetingCharacterSelect : public BaseView {
  COMPONENT(GachaTargetingCharacterSelect, BaseView);

 public:
  Task Setup(TargetCards targetCardInfo, std::vector<Shared<CharacterMasterDTO>> characterMasters,
             Ref<UIIconBuilder> builder);
  void Show();
  void Hide();
  bool IsEnabledCharacter(const std::string& characterCode) const { return m_targetCardInfo.contains(characterCode); }
  void SelectCharacter(const std::string& characterCode);

 private:
  Ref<engine::ScrollView> m_scrollRect;
  Ref<GameObject> m_contentBase;
  Ref<GameObject> m_cover;
  Ref<engine::CanvasGroup> m_canvasGroup;
  TargetCards m_targetCardInfo;
  std::vector<Shared<CharacterMasterDTO>> m_characterMasters;
};

/// The picker's second page: the chosen character's candidates.
class GachaTargetingCardSelect : public BaseView {
  COMPONENT(GachaTargetingCardSelect, BaseView);

 public:
  Task Setup(std::vector<Shared<CardMasterDTO>> cardMasters, std::vector<Shared<CardDTO>> cards, IMasterFinder* finder,
             Shared<IAssetsBinder> binder);
  void Show();
  /// Hidden, and its entries gone.
  void Hide();
  void SelectCard(const Shared<CardMasterDTO>& card);
  void DestroyAllContents();

 private:
  Ref<engine::ScrollView> m_scrollRect;
  Ref<GameObject> m_contentBase;
  Ref<GachaTargetingCardSelectContent> m_cardContentPrefab;
  Ref<engine::CanvasGroup> m_canvasGroup;
};

/// The picker of a target slot: the characters, then that character's candidates, then the rates with the choice.
class GachaTargetingCardSelectDialog : public UIBasePage {
  COMPONENT(GachaTargetingCardSelectDialog, UIBasePage);

 public:
  enum class DialogButtonMode { CLOSE, BACK };

  void Open(Shared<GachaDTO> gacha, TargetCards targetCardInfo, Action<Shared<CardMasterDTO>> callback);
  void Show();
  void Hide();
  void UpdateDialogButton(DialogButtonMode mode);
  void UpdateHeader(const std::string& text) { m_headerLabel->SetText(text); }
  void BackCharacterSelectPage();

 private:
  void OnDestroy() override;
  Task Initialize();
  Task ChangeCardSelectPage(std::vector<Shared<CardMasterDTO>> cards);
  Task ChangeCardRatePage(Shared<CardMasterDTO> card);
  void OnCloseDialog();
  void OnBackToCharacterSelect();

  Ref<PopUp> m_popUp;
  Ref<GachaTargetingCharacterSelect> m_targetingCharaSelect;
  Ref<GachaTargetingCardSelect> m_targetingCardSelect;
  Ref<GachaTargetingCardRate> m_targetingCardRate;
  Ref<engine::Text> m_headerLabel;
  Ref<engine::Button> m_dialogButton;
  Ref<engine::Text> m_dialogButtonLabel;
  Ref<engine::CanvasGroup> m_canvasGroup;
  Shared<GachaDTO> m_gacha;
  TargetCards m_targetCardInfo;
  std::vector<Shared<CharacterMasterDTO>> m_characterMasters;
  Shared<IAssetsBindable> m_binder;
  Action<Shared<CardMasterDTO>> m_callback;
};

}  // namespace tunora
