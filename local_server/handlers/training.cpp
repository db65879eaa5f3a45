/*
 * Opens the panels of a card's training board, for items, for gems or, in the tutorial, for
 * nothing, and hands out posters again. A Board ties the player's card, its master row, its nodes
 * and the stored BoardState together for one call. Opening goes through Release, for the route and
 * the tutorial alike: first the conditions, then payment and reward, then the gains on card and
 * character, and last the event and the open rate. Receiving again uses PayAndReceive alone, so
 * the gains are not applied twice.
 */
#include "local_server/rules/training.h"

#include "local_server/core/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/deeds.h"
#include "local_server/rules/items.h"
#include "local_server/rules/rewards.h"
#include "local_server/rules/user.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/card_vo.h"
#include "server/vo/character_vo.h"
#include "server/vo/reward_vo.h"
#include "server/vo/user_vo.h"

namespace tunora::local {
namespace {

/// By gain_parameter_type, from 1.
constexpr std::array GAINED_PARAMETERS{&CardVO::parameter_a_gain, &CardVO::parameter_b_gain, &CardVO::parameter_c_gain,
                                       &CardVO::tension, &CardVO::luck};

/// The tutorial's free training, and the card's node that it opens.
constexpr int TUTORIAL_TRAINING_STEP = 59;
constexpr int TUTORIAL_NODE = 1;

/// The board of one of the player's cards.
struct Board {
  explicit Board(Call& call) : Board(call.Me(), call.masters, OwnedCard(call.Me(), call.Id("card_id"))) {}
  // Members are initialised in the order of their declaration, and each of the later ones reads an
  // earlier one: master needs card, and nodes and state need master. Keep that order when adding a
  // member.
  Board(Player& owner, const Masters& masters, Shared<CardVO> ownedCard)
      : player(owner),
        card(std::move(ownedCard)),
        master(masters.Get<CardMasterVO>(card->card_master_code)),
        nodes(BoardNodes(masters, master)),
        state(player.State<TrainingState>().boardsByCard[master.code]) {}

  // The reference points into this Board's own nodes, so it must not outlive the Board.
  const CardNodeMasterVO& Node(int index) const {
    const auto found = std::ranges::find(nodes, index, &CardNodeMasterVO::node_index);
    Require(found != nodes.end(), "The board has no such panel.");
    return *found;
  }
  bool Has(const CardNodeMasterVO& node) const { return IsNodeReleased(player, master.code, node); }

  // at() throws for a node that has no count, so callers check Has first or have just been through
  // PayAndReceive.
  CardNodeRewardVO RewardCount(const CardNodeMasterVO& node) const {
    return {node.code, state.timesByNode.at(node.code), node.node_index};
  }

  /// Only posters can be received again, so only they are counted.
  std::vector<Shared<CardNodeRewardVO>> RewardCounts() const {
    std::vector<Shared<CardNodeRewardVO>> counts;
    for (const auto& node : nodes) {
      if (node.icon_file_name == NodeIcon::POSTER && Has(node))
        counts.push_back(MakeShared<CardNodeRewardVO>(RewardCount(node)));
    }
    return counts;
  }

