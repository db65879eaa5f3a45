#pragma once

#include "engine/core/component.h"
#include "screens/room/common/camp_popup.h"

namespace engine {
class Camera;
}

namespace tunora {

class CampMainMenu;
class CampObjectControlMenu;
class CampSelector;
class CampVisiterMainMenu;
class VoiceSubtitlePanel;

/// The pieces of a main canvas, the owner's or the visitor's, as its layout binds them; those that a canvas lacks
/// stay empty.
class CampMainCanvas : public Component {
  COMPONENT(CampMainCanvas, Component);

 public:
  Ref<CampMainMenu> m_MainMenu;
  Ref<CampVisiterMainMenu> m_VisiterMainMenu;
  Ref<GameObject> m_SettingMenu;
  Ref<GameObject> m_VisiterInfo;
  Ref<GameObject> m_Selector;
  Ref<GameObject> m_UISwitcher;
  Ref<GameObject> m_ShareButton;
  Ref<CampObjectControlMenu> m_ObjectControlMenu;
  Ref<GameObject> m_FullScreenButton;
  Ref<VoiceSubtitlePanel> m_SubtitlePanel;
};

/// The room's handle on its interface canvas. It takes the pieces that the main canvas binds, and switches the room
/// menus off while the player handles an object (the base switch) or while the player only looks at the room (the
/// whole switch, with the header: an interface-off button, and a release anywhere brings it all back).
class CampCanvasManager : public Component {
  COMPONENT(CampCanvasManager, Component);

 public:
  /// The owner's room: takes the pieces of the main canvas and builds the tap mask. Gives out the main menu.
  Ref<CampMainMenu> Initialize(CampPopups popups, const Ref<GameObject>& mainCanvas);
  /// A visit: takes the visitor's menu. Gives it out.
  Ref<CampVisiterMainMenu> InitializeVisiter(CampPopups popups, const Ref<GameObject>& mainCanvas);

  /// Hides the room menus while an object or a gift's target is handled, and shows them again. The header and the
  /// full-screen button stay as they are.
  void SetBaseUIEnableState(bool enableState);
  /// The player's switch: every menu and the header.
  void SetUIState(bool enableState);
  /// True switches the whole interface on at once; false asks for it to go off at the end of the frame, as the
  /// player's switch does.
  void SetUIEnableState(bool enableState);
  /// While shown it swallows every touch on the menus below.
  void SetTapMaskState(bool state);
  bool IsMenuOpen() const;
  void DisplayVoiceSubtitles(const std::string& name, const std::string& message);
  /// The selector shows that room's name and entry again.
  void UpdateMySpaceStatus(int roomIndex);

  /// Whether this is a visit, and how the interface's switch shows or hides the header.
  void SetRoom(bool isVisit, Action<bool> showHeader) {
    m_isVisit = isVisit;
    m_showHeader = std::move(showHeader);
  }
  Ref<CampMainMenu> MainMenu() const { return m_MainMenu; }
  /// The main canvas taken at set-up, the owner's or the visitor's.
  Ref<GameObject> MainCanvas() const { return m_MainCanvas; }
  Ref<CampObjectControlMenu> ObjectControlMenu() const { return m_ObjectControlMenu; }
  Ref<GameObject> TapMask() const { return m_TapMask; }

 protected:
  void OnLateUpdate() override;

 private:
  void OnUISwitcher() { m_UIOffRequeest = true; }
  void BuildTapMask();
  /// What the owner's and the visitor's set-ups share.
  void TakeCommonParts(const CampMainCanvas& parts);
  Ref<CampSelector> Selector() const;
  /// The base canvas, the room setting, the visitor's information and the selector, shown or hidden together.
  void SetBaseMenusShown(bool shown);

  Ref<GameObject> m_MainCanvas;
  Ref<GameObject> m_BaseCanvas;
  Ref<CampMainMenu> m_MainMenu;
  CampPopups m_Popups;
  bool m_isVisit = false;
  Action<bool> m_showHeader;
  Ref<GameObject> m_CampSettingMenu;
  Ref<GameObject> m_CampVisiterInfo;
  Ref<GameObject> m_CampSelector;
  Ref<GameObject> m_CampUISwitcher;
  Ref<GameObject> m_shareButton;
  Ref<CampObjectControlMenu> m_ObjectControlMenu;
  Ref<CampVisiterMainMenu> m_VisiterMainMenu;
  /// Active only while the interface is off: a release on it brings the interface back.
  Ref<GameObject> m_FullScreenButton;
  bool m_UIOffRequeest = false;
  Ref<VoiceSubtitlePanel> m_SubtitlePanel;
  Ref<GameObject> m_TapMask;
};

}  // namespace tunora
