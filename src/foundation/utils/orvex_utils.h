#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/shared.h"
#include "engine/core/task.h"
#include "foundation/async/answer.h"

namespace engine {
class Canvas;
struct Material;
class Texture;
}  // namespace engine

namespace tunora::OrvexUtils {

// Threads and delays. Bind a completion or action to its owner; one that is empty is skipped.

/// Runs `action` on a worker, then `onFinish` on the main thread. When `action` throws, that is logged instead.
void PerformOnBgThread(Action<> action, Action<> onFinish = {});
/// The same, for a task to await: the answer comes once `action` has run, and fails when it throws.
Answer<> RequestOnBgThread(Action<> action);
/// For a task to await the work run in order on the workers (Workers::RunInOrder) that was asked for before now.
Answer<> RequestRunInOrderDone();

template <class Function, class Result = std::invoke_result_t<Function&>>
  requires(!std::is_void_v<Result>)
void PerformOnBgThread(Function function, std::type_identity_t<Action<Result>> onFinish) {
  auto result = std::make_shared<std::optional<Result>>();
  PerformOnBgThread([result, function = std::move(function)]() mutable { result->emplace(function()); },
                    [result, onFinish = std::move(onFinish)] {
                      if (onFinish) onFinish(std::move(**result));
                    });
}

/// At once when called there, otherwise at the start of the next frame.
void PerformOnMainThread(Action<> action);

/// The handle's Stop cancels it; so does the end of `owner`.
TaskHandle DelayAction(float seconds, Action<> action);
TaskHandle DelayAction(const Ref<Component>& owner, float seconds, Action<> action);

// Chance.

/// An index, each as likely as its weight; -1 when no weight is positive.
int RandomIndex(const std::vector<int>& weightTable);
/// Distinct indexes in the order drawn; fewer than `trialCount` when the positive weights run out.
std::vector<int> RandomIndexes(int trialCount, std::vector<int> weightTable);
bool RandomBoolean();

float Clamp(float val, float min, float max);

// The screen and input.

enum class AspectTypes { TYPE_16_9, TYPE_4_3, TYPE_2_1 };
AspectTypes GetAspect();
AspectTypes GetAspect(float width, float height);

/// Pixels that a finger travels before it drags. Screens with long lists use the long one.
inline constexpr int DRAG_THRESHOLD_NORMAL = 5;
inline constexpr int DRAG_THRESHOLD_LONG = 15;
void SetDragThreshold(int pixelDragThreshold);
/// Switches all touch input. Screens that turn it off for a while take an InputOffHold instead, which cannot be left
/// behind.
void EventSystemEnabled(bool isEnabled);

/// Touch input stays off while any hold is kept. A hold gives input back when it ends, however the task that keeps it
/// ends (it returns, or stops with its page), and a change of scene gives it back at once: a hold made before that
/// takes nothing back later.
///
///   Task ListPage::Reorder() {
///     const OrvexUtils::InputOffHold deaf = OrvexUtils::HoldInputOff();
///     co_await NextFrame{};
///   }
class [[nodiscard]] InputOffHold {
 public:
  /// Holds nothing.
  InputOffHold() = default;
  InputOffHold(InputOffHold&& other) noexcept;
  InputOffHold& operator=(InputOffHold&& other) noexcept;
  InputOffHold(const InputOffHold&) = delete;
  InputOffHold& operator=(const InputOffHold&) = delete;
  ~InputOffHold() { Release(); }

  void Release();
  bool IsHeld() const { return m_isHeld; }

 private:
  friend InputOffHold HoldInputOff();

  bool m_isHeld = false;
  /// How often input had been given back to all when this was made.
  int m_clearings = 0;
};

/// Turns touch input off until the hold ends.
InputOffHold HoldInputOff();
/// Gives input back, taking back every hold; the scene control calls it at each change of scene.
void ReleaseInputOffHolds();

// Scene objects.

/// From a PNG or JPEG file, at the picture's own size; none when it is neither.
Shared<Texture> ReadTexture(const std::filesystem::path& path);
Ref<Canvas> GetTopmostCanvas(const Ref<GameObject>& obj);
void SetRaycastTarget(const Ref<GameObject>& obj, bool isTarget);

/// Every descendant, parents first; or the object itself when it has none. The functions below act on these.
std::vector<Ref<GameObject>> GetAllChildren(const Ref<GameObject>& obj);
void SetRaycastTargetChildren(const Ref<GameObject>& obj, bool isTarget);
void ReSettingSpriteRendererMaterial(const Ref<GameObject>& obj, const Material& material);
void ReSettingSpriteRendererMaterialsShader(const Ref<GameObject>& obj, std::string_view shaderName);

}  // namespace tunora::OrvexUtils