  // A reference, as master and state are: what is written to state lands in the player's
  // TrainingState directly.
  Player& player;
  Shared<CardVO> card;
  const CardMasterVO& master;
  std::vector<CardNodeMasterVO> nodes;
  BoardState& state;
};

// FREE is never chosen by a request, since PaymentOf gives only the other two; the tutorial passes
// it.
enum class Payment { ITEMS, GEMS, FREE };

Payment PaymentOf(Call& call) { return call.Int("is_pulse_gem") != 0 ? Payment::GEMS : Payment::ITEMS; }

void PayAndReceive(Payment payment, Board& board, const CardNodeMasterVO& node) {
  if (payment == Payment::GEMS) {
    PayGems(board.player, node.required_pulse_gem);
  } else if (payment == Payment::ITEMS) {
    PayItem(board.player, node.required_item_master_code1, node.required_item_quantity1);
    PayItem(board.player, node.required_item_master_code2, node.required_item_quantity2);
    PayItem(board.player, node.required_item_master_code3, node.required_item_quantity3);
  }
  if (!node.gain_master_code.empty()) Grant(board.player, RewardOf(node));
  // A node without an entry starts from zero, so the first opening counts as 1. ReceiveAgain's
  // limit relies on that.
  ++board.state.timesByNode[node.code];
  board.state.lastIndex = node.node_index;
}

// Gain types count from 1 and 0 means none: type 1 raises parameter_a_gain, type 5 luck, and a
// type above 5 makes at() throw.
void ApplyGains(const Masters& masters, const CardNodeMasterVO& node, CardVO& card, CharacterVO& character) {
  if (node.gain_parameter_type != 0)
    card.*GAINED_PARAMETERS.at(node.gain_parameter_type - 1) += node.gain_parameter_quantity;
  if (node.is_awake) card.is_awake = card.is_awake_illust = 1;
  if (node.icon_file_name == NodeIcon::RANK_LIMIT) {
    character.rank_cap += node.gain_quantity;
    character.rank_cap_gain += node.gain_quantity;
  }
  // Comes last, so that it works on the card with its new gains and awake flags.
  UpdateParameters(masters, card);
}

CardNodesVO GetBoard(Call& call) {
  const Board board(call);
  std::vector<int> released;
  for (const auto& node : board.nodes) {
    if (board.Has(node)) released.push_back(node.node_index);
  }
  return {released, board.state.lastIndex, board.card->limit_break, board.RewardCounts()};
}

// All conditions are checked before anything is paid, and they hold for a FREE release too. An
// unlock_node_index of 0 means that no other panel has to be open first. Professional points are a
// threshold and are not spent here.
CardNodeOpenVO Release(const Masters& masters, Board& board, const CardNodeMasterVO& node, Payment payment) {
  CardVO& card = *board.card;
  Require(node.unlock_node_index == 0 || board.Has(board.Node(node.unlock_node_index)),
          "Open the panel before it first.");
  Require(card.professional_point >= node.unlock_professional_point, "The card needs more professional points.");
  Require(card.limit_break >= node.protected_limit_break_count, "The card needs more limit breaks.");
  Require(!node.is_awake || card.level >= board.master.level_cap, "The card must be at its highest level.");

  PayAndReceive(payment, board, node);
  const auto character = OwnedCharacter(board.player, card.character_id);
  ApplyGains(masters, node, card, *character);
  Raise(board.player, Deed{Deed::TRAIN_CARD, 1, card.card_master_code});
  const auto trainable =
      std::ranges::count_if(board.nodes, [](const auto& each) { return each.icon_file_name != NodeIcon::START; });
  // timesByNode has one entry per node, however often its poster was received, so receiving again
  // does not raise the rate. Multiplying before dividing keeps the percentage: 7 of 30 panels give
  // 700 / 30, cut to 23.
  card.card_node_open_rate = static_cast<int>(100 * std::ssize(board.state.timesByNode) / trainable);
  return {board.card, character, MakeShared<RewardVO>(RewardOf(node)),
          MakeShared<PulseGemUpdatedVO>(PulseGems(board.player)), board.RewardCounts()};
}

CardNodeOpenVO ReleaseNode(Call& call) {
  Board board(call);
  const auto& node = board.Node(call.Int("node_index"));
  Require(!board.Has(node), "That panel is open already.");
  return Release(call.masters, board, node, PaymentOf(call));
}

ReceiveAadditionalVO ReceiveAgain(Call& call) {
  Board board(call);
  const auto& node = board.Node(call.Int("node_index"));
  // The largest int stands for a panel that is no poster or is not open yet, so that the check
  // below refuses it. For a card at limit break 2 of 4, counts of 1 and 2 pass and 3 is refused,
  // which makes three posters in all.
  const int received = node.icon_file_name == NodeIcon::POSTER && board.Has(node)
                           ? board.RewardCount(node).reward_received_count
                           : std::numeric_limits<int>::max();
  // One poster for each limit break that the card has reached, and one more for the card itself.
  Require(received <= board.master.limit_break_max && received < board.card->limit_break + 1,
          "That panel has nothing more to give.");
  PayAndReceive(PaymentOf(call), board, node);
  return {board.RewardCount(node), MakeShared<PulseGemUpdatedVO>(PulseGems(board.player))};
}

/// The tutorial's training opens the first node of the first deck's leader, which the tutorial card is, for nothing.
/// A node that is open already gives nothing again: the answer then holds the card as it is.
const On<TutorialStep> SETTLE_TUTORIAL_TRAINING([](Player& player, TutorialStep& step) {
  // Every listener is handed each reported step, so the others are passed over.
  if (step.status != TUTORIAL_TRAINING_STEP) return;
  const Masters& masters = player.world.masters;
  Board board(player, masters, OwnedCard(player, OwnedDeck(player, 1)->card_id1));
  const auto& node = board.Node(TUTORIAL_NODE);
  // ReportTutorialStep lets a resumed lesson report its steps again, so an open panel is answered
  // here, without a reward, rather than refused as in ReleaseNode.
  const CardNodeOpenVO opened =
      board.Has(node) ? CardNodeOpenVO{board.card, OwnedCharacter(player, board.card->character_id), nullptr,
                                       MakeShared<PulseGemUpdatedVO>(PulseGems(player)), board.RewardCounts()}
                      : Release(masters, board, node, Payment::FREE);
  // Setting the answer replaces the player's counters, which ReportTutorialStep sends when no
  // listener has answered.
  step.answer = ToJson(opened);
});

const Routes ROUTES{
    Get("/api/card_nodes", GetBoard),
    Put("/api/card_nodes", ReleaseNode),
    Post("/api/card_nodes/receive_additional", ReceiveAgain),
};

}  // namespace

}  // namespace tunora::local
