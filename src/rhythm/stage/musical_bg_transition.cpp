/*
 * Shows a backdrop on two sprite layers and scales pictures to their area. Outside a transition,
 * m_giving is the visible layer in front and m_receiving waits behind it. A transition fills the
 * waiting layer, takes the front one away by alpha or mask, and then swaps the two references.
 * Init must run first, since it places the front layer and sets the zoom speed.
 */
#include "rhythm/stage/musical_bg_transition.h"

#include "engine/animation/clip_player.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "rhythm/play/musical.h"

namespace tunora {
namespace {

constexpr Vec3 FRONT{0, 0, -0.1f};
constexpr Vec3 BACK{0, 0, 0};
constexpr char ZOOM[] = "zoom";
constexpr float NARROWEST_SHOWN = 1280.f / 720.f;  // width over height

}  // namespace

DESCRIBE(MusicalBgTransition) {
  REQUIRED_FIELDS(m_receiving, m_giving);
  FIELDS(m_maskList, m_effectDuration, m_zoomDuration);
}

void MusicalBgTransition::Init(const Shared<Sprite>& picture, bool isZoom) {
  SetPlaying(m_isPlaying);
  m_giving->GetTransform().SetLocalPosition(FRONT);
  Present(*m_giving, picture, isZoom);
}

void MusicalBgTransition::Present(SpriteRenderer& layer, const Shared<Sprite>& picture, bool isZoom) {
  layer.SetSprite(picture);
  // Whatever took the layer away last time is undone.
  layer.SetColor(Color::WHITE);
  // Drops the wipe shader and its mask, which would otherwise still cut into the new picture.
  layer.GetMaterial() = {};
  if (isZoom) layer.GetComponent<ClipPlayer>()->Play(ZOOM);
}

void MusicalBgTransition::PlayTransition(const Shared<Sprite>& picture, const std::string& type, bool isZoom) {
  // A request during a transition is dropped, not queued.
  if (!m_isFinishTransition) return;
  Present(*m_receiving, picture, isZoom);
  const auto wipe = std::ranges::find(m_maskList, type, &TransitionMask::type);
  // A type that isn't in the list, "fade" among them, gives no mask and so a cross-fade.
  StartTask(Transition(wipe != m_maskList.end() ? wipe->mask : nullptr));
}

/// The new picture lies whole behind the old one, which is taken away.
Task MusicalBgTransition::Transition(Shared<Texture> mask) {
  m_isFinishTransition = false;
  if (mask) m_giving->GetMaterial() = {.shader = Shader::Wipe, .mask_texture = mask};
  for (float progress = 0; progress < 1;) {
    co_await NextFrame{};
    // The clamp ends the loop at exactly 1, so the old layer is fully gone. With a duration of 1
    // and frames of 0.25 seconds it takes four frames. While paused, the task keeps waiting with
    // its progress unchanged.
    if (m_isPlaying) progress = Clamp01(progress + Time::Delta() / m_effectDuration);
    if (mask) {
      m_giving->GetMaterial().range = progress;
    } else {
      m_giving->SetColor(Color::WHITE.WithAlpha(1 - progress));
    }
  }
  // The old layer's zoom ends here, and its scale is reset so that its next picture starts at
  // plain size.
  m_giving->GetComponent<ClipPlayer>()->Stop();
  m_giving->GetTransform().SetLocalScale(1);
  m_giving->GetTransform().SetLocalPosition(BACK);
  m_receiving->GetTransform().SetLocalPosition(FRONT);
  // Swapped after both layers have been moved, so that m_giving again names the one in front. The
  // flag comes last and lets the next transition in.
  std::swap(m_giving, m_receiving);
  m_isFinishTransition = true;
}

void MusicalBgTransition::SetPlaying(bool isPlaying) {
  m_isPlaying = isPlaying;
  for (const Ref<SpriteRenderer>& layer : {m_giving, m_receiving}) {
    // The clip lasts one second, so a speed of 1/15 stretches it to 15 seconds, and 0 freezes it.
    // Both layers are set, as both may be zooming during a transition.
    layer->GetComponent<ClipPlayer>()->SetSpeed(ZOOM, isPlaying ? 1 / m_zoomDuration : 0);
  }
}

float BackdropScale(Vec2 area, Vec2 picture) {
  // An area of 1920x1080 and a picture of 1280x720 give 1.5 for both terms. For an area of 960x720
  // and a picture of 1600x720, cover is 1, but the shown width of 1280 limits the scale to 0.75.
  const float cover = std::max({1.f, area.x / picture.x, area.y / picture.y});
  const float shownWidth = std::min(picture.x, picture.y * NARROWEST_SHOWN);
  return std::min(cover, area.x / shownWidth);
}

DESCRIBE(StavioEffectAssetChanger) { FIELDS(m_picture, m_covers); }

void StavioEffectAssetChanger::OnStart() {
  GetComponent<SpriteRenderer>()->SetSprite(Musical::SI()->Param()->GetStavioBg(m_picture));
  OnLateUpdate();
}

// In every frame, since the window may change its shape.
void StavioEffectAssetChanger::OnLateUpdate() {
  const Shared<Sprite>& picture = GetComponent<SpriteRenderer>()->Sprite();
  // The sizes are divisors in BackdropScale, so an empty picture must not get that far.
  if (!m_covers || !picture || picture->Size().x <= 0 || picture->Size().y <= 0) return;
  GetTransform().SetLocalScale(BackdropScale(GetTransform().Size(), picture->Size()));
}

}  // namespace tunora
