#pragma once

#include "engine/widgets/button.h"

namespace tunora {

/// The button of the room's menus and of its header: it lets one click through and ignores the others while that
/// click is handled. Every such button shares one flag, so a tap on a second one at the same moment is ignored too. A
/// delay button keeps the flag for a short wait after its click.
class MultiTapPreventionButton : public engine::Button {
  COMPONENT(MultiTapPreventionButton, engine::Button);

 public:
  void OnPointerClick(const engine::PointerEvent& event) override;
  void OnSubmit() override;

  /// Runs the action unless a click is in progress; see the field comments.
  void ChkMultiTap(const Action<>& action);

  bool IsDelay() const { return m_IsDelay; }
  void SetIsDelay(bool isDelay) { m_IsDelay = isDelay; }
  bool IsMultiTapPrevention() const { return m_IsMultiTapPrevention; }
  void SetIsMultiTapPrevention(bool prevent) { m_IsMultiTapPrevention = prevent; }
  /// Some button's click is being handled, or a delay button waits.
  static bool CommonClickFlg() { return s_CommonClickFlg; }

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  Task ReleaseWait();
  void Release();

  /// Hold the flags for the wait after a click instead of releasing them at once.
  bool m_IsDelay = false;
  /// Ignore clicks while another button's click is in progress.
  bool m_IsMultiTapPrevention = true;
  /// Played on each accepted click; "NONE" plays nothing.
  std::string m_PlaySeName = "NONE";
  /// The wait, in frames of the target rate.
  float m_WaitFrame = 10;

  bool m_OnClicked = false;
  float m_WaitTime = 0;
  TaskHandle m_ReleaseTask;
  static inline bool s_CommonClickFlg = false;
};

}  // namespace tunora
