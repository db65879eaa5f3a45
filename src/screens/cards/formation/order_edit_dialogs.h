#pragma once

#include "proxies/card/card_proxy.h"
#include "scenes/dialog/base_dialog.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace tunora {

class CommonKeyboard;
class DeckProxy;

/// Chooses the feel type and the parameter by which the formation page fills a deck with the best cards.
class RecommendedOrderDialog : public BaseDialog {
  COMPONENT(RecommendedOrderDialog, BaseDialog);

 public:
  /// The toggle paths under the dialog, after this prefix: "AllType", "RedType", "BlueType", "GreenType".
  static constexpr char FeelTypeTogglePath[] = "Popup/Back/Frame/DialogGroup/window/Content/TypeGroup/TypeLayout/";

  // For the toggles, which pass their own names. Any other name chooses the first value.
  void OnTypeToggle(const std::string& name);
  void OnStatusToggle(const std::string& name);
  /// Presets the feel type (0 to 3) and shows it on its toggle; nothing for another value.
  void SetFeelType(int type);

  CardProxy::ERecommendedFeelType FeelType() const { return m_feelType; }
  CardProxy::EStatus Status() const { return m_status; }
  /// Fills the deck at the index, slot by slot, with the best of the cards for the feel type and status chosen.
  void FillDeck(DeckProxy& decks, int index, const std::vector<Shared<CardDTO>>& cards) const;

 private:
  void OnStart() override;
  /// A toggle of the group that is switched off tells so too: only the one that comes on counts.
  bool IsSwitchedOff(const std::string& path) const;

  CardProxy::ERecommendedFeelType m_feelType = CardProxy::ERecommendedFeelType::All;
  CardProxy::EStatus m_status = CardProxy::EStatus::TOTAL;
};

/// Edits a deck's name, of at most 20 UTF-16 units, with the on-screen keyboard.
class EditOrderNameDialog : public BaseDialog {
  COMPONENT(EditOrderNameDialog, BaseDialog);

 public:
  static constexpr int InputLength = 20;

  /// OK hands the edited name to `decide`, which closes the dialog when it is done.
  void Setup(const std::string& name, Action<std::string> decide);
  void OnInput();
  /// Takes an entered text: trimmed, cut to the limit, and allowed only when it is new and not empty.
  void UpdateName(std::string text);

  const std::string& Name() const { return m_name; }

 private:
  Ref<Text> m_orderName;
  Ref<CommonKeyboard> m_Keyboard;
  Ref<GameObject> m_decideDisabledMask;

  std::string m_name;
  Action<std::string> m_decideCallBack;
  std::string m_prevName;
};

/// Asks before a deck is emptied. The first deck keeps its leader, and says so.
class BreakupDialog : public BaseDialog {
  COMPONENT(BreakupDialog, BaseDialog);

 public:
  void Setup(int orderIndex);

 private:
  void OnStart() override;

  Ref<GameObject> m_description;
  Ref<GameObject> m_descriptionOrder1;
};

}  // namespace tunora
