#pragma once

#include "engine/text/text.h"
#include "scenes/dialog/base_dialog.h"

namespace tunora {

class EventMasterDTO;

/// Says that the player has fewer of an event's items than a play needs, and offers to go back.
class EventLackMedal : public BaseDialog {
  COMPONENT(EventLackMedal, BaseDialog);

 public:
  /// OK closes the dialog, and then runs `onOk`.
  void OpenDialog(const Shared<EventMasterDTO>& eventMaster, int needMedal, int haveMedal, Action<> onOk);
  /// `opened` runs when the dialog has opened.
  void Open(const Shared<EventMasterDTO>& eventMaster, int needMedal, int haveMedal, Action<> opened);

 private:
  void OnCreate() override { HideOnCancel(); }

  Ref<Text> m_NeedMedalValue;
  Ref<Text> m_HaveMedalValue;
  // Either may be left out of a layout.
  Ref<Text> m_Description;
  Ref<Text> m_OkButtonText;
  Ref<Text> m_message;
  Ref<Text> m_needItemLabel;
  Ref<Text> m_haveItemLabel;
  // Each takes one argument.
  std::string m_messageFormat;
  std::string m_needFormat;
  std::string m_haveFormat;
};

/// Says that the player has too few gems, and offers the gem shop.
class EventLackPulseGem : public BaseDialog {
  COMPONENT(EventLackPulseGem, BaseDialog);

 public:
  void Open(int havePulseGem, Action<> opened = {});

 private:
  void OnCreate() override;

  Ref<Text> m_HavePulseGem;
};

/// Asks whether to pay for an event's play with gems. OK raises GoToRhythmFromEvent.
class EventUsePulseGem : public BaseDialog {
  COMPONENT(EventUsePulseGem, BaseDialog);

 public:
  /// The after count is shown as it is, below zero too.
  void Open(int havePulseGem, int needPulseGem, Action<> opened = {});
  /// The answer of the last opening: false until OK.
  bool UsePulseGem() const { return m_usePulseGem; }

 private:
  void OnCreate() override;

  Ref<Text> m_BeforePulseGem;
  Ref<Text> m_AfterPulseGem;
  bool m_usePulseGem = false;
};

}  // namespace tunora
