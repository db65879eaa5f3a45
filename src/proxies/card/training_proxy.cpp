/*
 * Holds a card's training board in two parts: the nodes from the master data, and the released
 * state from the server. CreateTrainingMap fills the first and RequestReleasedCardNord the second,
 * and both must be for the same card before a node is released. The answers to the node requests
 * then update the released state, and the login record where the player's gems, card or character
 * changed. The getters at the end read the master data and leave the released state alone.
 */
#include "proxies/card/training_proxy.h"

#include "foundation/utils/utils.h"
#include "records/card/card_dto.h"
#include "records/card/card_nodes_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/item/item_master_dto.h"
#include "records/reward/reward_dto.h"
#include "records/user/login_dto.h"
#include "records/user/user_dto.h"
#include "server/vo/card_vo.h"
#include "server/vo/character_vo.h"

namespace tunora {
namespace {

// Releasing a node and receiving its reward again send the same three fields, and differ in method
// and address.
ApiRequest ForNode(ApiRequest request, int64_t cardId, int nodeIndex, bool isPulseGem) {
  return request.AddPayload("card_id", std::to_string(cardId))
      .AddPayload("node_index", std::to_string(nodeIndex))
      .AddPayload("is_pulse_gem", isPulseGem ? "1" : "0");
}

template <class Master>
Shared<Master> GainOf(const CardNodeMasterDTO& node) {
  return node.GainReward()->Reward().As<Master>();
}

template <class Master>
std::vector<Shared<Master>> GainsOf(const std::vector<Shared<CardNodeMasterDTO>>& nodes) {
  std::vector<Shared<Master>> gains;
  for (const auto& node : nodes) {
    // A node whose reward is of another kind yields nothing here, so the result can be shorter
    // than the node list and its positions don't match the nodes.
    if (const auto gain = GainOf<Master>(*node)) gains.push_back(gain);
  }
  return gains;
}

}  // namespace

// The nodes are found by the code in the card's master data, so cards that share a code share a
// board.
void TrainingProxy::CreateTrainingMap(const Shared<CardDTO>& card) {
  m_trainingMap = MasterFinder().FindMasters<CardNodeMasterDTO>("card_node_code", card->CardMaster()->CardNodeCode());
}

Answer<Shared<CardNodesDTO>> TrainingProxy::RequestReleasedCardNord(int64_t cardId) {
  Answer<Shared<CardNodesDTO>> answer;
  const auto request = CreateGetRequest().AddPayload("card_id", std::to_string(cardId));
  RequestJson<CardNodesVO>("/api/card_nodes", request, [=, this, give = answer.Setter()](Shared<CardNodesVO> vo) {
    // The state is replaced only when the answer arrives. Until then ReleasedNodes still gives the
    // previously loaded board, or null before the first one.
    m_releasedNodes = MakeShared<CardNodesDTO>();
    m_releasedNodes->SetVO(vo, MasterFinder());
    give(m_releasedNodes);
  });
  return answer;
}

Answer<> TrainingProxy::RequestReleaseCardNord(int64_t cardId, int nodeIndex, bool isPulseGem, Shared<LoginDTO> login) {
  Answer<> answer;
  const auto request = ForNode(CreatePutRequest(), cardId, nodeIndex, isPulseGem);
  RequestJson<CardNodeOpenVO>("/api/card_nodes", request, [=, this, give = answer.Setter()](Shared<CardNodeOpenVO> vo) {
    UpdateCharacter(vo->character, login);
    UpdateCard(vo->card, login);
    // The gem count is taken over only when gems paid for the node. Otherwise the player's count
    // stays untouched.
    if (isPulseGem) login->User()->UpdatePulseGem(vo->pulse_gem);
    // The released node is looked up by its index in the local board, so a board of another card
    // would add the wrong node or none.
    for (const auto& node : m_trainingMap) {
      if (node->NodeIndex() == nodeIndex) m_releasedNodes->ClientReleaseNodes.push_back(node);
    }
    m_releasedNodes->UpdateCardNodeRewards(vo->card_node_rewards, MasterFinder());
    give();
  });
  return answer;
}

Answer<> TrainingProxy::RequestReceiveAadditional(int64_t cardId, int nodeIndex, bool isPulseGem,
                                                  Shared<LoginDTO> login) {
  Answer<> answer;
  const auto request = ForNode(CreatePostRequest(), cardId, nodeIndex, isPulseGem);
  RequestJson<ReceiveAadditionalVO>("/api/card_nodes/receive_additional", request,
                                    [=, this, give = answer.Setter()](Shared<ReceiveAadditionalVO> vo) {
                                      // An empty answer changes nothing, but the caller is still
                                      // answered.
                                      if (vo && isPulseGem) login->User()->UpdatePulseGem(vo->pulse_gem);
                                      // The answer is itself one reward record, so it is wrapped
                                      // in a list of one for the update that the release request
                                      // also uses.
                                      if (vo) m_releasedNodes->UpdateCardNodeRewards({vo}, MasterFinder());
                                      give();
                                    });
  return answer;
}

std::vector<Shared<ItemMasterDTO>> TrainingProxy::GetTrainingItemMasters() const {
  return MasterFinder().FindMasters<ItemMasterDTO>("category", "CARD_NODE_ITEM");
}

std::vector<Shared<ItemMasterDTO>> TrainingProxy::GetCardNodeItemMasters() const {
  std::vector<Shared<ItemMasterDTO>> items;
  for (const auto& node : m_trainingMap) {
    // Each node has up to three required items and perhaps an item as its reward, and the empty
    // places are skipped. A node with two required items and a costume as reward adds two entries.
    for (const auto& item : {node->RequiredItemMaster1(), node->RequiredItemMaster2(), node->RequiredItemMaster3(),
                             GainOf<ItemMasterDTO>(*node)}) {
      if (item) items.push_back(item);
    }
  }
  return items;
}

std::vector<Shared<CostumeMasterDTO>> TrainingProxy::GetCardNodeCostumeMasters() const {
  return GainsOf<CostumeMasterDTO>(m_trainingMap);
}

std::vector<Shared<CardMasterDTO>> TrainingProxy::GetCardNodeCardMasters() const {
  return GainsOf<CardMasterDTO>(m_trainingMap);
}

void TrainingProxy::UpdateCard(const Shared<CardVO>& vo, const Shared<LoginDTO>& login) {
  if (vo && vo->id != 0) login->UpdateCard(vo, MasterFinder());
}

void TrainingProxy::UpdateCharacter(const Shared<CharacterVO>& vo, const Shared<LoginDTO>& login) {
  if (vo && vo->id != 0) login->UpdateCharacter(vo, MasterFinder());
}

}  // namespace tunora
