/*
 * Runs the menu and picture panels of a scripted scene and the hooks through which its animations
 * act on the script. The menu handlers share one state, the auto play flag reached through
 * VazararovManager's static calls; those that pause it rely on a saved copy or on the toggle to
 * bring it back. Smaller components cycle sprites, fit an image to the camera and fade a canvas
 * group. The animation hooks climb from the first base object to the manager and cancel its wait,
 * or set a parameter on another object's animator.
 */
#include "screens/story/stage/stage_panels.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/assets/prefab.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/input/input.h"
#include "engine/widgets/toggle.h"
#include "presentation/audio/game_audio_manager.h"
#include "scenes/dialog/dialog_base_controller.h"
#include "screens/story/script/common_def.h"
#include "screens/story/stage/skip_zizodozev_dialog.h"
#include "screens/story/stage/text_controller.h"
#include "screens/story/stage/vazararov_manager.h"

namespace tunora {
namespace {

constexpr int SE_TOGGLE = 100001;
constexpr int SE_CANCEL = 100004;

// Silent when no audio manager exists, so the handlers can call it without a check.
void PlayToggleSe(int se = SE_TOGGLE) {
  if (const Ref<GameAudioManager> audio = GameAudioManager::InstanceIfAny()) audio->PlaySe(se);
}

/// By name: the nodes that a script's cuts name lie in whatever the script has put up.
Ref<engine::GameObject> FindInScene(std::string_view name) {
  VazararovManager* manager = VazararovManager::I();
  return manager && manager->rootPrefab ? manager->rootPrefab->FindDeep(name) : nullptr;
}

void ClearWaitOfFirstBase() {
  const Ref<engine::GameObject> base =
      CommonDef::GameObjectFind(CommonDef::GetBaseObjectName(CommonDef::eBASEID::FIRST), true);
  if (!base) return;
  // The manager sits on the stage root: look on the base object and its ancestors.
  if (const Ref<VazararovManager> manager = base->GetComponentInParent<VazararovManager>()) manager->CancelWaitState();
}

}  // namespace

DESCRIBE(VazararovTopMenuPanelController) {
  REQUIRED_FIELDS(autoToggle, autoPanel, uiRootObject, skipDialogPrefab, buttonFooter);
  ACTIONS(OnSkipButtonClick, OnAutoButtonClick, OnAutoToggleClick, OnBacklogButtonClick, OnHideUIButtonClick,
          OnReturnFromHideUI, OnShowHideToggle);
}

void VazararovTopMenuPanelController::OnStart() {
  // From the panel's anchor, which stays where it is when the stage narrows to 16:9 on a wider screen.
  startX = GetTransform().AnchoredPosition().x;
  // The panel shows itself a second after the scene starts: its pictures, and the labels on them too, so that no
  // caption stands alone meanwhile.
  m_hiddenGraphics.clear();
  for (const Ref<engine::Graphic>& graphic :
       GetComponentsInChildren<engine::Graphic>(engine::Search::IncludeInactive)) {
    // Graphics that are already off are left out of the list, or ShowMenuDelayed would switch on
    // pictures that were meant to stay hidden.
    if (!graphic->IsEnabled()) continue;
    graphic->SetEnabled(false);
    m_hiddenGraphics.push_back(graphic);
  }
  StartTask(ShowMenuDelayed());
}

engine::Task VazararovTopMenuPanelController::ShowMenuDelayed() {
  co_await engine::Seconds{1};
  for (const Ref<engine::Graphic>& graphic : m_hiddenGraphics) {
    // Tested again because a graphic may have been destroyed during the wait.
    if (graphic) graphic->SetEnabled(true);
  }
  m_hiddenGraphics.clear();
}

void VazararovTopMenuPanelController::OnUpdate() {
  // Acts only while auto play is on: the panel gives way to a narration and returns after it. With
  // auto play off, its visibility is left to the click handlers.
  if (VazararovManager::IsAutoSkip() && autoPanel) autoPanel->SetActive(!IsNarrationShown());
}

bool VazararovTopMenuPanelController::IsNarrationShown() const {
  const Ref<engine::GameObject> parent = Owner().Parent();
  if (!parent) return false;
  // The search starts at the parent, so it covers the panel's siblings and not just its own
  // children.
  return std::ranges::any_of(parent->GetComponentsInChildren<TextNarration>(),
                             [](const Ref<TextNarration>& narration) { return narration->isNarration; });
}

bool VazararovTopMenuPanelController::IsTextFullyShown() const {
  const Ref<engine::GameObject> parent = Owner().Parent();
  if (!parent) return true;
  // True as well when there is no text controller at all, since all_of holds for an empty list.
  return std::ranges::all_of(parent->GetComponentsInChildren<TextController>(),
                             [](const Ref<TextController>& text) { return text->IsCompleteDisplayText(); });
}

Ref<engine::GameObject> VazararovTopMenuPanelController::InstantiateDialog(const std::string& path) {
  VazararovManager* manager = VazararovManager::I();
  const Shared<engine::Prefab> prefab = manager ? manager->VazararovResourcesLoad<engine::Prefab>(path) : nullptr;
  // The dialog hangs from the panel's grandparent. If that or the template is missing, the result
  // is null and the caller must undo what it prepared.
  const Ref<engine::GameObject> parent = Owner().Parent() ? Owner().Parent()->Parent() : nullptr;
  if (!prefab || !parent) return nullptr;
  return engine::Instantiate(prefab, parent);
}

void VazararovTopMenuPanelController::OnSkipButtonClick() {
  PlayToggleSe();
  // Climbs to the topmost ancestor, so that the dialog does not depend on the menu panel it was
  // opened from.
  Ref<engine::GameObject> root = GetObject();
  while (root->Parent()) root = root->Parent();
  const Ref<engine::GameObject> dialog = engine::Instantiate(skipDialogPrefab, root);
  dialog->SetActive(true);
  if (const Ref<SkipZizodozevDialog> skip = dialog->GetComponent<SkipZizodozevDialog>()) skip->Open();
}

void VazararovTopMenuPanelController::OnAutoButtonClick() {
  PlayToggleSe();
  // Only moves the toggle to the opposite of the current state; it does not call TurnAutoSkip
  // itself.
  autoToggle->SetIsOn(!VazararovManager::IsAutoSkip());
}

void VazararovTopMenuPanelController::OnAutoToggleClick() {
  if (!VazararovManager::I()) return;
  PlayToggleSe();
  VazararovManager::TurnAutoSkip(!VazararovManager::IsAutoSkip());
  // The flag is read again after the turn, so the panel follows the state that the manager now
  // holds.
  autoPanel->SetActive(VazararovManager::IsAutoSkip());
}

void VazararovTopMenuPanelController::OnBacklogButtonClick() {
  PlayToggleSe();
  // Saved before auto play is paused. It is restored at once if no dialog appears, and otherwise
  // by the close callback, which holds its own copy because this method has long returned by then.
  const bool wasAuto = VazararovManager::IsAutoSkip();
  VazararovManager::TurnAutoSkip(false);
  const Ref<engine::GameObject> dialog = InstantiateDialog(backlogPath);
  if (!dialog) return VazararovManager::TurnAutoSkip(wasAuto);
  if (const Ref<DialogBaseController> controller = dialog->GetComponent<DialogBaseController>())
    controller->closeCallback = [wasAuto] { VazararovManager::TurnAutoSkip(wasAuto); };
}

void VazararovTopMenuPanelController::OnHideUIButtonClick() {
  PlayToggleSe();
  if (!uiRootObject) return;
  uiRootObject->SetActive(false);
  autoPanel->SetActive(false);
  buttonFooter->SetActive(false);
  VazararovManager::TurnAutoSkip(false);
  // The panel hides itself too, so the way back is a tap on VazararovInput, which activates it
  // again. The toggle is not touched here, because OnReturnFromHideUI reads from it whether auto
  // play should resume.
  Owner().SetActive(false);
}

void VazararovTopMenuPanelController::OnReturnFromHideUI() {
  if (!uiRootObject) return;
  PlayToggleSe(SE_CANCEL);
  VazararovManager::TurnAutoSkip(autoToggle->IsOn());
}

void VazararovTopMenuPanelController::OnShowHideToggle(bool isOn) {
  if (!FindInScene(CommonDef::canvas2DSecondCamera)) return;
  PlayToggleSe();
  // A slide still running is brought to its end before the next one starts, so two never pull at
  // the panel together.
  if (m_MenuShowHideTweener.IsActive()) m_MenuShowHideTweener.Complete();
  // Measured from startX and not from the current position, so repeated use cannot make the panel
  // drift. With startX 100 and a width of 400, on gives 100 + 60 - 400 = -240 and off gives 100.
  const float target = startX + (isOn ? 60 - GetTransform().Size().x : 0);
  m_MenuShowHideTweener =
      engine::Tweens::MoveAnchored(GetTransform(), {target, GetTransform().AnchoredPosition().y}, 0.3f);
  // Brings the toggle in line with the flag without notifying, so that this correction is not
  // taken for a click.
  autoToggle->SetIsOnWithoutNotify(VazararovManager::IsAutoSkip());
}

DESCRIBE(AutoPanelAnimate) { FIELDS(m_sprites); }

void AutoPanelAnimate::OnStart() { image = GetComponent<engine::Image>(); }

void AutoPanelAnimate::OnEnable() {
  // Covers the case where the object is enabled before OnStart has looked up the image.
  if (!image) image = GetComponent<engine::Image>();
  StartTask(ChangeSprite());
}

engine::Task AutoPanelAnimate::ChangeSprite() {
  // An empty list ends the task at once, which also keeps the modulo below from dividing by zero.
  while (!m_sprites.empty()) {
    // Steps on before the wait and wraps at the end: with three sprites, 2 is followed by 0. The
    // picture changes only after the 0.3 seconds.
    m_currentSpriteNum = (m_currentSpriteNum + 1) % static_cast<int>(m_sprites.size());
    co_await engine::Seconds{0.3};
    if (image) image->SetSprite(m_sprites[m_currentSpriteNum]);
  }
}

DESCRIBE(AutoScaleForObi) {}

void AutoScaleForObi::AdjustImage() {
  const Ref<engine::Image> image = GetComponent<engine::Image>();
  const Ref<engine::Camera> camera = engine::Camera::Main();
  if (!image || !image->Sprite() || !camera) return;
  const engine::Vec2 size = image->Sprite()->Size();
  // Both sizes are divisors below, directly or through the ratio.
  if (size.x <= 0 || size.y <= 0) return;
  // The width follows the camera and the height follows the sprite's proportions. At an aspect of
  // 16:9 the width is 1280, and a sprite of 1000 by 500 then gets a height of 1280 / 2 = 640.
  const float width = camera->Aspect() * 720;
  GetTransform().SetSizeDelta({width, width / (size.x / size.y)});
  // Enlarges the result by one percent in both directions; 1280 wide is drawn as 1292.8.
  GetTransform().SetLocalScale(engine::Vec3(1.01f, 1.01f, 1));
}

DESCRIBE(CanvasGroupController) { FIELDS(inout, alphaRatio); }

// The ratio is the change of alpha per update, not per second, so the fade's length depends on the
// frame rate. It must be above 0 for the fade to reach its end. Without a canvas group, start
// stays false and nothing happens.
void CanvasGroupController::StartFade(bool inoutValue, float ratio) {
  alphaRatio = ratio;
  alpha = inoutValue ? 0.f : 1.f;
  inout = inoutValue;
  group = GetComponent<engine::CanvasGroup>();
  start = static_cast<bool>(group);
}

void CanvasGroupController::OnUpdate() {
  if (!start || !group) return;
  group->SetAlpha(alpha);
  alpha += inout ? alphaRatio : -alphaRatio;
  // Fading in at 0.25, the group gets 0, 0.25 and 0.5 in three updates; in the fourth it gets
  // 0.75, alpha reaches 1, and the end value is set at once.
  if (inout ? alpha >= 1 : alpha <= 0) {
    // Sets the exact end value, because alpha may overshoot: steps of 0.3 reach about 1.2.
    group->SetAlpha(inout ? 1.f : 0.f);
    start = false;
  }
}

DESCRIBE(VazararovAnimationEvent) {
  FIELDS(target, intParameterName);
  ACTIONS(ResumeVazararovScript, SetTarget, SetIntParameterName, SetIntParameter);
}

void VazararovAnimationEvent::ResumeVazararovScript() {
  engine::Log::Info("[VazararovAnimationEvent] ResumeVazararovScript called.");
  ClearWaitOfFirstBase();
}

void VazararovAnimationEvent::SetIntParameter(int value) {
  if (intParameterName.empty() || target.empty()) return;
  const Ref<engine::GameObject> object = CommonDef::GameObjectFind(target, true);
  if (!object) return;
  if (const Ref<engine::Animator> objectAnimator = object->GetComponent<engine::Animator>()) {
    objectAnimator->SetInteger(intParameterName, value);
    // The name is used up once it has been applied, so another call does nothing until a new name
    // is set. The target stays, and a failed lookup keeps the name for a later try.
    intParameterName.clear();
  }
}

DESCRIBE(Vazararov00CameraController) {
  ACTIONS(ResumeVazararovScript, ChangeParameter_StartTrue_C00, ChangeParameter_StartTrue_C01,
          ChangeParameter_StartTrue_C02, ChangeParameter_StartTrue_C03, ChangeParameter_StartTrue_C04,
          ChangeParameter_StartTrue_C05, ChangeParameter_StartTrue_C06, ChangeParameter_StartTrue_C07,
          ChangeParameter_StartTrue_C08, ChangeParameter_StartTrue_C09, ChangeParameter_StartFalse_C00,
          ChangeParameter_StartFalse_C01, ChangeParameter_StartFalse_C02, ChangeParameter_StartFalse_C03,
          ChangeParameter_StartFalse_C04, ChangeParameter_StartFalse_C05, ChangeParameter_StartFalse_C06,
          ChangeParameter_StartFalse_C07, ChangeParameter_StartFalse_C08, ChangeParameter_StartFalse_C09);
}

void Vazararov00CameraController::OnStart() { animator = GetComponent<engine::Animator>(); }

void Vazararov00CameraController::OnUpdate() {
  if (!animator) return;
  // A finger lifted anywhere on the screen moves to the next cut.
  const bool released = std::ranges::any_of(
      engine::Input::Touches(), [](const engine::Touch& touch) { return touch.phase == engine::TouchPhase::Ended; });
  if (!released) return;
  // Maps the current state to the number of the cut that follows. The transparent comparison lets
  // find take the string_view without building a string.
  static const std::map<std::string, int, std::less<>> NEXT_CUT{{"State0", 1},   {"CA_00_00", 2}, {"CA_00_01", 3},
                                                                {"CA_00_02", 4}, {"CA_00_03", 5}, {"CA_00_04", 6},
                                                                {"CA_00_05", 7}, {"CA_00_06", 8}, {"CA_00_07", 9}};
  // The rig's states sit on the base layer.
  std::string_view state = animator->StateName();
  // The prefix is 11 characters long. "Base Layer.CA_00_02" becomes "CA_00_02" and sets "Coma" to
  // 4; a state not in the table, such as the last cut, leaves the parameter alone.
  if (state.starts_with("Base Layer.")) state.remove_prefix(11);
  if (const auto found = NEXT_CUT.find(state); found != NEXT_CUT.end()) animator->SetInteger("Coma", found->second);
}

void Vazararov00CameraController::ResumeVazararovScript() {
  // Looks only below the manager's rootPrefab, where ClearWaitOfFirstBase goes through CommonDef's
  // search.
  const Ref<engine::GameObject> base = FindInScene(CommonDef::GetBaseObjectName(CommonDef::eBASEID::FIRST));
  if (!base) return;
  if (const Ref<VazararovManager> manager = base->GetComponentInParent<VazararovManager>()) manager->CancelWaitState();
}

void Vazararov00CameraController::ChangeParameterStart(int cut, bool value) {
  // Pads the number to two digits, so cut 3 looks for the node "C03".
  const Ref<engine::GameObject> object = FindInScene(fmt::format("C{:02}", cut));
  if (!object) return;
  if (const Ref<engine::Animator> objectAnimator = object->GetComponent<engine::Animator>())
    objectAnimator->SetBool("Start", value);
}

}  // namespace tunora
