#pragma once

#include <functional>

#include "scenes/view/base_view.h"
#include "screens/room/common/camp_popup.h"
#include "screens/room/world/figures/camp_chibi_chara_manager.h"

namespace tunora {

class CharacterDTO;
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
    /// The costume reserved for the character chosen.
    Action<std::string> reserveCostume;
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
  /// What the character setting does for the routes: its cards and slots built for the characters and those who live
  /// in the room, and whether they stand; the characters in the order of the slots (none when no slot holds one; with
  /// true the batch's marks go too); the select list's mode, whether it is open, its opening and closing; the batch
  /// refreshed, placed (false when nothing was picked) and dropped; a slot made the one edited with its character
  /// marked; the costume picker of a slot opened, or closed when it is open; the picker's figure in a costume; and a
  /// character's card brought up to date. Without it (a visit) the routes leave the setting alone.
  struct Setting {
    Action<std::vector<Shared<CampChibiCharaManager::CampCharacterData>>, std::vector<std::string>> build;
    std::function<bool()> ready;
    std::function<std::vector<std::string>(bool)> slotCharacters;
    Action<bool> setBatchMode;
    std::function<bool()> selectOpen;
    Action<bool> openSelect;
    Action<> closeSelect;
    Action<> refreshBatch;
    std::function<bool()> placeBatch;
    Action<> clearBatch;
    Action<int, std::string> selectSlot;
    Action<int, Action<Shared<CostumeMasterDTO>>, int64_t> switchCostume;
    Action<std::string, Shared<CostumeDetailMasterDTO>> showCostumeFigure;
    Action<std::string, Shared<CharacterDTO>> updateCard;
    explicit operator bool() const { return static_cast<bool>(ready); }
  };
  void Initialize(Room room, CampPopups popups, Setting setting, Gifts gifts);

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
  Setting m_setting;
  Gifts m_gifts;
  /// Below 0 the gift menu is closed.
  int m_CurrentGiftPage = -1;
};

}  // namespace tunora
