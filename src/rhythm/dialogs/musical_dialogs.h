#pragma once

#include "scenes/dialog/base_dialog.h"

namespace engine {
class Text;
}

namespace tunora {

/// Tells the player that the tension has run out, and what it costs to go on.
class MusicalInterruptionDialog : public BaseDialog {
  COMPONENT(MusicalInterruptionDialog, BaseDialog);

 public:
  /// A play's leader shows tired; without a play, its page puts in the figure that stands for the leader.
  void Open(int continueStone);
  const Ref<GameObject>& ChibiCharaParent() const { return m_chibiCharaParent; }

 private:
  void ShowTiredLeader();

  Ref<GameObject> m_normalView;
  Ref<Text> m_normalFooterText;
  Ref<GameObject> m_stavioView;
  Ref<Text> m_stavioFooterText;
  Ref<GameObject> m_chibiCharaParent;
};

/// Offers to go on for premium currency, or to buy some when the player has too little.
class MusicalPGRetryDialog : public BaseDialog {
  COMPONENT(MusicalPGRetryDialog, BaseDialog);

 public:
  void Open(int pulseGem, int continueStone);

 private:
  Ref<GameObject> m_purchaseFrame;
  Ref<GameObject> m_retryFrame;
  Ref<Text> m_headerText;
  Ref<Text> m_havePulseGem;
  Ref<Text> m_beforePulseGem;
  Ref<Text> m_afterPulseGem;
  Ref<Text> m_okButtonText;
};

}  // namespace tunora
