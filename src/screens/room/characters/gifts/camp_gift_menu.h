#pragma once

#include <functional>

#include "scenes/view/base_view.h"
#include "screens/room/common/camp_menu_state.h"
#include "screens/room/common/camp_popup.h"

namespace engine {
class RawImage;
class Text;
class Texture;
}  // namespace engine

namespace tunora {

class CampChibiChara;
class CampChibiCharaManager;
class CampGiftCheck;
class CampGiftInfo;
class CampGiftRankPreview;
class CampGiftResult;
class CampGiftRewardCard;
class ChibiCharaBase;
class CharacterDTO;
class CharacterMasterDTO;
struct CharacterRankupRewardsDTO;
class ItemDTO;
class LongPressButton;
class ItemMasterDTO;
class MasterProxy;
class RewardContentsDTO;
class RewardDTO;
class ScrollRect2Button;
class SituationCardMasterDTO;
class UIIcon;

class CampGiftContent;
class UIIconBuilder;

/// What the gift menu hands its pages: its page switch, and the operations by which one page fills another.
struct CampGiftPages {
  /// The main menu's gift page, by CampGiftMenu::Page; below 0 the menu closes.
  Action<int> changePage;
  Action<> closePage;
  /// The list's give button: the count is set to that row's gift.
  Action<Ref<CampGiftContent>, Shared<ItemDTO>> choose;
  /// The list's info button: the info is filled, then `shown` runs.
  Action<Shared<ItemMasterDTO>, Action<>> showInfo;
  std::function<bool()> isTutorial;
  Ref<UIIconBuilder> icons;

  void ChangePage(int page) const {
    if (changePage) changePage(page);
  }
  void ClosePage() const {
    if (closePage) closePage();
  }
  bool IsTutorial() const { return isTutorial && isTutorial(); }
};

/// A situation card that a rank-up brought, with the gems that came with it.
struct CampRewardSituationCard {
  Shared<SituationCardMasterDTO> SituationCardMaster;
  int PulseGem = 0;
};

/// One gift in the list: its name, how many the player holds, its info button and the button that gives it.
class CampGiftContent : public BaseView {
  COMPONENT(CampGiftContent, BaseView);

 public:
  /// For the lesson to point at.
  Ref<GameObject> GiveButton() const { return m_GiveButton; }
  void Setup(const Shared<ItemDTO>& item, const CampGiftPages& pages);
  void UpdateQuantity(int change);
  void UpdateQuantity(const Shared<ItemDTO>& item);
  void UpdateTotalQuantity(int count);
  void UseGift(int count) { UpdateQuantity(-count); }
  bool IsGiftExistMasterCode(const std::string& code) const;
  void SetModal(bool show);
  // Bound to buttons.
  void Present();
  void OpenInfo();

  const Shared<ItemDTO>& GiftItemDTO() const { return m_ContentDTO; }
  int PossesionNum() const { return m_PossesionNum; }
  /// The master's gain of rank experience, by which the list is ordered.
  int EffectValue() const;

 private:
  Ref<GameObject> m_GiveButton;
  void WriteQuantity();

  CampGiftPages m_pages;
  Ref<Text> m_GiftName;
  Ref<Text> m_GiftNum;
  Ref<GameObject> m_IconNode;
  Ref<GameObject> m_PresentModal;
  Shared<ItemDTO> m_ContentDTO;
  Ref<UIIcon> m_GiftIcon;
  int m_PossesionNum = 0;
};

/// The gifts that the player holds (and those the list shows even when none are held), four a line, cheapest first.
class CampGiftSelectMenu : public BaseView {
  COMPONENT(CampGiftSelectMenu, BaseView);

 public:
  static constexpr int COLUMNS = 4;

  void Initialize(CampGiftPages pages);
  void ContentSetup(const std::vector<Shared<ItemDTO>>& items);
  void AddContent(const Shared<ItemDTO>& item);
  void ContentsAdjust();
  Ref<CampGiftContent> GetGiftContent(const std::string& code) const;
  bool UpdateGiftQuantity(const std::string& code, int change);
  bool UpdateGiftTotalQuantity(const std::string& code, int count);
  const std::vector<Ref<CampGiftContent>>& GiftContents() const { return m_GiftContents; }

 protected:
  void OnUpdate() override;

 private:
  bool Listed(const ItemDTO& item) const;
  void CreateContent(const Shared<ItemDTO>& item);
  void SortingGiftContent();

  Ref<GameObject> m_ContentParent;
  Ref<CampGiftContent> m_GiftContent;
  Vec2 m_ContentSize{200, 250};
  Vec2 m_ContentSpace{16, 16};
  /// Left, right, top, bottom.
  Vec4 m_ContentPadding{16, 16, 16, 16};
  Ref<ScrollRect2Button> m_ScrollRect;
  CampGiftPages m_pages;
  std::vector<Ref<CampGiftContent>> m_GiftContents;
  bool m_IsSetupEnd = false;
  int m_BeforePage = -1;
};

/// What a gift is.
class CampGiftInfo : public BaseView {
  COMPONENT(CampGiftInfo, BaseView);

