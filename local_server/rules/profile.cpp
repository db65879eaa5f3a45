#include "local_server/rules/profile.h"

#include "local_server/core/events.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/user.h"
#include "server/vo/profile_vo.h"

namespace tunora::local {

ProfileCardInfoVO ProfileCard(Player& player) {
  const ProfileCardInfoVO& chosen = player.State<ProfileState>().card;
  if (chosen.card_id != 0) return chosen;
  const auto leader = OwnedCard(player, MainDeck(player)->card_id1);
  return {leader->id, leader->is_awake, leader->default_deck_costume_master_code};
}

std::vector<Shared<DecorationVO>> OwnedDecorations(Player& player) {
  std::vector<Shared<DecorationVO>> decorations;
  for (const Possession& owned : Possessions(player, Category::DECORATION)) {
    decorations.push_back(MakeShared<DecorationVO>(DecorationVO{owned.id, owned.code, owned.acquiredAt}));
  }
  return decorations;
}

std::vector<Shared<DecorationVO>> WornDecorations(Player& player) {
  const auto owned = OwnedDecorations(player);
  std::vector<Shared<DecorationVO>> worn;
  for (const int64_t id : player.State<ProfileState>().decorationIds) {
    // The outer loop runs over the chosen ids, so titles come out in the chosen order, and an id
    // that is not owned drops out.
    std::ranges::copy_if(owned, std::back_inserter(worn), [id](const auto& title) { return title->id == id; });
  }
  // This also catches a choice whose ids have all dropped out. The list stays empty only when the
  // player owns no title.
  if (worn.empty() && !owned.empty()) worn.push_back(owned.front());
  return worn;
}

ShowProfileVO PublicProfile(Player& player) {
  const UserState& state = player.State<UserState>();
  ProfileUserVO user{state.name, state.comment, state.rank, state.lastActiveAt};
  // The event has to come before the move below, which hands the contents of user to the profile.
  Raise(player, user);

  const ProfileCardInfoVO shown = ProfileCard(player);
  const auto card = OwnedCard(player, shown.card_id);
  ShowProfileVO profile{.user = MakeShared<ProfileUserVO>(std::move(user)),
                        .main_card_master_code = card->card_master_code,
                        .is_awake = shown.is_awake,
                        .limit_break = card->limit_break,
                        .costume_master_code = shown.costume_master_code};
  for (const auto& title : WornDecorations(player)) {
    profile.decoration_master_codes.push_back(title->decoration_master_code);
  }
  return profile;
}

}  // namespace tunora::local
