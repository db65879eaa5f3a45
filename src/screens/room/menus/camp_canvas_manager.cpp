/*
 * Holds the parts of the room's canvas and switches them on and off together. Initialize or
 * InitializeVisiter runs first and takes the parts from CampMainCanvas; a part that the room lacks
 * stays null, so uses are guarded. Hiding the interface is put off: a request only sets
 * m_UIOffRequeest, which OnLateUpdate turns into SetUIState(false) unless an open popup forbids
 * it. Releasing the full-screen button brings the interface back at once.
 */
#include "screens/room/menus/camp_canvas_manager.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/widgets/event_trigger.h"
#include "scenes/header/header_manager.h"
#include "scenes/widgets/multi_tap_prevention_button.h"
#include "scenes/widgets/voice_subtitle_panel.h"
#include "screens/room/menus/camp_main_menu.h"
#include "screens/room/menus/camp_selector.h"
#include "screens/room/visit/camp_visiter_main_menu.h"
#include "screens/room/world/objects/camp_object_control_menu.h"

namespace tunora {
namespace {

constexpr Vec2 MASK_REFERENCE{1280, 720};

void SetActiveIfAny(const Ref<GameObject>& object, bool isActive) {
  if (object) object->SetActive(isActive);
}

}  // namespace

DESCRIBE(CampMainCanvas) {
  FIELDS(m_MainMenu, m_VisiterMainMenu, m_SettingMenu, m_VisiterInfo, m_Selector, m_UISwitcher, m_ShareButton,
         m_ObjectControlMenu, m_FullScreenButton, m_SubtitlePanel);
}

DESCRIBE(CampCanvasManager) {}

Ref<CampMainMenu> CampCanvasManager::Initialize(CampPopups popups, const Ref<GameObject>& mainCanvas) {
  const Ref<CampMainCanvas> parts = mainCanvas->GetComponent<CampMainCanvas>();
  if (!parts) return nullptr;
  m_MainCanvas = mainCanvas;
  m_MainMenu = parts->m_MainMenu;
  // The base canvas is the main menu's own object, so SetBaseMenusShown hides the menu through it.
  m_BaseCanvas = m_MainMenu ? m_MainMenu->GetObject() : nullptr;
  m_Popups = std::move(popups);
  m_CampSettingMenu = parts->m_SettingMenu;
  m_CampVisiterInfo = parts->m_VisiterInfo;
  m_CampSelector = parts->m_Selector;
  m_CampUISwitcher = parts->m_UISwitcher;
  m_shareButton = parts->m_ShareButton;
  if (m_CampUISwitcher) {
    if (const auto button = m_CampUISwitcher->GetComponent<Button>())
      button->OnClick().Add(this, &CampCanvasManager::OnUISwitcher);
  }
  m_ObjectControlMenu = parts->m_ObjectControlMenu;
  TakeCommonParts(*parts);
  return m_MainMenu;
}

Ref<CampVisiterMainMenu> CampCanvasManager::InitializeVisiter(CampPopups popups, const Ref<GameObject>& mainCanvas) {
  const Ref<CampMainCanvas> parts = mainCanvas->GetComponent<CampMainCanvas>();
  if (!parts) return nullptr;
  m_MainCanvas = mainCanvas;
  m_Popups = std::move(popups);
  m_VisiterMainMenu = parts->m_VisiterMainMenu;
  m_CampUISwitcher = parts->m_UISwitcher;
  if (m_CampUISwitcher) {
    if (const auto button = m_CampUISwitcher->GetComponent<Button>()) {
      // The menu itself is hidden later, in OnLateUpdate, so its count-up is stopped while it
      // still shows.
      button->OnClick().Add(this, [this] {
        m_UIOffRequeest = true;
        if (m_VisiterMainMenu) m_VisiterMainMenu->StopCountUpAnimationUIOff();
      });
    }
  }
  TakeCommonParts(*parts);
  return m_VisiterMainMenu;
}

void CampCanvasManager::TakeCommonParts(const CampMainCanvas& parts) {
  m_FullScreenButton = parts.m_FullScreenButton;
  if (m_FullScreenButton) {
    m_FullScreenButton->GetOrAddComponent<EventTrigger>()
        ->On(PointerEventKind::Up)
        .Add(this, [this](const PointerEvent&) { SetUIState(true); });
    // Starts hidden because the interface starts shown; SetUIState keeps the two opposite.
    m_FullScreenButton->SetActive(false);
  }
  m_SubtitlePanel = parts.m_SubtitlePanel;
  BuildTapMask();
}

// The canvas hands over the selector as a plain object, so the component is looked up on each
// call; null covers both a missing object and a missing component.
Ref<CampSelector> CampCanvasManager::Selector() const {
  return m_CampSelector ? m_CampSelector->GetComponent<CampSelector>() : nullptr;
}

void CampCanvasManager::BuildTapMask() {
  const Ref<GameObject> maskCanvas = GameObject::Create("maskCanvas", GetObject());
  const auto canvas = maskCanvas->AddComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::Overlay);
  // Above the room's menus, so that it takes their touches.
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(100);
  const auto scaler = maskCanvas->AddComponent<CanvasScaler>();
  scaler->SetReferenceResolution(MASK_REFERENCE);
  scaler->SetMatchWidthOrHeight(1);

