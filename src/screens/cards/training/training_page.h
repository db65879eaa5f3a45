#pragma once

#include "foundation/async/answer.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/cards/training/get_item_dialog.h"
#include "screens/cards/training/training_dialog.h"
#include "screens/cards/training/training_map.h"

namespace engine {
class Animator;
class Prefab;
class Texture;
class Sprite;
}  // namespace engine

namespace tunora {

class CardDTO;
class CardNodesDTO;
class ChibiCharaBase;
class GetItemDialog;
class GetStoryDialog;
class Slide;
class TrainingCard;
class TrainingEvolution;
class TrainingItemListDialog;

/// The names of the view events between the training page and its scene.
struct TrainingPageEvent {
  static constexpr ViewEvent<> EVENT_TRAININGPAGE_PAGEREADY{"EVENT_TRAININGPAGE_PAGEREADY"};

  struct UpdateCardParam {
    bool isAwake = false;
    Shared<CardDTO> card;
  };
  static constexpr ViewEvent<TrainingPageEvent::UpdateCardParam> EVENT_UPDATE_CARD{"EVENT_UPDATE_CARD"};
};

/// A card's training board with its side panel. It is built of parts, each with its layout beside it: the board
/// (`TrainingMap`, a template of its own for each kind of board), the card panel (`TrainingCard`), and the dialogs of a
/// node, of the gems, of the items and of the rewards. The page trains the nodes and shows what they gave.
class TrainingPage : public UIBasePage {
  COMPONENT(TrainingPage, UIBasePage);

 public:
  /// Builds the figure of a character (by its chibi code) from the packs that the scene holds; it fails for one that
  /// the scene has none of.
  using FigureBuild = std::function<Answer<std::vector<Ref<ChibiCharaBase>>>(int chibiCode)>;
  /// Ends once the awakened card's picture is in.
  using AwakenedPictureWait = std::function<Task()>;

  /// Set both before the page starts.
  void SetFigureBuild(FigureBuild build) { m_buildFigure = std::move(build); }
  void SetAwakenedPictureWait(AwakenedPictureWait wait) { m_awaitAwakenedPicture = std::move(wait); }
  Ref<TrainingMap> Map() const { return m_map; }
  Ref<tunora::TrainingDialog> TrainingDialog() const { return m_trainingDialog; }
  bool IsTutorial() const { return m_isTutorial; }
  /// Whether the page has slid in (or its slide was cut short), which the lesson waits for.
  bool HasSlidIn() const { return m_slidIn.IsDone(); }
  void SetIsTutorial(bool value) { m_isTutorial = value; }

  void OnItemList();
  void SlideOut();
  void EnableInput();
  /// Blocks taps during the walk to a reward node and its reward.
  void DisableInput(const CardNodeMasterDTO& master);
  void UpdateNodeFrameEffect(bool on);

 private:
  void OnStart() override;
  Task Load();
  void OnLoaded(const Shared<Prefab>& mapTemplate, const Shared<CardNodesDTO>& releasedNodes);
  Task CreateChibiChara(int chibiCode);
  Shared<CardDTO> Card();
  Shared<CardNodesDTO> ReleasedNodes();

  void OnNode(TrainingNodeEvent::CardNodeParam param);
  Task OpenNode(TrainingNodeEvent::CardNodeParam param);
  void OnTraining(TrainingDialogEvent::TrainingDialogParam param);
  void OnUseStoneTraining(UseStoneDialogEvent::UseStoneDialogParam param);
  /// Releases the node, or receives its rewards beyond the limit, asked from the training dialog or, paying with
  /// stones, from the stone's confirmation; a failure leaves the dialog to try again and closes the confirmation.
  Task Training(int nodeIndex, bool isPulseGem, Ref<tunora::TrainingDialog> dialog, Ref<UseStoneDialog> confirmation);
  void Trained(const Ref<tunora::TrainingDialog>& dialog, const Ref<UseStoneDialog>& confirmation);
  void OnArrived(Ref<TrainingNode> node);
  Task VoiceCo(Shared<CardDTO> card, std::string cue);
  Task OpenGetItemDialogCo(Shared<CardNodeMasterDTO> master, Action<> enableInput, Action<> closed);
  Task OpenGetStoryDialogCo(Shared<CardNodeMasterDTO> master, Action<> enableInput, Action<> closed);
  void OpenGetItemDialog(const Shared<CardNodeMasterDTO>& master, Action<> closeCallback);
  void OpenGetStoryDialog(const Shared<CardNodeMasterDTO>& master, Action<> closeCallback);
  bool IsMaxRewardReceived(const CardNodeMasterDTO& master);
  Task AwakenCo(Shared<CardDTO> card, Action<> callback);
  Task EvolutionCo(Shared<CardDTO> card, Action<> callback);
  Task OpenItemList();
  Ref<GameObject> Place(const Ref<GameObject>& prefab);

  Ref<Slide> m_slide;
  Answer<> m_slidIn;
  Ref<TrainingCard> m_trainingCard;
  Ref<tunora::TrainingDialog> m_trainingDialogPrefab;
  Ref<GetItemDialog> m_getItemDialogPrefab;
  Ref<GetStoryDialog> m_getStoryDialogPrefab;
  Ref<TrainingItemListDialog> m_trainingItemListDialogPrefab;
  Ref<GameObject> m_trainingSuccessPrefab;
  Ref<TrainingEvolution> m_trainingEvolutionPrefab;
  Ref<GameObject> m_content;
  Ref<Animator> m_contentAnimator;
  Ref<GameObject> m_effectGroup;
  Ref<GameObject> m_inputBlockPlace;
  Ref<NodeGauge> m_nodeGaugePrefab;
  Ref<GameObject> m_nodeFrameEffectPrefab;
  Ref<GameObject> m_itemListButton;
  std::vector<Shared<Sprite>> m_mapSprites;

  Ref<tunora::TrainingDialog> m_trainingDialog;
  Ref<TrainingNode> m_trainingNode;
  Ref<TrainingMap> m_map;
  bool m_isOnNode = false;
  bool m_isOnItemList = false;
  Ref<TrainingItemListDialog> m_trainingItemListDialog;
  Ref<TrainingEvolution> m_trainingEvolution;
  Shared<Texture> m_normalCardTex;
  Shared<Texture> m_awakeCardTex;
  bool m_isTutorial = false;
  FigureBuild m_buildFigure;
  AwakenedPictureWait m_awaitAwakenedPicture;
};

}  // namespace tunora