 public:
  void Initialize(Ref<UIIconBuilder> icons) { m_icons = std::move(icons); }
  void SetGiftData(const Shared<ItemMasterDTO>& item, Action<> completion);

 private:
  Ref<Text> m_GiftName;
  Ref<GameObject> m_IconNode;
  Ref<Text> m_Description;
  Ref<UIIconBuilder> m_icons;
  Ref<RawImage> m_Icon;
};

/// What the room's figures do for the gift menu: take a gift (its code and count), tell the rewards of the last one
/// taken, and show or hide the ranks over their heads.
struct CampGiftFigures {
  Action<std::string, int> give;
  std::function<Shared<CharacterRankupRewardsDTO>()> rewards;
  Action<bool> showRanks;
};

/// How many of the gift go to the chosen character: the count with its plus and minus (held, they repeat), the rank
/// that the count reaches, and the character itself.
class CampGiftCheck : public BaseView {
  COMPONENT(CampGiftCheck, BaseView);

 public:
  /// For the lesson to point at.
  Ref<GameObject> GiveButton() const { return m_GiveButton; }
  static constexpr char m_LayerName[] = "UI";

  /// `masters` gives the ranks' experience; `figures` takes the gift.
  void Initialize(CampGiftPages pages, MasterProxy* masters, CampGiftFigures figures);
  void Setup(const Ref<CampChibiChara>& figure, const Shared<CharacterDTO>& character);
  /// The row whose gift is given; the list's give button sets it.
  void SetGift(Ref<CampGiftContent> row, Shared<ItemDTO> item);
  // Bound to buttons.
  void UseNumPlus();
  void UseNumMinus();
  void Present();
  void End();

  int UseNum() const { return m_UseNum; }
  int BeforeRank() const;
  int AfterRank() const;
  int RankExp() const;
  bool IsPresented() const { return m_IsPresented; }
  void SetIsPresented(bool value) { m_IsPresented = value; }
  /// The loading view that a gift shows until its page closes.
  LoadingViewHold TakePresentLoading() { return std::move(m_PresentLoading); }
  const Shared<ItemDTO>& CurrentItemDTO() const { return m_ItemDTO; }
  const Ref<CampGiftContent>& CurrentGiftContent() const { return m_GiftContent; }
  const Shared<tunora::CharacterMasterDTO>& CurrentCharacter() const { return m_CurrentDTO; }
  bool PlusDisabled() const;
  bool MinusDisabled() const;

 private:
  Ref<GameObject> m_GiveButton;
  /// Lets go of a held plus or minus, which stops counting.
  void LongTapEnd();
  void WriteUseNum();
  void UpdateRankInfo();

  Ref<GameObject> m_ChibiCharaNode;
  Ref<ChibiCharaBase> m_DisplayChibiChara;
  Ref<Text> m_GiftCheckLabel;
  Ref<GameObject> m_GiftItemIcon;
  Ref<Text> m_GiftItemName;
  Ref<Text> m_GiftUseNum;
  int m_UseNum = 1;
  Ref<GameObject> m_DisablePlus;
  Ref<GameObject> m_DisableMinus;
  Ref<LongPressButton> m_PlusButton;
  Ref<LongPressButton> m_MinusButton;
  Ref<Text> m_GiftPossessionNum;
  int m_PossessionNum = 0;
  /// The rank that the count reaches.
  Ref<CampGiftRankPreview> m_Rank;
  Ref<CampGiftResult> m_CampResult;
  CampGiftFigures m_figures;
  CampGiftPages m_pages;
  Shared<tunora::CharacterMasterDTO> m_CurrentDTO;
  Shared<ItemDTO> m_ItemDTO;
  Ref<CampGiftContent> m_GiftContent;
  LoadingViewHold m_PresentLoading;
  Ref<RawImage> m_GiftIconTmp;
  bool m_IsPresented = false;
};

/// One reward of a rank-up: its kind and its name, with its icon.
class CampRewardContent : public BaseView {
  COMPONENT(CampRewardContent, BaseView);

 public:
  void Initialize(Ref<UIIconBuilder> icons) { m_icons = std::move(icons); }
  /// False for a kind that the list does not show; the row then stays empty.
  bool SetData(const Shared<RewardDTO>& reward);
  const std::string& CategoryText() const;

 private:
  Ref<Text> m_CategoryName;
  Ref<Text> m_ItemName;
  Ref<GameObject> m_IconNode;
  Ref<UIIconBuilder> m_icons;
};

/// The result of a gift: the character, its rank before and after, and what the new ranks brought.
class CampGiftResult : public BaseView {
  COMPONENT(CampGiftResult, BaseView);

