#pragma once

#include "engine/text/text.h"
#include "scenes/view/base_view.h"

namespace tunora {

/// A number that rolls up from its start value to a goal.
class CountNumber : public Component {
  COMPONENT(CountNumber, Component);

 public:
  enum class FormatType { None, Comma };

  void Setup(int start, FormatType formatType);
  void Setup(int64_t start, FormatType formatType);
  void SetUnit(std::string unit) { m_unit = std::move(unit); }

  /// Replaces a running count, whose callback is dropped. With no duration it ends within the call. Bind the callback.
  void CountUp(int goal, float duration, Action<> callback = {});
  void CountUp(int64_t goal, float duration, Action<> callback = {});

 private:
  Task Count(int goal, float duration, Action<> callback);
  Task CountLong(int64_t goal, float duration, Action<> callback);
  void Show(int64_t value);

  Ref<Text> m_text;
  std::string m_unit;
  TaskHandle m_coroutine;
  int m_startNum = 0;
  FormatType m_formatType = FormatType::None;
  int64_t m_longStartNum = 0;
};

/// The rolling sound of a page, which sounds for as long as any of its numbers counts.
class CountUpSE : public BaseView {
  COMPONENT(CountUpSE, BaseView);

 public:
  /// How long the result pages let a number roll, and how long they wait before the next one starts.
  static constexpr float DURATION = 0.2f;  // seconds
  static constexpr float INTERVAL = 0.1f;  // seconds

  void PlayCountUpSE();
  void StopCountUpSE();
  void ClearCountUpSE();
  /// Counts the number up with the sound. Bind the callback.
  void Roll(const Ref<CountNumber>& number, int goal, Action<> callback = {});

 protected:
  void OnDestroy() override { Silence(); }

 private:
  void Silence();

  int m_countUpSeCount = 0;
  std::optional<Playback> m_playbackCountUpSE;
};

}  // namespace tunora