  const Ref<GameObject> maskImage = GameObject::Create("maskImage", maskCanvas);
  Transform& rect = maskImage->GetTransform();
  rect.SetLocalPosition(Vec3(0));
  rect.SetLocalScale(1);
  rect.SetAnchors(Vec2(0), Vec2(1));
  rect.SetSizeDelta(MASK_REFERENCE);
  const auto image = maskImage->AddComponent<Image>();
  // Alpha 0 keeps the mask invisible, while the raycast target below still makes it catch touches.
  // Without either, it would show or let taps through.
  image->SetColor(Color(1, 1, 1, 0));
  image->SetRaycastTarget(true);

  m_TapMask = maskCanvas;
  m_TapMask->SetActive(false);
}

void CampCanvasManager::SetBaseMenusShown(bool shown) {
  SetActiveIfAny(m_BaseCanvas, shown);
  SetActiveIfAny(m_CampSettingMenu, shown);
  SetActiveIfAny(m_CampVisiterInfo, shown);
  if (const Ref<CampSelector> selector = Selector()) {
    // Only hiding calls SetHide, and it comes before the new show state is set.
    if (!shown) selector->SetHide();
    selector->SetShowState(shown);
  }
}

// Unlike SetUIState, this leaves the header and the full-screen button alone. The player is given
// no button to undo it, so whoever hides the interface this way has to show it again.
void CampCanvasManager::SetBaseUIEnableState(bool enableState) {
  SetActiveIfAny(m_CampUISwitcher, enableState);
  SetBaseMenusShown(enableState);
  SetActiveIfAny(m_shareButton, enableState);
}

void CampCanvasManager::SetUIState(bool enableState) {
  Ref<GameObject> switched;
  if (m_isVisit) {
    switched = m_VisiterMainMenu ? m_VisiterMainMenu->GetObject() : nullptr;
  } else {
    // On gift pages 2 and 4 of the player's own room nothing is switched, neither shown nor
    // hidden. The return has to come before the first change, or the interface would be left half
    // switched.
    if (m_MainMenu && (m_MainMenu->CurrentGiftPage() == 2 || m_MainMenu->CurrentGiftPage() == 4)) return;
    SetBaseMenusShown(enableState);
    // SetBaseMenusShown only tells the selector component its state; its object is switched here.
    SetActiveIfAny(m_CampSelector, enableState);
    switched = m_shareButton;
  }
  SetActiveIfAny(switched, enableState);
  SetActiveIfAny(m_CampUISwitcher, enableState);
  // Inverted on purpose: this button is the way back while the rest is hidden.
  SetActiveIfAny(m_FullScreenButton, !enableState);
  if (m_showHeader) m_showHeader(enableState);
}

// Showing takes effect at once, while hiding waits for OnLateUpdate and may be refused there.
void CampCanvasManager::SetUIEnableState(bool enableState) {
  if (enableState) {
    SetUIState(true);
  } else {
    m_UIOffRequeest = true;
  }
}

void CampCanvasManager::OnLateUpdate() {
  if (!m_UIOffRequeest) return;
  // Cleared before the popup check, so a request refused because, say, the shop is open is dropped
  // and not tried again next frame. A visit skips that check and always hides.
  m_UIOffRequeest = false;
  if (m_isVisit ||
      !m_Popups.IsAnyOpen({CampPopup::Shop, CampPopup::Warehouse, CampPopup::CharaSetting, CampPopup::GiftSelect}))
    SetUIState(false);
}

void CampCanvasManager::SetTapMaskState(bool state) { SetActiveIfAny(m_TapMask, state); }

// InitializeVisiter does not set m_MainMenu, so after it alone this gives false.
bool CampCanvasManager::IsMenuOpen() const { return m_MainMenu && m_MainMenu->IsMenuOpen(); }

void CampCanvasManager::UpdateMySpaceStatus(int roomIndex) {
  const Ref<CampSelector> selector = Selector();
  if (!selector) return;
  selector->UpdateMySpaceName(roomIndex);
  selector->UpdateContent(roomIndex);
}

void CampCanvasManager::DisplayVoiceSubtitles(const std::string& name, const std::string& message) {
  if (!m_SubtitlePanel) return;
  m_SubtitlePanel->SetActive(true);
  m_SubtitlePanel->SetData(name, message);
}

}  // namespace tunora
