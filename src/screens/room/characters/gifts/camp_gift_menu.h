#pragma once

#include <functional>

#include "scenes/view/base_view.h"
#include "screens/room/characters/gifts/camp_gift_check.h"
#include "screens/room/characters/gifts/camp_gift_info.h"
#include "screens/room/characters/gifts/camp_gift_result.h"
#include "screens/room/characters/gifts/camp_gift_reward_card.h"
#include "screens/room/characters/gifts/camp_gift_select_menu.h"
#include "screens/room/common/camp_menu_state.h"
#include "screens/room/common/camp_popup.h"

namespace tunora {

class CampChibiChara;
class CharacterDTO;
class ItemDTO;
class MasterProxy;
class UIIconBuilder;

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
