/*
 * Links a training node to its item and reward records, and works out the node's kind from its
 * icon. ResolveCodes has to run before the item and reward getters are of use, while NodeKind
 * needs only the record itself.
 */
#include "records/card/card_node_master_dto.h"

#include "records/item/item_master_dto.h"
#include "records/reward/reward_dto.h"
#include "server/vo/reward_vo.h"

namespace tunora {
namespace {

// NodeKind has no other source, so a new icon needs an entry here to be told apart from Start.
constexpr std::pair<std::string_view, NodeTypes> KINDS_BY_ICON[] = {
    {"20", NodeTypes::ParameterA},  {"21", NodeTypes::ParameterB}, {"22", NodeTypes::ParameterC},
    {"23", NodeTypes::Tension},     {"24", NodeTypes::Luck},       {"25", NodeTypes::Voice},
    {"30", NodeTypes::Story},       {"40", NodeTypes::Poster},     {"50", NodeTypes::Awaken},
    {"60", NodeTypes::RankLimitUp}, {"70", NodeTypes::ChibiWear},  {"71", NodeTypes::CharaWear}};

}  // namespace

void CardNodeMasterDTO::ResolveCodes(IMasterFinder& finder) {
  m_requiredItemMaster1 = finder.FindMaster<ItemMasterDTO>(m_vo->required_item_master_code1);
  m_requiredItemMaster2 = finder.FindMaster<ItemMasterDTO>(m_vo->required_item_master_code2);
  m_requiredItemMaster3 = finder.FindMaster<ItemMasterDTO>(m_vo->required_item_master_code3);
  // The reward is not looked up by a code of its own but built from the node's three gain fields,
  // so each node has its own RewardDTO.
  m_gainReward =
      MakeShared<RewardDTO>(RewardVO{m_vo->gain_category, m_vo->gain_master_code, m_vo->gain_quantity}, finder);
}

// The icon name must match in full: "23" gives Tension, while an empty or unlisted name gives
// Start.
NodeTypes CardNodeMasterDTO::NodeKind() const {
  for (const auto& [icon, kind] : KINDS_BY_ICON) {
    if (icon == IconFileName()) return kind;
  }
  return NodeTypes::Start;
}

}  // namespace tunora
