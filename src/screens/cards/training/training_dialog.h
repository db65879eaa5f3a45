#pragma once

#include "scenes/dialog/base_dialog.h"
#include "scenes/view/view_event.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace tunora {

class CardDTO;
class CardNodeMasterDTO;
class CardNodesDTO;
class ItemDTO;
class TrainingDialog;
class ItemMasterDTO;
class ItemsDTO;
class NodeGauge;
class UIIconBuilder;
class UseStoneDialog;
class UserDTO;

struct TrainingDialogEvent {
  struct TrainingDialogParam {
    Shared<CardNodeMasterDTO> CardNodeMaster;
    Ref<TrainingDialog> Dialog;
  };
  static constexpr ViewEvent<TrainingDialogEvent::TrainingDialogParam> EVENT_TRAININGDIALOG_TRAINING{
      "EVENT_TRAININGDIALOG_TRAINING"};
};

struct UseStoneDialogEvent {
  struct UseStoneDialogParam {
    Shared<CardNodeMasterDTO> CardNodeMaster;
    Ref<UseStoneDialog> Dialog;
  };
  static constexpr ViewEvent<UseStoneDialogEvent::UseStoneDialogParam> EVENT_USESTONEDIALOG_TRAINING{
      "EVENT_USESTONEDIALOG_TRAINING"};
};

/// What a node costs, needs and gives, and the way to train it: with the items, or with gems when they are short.
class TrainingDialog : public BaseDialog {
  COMPONENT(TrainingDialog, BaseDialog);

 public:
  void Setup(Shared<CardNodeMasterDTO> cardNodeMaster, const Shared<ItemsDTO>& items, const CardDTO& card,
             bool unlocked, Shared<UserDTO> user, Ref<UIIconBuilder> iconBuilder,
             const std::vector<Shared<Sprite>>& mapSprites, const Shared<CardNodesDTO>& releasedNodes);
  void OnTraining();
  void OnUseStone();
  void Close();
  void FinishedTrainingAndClose();
  bool HasNodeRewards(const Shared<CardNodesDTO>& releasedNodes) const;
  bool CanGetNodeRewards(const CardDTO& card, const Shared<CardNodesDTO>& releasedNodes) const;
  /// For a lesson to point at.
  const Ref<Button>& TrainingButton() const { return m_trainingButton; }
  bool IsTraining() const { return m_isTraining; }
  /// The training was not done: the dialog takes taps again.
  void CancelTraining() { m_isTraining = false; }
  /// Runs once the dialog has closed, trained or not.
  void SetCloseCallback(Action<> callback) { m_closeCallback = std::move(callback); }

 private:
  void CreateRequiredItem(const Shared<ItemMasterDTO>& itemMaster, int requirements, const Shared<ItemDTO>& heldItem);
  void Closed();

  Ref<UseStoneDialog> m_useStoneDialogPrefab;
  Ref<Text> m_description;
  Ref<Image> m_hexaImage;
  Ref<Image> m_hexaItemImage;
  Ref<Text> m_beforePoint;
  Ref<Text> m_afterPoint;
  Ref<GameObject> m_content;
  Ref<GameObject> m_gainParameterGroup;
  Ref<GameObject> m_pulseGemGroup;
  Ref<Text> m_pulseGemNumber;
  Ref<GameObject> m_conditionGroup;
  Ref<Text> m_conditionText;
  Ref<Button> m_trainingButton;
  Ref<Image> m_trainingButtonMask;
  Ref<GameObject> m_gaugeGroup;
  Ref<NodeGauge> m_gauge;
  Ref<Text> m_gaugeText;
  Ref<GameObject> m_cantTrainingText;
  Ref<CanvasGroup> m_canvasGroup;

  Shared<UserDTO> m_user;
  Shared<CardNodeMasterDTO> m_cardNodeMaster;
  Ref<UIIconBuilder> m_iconBuilder;
  Action<> m_closeCallback;
  bool m_isClosing = false;
  bool m_isTraining = false;
};

/// Asks before gems pay for a node; when they are short, leads to the gem shop instead.
class UseStoneDialog : public BaseDialog {
  COMPONENT(UseStoneDialog, BaseDialog);

 public:
  void Setup(const UserDTO& user, Shared<CardNodeMasterDTO> cardNodeMaster, Action<> closedCallback,
             Action<> shopClosedCallback);
  void OnUseStone();
  void Close();

 private:
  void Closed();

  Ref<Text> m_description;
  Ref<Text> m_pulseGem;
  Ref<Text> m_beforeStone;
  Ref<Text> m_afterStone;
  Ref<Button> m_trainingButton;
  Ref<Text> m_trainingButtonLabel;
  Ref<Image> m_trainingButtonMask;
  Shared<CardNodeMasterDTO> m_cardNodeMaster;
  Action<> m_closedCallback;
  bool m_isOnUseStone = false;
  bool m_isClosing = false;
};

}  // namespace tunora
