/*
 * Fades a model by filming it into a texture and changing the alpha of the one quad that shows it.
 * Creating the component moves the model to a free filming place and sets up the quad and the
 * camera; Begin then starts a fade, OnUpdate advances it and End reports it. Release undoes the
 * setup, except for the model's position, whether the fader is deleted or destroyed with its
 * object.
 */
#include "presentation/model/texture_rander_fade.h"

#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "presentation/model/l_app_model_proxy.h"

namespace tunora {
namespace {

constexpr int RENDER_SIZE = 1024;
/// How far apart the models of two faders are filmed, in the model's own units.
constexpr float TRANS_Y = 60;

int s_count = 0;
/// The places that are taken. A count would not do: faders need not end in the order in which they began.
std::map<int, Ref<TextureRanderFade>> s_places;

// Looking up a new place adds an empty Ref, which ends the search. Release erases no entry, so a
// place is free again once the Ref to its old fader tests false. With 1 and 2 taken, the next
// fader gets 3; if the first has gone, it gets 1.
int TakePlace(TextureRanderFade* fader) {
  int place = 1;
  while (s_places[place]) ++place;
  s_places[place] = fader;
  return place;
}

}  // namespace

DESCRIBE(TextureRanderFade) {}

int TextureRanderFade::Live2D_Count() { return s_count; }

void TextureRanderFade::OnCreate() {
  ++s_count;
  m_isCounted = true;
  m_body = GetComponent<MeshRenderer>();
  Transform& body = GetTransform();
  const Vec3 worldScale = body.WorldScale();
  const auto film = MakeShared<RenderTexture>(RENDER_SIZE, RENDER_SIZE);

  const Ref<GameObject> quad = GameObject::Create(Owner().Name() + "_Quad", Owner().Parent());
  quad->SetLayer(Owner().Layer());
  // Copied before the body is moved below, so that the quad stands where the model stood.
  quad->GetTransform().SetLocalPosition(body.LocalPosition());
  // A mirrored model is mirrored on the film already.
  quad->GetTransform().SetLocalScale(body.LocalScale() * glm::sign(worldScale));
  m_quad = quad->AddComponent<MeshRenderer>();
  m_quad->SetQuad(Vec2(LAppModelProxy::CANVAS_SIZE));
  m_quad->GetMaterial().texture = film;
  m_quad->SetSortingLayerName(m_body->SortingLayerName());
  m_quad->SetSortingOrder(m_body->SortingOrder());

  // Places start at 1, so no model is filmed at its normal position: place 2 at scale 1 lies at y
  // = 120.
  body.SetLocalPosition(Vec3(0, TRANS_Y * static_cast<float>(TakePlace(this)) * body.LocalScale().y, 0));
  m_body->SetInCanvas(false);
  // A child of the body's object, so it goes along to the filming place.
  m_camera = GameObject::Create("Live2D Camera", GetObject())->AddComponent<Camera>();
  m_camera->SetOrthographicSize(LAppModelProxy::CANVAS_SIZE / 2 * std::abs(worldScale.y));
  m_camera->SetClears(true);
  m_camera->SetTargetTexture(film);
}

void TextureRanderFade::FadeIn(float duration, Action<> onFinish) { Begin(0, 1, duration, std::move(onFinish)); }

void TextureRanderFade::FadeOut(float duration, Action<> onFinish) { Begin(1, 0, duration, std::move(onFinish)); }

// A callback still pending from an earlier fade is replaced without being called.
void TextureRanderFade::Begin(float from, float to, float duration, Action<> onFinish) {
  m_startAlpha = from;
  m_targetAlpha = to;
  m_Time = 0;
  m_Duration = duration;
  m_isEnd = false;
  m_onFinish = std::move(onFinish);
  m_quad->SetAlpha(from);
}

void TextureRanderFade::SkipFadeIn(Action<> onFinish) {
  m_targetAlpha = 1;
  // End has emptied m_onFinish if the fade is over, so the new callback cannot displace one that
  // is still owed.
  if (m_isEnd) m_onFinish = std::move(onFinish);
  End();
}

void TextureRanderFade::OnUpdate() {
  if (!m_quad || m_isEnd) return;
  m_Time += Time::Delta();
  // Checked before the division, so a duration of 0 ends at the first update and never divides by
  // zero.
  if (m_Time >= m_Duration) return End();
  m_quad->SetAlpha(std::lerp(m_startAlpha, m_targetAlpha, m_Time / m_Duration));
}

void TextureRanderFade::End() {
  m_isEnd = true;
  if (m_quad) m_quad->SetAlpha(m_targetAlpha);
  // Fully shown, the model goes back to its canvas, ready to be moved back.
  if (m_body && m_targetAlpha == 1) m_body->SetInCanvas(true);
  // The member is emptied before the call, so the callback may delete the fader or begin another
  // fade without being called twice.
  if (const Action<> onFinish = std::exchange(m_onFinish, {})) onFinish();
}

void TextureRanderFade::Delete() {
  if (!m_isCounted) return;
  Release();
  RemoveComponent();
}

void TextureRanderFade::OnDestroy() { Release(); }

void TextureRanderFade::Release() {
  // Delete and OnDestroy both come here; the flag makes the second call do nothing, so the count
  // drops once per fader.
  if (!std::exchange(m_isCounted, false)) return;
  --s_count;
  m_isEnd = true;
  if (m_body) m_body->SetInCanvas(true);
  if (m_camera) m_camera->Owner().Destroy();
  if (m_quad) m_quad->Owner().Destroy();
}

}  // namespace tunora
