/*
 * Tells, frame by frame, whether anything on a scripted stage still moves, fades or types, and
 * brings it all to its end on request. Monitors sign in to one manager as they start; its update
 * polls the live ones and merges their answers into two flags, which the static queries return
 * until the next update. Movement is found by comparing an object with the values kept from the
 * poll before, so polling changes state and belongs once in a frame.
 */
#include "screens/story/stage/tween_manager.h"

#include <glm/gtc/epsilon.hpp>

#include "engine/animation/tweens.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "screens/story/stage/text_controller.h"
#include "screens/story/stage/vazararov_fade_manager.h"

namespace tunora {
namespace {

// A difference of 1e-5 or more in one component is enough; smaller float noise does not count as
// movement.
bool Differs(engine::Vec3 a, engine::Vec3 b) { return !glm::all(glm::epsilonEqual(a, b, 1e-5f)); }

}  // namespace

TweenManager* TweenManager::s_Instance = nullptr;

DESCRIBE(TweenManager) {}

void TweenManager::OnCreate() { s_Instance = this; }

void TweenManager::OnDestroy() {
  if (s_Instance == this) s_Instance = nullptr;
}

void TweenManager::RegisterToManager(TweenMonitor* pMonitor) {
  if (!s_Instance || !pMonitor) return;
  const Ref<TweenMonitor> monitor = pMonitor;
  // Listed once even if registered twice, so a monitor is not polled or skipped double.
  if (std::ranges::find(s_Instance->listTween, monitor) == s_Instance->listTween.end())
    s_Instance->listTween.push_back(monitor);
}

void TweenManager::UnregisterToManager(TweenMonitor* pMonitor) {
  if (!s_Instance) return;
  // Entries whose monitor is already gone are swept out along with the given one.
  std::erase_if(s_Instance->listTween,
                [pMonitor](const Ref<TweenMonitor>& listed) { return !listed || listed.Get() == pMonitor; });
}

void TweenManager::SkipsAllTweenMonitors() {
  if (!s_Instance) return;
  // Walks a copy, so the loop stays valid if a skip makes monitors register or unregister.
  for (const Ref<TweenMonitor>& monitor : std::vector(s_Instance->listTween)) {
    if (monitor) monitor->SkipTween();
  }
}

bool TweenManager::IsTweening() { return s_Instance && s_Instance->m_bIsTweening; }

bool TweenManager::IsTextTweening() { return s_Instance && s_Instance->m_bIsTextTweening; }

void TweenManager::OnUpdate() {
  pCache = listTween;
  m_bIsTweening = false;
  m_bIsTextTweening = false;
  for (const Ref<TweenMonitor>& monitor : pCache) {
    if (!monitor) continue;
    monitor->MainUpdate();
    m_bIsTweening |= monitor->IsTweening();
    m_bIsTextTweening |= monitor->IsTextTweening();
  }
  pCache.clear();
}

DESCRIBE(TweenMonitor) { FIELDS(isCommandFade); }

void TweenMonitor::OnStart() {
  TweenManager::RegisterToManager(this);
  pText = GetComponent<engine::Text>();
  pImg = GetComponent<engine::Image>();
  pCam = GetComponent<engine::Camera>();
}

void TweenMonitor::OnDestroy() { TweenManager::UnregisterToManager(this); }

void TweenMonitor::MainUpdate() {
  // Every check runs, since each remembers its own state.
  const bool transform = CheckTweenTransform();
  const bool color = CheckTweenColor();
  const bool text = CheckTweenText();
  const bool fade = CheckTweenFade();
  bIsTweening = transform || color || text || fade;
  bIsTextTweening = text;
}

bool TweenMonitor::CheckTweenTransform() {
  const engine::Transform& transform = GetTransform();
  const engine::Vec3 position = transform.LocalPosition();
  const engine::Vec3 rotation = transform.LocalEulerAngles();
  const engine::Vec3 scale = transform.LocalScale();
  // The remembered rotation and scale start at -9999, so the first poll of an ordinary object
  // reports movement.
  const bool moved = Differs(position, vPosPrev) || Differs(rotation, vRotPrev) || Differs(scale, vScalePrev);
  vPosPrev = position;
  vRotPrev = rotation;
  vScalePrev = scale;
  return moved;
}

bool TweenMonitor::CheckTweenColor() {
  // With no text, image or camera the colour is black at every poll, so nothing changes after the
  // first.
  engine::Color color = engine::Color::BLACK;
  if (pText) {
    color = pText->Color();
  } else if (pImg) {
    color = pImg->Color();
  } else if (pCam) {
    color = pCam->BackgroundColor();
  }
  const bool changed = color != colPrev;
  colPrev = color;
  return changed;
}

bool TweenMonitor::CheckTweenText() {
  if (!pText) return false;
  // Looked up again until found, so a controller added after this monitor's start is still
  // noticed.
  if (!textController) textController = GetComponent<TextController>();
  return textController && pText->GetText() != textController->GetOriginalText();
}

bool TweenMonitor::CheckTweenFade() const {
  const Ref<VazararovFadeManager> fade = VazararovFadeManager::Instance();
  return fade && isCommandFade && fade->IsFadeAction();
}

void TweenMonitor::SkipTween() {
  // Completing comes first and puts the tweens at their end values; killed first, they would stop
  // halfway.
  engine::Tweens::CompleteAll(&GetTransform());
  engine::Tweens::KillAll(&GetTransform());
  for (const Ref<IColorTween>& colorTween : Owner().GetComponents<IColorTween>()) colorTween->EndTween(true);
  if (const Ref<TextController> controller = GetComponent<TextController>(); controller && pText) {
    // The whole text goes in before the controller is removed, since the controller holds it.
    pText->SetText(controller->GetOriginalText());
    controller->RemoveComponentImmediate();
    textController = nullptr;
  }
  if (isCommandFade) {
    if (const Ref<VazararovFadeManager> fade = VazararovFadeManager::Instance()) fade->FinishFade();
    Owner().Destroy();
  }
}

DESCRIBE(RoundEffect) {}

void RoundEffect::OnStart() {
  const Ref<engine::Image> image = GetComponent<engine::Image>();
  if (!image) return;
  image->SetFillClockwise(true);
  // Takes 0.6 + 1 + 0.6 = 2.2 seconds. The direction flips while the image is full, when the
  // change does not show.
  engine::Sequence(image)
      .Append(engine::Tweens::Run(image, 0, 1, 0.6f, [image](float amount) { image->SetFillAmount(amount); })
                  .SetEase(engine::Ease::Linear))
      .AppendCallback([image] { image->SetFillClockwise(false); })
      .AppendInterval(1)
      .Append(engine::Tweens::Run(image, 1, 0, 0.6f, [image](float amount) {
                image->SetFillAmount(amount);
              }).SetEase(engine::Ease::Linear));
}

}  // namespace tunora
