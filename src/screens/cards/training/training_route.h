#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace tunora {

class TrainingNode;

/// A node of the route search over a training board.
struct RouteNode {
  /// The code of the node without a master: the board's start.
  static constexpr char NOCARDNODEMASTER_CODE[] = "0";

  Ref<tunora::TrainingNode> TrainingNode;
  std::vector<RouteNode*> NeighborNodes;
  RouteNode* PreviousNode = nullptr;
  /// -1 until the search has reached it.
  int Cost = -1;
  bool Done = false;

  std::string Code() const;
};

/// Finds the way a figure walks over a board: the shortest chain of released nodes, where neighbours are the nodes that
/// stand closer than DISTANCE to each other.
class TrainingRoute {
 public:
  static constexpr int EDGE_COST = 1;
  static constexpr float DISTANCE = 150;  // pixels of the map

  /// The start node first, then every node that has a master.
  void Setup(const std::vector<Ref<TrainingNode>>& nodes);
  /// The nodes to walk over, from the one after the start to the goal. When the goal cannot be reached, the goal
  /// alone; when there is nothing to walk, the start alone.
  std::vector<Ref<TrainingNode>> CreateRouteNode(const std::string& startNodeCode, const std::string& goalNodeCode);

 private:
  RouteNode* Find(const std::string& code);

  std::vector<Ref<TrainingNode>> m_trainingNodes;
  /// In the order of the board; a map would lose it.
  std::vector<std::pair<std::string, RouteNode>> m_routeNodes;
};

}  // namespace tunora
