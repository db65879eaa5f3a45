/*
 * Turns a card's training nodes into four flags, with one search through the list for each, and
 * then tells the caller that they are set.
 */
#include "screens/cards/info/card_info_icon_settings.h"

#include <algorithm>

#include "records/card/card_node_master_dto.h"

namespace tunora {
namespace {

// A null list and null entries count as no match, so callers need not check for them.
bool HasKind(const CardInfoIconSettings::Nodes* nodes, NodeTypes kind) {
  return nodes && std::ranges::any_of(*nodes, [kind](const auto& node) { return node && node->NodeKind() == kind; });
}

}  // namespace

// The callback runs last and before this returns, so it can already read all four flags.
void CardInfoIconSettings::Setup(const Nodes* nodes, const Action<>& onComplete) {
  IsGainLive2DCostume = GetCardNodeIsCharaCostume(nodes);
  IsGainChibiCostume = GetCardNodeIsChibiCharaCostume(nodes);
  IsGainStory = GetCardNodeIsStory(nodes);
  IsGainVoice = GetCardNodeIsVoice(nodes);
  onComplete();
}

// Assigning a default object puts all the flags back to false.
void CardInfoIconSettings::SetupDummy() { *this = {}; }

bool CardInfoIconSettings::GetCardNodeIsCharaCostume(const Nodes* nodes) {
  return HasKind(nodes, NodeTypes::CharaWear);
}
bool CardInfoIconSettings::GetCardNodeIsChibiCharaCostume(const Nodes* nodes) {
  return HasKind(nodes, NodeTypes::ChibiWear);
}
bool CardInfoIconSettings::GetCardNodeIsStory(const Nodes* nodes) { return HasKind(nodes, NodeTypes::Story); }
bool CardInfoIconSettings::GetCardNodeIsVoice(const Nodes* nodes) { return HasKind(nodes, NodeTypes::Voice); }

}  // namespace tunora
