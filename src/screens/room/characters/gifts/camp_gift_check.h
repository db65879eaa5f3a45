#pragma once

#include <functional>
#include <string>

#include "scenes/view/base_view.h"
#include "screens/room/characters/gifts/camp_gift_pages.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace tunora {

class CampChibiChara;
class CampGiftContent;
class CampGiftRankPreview;
class CampGiftResult;
class ChibiCharaBase;
class CharacterDTO;
class CharacterMasterDTO;
struct CharacterRankupRewardsDTO;
class ItemDTO;
class LongPressButton;
class MasterProxy;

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

  int BeforeRank() const;
  int AfterRank() const;
  void SetIsPresented(bool value) { m_IsPresented = value; }
  /// The loading view that a gift shows until its page closes.
  LoadingViewHold TakePresentLoading() { return std::move(m_PresentLoading); }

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

}  // namespace tunora
