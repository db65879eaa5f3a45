#pragma once

#include "engine/core/signal.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Text;
}

namespace tunora {

class CardDTO;
class CardDetailManager;
class LongPressButton;
class PopUp;
class SceneCardIcon;

/// Levels a card up with the player's growth points: plus and minus preview a target level, and one request buys it.
/// While open, the points to spend and the points left always add up to those held at opening, and the points to
/// spend are exactly what the previewed level costs from the card's present level and experience.
class CardDetailLevelUp : public UIBasePage {
  COMPONENT(CardDetailLevelUp, UIBasePage);

 public:
  /// Raised after a level-up, for the header's figures.
  static constexpr ViewEvent<> LevelUpEvent{"CardDetailLevelUp"};

  void SetData(const Shared<CardDTO>& card);
  void LvCountUp();
  void LvCountDown();
  void onLvUp();
  void onClose();
  /// Emitted each time the pop-up has opened.
  Signal<>& Opened() { return m_Opened; }
  /// Whether plus is disabled.
  bool GetLevelCountUpBackActive() const { return m_LevelUpFlag; }
  /// Shows a level-up that was made for the lesson.
  void TutorialLevelUp(const Shared<CardDTO>& card);

  /// Holding plus repeats it, after a second, five times a second. Without the repeat, as in the lesson, a hold counts
  /// as one tap, and the hint asks for taps instead.
  void SetRepeat(bool isRepeat);
  /// The lesson holds minus and Level Up back while it wants other taps first: a held control keeps its cover, so
  /// that it does not look ready, and takes no tap, whatever the preview.
  void HoldBack(bool isMinusHeld, bool isLevelUpHeld);

  Ref<GameObject> PlusButton() const { return m_Plus; }
  Ref<GameObject> LevelUpButton() const { return m_LvUpButton; }
  int NextLevel() const { return m_NextLevel; }
  int UseTotalPoint() const { return m_UseTotalPoint; }

 private:
  /// The detail page that the panel lies in.
  Ref<CardDetailManager> Manager() const;
  Task LevelUp();
  Task PlayVoice(Shared<CardDTO> card);
  int NextExp(int level);
  void ShowPoints();
  void UpdateButtons();
  void UpdateParameters();
  void SetPlusEnabled(bool isEnabled);
  void SetMinusEnabled(bool isEnabled);
  void SetLevelUpEnabled(bool isEnabled);

  Ref<PopUp> m_PopUp;
  Ref<GameObject> m_Icon;
  Ref<GameObject> m_LevelCountUpBack, m_LevelCountDownBack;
  Ref<GameObject> m_Plus, m_LvUpButton;
  Ref<LongPressButton> m_PlusButton;
  Ref<Text> m_CharacterName, m_Hint;
  /// Each holds the present value and the previewed one.
  std::vector<Ref<Text>> m_Splits, m_Aura, m_Passion, m_Level;
  /// To spend, and left.
  std::vector<Ref<Text>> m_GrowthPoint;
  Ref<GameObject> m_LvUpButtonCover;

  Shared<CardDTO> m_CardDTO;
  Signal<> m_Opened;
  int m_NextLevel = 0;
  int m_NowGrowthPoint = 0;
  int m_BeforeUsePoint = 0;
  int m_NextUsePoint = 0;
  int m_UseTotalPoint = 0;
  int m_HaveTotalPoint = 0;
  bool m_LevelUpFlag = true;
  bool m_LevelDownFlag = true;
  bool m_isSending = false;
  bool m_isMinusHeld = false;
  bool m_isLevelUpHeld = false;
  /// As the preview would have them, held back or not.
  bool m_isMinusReady = false;
  bool m_isLevelUpReady = false;
};

}  // namespace tunora
