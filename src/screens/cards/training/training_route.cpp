#include "screens/cards/training/training_route.h"

#include "engine/core/transform.h"
#include "records/card/card_node_master_dto.h"
#include "screens/cards/training/training_map.h"

namespace tunora {

std::string RouteNode::Code() const {
  const auto& master = TrainingNode ? TrainingNode->CardNodeMaster() : nullptr;
  return master ? master->Code() : NOCARDNODEMASTER_CODE;
}

void TrainingRoute::Setup(const std::vector<Ref<TrainingNode>>& nodes) {
  m_trainingNodes = nodes;
  m_routeNodes.clear();
  m_routeNodes.reserve(nodes.size());
  for (const auto& node : nodes) {
    RouteNode routeNode{.TrainingNode = node};
    const std::string code = routeNode.Code();
    if (!Find(code)) m_routeNodes.emplace_back(code, std::move(routeNode));
  }
  for (auto& [code, routeNode] : m_routeNodes) {
    const Vec2 at = routeNode.TrainingNode->GetTransform().AnchoredPosition();
    for (auto& [otherCode, other] : m_routeNodes) {
      if (&other == &routeNode) continue;
      if (glm::distance(at, other.TrainingNode->GetTransform().AnchoredPosition()) < DISTANCE)
        routeNode.NeighborNodes.push_back(&other);
    }
  }
}

RouteNode* TrainingRoute::Find(const std::string& code) {
  const auto found = std::ranges::find(m_routeNodes, code, &std::pair<std::string, RouteNode>::first);
  return found == m_routeNodes.end() ? nullptr : &found->second;
}

std::vector<Ref<TrainingNode>> TrainingRoute::CreateRouteNode(const std::string& startNodeCode,
                                                              const std::string& goalNodeCode) {
  for (auto& [code, node] : m_routeNodes) {
    node.Done = false;
    node.Cost = -1;
    node.PreviousNode = nullptr;
  }
  RouteNode* start = Find(startNodeCode);
  RouteNode* goal = Find(goalNodeCode);
  if (start) start->Cost = 0;
  while (true) {
    RouteNode* picked = nullptr;
    for (auto& [code, node] : m_routeNodes) {
      if (!node.Done && node.Cost >= 0 && (!picked || node.Cost < picked->Cost)) picked = &node;
    }
    if (!picked) break;
    picked->Done = true;
    for (RouteNode* neighbor : picked->NeighborNodes) {
      if (neighbor == picked->PreviousNode) continue;
      if (neighbor != goal && !neighbor->TrainingNode->isReleased()) continue;
      const int cost = picked->Cost + EDGE_COST;
      if (neighbor->Cost < 0 || cost < neighbor->Cost) {
        neighbor->Cost = cost;
        neighbor->PreviousNode = picked;
      }
    }
  }

  std::vector<RouteNode*> chain;
  if (goal) {
    for (RouteNode* node = goal; node; node = node->PreviousNode) chain.push_back(node);
    std::ranges::reverse(chain);
  }
  std::vector<Ref<TrainingNode>> route;
  for (RouteNode* node : chain) {
    if (node->TrainingNode->CardNodeMaster() && node->Code() != startNodeCode) route.push_back(node->TrainingNode);
  }
  if (route.empty() && start) route.push_back(start->TrainingNode);
  return route;
}

}  // namespace tunora
