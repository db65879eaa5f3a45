/*
 * Collects helpers for worker threads, delays, weighted chance, touch input and scene objects. The
 * input holds share one state, s_inputOffHolds: HoldInputOff counts up, Release counts down and
 * turns input on again at zero, and ReleaseInputOffHolds voids all holds at once by starting a new
 * clearing number. The functions that change sprite renderers or the raycast targets of children
 * work through the list that GetAllChildren returns.
 */
#include "foundation/utils/orvex_utils.h"

#include "engine/core/component.h"
#include "engine/core/main_thread.h"
#include "engine/core/random.h"
#include "engine/core/timers.h"
#include "engine/core/workers.h"
#include "engine/device/file_io.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/event_system.h"
#include "engine/platform/screen.h"
#include "foundation/utils/utils.h"

namespace tunora::OrvexUtils {

void PerformOnBgThread(Action<> action, Action<> onFinish) {
  Workers::Run(std::move(action), Answering("work on a worker", std::move(onFinish)));
}

Answer<> RequestOnBgThread(Action<> action) {
  Answer<> ran;
  PerformOnBgThread(std::move(action), ran.Setter());
  return ran;
}

Answer<> RequestRunInOrderDone() {
  Answer<> done;
  // Empty work takes its place behind what was queued earlier, so its completion tells that the
  // earlier work is through.
  Workers::RunInOrder([] {}, done.Setter());
  return done;
}

void PerformOnMainThread(Action<> action) {
  if (MainThread::IsCurrent()) {
    Utils::Call(action);
  } else {
    MainThread::Post(std::move(action));
  }
}

TaskHandle DelayAction(float seconds, Action<> action) {
  return Timers::After(std::chrono::milliseconds(Utils::ToMilliseconds(seconds)),
                       [action = std::move(action)] { Utils::Call(action); });
}

TaskHandle DelayAction(const Ref<Component>& owner, float seconds, Action<> action) {
  return DelayAction(seconds, Bind(owner, [action = std::move(action)] { Utils::Call(action); }));
}

int RandomIndex(const std::vector<int>& weightTable) {
  const int total = std::accumulate(weightTable.begin(), weightTable.end(), 0);
  // Counting from 1 keeps a weight of 0 from ever matching. With weights {2, 0, 3} and a remaining
  // of 3, index 0 leaves 1, index 1 fails 0 >= 1, and index 2 is taken.
  int remaining = Random::Range(0, total) + 1;
  for (int index = 0; index < std::ssize(weightTable); ++index) {
    if (weightTable[index] >= remaining) return index;
    remaining -= weightTable[index];
  }
  return -1;
}

std::vector<int> RandomIndexes(int trialCount, std::vector<int> weightTable) {
  std::vector<int> indexes;
  while (std::ssize(indexes) < trialCount) {
    const int index = RandomIndex(weightTable);
    if (index < 0) break;
    // A drawn index loses its weight and cannot come again. The table is this function's own copy,
    // so the caller's stays unchanged.
    weightTable[index] = 0;
    indexes.push_back(index);
  }
  return indexes;
}

bool RandomBoolean() { return Random::Range(0, 2) == 0; }

// The lower bound is tested first and wins when the bounds cross: Clamp(0, 5, 3) gives 5, where
// std::clamp would be undefined.
float Clamp(float val, float min, float max) { return val < min ? min : std::min(val, max); }

AspectTypes GetAspect() { return GetAspect(Screen::Size().x, Screen::Size().y); }

AspectTypes GetAspect(float width, float height) {
  const float aspect = width / height;
  // Meant for width over height in landscape: 2400 x 1080 is 2.22 and counts as 2:1, while exactly
  // 2.0 still counts as 16:9. The limit below lies just under 16 / 9, so that 1920 x 1080 passes
  // it.
  if (aspect > 2.0f) return AspectTypes::TYPE_2_1;
  return aspect > 1.77f ? AspectTypes::TYPE_16_9 : AspectTypes::TYPE_4_3;
}

void SetDragThreshold(int pixelDragThreshold) { EventSystem::SetDragThreshold(pixelDragThreshold); }

void EventSystemEnabled(bool isEnabled) { EventSystem::SetEnabled(isEnabled); }

namespace {

// `count` is the number of holds kept since the last clearing, and `clearings` tells holds made
// before it from those made after.
struct InputOffHolds {
  int count = 0;
  int clearings = 0;
};

InputOffHolds s_inputOffHolds;

}  // namespace

InputOffHold HoldInputOff() {
  InputOffHold hold;
  hold.m_isHeld = true;
  hold.m_clearings = s_inputOffHolds.clearings;
  ++s_inputOffHolds.count;
  EventSystem::SetEnabled(false);
  return hold;
}

// The source stops holding, so its destructor does not count down a second time.
InputOffHold::InputOffHold(InputOffHold&& other) noexcept
    : m_isHeld(std::exchange(other.m_isHeld, false)), m_clearings(other.m_clearings) {}

InputOffHold& InputOffHold::operator=(InputOffHold&& other) noexcept {
  // Without this, assigning a hold to itself would release it.
  if (this == &other) return *this;
  // Gives up the hold kept so far. In `hold = HoldInputOff()` the new one is already counted, so
  // the count goes from 2 to 1 and input stays off.
  Release();
  m_isHeld = std::exchange(other.m_isHeld, false);
  m_clearings = other.m_clearings;
  return *this;
}

void InputOffHold::Release() {
  // The exchange makes a second Release do nothing. A hold from before a clearing is no longer in
  // the count, so it must not lower the count of newer holds.
  if (!std::exchange(m_isHeld, false) || m_clearings != s_inputOffHolds.clearings) return;
  if (--s_inputOffHolds.count < 1) {
    s_inputOffHolds.count = 0;
    EventSystem::SetEnabled(true);
  }
}

void ReleaseInputOffHolds() {
  // With no hold kept, input is left as it is, even when EventSystemEnabled has switched it off.
  if (s_inputOffHolds.count == 0) return;
  s_inputOffHolds = {.count = 0, .clearings = s_inputOffHolds.clearings + 1};
  EventSystem::SetEnabled(true);
}

Shared<Texture> ReadTexture(const std::filesystem::path& path) { return Texture::FromFile(ReadFileBytes(path)); }

Ref<Canvas> GetTopmostCanvas(const Ref<GameObject>& obj) { return Canvas::RootOf(obj->GetTransform()); }

std::vector<Ref<GameObject>> GetAllChildren(const Ref<GameObject>& obj) {
  if (obj->ChildCount() == 0) return {obj};
  std::vector<Ref<GameObject>> descendants;
  for (const Ref<GameObject>& child : obj->Children()) {
    descendants.push_back(child);
    // A child without children would return itself and so be listed twice.
    if (child->ChildCount() > 0) std::ranges::copy(GetAllChildren(child), std::back_inserter(descendants));
  }
  return descendants;
}

void SetRaycastTarget(const Ref<GameObject>& obj, bool isTarget) {
  for (const Ref<Graphic>& graphic : obj->GetComponents<Graphic>()) graphic->SetRaycastTarget(isTarget);
}

void SetRaycastTargetChildren(const Ref<GameObject>& obj, bool isTarget) {
  for (const Ref<GameObject>& child : GetAllChildren(obj)) SetRaycastTarget(child, isTarget);
}

void ReSettingSpriteRendererMaterial(const Ref<GameObject>& obj, const Material& material) {
  for (const Ref<GameObject>& child : GetAllChildren(obj)) {
    if (const auto renderer = child->GetComponent<SpriteRenderer>()) renderer->SetMaterial(material);
  }
}

void ReSettingSpriteRendererMaterialsShader(const Ref<GameObject>& obj, std::string_view shaderName) {
  // The name is resolved before any renderer is touched, so an unknown one changes nothing.
  const std::optional<Shader> shader = ParseEnum<Shader>(shaderName);
  if (!shader) throw std::invalid_argument(fmt::format("There is no shader \"{}\"", shaderName));
  for (const Ref<GameObject>& child : GetAllChildren(obj)) {
    if (const auto renderer = child->GetComponent<SpriteRenderer>()) renderer->GetMaterial().shader = *shader;
  }
}

}  // namespace tunora::OrvexUtils
