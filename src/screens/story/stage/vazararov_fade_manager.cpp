/*
 * Draws one colour over the stage and moves it between clear and covering. FadeIn and FadeOut
 * differ just in their start and end colours; both run the same coroutine, which blends every
 * frame and then calls back, while FinishFade jumps to the end. The overlay is laid out again late
 * in each frame, so it follows a change of screen size even when no fade runs.
 */
#include "screens/story/stage/vazararov_fade_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/platform/screen.h"

namespace tunora {
namespace {

// Over the stage and its dialogs, under the game's own fade and loading view.
constexpr int FADE_OVERLAY_ORDER = 750;
constexpr float WIDEST_COVERED = 1280.f / 720.f;  // width over height

engine::Color Mix(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

VazararovFadeManager* VazararovFadeManager::mInstance = nullptr;

DESCRIBE(VazararovFadeManager) {}

void VazararovFadeManager::Create() {
  if (mInstance) return;
  engine::GameObject::Create("VazararovFadeManager")->AddComponent<VazararovFadeManager>();
}

void VazararovFadeManager::EndAndDestroy() {
  if (!mInstance) return;
  engine::Log::Info("[VazararovFadeManager] Destroyed!!");
  // It ends now, though its object goes at the end of the frame: a fade asked for after this is a new one's.
  mInstance->Owner().Destroy();
  mInstance = nullptr;
}

engine::Rect VazararovFadeManager::AdjustPillarbox(float x, float y, float width, float height) {
  // Example: 2400 x 1080 has a ratio of 2.22, so 1920 pixels are covered and 240 stay free on each
  // side. Testing the height first avoids a division by zero.
  if (height > 0 && width / height > WIDEST_COVERED) {
    const float covered = height / 720.f * 1280.f;
    return {{(width - covered) * 0.5f, y}, {covered, height}};
  }
  return {{x, y}, {width, height}};
}

void VazararovFadeManager::OnCreate() {
  mInstance = this;
  const Ref<engine::Canvas> canvas = Owner().AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(FADE_OVERLAY_ORDER);
  const Ref<engine::GameObject> overlay = engine::GameObject::Create("Overlay", GetObject());
  m_overlay = overlay->AddComponent<engine::Image>();
  // Taps go through to the stage below.
  m_overlay->SetRaycastTarget(false);
  m_overlay->SetColor(now);
  // Anchors and pivot share one corner, so Draw can use the rectangle's minimum and size as they
  // are.
  overlay->GetTransform().SetAnchors({0, 0}, {0, 0});
  overlay->GetTransform().SetPivot({0, 0});
  Draw();
}

void VazararovFadeManager::OnDestroy() {
  // After EndAndDestroy a newer instance may already be set, and it must stay.
  if (mInstance == this) mInstance = nullptr;
}

void VazararovFadeManager::FadeIn(float fadeTime, engine::Color color, OnComplete callback) {
  StartFade(fadeTime, color, color.WithAlpha(0), std::move(callback));
}

void VazararovFadeManager::FadeOut(float fadeTime, engine::Color color, OnComplete callback) {
  StartFade(fadeTime, color.WithAlpha(0), color, std::move(callback));
}

void VazararovFadeManager::StartFade(float fadeTime, engine::Color start, engine::Color end, OnComplete callback) {
  from = start;
  to = end;
  callBack = std::move(callback);
  time = fadeTime;
  isFadeAction = true;
  // Stops a fade under way, so that two do not move the colour together; its callback has just
  // been replaced and is not called.
  corFadeUpdate.Stop();
  corFadeUpdate = StartTask(FadeUpdate());
}

engine::Task VazararovFadeManager::FadeUpdate() {
  float elapsed = 0;
  // A time of 0 or less skips the loop, so the end colour is set without a wait and nothing is
  // divided by zero.
  while (time > 0 && elapsed < time) {
    elapsed += engine::Time::Delta();
    now = Mix(from, to, std::clamp(elapsed / time, 0.f, 1.f));
    Draw();
    co_await engine::NextFrame();
  }
  now = to;
  // Cleared before the callback, which therefore finds no fade running.
  isFadeAction = false;
  Draw();
  if (callBack) callBack();
}

void VazararovFadeManager::FinishFade() {
  // Left running, the coroutine would move the colour again after the jump.
  corFadeUpdate.Stop();
  now = to;
  isFadeAction = false;
  Draw();
  if (callBack) callBack();
}

void VazararovFadeManager::OnLateUpdate() { Draw(); }

void VazararovFadeManager::Draw() {
  if (!m_overlay) return;
  const Ref<engine::Canvas> canvas = GetComponent<engine::Canvas>();
  const float scale = canvas ? canvas->ScaleFactor() : 1;
  const engine::Vec2 screen = engine::Screen::Size();
  const engine::Rect area = AdjustPillarbox(0, 0, screen.x, screen.y);
  engine::Transform& transform = m_overlay->GetTransform();
  // Screen pixels become canvas units: at a scale of 1.5, 1920 pixels are 1280 units.
  transform.SetAnchoredPosition(area.min / scale);
  transform.SetSizeDelta(area.size / scale);
  m_overlay->SetColor(now);
  m_overlay->SetEnabled(now.a != 0);
}

}  // namespace tunora
