#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tunora {

class RewardDTO;
class UIIconBuilder;

/// What a time-limited object has just handed out, and when it hands out the next.
class TimeLimitReceivePopup : public BaseView {
  COMPONENT(TimeLimitReceivePopup, BaseView);

 public:
  /// `close` closes the popup.
  void Initialize(Action<> close) { m_close = std::move(close); }
  /// `time`: the next reward's Unix seconds; none at 0 or less.
  void Init(const Shared<RewardDTO>& reward, int64_t time, const Ref<UIIconBuilder>& builder);
  void SetText();
  void SetNextDate(int64_t time);
  void SetReward(const Shared<RewardDTO>& reward, const Ref<UIIconBuilder>& builder);
  /// "MM/dd HH:mm" in the device's time zone inside its text; empty for no time.
  static std::string NextDateText(int64_t time);
  /// Bound to the close button.
  void Close();

 private:
  Ref<Text> m_Title;
  Ref<Text> m_description;
  Ref<Text> m_present_send;
  Ref<GameObject> m_RewardIcon;
  Ref<Text> m_rewardText;
  Ref<Text> m_NextDate;
  Action<> m_close;
};

}  // namespace tunora
