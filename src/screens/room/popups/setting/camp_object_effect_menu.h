#pragma once

#include <optional>

#include "scenes/view/base_page.h"
#include "screens/room/common/camp_popup.h"
#include "screens/room/common/camp_rooms_shown.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tunora {

class CampParamDTO;
class CampPossessionObjectDTO;
class UIIconBuilder;

/// One owned object of the effect list: its picture, name, effect, level and the room where it stands.
class CampObjectEffectContent : public BaseView {
  COMPONENT(CampObjectEffectContent, BaseView);

 public:
  void InitializeObjectContent(const Ref<UIIconBuilder>& builder, const Shared<CampPossessionObjectDTO>& possession);
  /// The level line for a warning about upgrades, or the line of the room where it stands (from 1; `room` is its
  /// record) for the full list.
  void UpdateContentType(int menuType, int roomIndex, const Shared<CampParamDTO>& room);

  const std::string& RoomObjectMasterCode() const { return m_RoomObjectMasterCode; }
  int RoomObjectID() const { return m_RoomObjectID; }

 private:
  Ref<Text> m_ItemTitle;
  Ref<Text> m_ItemDescription;
  Ref<Text> m_LevelText;
  Ref<GameObject> m_LevelArrow;
  Ref<Text> m_MySpaceName;
  std::string m_RoomObjectMasterCode;
  int m_RoomObjectID = 0;
  int m_RoomObjectLevel = 1;
};

/// The owned objects whose limited effect runs, and where they stand; the same list, cut to some objects, warns that
/// a reset, copy or overwrite would touch running effects or upgrades. Only a reset may go on from the warning.
class CampObjectEffectMenu : public BasePage {
  COMPONENT(CampObjectEffectMenu, BasePage);

 public:
  enum MySpaceEffectMenu {
    UI_ALL = 0,
    UI_OVERRIDE_ALERT = 1,
    UI_DELETE_ALERT = 2,
    UI_DELETE_ALERT_TO_LEVELUP = 3,
    UI_OVERRIDE_ALERT_TO_LEVELUP = 4,
    UI_COPY_ALERT_TO_LEVELUP = 5,
  };

  void Initialize(CampRoomsShown rooms, CampPopups popups, Ref<UIIconBuilder> icons);
  void OpenMenu(int menuType, const std::vector<int>& ids, int roomIndex);
  /// Without objects the target room stays as it was.
  void OpenMenu(int menuType, const std::optional<std::vector<int>>& ids);
  void CloseMenu();
  void SetControlButtonState(int menuType);
  /// Builds a row for each owned object that stands in a room and whose effect has begun.
  void ContentSetUp();

 private:
  void Proceed();

  Ref<Text> m_TitleText;
  std::vector<std::string> m_TitleStrings;
  Ref<CampObjectEffectContent> effectObject;
  Ref<GameObject> m_ControlAlert;
  Ref<Text> m_ControlAlertText;
  std::vector<std::string> m_AlertStrings;
  Ref<Transform> m_ScrollView;
  /// What the list scrolls, which holds the rows.
  Ref<GameObject> m_ScrollContent;
  float m_ScrollViewDefaultHeight = 0;
  Ref<GameObject> m_AlertText;
  Ref<UIIconBuilder> m_icons;
  std::vector<Ref<Button>> m_ControlButtons;
  CampRoomsShown m_rooms;
  CampPopups m_popups;
  int m_TargetRoomIndex = 0;
  std::vector<Ref<CampObjectEffectContent>> m_Contents;
};

}  // namespace tunora