 public:
  /// For the lesson to point at.
  Ref<GameObject> OkButton() const { return m_OkButton; }
  using RewardSituationCardStruct = CampRewardSituationCard;

  void Initialize(CampGiftPages pages);
  void Setup(const Shared<tunora::CharacterMasterDTO>& character, int rankBefore, int rankAfter,
             const std::vector<Shared<RewardContentsDTO>>& rankUpRewards,
             const std::vector<Shared<RewardContentsDTO>>& situationRewards);
  // Bound to the panel.
  void OnClick();

  bool IsRankup() const { return m_IsRankup; }
  bool IsMultiContent() const;
  std::vector<RewardSituationCardStruct>& SituationCardData() { return m_SituationCardData; }
  std::vector<Ref<CampRewardContent>> Rows() const;

 private:
  Ref<GameObject> m_OkButton;
  Ref<GameObject> m_IconNode;
  Ref<Text> m_CharacterName;
  Ref<Text> m_BeforeRank;
  Ref<Text> m_AfterRank;
  Ref<GameObject> m_Contents;
  Ref<CampRewardContent> m_ContentObject;
  Ref<CampGiftRewardCard> m_GiftRewardCard;
  CampGiftPages m_pages;
  bool m_IsRankup = false;
  std::vector<RewardSituationCardStruct> m_SituationCardData;
};

/// A situation card that a rank-up brought, with the gems that came with it; one after the other.
class CampGiftRewardCard : public BaseView {
  COMPONENT(CampGiftRewardCard, BaseView);

 public:
  void Initialize(CampGiftPages pages);
  /// Shows the next card of the list.
  void Setup();
  void Setup(std::vector<CampRewardSituationCard>* list) { m_SituationCardMasterList = list; }
  // Bound to the panel.
  void OnClick();
  bool HasCards() const { return m_SituationCardMasterList && !m_SituationCardMasterList->empty(); }

 private:
  Ref<Text> m_CardName;
  Ref<Text> m_PulseGemText;
  Ref<GameObject> m_SituationCardNode;
  CampGiftPages m_pages;
  /// The result panel's own list.
  std::vector<CampRewardSituationCard>* m_SituationCardMasterList = nullptr;
};

/// The gift menu over the room: the list, the info, the choice of the receiving figure, the count, the result and the
/// reward cards, as pages of the main menu's ChangeGiftPage.
class CampGiftMenu : public BaseView {
  COMPONENT(CampGiftMenu, BaseView);

 public:
  enum Page { PAGE_LIST, PAGE_INFO, PAGE_TARGET, PAGE_CHECK, PAGE_REACTION, PAGE_RESULT, PAGE_CARD };

  /// What the room hands the gift menu.
  struct Room {
    /// The main menu's gift page switch and state switch.
    Action<int> changePage;
    CampMenuStateSwitch switchState;
    /// Shows or hides the header.
    Action<bool> showHeader;
    std::function<bool()> isTutorial;
    MasterProxy* masters = nullptr;
    Ref<UIIconBuilder> icons;
  };
  void Initialize(Room room, CampPopups popups, CampGiftFigures figures);
  void OpenPage(int page);
  void ClosePage();
  void GiftRewardCardOpen();
  void ContentSetup(const std::vector<Shared<ItemDTO>>& items);
  void SetupGiftCheckMenu(const Ref<CampChibiChara>& figure, const Shared<CharacterDTO>& character);
  // Bound to buttons.
  void ChangeGiftPage(int page);
  void SwitchCampMenuState(int type);

  Ref<CampGiftSelectMenu> SelectPopUp() const { return m_SelectPopUp; }
  Ref<GameObject> TargetSelectPopUp() const { return m_TargetSelectPopUp; }
  Ref<CampGiftCheck> GiftCheckPopUp() const { return m_GiftCheckPopUp; }
  Ref<CampGiftResult> GiftResultPopUp() const { return m_GiftResultPopUp; }
  Ref<CampGiftRewardCard> GiftRewardCardPopup() const { return m_GiftRewardCardPopup; }
  Ref<CampGiftInfo> GiftInfoPopup() const { return m_GiftInfoPopup; }
  bool IsCameraMoveEnable() const { return m_IsCameraMoveEnable; }
  void SetIsCameraMoveEnable(bool value) { m_IsCameraMoveEnable = value; }

 private:
  void ListSteps();
  void ShowHeader(bool show);
  void SetRankPopups(bool show);

  Ref<CampGiftSelectMenu> m_SelectPopUp;
  Ref<GameObject> m_TargetSelectPopUp;
  Ref<CampGiftCheck> m_GiftCheckPopUp;
  Ref<CampGiftResult> m_GiftResultPopUp;
  Ref<CampGiftRewardCard> m_GiftRewardCardPopup;
  Ref<CampGiftInfo> m_GiftInfoPopup;
  Room m_room;
  CampPopups m_Popups;
  CampGiftFigures m_figures;
  bool m_IsCameraMoveEnable = true;
};

}  // namespace tunora
