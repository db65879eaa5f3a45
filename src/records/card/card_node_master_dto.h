/*
 * Presents one training node's record as typed values: its place on the board, its conditions, its
 * price and its gains. Nodes refer to one another by index, and CardNodeCode tells which board an
 * index belongs to. A gain can be a reward, a card parameter or a character parameter, and each of
 * these has its own quantity.
 */
#pragma once

#include "server/master/master_dto.h"
#include "server/vo/card_master_vo.h"

namespace tunora {

class ItemMasterDTO;
class RewardDTO;

// These values are not stored in the record; NodeKind chooses among them by icon.
enum class NodeTypes {
  // Also the answer for an icon that NodeKind does not know, so it does not prove that a node is
  // the board's first.
  Start,
  ParameterA,
  ParameterB,
  ParameterC,
  // NodeKind's table has no icon for this value or the next two, so it never returns them.
  ParameterA2,
  ParameterB2,
  ParameterC2,
  Tension,
  Luck,
  Voice,
  Story,
  ChibiWear,
  CharaWear,
  Poster,
  RankLimitUp,
  Awaken,
  Invalid,
};

/// One node of a training board: what it needs, what it costs and what it gives.
class CardNodeMasterDTO : public MasterDTO<CardNodeMasterVO> {
 public:
  // Starts at 1 because it is converted from the record's number. Its values do not line up with
  // NodeTypes, where Tension is 7 and not 4, so the two must not be cast into each other.
  enum class ParamTypeEnum { ParameterA = 1, ParameterB, ParameterC, Tension, Luck };

  /// The board.
  const std::string& CardNodeCode() const { return m_vo->card_node_code; }
  // The number that another node's UnlockNodeIndex names and that CardNodesDTO::IsReleased looks
  // for.
  int NodeIndex() const { return m_vo->node_index; }
  const std::string& IconFileName() const { return m_vo->icon_file_name; }
  NodeTypes NodeKind() const;
  const std::string& Description() const { return m_vo->description; }

  /// The node that must be released first; 0 for none.
  int UnlockNodeIndex() const { return m_vo->unlock_node_index; }
  int UnlockProfessionalPoint() const { return m_vo->unlock_professional_point; }
  int ProtectedLimitBreakCount() const { return m_vo->protected_limit_break_count; }
  // Each item goes with the required quantity of the same number.
  const Shared<ItemMasterDTO>& RequiredItemMaster1() const { return m_requiredItemMaster1; }
  const Shared<ItemMasterDTO>& RequiredItemMaster2() const { return m_requiredItemMaster2; }
  const Shared<ItemMasterDTO>& RequiredItemMaster3() const { return m_requiredItemMaster3; }
  int RequiredItemQuantity1() const { return m_vo->required_item_quantity1; }
  int RequiredItemQuantity2() const { return m_vo->required_item_quantity2; }
  int RequiredItemQuantity3() const { return m_vo->required_item_quantity3; }
  /// The price in place of the items.
  int RequiredPulseGem() const { return m_vo->required_pulse_gem; }

  bool IsAwake() const { return m_vo->is_awake; }
  const Shared<RewardDTO>& GainReward() const { return m_gainReward; }
  int GainQuantity() const { return m_vo->gain_quantity; }
  ParamTypeEnum GainParameterType() const { return ToEnum<ParamTypeEnum>(m_vo->gain_parameter_type); }
  int GainParameterQuantity() const { return m_vo->gain_parameter_quantity; }
  ParamTypeEnum GainCharacterParameterType() const {
    return ToEnum<ParamTypeEnum>(m_vo->gain_character_parameter_type);
  }
  int GainCharacterParameterQuantity() const { return m_vo->gain_character_parameter_quantity; }

 private:
  void ResolveCodes(IMasterFinder& finder) override;

  Shared<ItemMasterDTO> m_requiredItemMaster1;
  Shared<ItemMasterDTO> m_requiredItemMaster2;
  Shared<ItemMasterDTO> m_requiredItemMaster3;
  Shared<RewardDTO> m_gainReward;
};

}  // namespace tunora
