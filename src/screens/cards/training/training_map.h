#pragma once

#include "engine/animation/tween.h"
#include "scenes/view/base_view.h"
#include "screens/cards/training/training_route.h"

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
class ChibiCharaBase;

/// The gauge of a poster node: how many of its posters have been received.
class NodeGauge : public BaseView {
  COMPONENT(NodeGauge, BaseView);

 public:
  void SetValue(float rate, const std::string& text);

 private:
  Ref<Image> m_Mask;
  Ref<Text> m_Text;
  int m_MaskWidth = 0;
};

struct TrainingNodeEvent {
  /// Raised with the node's master and the node.
  struct CardNodeParam {
    Shared<CardNodeMasterDTO> CardNodeMaster;
    Ref<tunora::TrainingNode> TrainingNode;
  };
  static constexpr ViewEvent<TrainingNodeEvent::CardNodeParam> EVENT_TRAININGNODE_CLICK{"EVENT_TRAININGNODE_CLICK"};
};

/// One node of a training board.
class TrainingNode : public BaseView {
  COMPONENT(TrainingNode, BaseView);

 public:
  using Sprites = std::vector<Shared<Sprite>>;

  void Setup(const Sprites& sprites, Shared<CardNodeMasterDTO> master, const CardDTO& card, bool isStartNode,
             const Shared<CardNodesDTO>& releasedNodes);
  void SetColor(bool bright);
  void SetRelese(bool isButton);
  /// A released poster node that has more posters to give.
  bool IsLimitNodeRewards(const CardDTO& card, const Shared<CardNodesDTO>& releasedNodes) const;
  /// Hides the node while the card lacks the node's limit breaks; with `isAnim` a node that comes back fades in.
  void UpdateLimitBreak(const CardDTO& card, bool isAnim);

  void SetNodeFrameEffect(const Shared<CardNodesDTO>& releasedNodes, const CardDTO& card,
                          const Ref<GameObject>& frameEffectPrefab);
  void UpdateNodeFrameEffect(const Shared<CardNodesDTO>& releasedNodes, const CardDTO& card, bool on);
  void SetGauge(const Shared<CardNodesDTO>& releasedNodes, const CardDTO& card, const Ref<NodeGauge>& gaugePrefab);
  void UpdateGauge(const Shared<CardNodesDTO>& releasedNodes, const CardDTO& card, bool isAnime);

  const Shared<CardNodeMasterDTO>& CardNodeMaster() const { return m_cardNodeMaster; }
  bool isReleased() const { return m_released; }
  bool isLock() const { return m_lock; }
  Ref<tunora::NodeGauge> Gauge() const { return m_nodeGauge; }
  Ref<GameObject> FrameEffect() const { return m_nodeFrameEffect; }

  void OnClick();

 private:
  void CountUp(int start, int end, int max, bool isAnime);
  void ApplyFrameEffectRule(const Shared<CardNodesDTO>& releasedNodes, const CardDTO& card);

  Ref<Image> m_baseImage;
  Ref<Image> m_itemImage;
  Ref<Text> m_value;
  Ref<Button> m_button;
  bool m_released = false;
  Shared<CardNodeMasterDTO> m_cardNodeMaster;
  bool m_lock = false;
  Ref<CanvasGroup> m_canvusGroup;
  Ref<tunora::NodeGauge> m_nodeGauge;
  Ref<GameObject> m_nodeFrameEffect;
  int m_PrevRewardReceivedCount = 0;
  Tween m_countUp;
};

/// A card's training board: its nodes, and the figure that walks from node to node.
class TrainingMap : public BaseView {
  COMPONENT(TrainingMap, BaseView);

 public:
  static constexpr float CHIBI_CHARA_POS_Z = -100;  // world units
  static constexpr float EVOLUTION_POS_Z = -500;    // world units
  /// The figure's x beyond which the board scrolls with it.
  static constexpr float SCROLL_START_X = 480;  // pixels of the map
  static constexpr float WALK_SECONDS = 1.2f;

  void Setup(const std::vector<Shared<CardNodeMasterDTO>>& nodes, const Shared<CardNodesDTO>& releasedNodes,
             const Shared<CardDTO>& card, const TrainingNode::Sprites& sprites, const Ref<NodeGauge>& nodeGaugePrefab,
             const Ref<GameObject>& nodeFrameEffectPrefab);
  static Shared<CardNodeMasterDTO> GetNodeMaster(int nodeIndex, const std::vector<Shared<CardNodeMasterDTO>>& nodes);

  void SetChibiPos(const TrainingNode& node);
  void SetEffect(Ref<GameObject> prefab) { m_trainingSuccessPrefab = std::move(prefab); }
  void SetArrivedCallback(Action<Ref<TrainingNode>> callback) { m_arrivalCallback = std::move(callback); }
  void UpdateMapPosition();
  void SetChibiRenderPos(float x, float y, float z);

  void DeleteChibiCharacter();
  void AddChibiCharacter(Ref<GameObject> figure);
  void PlayAnimation(const std::string& state);
  void MoveChibiChara(const Shared<CardNodeMasterDTO>& target);
  static Vec2 GetMapPos(const TrainingNode& node);
  void UpdateLimitBreak(const CardDTO& card);
  void ChibiOff();
  void MapOut() { ChibiOff(); }
  void UpdateNodeFrameEffect(const Shared<CardNodesDTO>& releasedNodes, const CardDTO& card, bool on);

  const std::vector<Ref<TrainingNode>>& Nodes() const { return m_node; }
  Ref<TrainingNode> CurrentNode() const { return m_currentNode; }
  Ref<GameObject> ChibiHolder() const { return m_chibi; }

 private:
  void OnWalked(Ref<TrainingNode> goal);

  Ref<GameObject> m_chibi;
  Ref<GameObject> m_chibiRender;
  std::vector<Ref<TrainingNode>> m_node;
  Ref<TrainingNode> m_currentNode;
  Ref<ChibiCharaBase> m_chibiCharaBase;
  Ref<GameObject> m_trainingSuccessPrefab;
  Ref<GameObject> m_trainingSuccess;
  Action<Ref<TrainingNode>> m_arrivalCallback;
  TrainingRoute m_trainingRoute;
  Tween m_walk;
};

}  // namespace tunora
