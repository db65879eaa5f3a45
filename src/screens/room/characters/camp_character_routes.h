#pragma once

#include <functional>

#include "scenes/view/base_view.h"
#include "screens/room/common/camp_popup.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"

namespace tunora {

class CampChibiCharaSetting;
class CampChibiCharaSettingPopup;
class ChibiCharaBase;
class CostumeDetailMasterDTO;
class CostumeMasterDTO;
class ItemDTO;

/// The main menu's routes of the room's characters: their setting, the select list and the costumes, and the pages of
/// the gift menu. The main menu's state switch sends the characters' states here.
class CampCharacterRoutes : public BaseView {
  COMPONENT(CampCharacterRoutes, BaseView);

 public:
  /// What the room tells and does for the characters' menus.
  struct Room {
    /// The characters who live in the room now, and those who may.
    std::function<std::vector<std::string>()> activeCharacters;
    std::vector<Shared<CampChibiCharaManager::CampCharacterData>> characters;
    std::function<std::vector<Shared<ItemDTO>>()> items;
    /// The change of the characters who live in the room, and its save.
    Action<std::vector<std::string>, Action<>> switchActiveCharacters;
    Action<> saveActiveCharacters;
    /// The costume reserved for the character chosen, and a figure built for a menu.
    Action<std::string> reserveCostume;
    Action<std::string, Shared<CostumeDetailMasterDTO>, Action<Ref<ChibiCharaBase>>> buildDisplayFigure;
    /// The figures are told the gift page shown (below 0 none).
    Action<int> giftPageChanged;
    /// The icons over the placed objects, which take no taps while a gift is given.
    std::function<std::vector<Ref<GameObject>>()> objectIcons;
  };
  /// What the gift menu does for the routes: its list filled with the items, whether it lets the camera move, and
  /// letting it again, the count set up for a figure and its character, a gift's row counting a use, and a page
  /// opened. Without it the room has no gifts.
  struct Gifts {
    Action<std::vector<Shared<ItemDTO>>> fill;
    std::function<bool()> cameraMoves;
    Action<> letCameraMove;
    Action<Ref<CampChibiChara>, Shared<CharacterDTO>> setupCheck;
    Action<std::string, int> useGift;
    Action<int> openPage;
    explicit operator bool() const { return static_cast<bool>(openPage); }
  };
  /// The character setting that is absent in this room is given as none.
  void Initialize(Room room, CampPopups popups, Ref<CampChibiCharaSettingPopup> setting, Gifts gifts);

  Ref<CampChibiCharaSettingPopup> ChibiCharaSettingPopup() const { return m_SettingPopup; }
  int CurrentGiftPage() const { return m_CurrentGiftPage; }
  /// While the count or the reaction of a gift shows, the menu opens nothing else.
  bool IsGiftBusy() const { return m_CurrentGiftPage == 2 || m_CurrentGiftPage == 4; }
  bool IsCameraMoveEnable() const;

  void ChibiCharaSettingRoute(int pattern);
  void ChibiCharaSelectRoute(bool batch);
  void SwitchChibiCharaBatchSelectPopup();
  void CostumeChangeRoute(int slotIndex);
  void CancelBatchSelect();
  void ExecBatchSelect();
  /// Makes the slot current and marks its character in the select list.
  void SetupSelectManu(int slotIndex, const std::string& characterCode);
  /// A costume chosen in the picker: it is reserved, and the preview figure wears it.
  void OnSelectCostume(const Shared<CostumeMasterDTO>& costume);
  void CreateDisplayUnits(const std::string& characterCode, const Shared<CostumeDetailMasterDTO>& costume);
  /// Below 0 closes the gift menu; the pages are those of CampGiftMenu.
  void ChangeGiftPage(int page);
  /// What the menus do for the figures' gifts.
  CampChibiCharaManager::Menus FiguresMenus();

 private:
  bool IsSettingReady() const;

  /// Covers the main menu while the characters change.
  Ref<GameObject> m_LoadingWait;
  Room m_room;
  CampPopups m_Popups;
  Ref<CampChibiCharaSettingPopup> m_SettingPopup;
  Ref<CampChibiCharaSetting> m_Setting;
  Gifts m_gifts;
  /// Below 0 the gift menu is closed.
  int m_CurrentGiftPage = -1;
};

}  // namespace tunora
