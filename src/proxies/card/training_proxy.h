#pragma once

#include "foundation/async/answer.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

struct CardVO;
struct CharacterVO;
class CardDTO;
class CardMasterDTO;
class CardNodeMasterDTO;
class CardNodesDTO;
class CostumeMasterDTO;
class ItemMasterDTO;
class LoginDTO;

/// Keeps the training board of the card last opened, and releases its nodes.
class TrainingProxy : public MasterUsableProxy {
 public:
  void CreateTrainingMap(const Shared<CardDTO>& card);
  const std::vector<Shared<CardNodeMasterDTO>>& TrainingMap() const { return m_trainingMap; }
  const Shared<CardNodesDTO>& ReleasedNodes() const { return m_releasedNodes; }

  /// Loads the board's state, which the other two requests need.
  Answer<Shared<CardNodesDTO>> RequestReleasedCardNord(int64_t cardId);
  /// With `isPulseGem` the node is paid for in gems instead of items.
  Answer<> RequestReleaseCardNord(int64_t cardId, int nodeIndex, bool isPulseGem, Shared<LoginDTO> login);
  /// Receives a released node's reward once more.
  Answer<> RequestReceiveAadditional(int64_t cardId, int nodeIndex, bool isPulseGem, Shared<LoginDTO> login);

  std::vector<Shared<ItemMasterDTO>> GetTrainingItemMasters() const;
  // What the board's nodes cost or give, once for each naming.
  std::vector<Shared<ItemMasterDTO>> GetCardNodeItemMasters() const;
  std::vector<Shared<CostumeMasterDTO>> GetCardNodeCostumeMasters() const;
  std::vector<Shared<CardMasterDTO>> GetCardNodeCardMasters() const;

  // These ignore an absent record, and one without an id.
  void UpdateCard(const Shared<CardVO>& vo, const Shared<LoginDTO>& login);
  void UpdateCharacter(const Shared<CharacterVO>& vo, const Shared<LoginDTO>& login);

 private:
  std::vector<Shared<CardNodeMasterDTO>> m_trainingMap;
  Shared<CardNodesDTO> m_releasedNodes;
};

}  // namespace tunora
