#pragma once

#include "scenes/dialog/base_dialog.h"
#include "scenes/view/view_event.h"

namespace engine {
class Text;
}

namespace tunora {

class ChibiCharaBase;
class CharacterMasterDTO;
class CostumeDetailMasterDTO;

/// Asks the page above the pause page for the figure of the interruption dialog, when no play has made it.
struct PauseChibiCharaParam {
  Shared<CostumeDetailMasterDTO> costume;
  Shared<CharacterMasterDTO> character;
  /// Gets the figure made.
  Action<Ref<ChibiCharaBase>> finish;
};

/// Tells the player that the tension has run out, and what it costs to go on.
class MusicalInterruptionDialog : public BaseDialog {
  COMPONENT(MusicalInterruptionDialog, BaseDialog);

 public:
  /// The view event by which it asks for its figure, once, with the request as its argument.
  static constexpr ViewEvent<Shared<PauseChibiCharaParam>> EVENT_CREATE_CHIBI_CHARA{"CreateChibiChara"};

  /// A play's leader shows tired. Without a play the figure is asked for with the request, when there is one.
  void Open(int continueStone, const Shared<PauseChibiCharaParam>& param = nullptr);
  const Ref<GameObject>& ChibiCharaParent() const { return m_chibiCharaParent; }

 private:
  void ShowTiredLeader();

  Ref<GameObject> m_normalView;
  Ref<Text> m_normalFooterText;
  Ref<GameObject> m_stavioView;
  Ref<Text> m_stavioFooterText;
  Ref<GameObject> m_chibiCharaParent;
  bool m_IsCreatedChibiChara = false;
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
