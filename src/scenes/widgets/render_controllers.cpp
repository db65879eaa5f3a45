/*
 * Carries values from small components to the material, sorting order, scale or camera they steer.
 * The colour and order controllers write when OnFieldsChanged runs, which their setters call too;
 * the scale, camera and texture ones write again every update. The aim is taken in the late
 * update, so it can follow what moved during the update.
 */
#include "scenes/widgets/render_controllers.h"

#include <numbers>

#include "engine/core/transform.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/platform/screen.h"
#include "engine/text/world_text.h"

namespace tunora {
namespace {

/// The font size that TextScaleController leaves unscaled, and the one that a size of 0 stands for.
constexpr float UNSCALED_FONT_SIZE = 12.8f;
constexpr float DEFAULT_FONT_SIZE = 12;
constexpr float FIRST_TEXTURE_OFFSET_Y = 0.65f;
constexpr float PARTICLE_RESTART_SECONDS = 2;
constexpr float DEGREES_PER_RADIAN = 180 / std::numbers::pi_v<float>;

}  // namespace

DESCRIBE(MeshRendererColorController) {
  INNER_FIELD("r", m_color.r);
  INNER_FIELD("g", m_color.g);
  INNER_FIELD("b", m_color.b);
  INNER_FIELD("a", m_color.a);
}

// The channel is a reference into m_color, so the new value reaches the material along with the
// other three.
void MeshRendererColorController::Change(float& channel, float value) {
  channel = value;
  OnFieldsChanged();
}

void MeshRendererColorController::OnFieldsChanged() {
  Super::OnFieldsChanged();
  if (const auto renderer = GetComponent<MeshRenderer>()) renderer->GetMaterial().color = m_color;
}

DESCRIBE(OrderInLayerController) { FIELDS(orderInLayer); }

void OrderInLayerController::SetOrderInLayer(int order) {
  orderInLayer = order;
  OnFieldsChanged();
}

void OrderInLayerController::OnFieldsChanged() {
  Super::OnFieldsChanged();
  for (const Ref<Renderer>& renderer : Owner().GetComponents<Renderer>()) renderer->SetSortingOrder(orderInLayer);
}

DESCRIBE(TextScaleController) { FIELDS(fontScale); }

void TextScaleController::OnUpdate() {
  const float fontSize = GetComponent<WorldText>()->FontSize();
  // A larger font gets a smaller scale: with fontScale 1, size 12.8 gives 1, size 25.6 gives 0.5,
  // and size 0 counts as 12 and gives about 1.07.
  GetTransform().SetLocalScale(fontScale * UNSCALED_FONT_SIZE / (fontSize == 0 ? DEFAULT_FONT_SIZE : fontSize));
}

DESCRIBE(Object2UI) {
  REQUIRED_FIELDS(uiCamera);
  FIELDS(cameraSize, baseScreenSize, adjustHeight, adjustWidth);
}

void Object2UI::OnUpdate() {
  float factor = 1;
  // The width wins when both switches are on. Against a base of 1280, a screen 1920 wide gives a
  // factor of 1.5; with both off the size is plain cameraSize.
  if (adjustHeight) {
    factor = static_cast<float>(Screen::Width()) / baseScreenSize.x;
  } else if (adjustWidth) {
    factor = static_cast<float>(Screen::Height()) / baseScreenSize.y;
  }
  uiCamera->SetOrthographicSize(cameraSize * factor);
}

DESCRIBE(Offsetanim) {
  REQUIRED_FIELDS(mat);
  FIELDS(offsetX, offsetY);
}

void Offsetanim::OnStart() {
  // Replaces whatever the two fields held before the start.
  offsetX = 0;
  offsetY = FIRST_TEXTURE_OFFSET_Y;
}

void Offsetanim::OnUpdate() { mat->GetMaterial().uv_offset = {offsetX, offsetY}; }

DESCRIBE(UVScroll) { FIELDS(m_Offset); }

void UVScroll::OnUpdate() { GetComponent<Drawable>()->GetMaterial().uv_offset = m_Offset; }

DESCRIBE(SpecialMotion_UVScroll) {}

DESCRIBE(ParticleManager) { REQUIRED_FIELDS(particle); }

void ParticleManager::OnEnable() {
  // A loop left from an earlier enabling would otherwise run beside the new one.
  StopAllTasks();
  StartTask(Repeat());
}

Task ParticleManager::Repeat() {
  while (true) {
    // The wait comes first, so enabling alone restarts nothing.
    co_await Seconds{PARTICLE_RESTART_SECONDS};
    for (const auto& system : particle->GetComponentsInChildren<ParticleSystem>()) system->Restart();
  }
}

DESCRIBE(aim_constraint) { FIELDS(target); }

void aim_constraint::OnLateUpdate() {
  if (!target) return;
  const Ref<GameObject> parent = Owner().Parent();
  const Vec3 aim = target->WorldPosition();
  // The angles set below are local, so the target is first brought into the parent's space.
  const Vec3 way = (parent ? parent->GetTransform().InverseTransformPoint(aim) : aim) - GetTransform().LocalPosition();
  // For a way of (0, 1, 1) the pitch is -45 degrees and the yaw 0; for (1, 0, 0) the yaw is 90.
  const float pitch = -std::atan2(way.y, std::hypot(way.x, way.z));
  const float yaw = std::atan2(way.x, way.z);
  GetTransform().SetLocalEulerAngles(Vec3(pitch, yaw, 0) * DEGREES_PER_RADIAN);
}

}  // namespace tunora
