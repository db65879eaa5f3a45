/*
 * Runs the training board: nodes to tap, a figure that walks between them, and the reward gauges
 * and frames of the poster nodes. TrainingMap::Setup pairs position i in m_node with the master
 * whose NodeIndex is i, keeps position 0 as the start node without a master, and builds the route
 * that MoveChibiChara later follows. m_currentNode moves to the goal when a walk begins, not when
 * it ends. A tap on a node only dispatches an event, and each move ends in OnWalked, which calls
 * the arrival callback.
 */
#include "screens/cards/training/training_map.h"

#include "engine/animation/tweens.h"
#include "engine/core/transform.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "records/card/card_nodes_dto.h"

namespace tunora {
namespace {

constexpr Color DIM{0.7f, 0.7f, 0.7f, 1};
constexpr float FADE_IN_SECONDS = 1;
constexpr float COUNT_UP_SECONDS = 1;

// These kinds show the base image and are moved to the end of their siblings in
// TrainingNode::Setup.
bool IsRewardKind(NodeTypes kind) {
  switch (kind) {
    case NodeTypes::Voice:
    case NodeTypes::Story:
    case NodeTypes::ChibiWear:
    case NodeTypes::CharaWear:
    case NodeTypes::Poster:
    case NodeTypes::RankLimitUp: return true;
    default: return false;
  }
}

std::string CountText(int count, int max) { return fmt::format("{}/{}", count, max); }

// The full count of a poster's gauge: a highest limit break of 4 gives 5. The added one also keeps
// the divisor above zero when that maximum is 0.
int PosterMax(const CardDTO& card) { return card.CardMaster()->LimitBreakMax() + 1; }

}  // namespace

DESCRIBE(NodeGauge) {
  REQUIRED_FIELDS(m_Mask, m_Text);
  FIELDS(m_MaskWidth);
}

// Sizes the mask to a share of its full width and keeps its height: rate 0.4 with a width of 200
// gives 80. The rate is not clamped here.
void NodeGauge::SetValue(float rate, const std::string& text) {
  m_Text->SetText(text);
  Transform& bar = m_Mask->GetTransform();
  bar.SetSizeDelta({rate * static_cast<float>(m_MaskWidth), bar.SizeDelta().y});
}

DESCRIBE(TrainingNode) {
  REQUIRED_FIELDS(m_baseImage, m_itemImage, m_value, m_button);
  ACTIONS(OnClick);
}

// Every node starts dim, and SetRelese brightens it. The canvas group has to exist from here on,
// because UpdateLimitBreak fades through it.
void TrainingNode::Setup(const Sprites& sprites, Shared<CardNodeMasterDTO> master, const CardDTO& card,
                         bool isStartNode, const Shared<CardNodesDTO>& releasedNodes) {
  m_cardNodeMaster = std::move(master);
  m_canvusGroup = Owner().GetOrAddComponent<CanvasGroup>();
  SetColor(false);
  // Gives null for a kind without a sprite instead of reading past the end.
  const auto sprite = [&](NodeTypes kind) {
    const auto index = static_cast<size_t>(kind);
    return index < sprites.size() ? sprites[index] : nullptr;
  };
  // The start node counts as released from the outset but can't be tapped, as it has no master to
  // train.
  if (isStartNode) {
    m_value->SetActive(false);
    m_baseImage->SetActive(false);
    m_itemImage->SetSprite(sprite(NodeTypes::Start));
    SetRelese(false);
    return;
  }
  // A place on the board without a master is hidden.
  if (!m_cardNodeMaster) {
    SetActive(false);
    return;
  }
  UpdateLimitBreak(card, false);
  if (releasedNodes) {
    const int index = m_cardNodeMaster->NodeIndex();
    // A released node stays tappable only while its reward can still be received; the others
    // become bright but inert.
    if (std::ranges::any_of(releasedNodes->CardNodes, [&](const auto& node) { return node.NodeIndex() == index; }))
      SetRelese(IsLimitNodeRewards(card, releasedNodes));
  }
  const int gain = m_cardNodeMaster->GainParameterQuantity();
  m_value->SetActive(gain > 0);
  if (gain > 0) m_value->SetText(std::to_string(gain));

  NodeTypes kind = m_cardNodeMaster->NodeKind();
  const bool isReward = IsRewardKind(kind);
  m_baseImage->SetActive(isReward);
  // Parameter nodes that need a limit break use a second set of sprites. Only the local kind
  // changes, so the master still reports the plain one.
  if (!isReward && m_cardNodeMaster->ProtectedLimitBreakCount() > 0) {
    if (kind == NodeTypes::ParameterA) kind = NodeTypes::ParameterA2;
    if (kind == NodeTypes::ParameterB) kind = NodeTypes::ParameterB2;
    if (kind == NodeTypes::ParameterC) kind = NodeTypes::ParameterC2;
  }
  m_itemImage->SetSprite(sprite(kind));
  if (isReward) Owner().SetAsLastSibling();
}

void TrainingNode::SetColor(bool bright) {
  const Color color = bright ? Color(1) : DIM;
  m_value->SetColor(color);
  m_itemImage->SetColor(color);
  m_baseImage->SetColor(color);
}

void TrainingNode::SetRelese(bool isButton) {
  SetColor(true);
  m_released = true;
  m_button->SetInteractable(isButton);
}

// Compares with the highest count that the card can ever reach, while the frame effect compares
// with its present limit break. With a maximum of 4, a limit break of 1 and 2 received, the node
// can be tapped (2 < 5) but has no frame (2 < 2 fails).
bool TrainingNode::IsLimitNodeRewards(const CardDTO& card, const Shared<CardNodesDTO>& releasedNodes) const {
  if (!releasedNodes || !m_cardNodeMaster) return false;
  const auto reward = releasedNodes->GetCardNodeReward(m_cardNodeMaster->Code());
  return reward && reward->RewardReceivedCount() < PosterMax(card);
}

void TrainingNode::UpdateLimitBreak(const CardDTO& card, bool isAnim) {
  if (!m_cardNodeMaster) return;
  // A node that needs limit break 2 is hidden and locked at 1 and appears at 2.
  if (card.LimitBreak() < m_cardNodeMaster->ProtectedLimitBreakCount()) {
    SetActive(false);
    m_lock = true;
    return;
  }
  m_lock = false;
  // Only a hidden node fades in, so nodes already on show don't blink at each update. Alpha drops
  // to 0 before the tween, which then raises it to 1.
  if (isAnim && !IsActiveSelf()) {
    SetActive(true);
    m_canvusGroup->SetAlpha(0);
    Tweens::Fade(m_canvusGroup, 1, FADE_IN_SECONDS);
  }
  SetActive(true);
}

void TrainingNode::SetNodeFrameEffect(const Shared<CardNodesDTO>& releasedNodes, const CardDTO& card,
                                      const Ref<GameObject>& frameEffectPrefab) {
  // The effect is cloned once; later calls only apply the rule again.
  if (!m_nodeFrameEffect && frameEffectPrefab) m_nodeFrameEffect = frameEffectPrefab->Clone(GetObject());
  ApplyFrameEffectRule(releasedNodes, card);
}

// The frame marks a reward that can be had now. Without a reward entry or a master it is off.
void TrainingNode::ApplyFrameEffectRule(const Shared<CardNodesDTO>& releasedNodes, const CardDTO& card) {
  if (!m_nodeFrameEffect) return;
  const auto reward =
      releasedNodes && m_cardNodeMaster ? releasedNodes->GetCardNodeReward(m_cardNodeMaster->Code()) : nullptr;
  m_nodeFrameEffect->SetActive(reward && reward->RewardReceivedCount() < card.LimitBreak() + 1);
}

// Off hides the frame whatever the rewards are; on does not force it but goes back to the rule.
void TrainingNode::UpdateNodeFrameEffect(const Shared<CardNodesDTO>& releasedNodes, const CardDTO& card, bool on) {
  if (!m_nodeFrameEffect) return;
  if (!on) {
    m_nodeFrameEffect->SetActive(false);
    return;
  }
  ApplyFrameEffectRule(releasedNodes, card);
}

void TrainingNode::SetGauge(const Shared<CardNodesDTO>& releasedNodes, const CardDTO& card,
                            const Ref<NodeGauge>& gaugePrefab) {
  // Made once, like the frame effect. UpdateGauge does nothing for a node that never got a gauge.
  if (!m_nodeGauge && gaugePrefab) m_nodeGauge = Clone(gaugePrefab, GetObject());
  UpdateGauge(releasedNodes, card, false);
}

void TrainingNode::UpdateGauge(const Shared<CardNodesDTO>& releasedNodes, const CardDTO& card, bool isAnime) {
  if (!m_nodeGauge) return;
  const int max = PosterMax(card);
  // A first value for nodes without a reward entry: 1/5 if released, 0/5 if not. With an entry,
  // the code below replaces it.
  const int shown = m_released ? 1 : 0;
  m_nodeGauge->SetValue(static_cast<float>(shown) / static_cast<float>(max), CountText(shown, max));
  const auto reward =
      releasedNodes && m_cardNodeMaster ? releasedNodes->GetCardNodeReward(m_cardNodeMaster->Code()) : nullptr;
  if (!reward) return;
  const int end = reward->RewardReceivedCount();
  // The count-up is used only for a node that is active in the hierarchy; otherwise the final
  // value is written directly. The old tween is killed first, so that two don't write to the same
  // gauge.
  if (Owner().IsActiveInHierarchy()) {
    m_countUp.Kill();
    CountUp(m_PrevRewardReceivedCount, end, max, isAnime);
  } else {
    m_nodeGauge->SetValue(static_cast<float>(end) / static_cast<float>(max), CountText(end, max));
    m_PrevRewardReceivedCount = end;
  }
}

void TrainingNode::CountUp(int start, int end, int max, bool isAnime) {
  // Keeps start <= end <= max, so the gauge neither overfills nor runs backwards: 6 received with
  // a maximum of 5 ends at 5/5.
  end = std::min(end, max);
  start = std::min(start, end);
  const auto fmax = static_cast<float>(max);
  // Stores the end as the start of the next count, so a later update goes on from the number last
  // reached.
  const auto finish = [this, end, max, fmax] {
    m_nodeGauge->SetValue(static_cast<float>(end) / fmax, CountText(end, max));
    m_PrevRewardReceivedCount = end;
  };
  if (!isAnime) return finish();
  // The bar grows smoothly while the text moves in whole numbers. From 1 to 3 of 5, rate 0.25
  // shows "1/5" with the bar at 0.3, and rate 0.5 shows "2/5" with the bar at 0.4.
  m_countUp = Tweens::Run(m_nodeGauge, 0, 1, COUNT_UP_SECONDS,
                          Bind(this,
                               [this, start, end, max, fmax](float rate) {
                                 const int count = start + static_cast<int>(static_cast<float>(end - start) * rate);
                                 m_nodeGauge->SetValue(
                                     static_cast<float>(start) / fmax + static_cast<float>(end - start) / fmax * rate,
                                     CountText(count, max));
                               }))
                  .SetEase(Ease::Linear)
                  .OnComplete(Bind(this, finish));
}

void TrainingNode::OnClick() {
  PlaySe(SE::COM_OK);
  DispatchViewEvent(TrainingNodeEvent::EVENT_TRAININGNODE_CLICK,
                    TrainingNodeEvent::CardNodeParam{m_cardNodeMaster, Ref<TrainingNode>(this)});
}

DESCRIBE(TrainingMap) { REQUIRED_FIELDS(m_chibi, m_chibiRender, m_node); }

// Returns null when no master has this index, which callers must expect. With duplicates the first
// one wins.
Shared<CardNodeMasterDTO> TrainingMap::GetNodeMaster(int nodeIndex,
                                                     const std::vector<Shared<CardNodeMasterDTO>>& nodes) {
  const auto found = std::ranges::find_if(nodes, [&](const auto& node) { return node->NodeIndex() == nodeIndex; });
  return found == nodes.end() ? nullptr : *found;
}

// Needs a card and at least one node in m_node, as both are used unchecked.
void TrainingMap::Setup(const std::vector<Shared<CardNodeMasterDTO>>& nodes, const Shared<CardNodesDTO>& releasedNodes,
                        const Shared<CardDTO>& card, const TrainingNode::Sprites& sprites,
                        const Ref<NodeGauge>& nodeGaugePrefab, const Ref<GameObject>& nodeFrameEffectPrefab) {
  std::vector<Ref<TrainingNode>> route;
  m_node.front()->Setup(sprites, nullptr, *card, true, releasedNodes);
  route.push_back(m_node.front());
  for (size_t i = 1; i < m_node.size(); ++i) {
    TrainingNode& node = *m_node[i];
    const auto master = GetNodeMaster(static_cast<int>(i), nodes);
    // Set up without a master, the node hides itself; it is also left out of the route, so the
    // figure can't walk over it.
    if (!master) {
      node.Setup(sprites, nullptr, *card, false, nullptr);
      continue;
    }
    node.Setup(sprites, master, *card, false, releasedNodes);
    route.push_back(m_node[i]);
    if (master->NodeKind() == NodeTypes::Poster) {
      node.SetNodeFrameEffect(releasedNodes, *card, nodeFrameEffectPrefab);
      node.SetGauge(releasedNodes, *card, nodeGaugePrefab);
      const auto before = GetNodeMaster(static_cast<int>(i) - 1, nodes);
      // Both posters were just moved to the end of the siblings, the later one last. Stepping it
      // back by one swaps them, so P4, P5 become P5, P4 and the earlier poster comes last.
      if (before && before->NodeKind() == NodeTypes::Poster)
        node.Owner().SetSiblingIndex(node.Owner().SiblingIndex() - 1);
    }
  }
  // The figure stands on the node released last, or on the start node if nothing is released or no
  // master has that index.
  m_currentNode = m_node.front();
  if (releasedNodes) {
    for (const auto& node : m_node) {
      if (node->CardNodeMaster() && node->CardNodeMaster()->NodeIndex() == releasedNodes->LastReleaseIndex())
        m_currentNode = node;
    }
  }
  SetChibiPos(*m_currentNode);
  // A new route object, so nothing from an earlier Setup remains in it.
  m_trainingRoute = TrainingRoute();
  m_trainingRoute.Setup(route);
}

// The result is given to the figure and its render image unchanged, so these must be anchored in
// the same way as the nodes.
Vec2 TrainingMap::GetMapPos(const TrainingNode& node) { return node.GetTransform().AnchoredPosition(); }

void TrainingMap::SetChibiPos(const TrainingNode& node) {
  const Vec2 at = GetMapPos(node);
  m_chibi->GetTransform().SetAnchoredPosition(at);
  SetChibiRenderPos(at.x, at.y, 0);
}

void TrainingMap::SetChibiRenderPos(float x, float y, float /*z*/) {
  m_chibiRender->GetTransform().SetAnchoredPosition({x, y});
}

// Runs at each update of a walk. Once the figure is past SCROLL_START_X, the content shifts left
// by the excess: 100 beyond it gives x = -100, limited to the content's own width.
void TrainingMap::UpdateMapPosition() {
  const Vec2 at = m_chibi->GetTransform().AnchoredPosition();
  if (at.x > SCROLL_START_X) {
    if (const auto parent = Owner().Parent()) {
      Transform& content = parent->GetTransform();
      content.SetAnchoredPosition({-std::min(content.Size().x, at.x - SCROLL_START_X), content.AnchoredPosition().y});
    }
  }
  SetChibiRenderPos(at.x, at.y, 0);
}

// The success effect is a child of m_chibi too, so both references are cleared along with the
// children.
void TrainingMap::DeleteChibiCharacter() {
  m_chibi->DestroyChildren();
  m_chibiCharaBase = nullptr;
  m_trainingSuccess = nullptr;
}

// The old figure goes first in any case, so passing null just removes it. An object without
// ChibiCharaBase is not taken over.
void TrainingMap::AddChibiCharacter(Ref<GameObject> figure) {
  DeleteChibiCharacter();
  if (!figure) return;
  m_chibiCharaBase = figure->GetComponent<ChibiCharaBase>();
  if (!m_chibiCharaBase) return;
  figure->SetActive(true);
  m_chibiCharaBase->PlayAnimation("IDLE");
  figure->SetParent(m_chibi);
  figure->SetLayerRecursively(m_chibi->Layer());
  // The holder's scale in the board gives the figure its size there.
  figure->GetTransform().SetLocalScale(1);
  // Scale and position are local to the parent, so they are set after SetParent.
  figure->GetTransform().SetLocalPosition(Vec3(0, 0, 0));
  if (m_trainingSuccessPrefab) {
    m_trainingSuccess = m_trainingSuccessPrefab->Clone(m_chibi);
    m_trainingSuccess->GetTransform().SetLocalScale(1);
    m_trainingSuccess->GetTransform().SetLocalPosition(Vec3(0));
    // Waits hidden until OnWalked shows it.
    m_trainingSuccess->SetActive(false);
  }
}

void TrainingMap::PlayAnimation(const std::string& state) {
  if (m_chibiCharaBase) m_chibiCharaBase->PlayAnimation(state);
}

// The target must not be null. Nodes are matched by code, and the start node, having no master,
// never matches.
void TrainingMap::MoveChibiChara(const Shared<CardNodeMasterDTO>& target) {
  if (m_trainingSuccess) m_trainingSuccess->SetActive(false);
  const Ref<TrainingNode> from = m_currentNode;
  Ref<TrainingNode> goal = from;
  const bool isHere = from->CardNodeMaster() && from->CardNodeMaster()->Code() == target->Code();
  if (!isHere) {
    for (const auto& node : m_node) {
      if (node->CardNodeMaster() && node->CardNodeMaster()->Code() == target->Code()) goal = node;
    }
    m_currentNode = goal;
  }
  // No walk is needed if the figure is already there. A target that is not on the board ends here
  // too, and the arrival callback then receives the current node.
  if (isHere || goal == from) {
    OnWalked(goal);
    return;
  }
  // The start node has no code of its own, so the route search gets the reserved one.
  const std::string startCode =
      from->CardNodeMaster() ? from->CardNodeMaster()->Code() : RouteNode::NOCARDNODEMASTER_CODE;
  const auto route = m_trainingRoute.CreateRouteNode(startCode, goal->CardNodeMaster()->Code());

  const Sequence walk(m_chibi);
  // The whole walk takes WALK_SECONDS however long the route is: with 4 nodes each step gets a
  // quarter, so longer routes look faster.
  const float stepSeconds = WALK_SECONDS / static_cast<float>(route.size());
  // Shared by all steps and empty at first, so the first step always starts an animation and later
  // ones only on a change of direction. Otherwise the walk cycle would restart at each node.
  auto facing = std::make_shared<std::optional<bool>>();
  for (const auto& node : route) {
    const Vec2 to = GetMapPos(*node);
    walk.Append(Tweens::MoveAnchored(m_chibi->GetTransform(), to, stepSeconds)
                    .SetEase(Ease::Linear)
                    .OnStart(Bind(this,
                                  [this, to, facing] {
                                    // Decided when the step starts, because only then does the
                                    // figure stand where the step before left it.
                                    const bool isRight = m_chibi->GetTransform().AnchoredPosition().x < to.x;
                                    if (*facing != isRight) PlayAnimation(isRight ? "MOVE_R" : "MOVE_L");
                                    *facing = isRight;
                                  }))
                    .OnUpdate(Bind(this, &TrainingMap::UpdateMapPosition)));
  }
  walk.OnComplete(Bind(this, [this, goal] { OnWalked(goal); }));
  m_walk = walk;
}

// Also called directly when no walk was needed, so the callback comes in both cases. Awakening
// nodes get no success effect, and neither does the start node.
void TrainingMap::OnWalked(Ref<TrainingNode> goal) {
  PlayAnimation("APPEAL");
  if (m_trainingSuccess && goal->CardNodeMaster() && goal->CardNodeMaster()->NodeKind() != NodeTypes::Awaken)
    m_trainingSuccess->SetActive(true);
  if (m_arrivalCallback) m_arrivalCallback(goal);
}

// Skips the start node, which has no limit break to wait for, and the hidden places without a
// master. Nodes that become available fade in.
void TrainingMap::UpdateLimitBreak(const CardDTO& card) {
  for (size_t i = 1; i < m_node.size(); ++i) {
    if (m_node[i]->CardNodeMaster()) m_node[i]->UpdateLimitBreak(card, true);
  }
}

void TrainingMap::ChibiOff() { m_chibi->SetActive(false); }

// Only poster nodes are given a frame effect in Setup, so the others are passed over.
void TrainingMap::UpdateNodeFrameEffect(const Shared<CardNodesDTO>& releasedNodes, const CardDTO& card, bool on) {
  for (size_t i = 1; i < m_node.size(); ++i) {
    const auto& master = m_node[i]->CardNodeMaster();
    if (master && master->NodeKind() == NodeTypes::Poster) m_node[i]->UpdateNodeFrameEffect(releasedNodes, card, on);
  }
}

}  // namespace tunora
